// The task picture: square layout from the parent's size, colour words, and
// JPEG loading with every decoding failure kept inside.
#include "widgets/TMyImage.h"

#include <array>
#include <exception>

#include "material/ResDatFile.h"
#include "platform/PolishText.h"
#include "widgets/OwnerParent.h"

using platform::Pl;

namespace {

// Keeps a square picture control sized and placed from its parent, and decides by name whether to
// fill the frame with a colour or to decode a JPEG into the image. The constructor makes both
// children before init, which styles them and ends in resize. Loading changes only the fill or the
// picture and its visibility, not the layout.
struct ColourName {
    const char* name;  // UTF-8 here, compared in CP1250
    tk::TColor color;
};

constexpr std::array<ColourName, 9> Colours{{
    {"zielony", tk::RGB(88, 191, 13)},
    {"czarny", tk::RGB(0, 0, 0)},
    {"czerwony", tk::RGB(230, 0, 0)},
    {"biały", tk::RGB(255, 255, 255)},
    {"żółty", tk::RGB(255, 255, 0)},
    {"szary", tk::RGB(192, 192, 192)},
    {"popielaty", tk::RGB(210, 210, 210)},
    {"brązowy", tk::RGB(149, 82, 0)},
    {"pomarańczowy", tk::RGB(255, 152, 26)},
}};

}  // namespace

TMyImage::TMyImage(tk::Component& owner) : tk::Control(owner)
{
    SetParent(widgets::OwnerAsParent(owner));
    SetParentColor(true);
    frame_ = Make<tk::Shape>();
    frame_->SetParent(this);
    frame_->SetName("PictureFrame");
    picture_ = Make<tk::Image>();
    picture_->SetParent(this);
    picture_->SetName("PictureImage");
    init();
}

TMyImage::~TMyImage() = default;

void TMyImage::init()
{
    frame_->SetShape(tk::ShapeType::Rectangle);
    frame_->SetBounds(0, 0, Width(), Height());
    frame_->SetPen(tk::Pen{tk::clGreen, 8, tk::PenStyle::Solid});
    frame_->SetBrush(tk::Brush{EffectiveColor(), tk::BrushStyle::Solid});
    // Proportional without stretch: shrinks a large picture, never enlarges a small one.
    picture_->SetStretch(false);
    picture_->SetProportional(true);
    picture_->SetCenter(true);
    picture_->BringToFront();
    topProportion_ = 0.125f;
    widthProportion_ = 0.33333334f;
    resize();
}

void TMyImage::resize()
{
    const tk::Control* parent = Parent();
    if (parent == nullptr) {
        return;
    }
    // The setters below inset the picture by PenWidth(), so the pen must be set before them. A
    // client width of 1280 gives a pen of 10, a side of 426 and a picture of 406.
    frame_->SetPenWidth(parent->ClientWidth() / 128);
    setWidth(static_cast<int>(static_cast<float>(parent->ClientWidth()) * widthProportion_));
    setHeight(getWidth());
    setPosition();
}

void TMyImage::setPosition()
{
    const tk::Control* parent = Parent();
    if (parent == nullptr) {
        return;
    }
    setTop(static_cast<int>(static_cast<float>(parent->ClientHeight()) * topProportion_));
    // Centring needs the final width, so resize sets the size before it calls this. With a parent
    // 1280 wide and a side of 426, left is 427.
    setLeft((parent->ClientWidth() - getWidth()) / 2);
}

void TMyImage::setTop(int v)
{
    SetTop(v);
    picture_->SetTop(PenWidth());
}

void TMyImage::setLeft(int v)
{
    SetLeft(v);
    picture_->SetLeft(PenWidth());
}

void TMyImage::setWidth(int v)
{
    SetWidth(v);
    frame_->SetWidth(v);
    picture_->SetWidth(v - 2 * PenWidth());
    setHeight(v);
}

void TMyImage::setHeight(int v)
{
    SetHeight(v);
    frame_->SetHeight(v);
    picture_->SetHeight(v - 2 * PenWidth());
}

bool TMyImage::changeColor(std::string_view name)
{
    // Drop every folder prefix, then everything from the first ".jpg" on.
    for (size_t slash = name.find('\\'); slash != std::string_view::npos; slash = name.find('\\')) {
        name.remove_prefix(slash + 1);
    }
    if (const size_t jpg = name.find(".jpg"); jpg != std::string_view::npos) {
        name = name.substr(0, jpg);
    }
    for (const ColourName& colour : Colours) {
        // The match is exact and case-sensitive: "czarny" is a colour, "Czarny" is not.
        if (name == Pl(colour.name)) {
            frame_->SetBrushColor(colour.color);
            return true;
        }
    }
    return false;
}

int TMyImage::LoadJpgFromResDat(std::string_view name, RESDATFILE& archive)
{
    // Hidden first, so that each early return leaves the previous picture out of sight: a colour
    // word must show only the filled frame.
    picture_->Hide();
    if (changeColor(name)) {
        return 0;
    }
    // changeColor shortened only its own copy of the view, so the search still uses the full name,
    // with folders and extension.
    const int index = archive.FindEntry(name);
    if (index < 0) {
        return 0;
    }
    try {
        archive.LoadJpgEntry(index, *picture_);
        picture_->BringToFront();
    } catch (const std::exception&) {
        picture_->Hide();
        return 0;
    }
    picture_->Show();
    return 1;
}
