// A form holding every control kind.
#include "DemoForm.h"

#include <string>

#include "platform/PolishText.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Canvas.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/Shape.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/UpDown.h"
#include "toolkit/VirtualKeys.h"

namespace demo {

using platform::Pl;

namespace {

/// A speed button that paints itself: a coloured face with a frame.
class FaceButton : public tk::SpeedButton {
public:
    explicit FaceButton(tk::Component& owner) : tk::SpeedButton(owner) {}
    void Paint(tk::Canvas& c) override
    {
        // The pressed state is read at each paint, so the face turns light blue only if the button
        // is painted again after the press.
        c.brush = tk::Brush{Pressed() ? tk::RGB(200, 220, 255) : tk::clWhite, tk::BrushStyle::Solid};
        c.pen = tk::Pen{tk::clBlue, 3, tk::PenStyle::Solid};
        c.Rectangle(tk::Rect{1, 1, Width() - 1, Height() - 1});
        c.font = GetFont();
        c.font.color = tk::clBlue;
        c.font.bold = true;
        // Measured only after the bold font is set on the canvas; with the plain font the width
        // would be too small and the caption would sit off centre.
        const tk::Size t = c.TextExtent(Caption());
        // The face is already filled, so the text is drawn with a clear brush and leaves no box of
        // its own background on it.
        c.brush.style = tk::BrushStyle::Clear;
        // Half of the space left over goes before the text: on a button 160 wide, a caption 40
        // wide starts at x = 60.
        c.TextOut((Width() - t.cx) / 2, (Height() - t.cy) / 2, Caption());
    }
};

/// A key as the report shows it: the virtual-key code, then the shift state
/// and an auto-repeat mark, e.g. "65 alt" or "40 shift repeat".
std::string KeyText(const tk::KeyEvent& e)
{
    // The parts come in a fixed order whatever order the keys went down in, so Ctrl+Shift with key
    // 65 reads "65 shift ctrl".
    std::string text = std::to_string(e.key);
    if ((e.shift & tk::ssShift) != 0) {
        text += " shift";
    }
    if ((e.shift & tk::ssCtrl) != 0) {
        text += " ctrl";
    }
    if ((e.shift & tk::ssAlt) != 0) {
        text += " alt";
    }
    if (e.repeat) {
        text += " repeat";
    }
    return text;
}

/// A full-screen form in front of the demo, as an exercise screen stands in
/// front of the host's window; Esc closes it.
class FrontForm : public tk::Form {
public:
    explicit FrontForm(tk::Component& owner) : tk::Form(owner)
    {
        SetName("DemoFront");
        SetCaption(Pl("Okno z przodu"));
        SetBorderStyle(tk::BorderStyle::None);
        SetWindowState(tk::WindowState::Maximized);
        SetColor(tk::RGB(140, 169, 217));
        auto* label = Make<tk::Label>();
        label->SetParent(this);
        label->SetBounds(20, 20, 400, 24);
        label->SetCaption(Pl("Esc zamyka to okno"));
        // Other keys are ignored here and not reported. Close() ends the ShowModal() call that the
        // demo form's button is waiting in.
        OnKeyDown = [this](tk::Control&, tk::KeyEvent& e) {
            if (e.key == tk::VK_ESCAPE) {
                Close();
            }
        };
    }
};

// Red grows from left to right and green from top to bottom over a constant half blue, so a
// flipped or mirrored picture shows at once. The top left pixel is 0xFF000080, the bottom right
// one 0xFFFFFF80.
tk::Bitmap Gradient(int w, int h)
{
    tk::Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Dividing by w - 1 lets the last column reach the full 255: with w = 160, x = 80
            // gives 128 and x = 159 gives 255. The max() keeps a picture one pixel wide from
            // dividing by zero.
            const uint32_t r = static_cast<uint32_t>(255 * x / std::max(1, w - 1));
            const uint32_t g = static_cast<uint32_t>(255 * y / std::max(1, h - 1));
            b.SetPixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | 0x80u);
        }
    }
    return b;
}

}  // namespace

// Builds the controls and wires their handlers. The form keeps only a reference to `report`, so
// the stream must outlive it. The handlers capture `this` and in places a control's pointer, and
// they end each line with std::endl, so that a program reading the stream gets it without delay.
DemoForm::DemoForm(tk::Component& owner, std::ostream& report) : tk::Form(owner), report_(report)
{
    SetName("DemoForm");
    SetCaption(Pl("Toolkit — wszystkie kontrolki"));
    SetBorderStyle(tk::BorderStyle::Single);
    SetPosition(tk::FormPosition::ScreenCenter);
    SetClientWidth(640);
    // The layout below uses fixed coordinates within 640 x 420: the rightmost control ends at x =
    // 630 and the lowest at y = 370.
    SetClientHeight(420);
    SetColor(tk::clBtnFace);
    tk::Font f;
    f.name = "Arial";
    f.size = 10;
    SetFont(f);
    // The form sees every key first: report them as they arrive.
    OnKeyDown = [this](tk::Control&, tk::KeyEvent& e) { report_ << "keydown=" << KeyText(e) << std::endl; };
    OnKeyUp = [this](tk::Control&, tk::KeyEvent& e) { report_ << "keyup=" << KeyText(e) << std::endl; };

    auto* panel = Make<tk::Panel>();
    panel->SetName("DemoPanel");
    panel->SetParent(this);
    panel->SetBounds(10, 10, 300, 60);
    panel->SetBevelInner(tk::Bevel::Lowered);
    panel->SetColor(tk::RGB(140, 169, 217));
    panel->SetCaption("Panel");

    auto* label = Make<tk::Label>();
    label->SetName("DemoLabel");
    label->SetParent(this);
    label->SetBounds(320, 10, 300, 24);
    label->SetCaption(Pl("Etykieta: zażółć gęślą jaźń"));

    auto* shape = Make<tk::Shape>();
    shape->SetName("DemoShape");
    shape->SetParent(this);
    shape->SetBounds(320, 40, 120, 40);
    shape->SetPen(tk::Pen{tk::clGreen, 4, tk::PenStyle::Solid});
    shape->SetBrushColor(tk::RGB(252, 255, 240));

    auto* image = Make<tk::Image>();
    image->SetName("DemoImage");
    image->SetParent(this);
    image->SetBounds(450, 40, 170, 80);
    // The picture is 160 x 90 and its box 170 x 80, so the two differ in shape and the stretch,
    // proportional and centre settings have something to do.
    image->SetStretch(true);
    image->SetProportional(true);
    image->SetCenter(true);
    image->SetPicture(Gradient(160, 90));

    auto* check = Make<tk::CheckBox>();
    check->SetName("DemoCheck");
    check->SetParent(this);
    check->SetBounds(10, 80, 200, 24);
    check->SetCaption(Pl("Pole wyboru"));
    // The handler reads the box when it is clicked, not when it is wired, so the line carries the
    // state at that moment as 1 or 0.
    check->OnClick = [this, check](tk::Control&) { report_ << "check=" << (check->Checked() ? 1 : 0) << std::endl; };

    auto* group = Make<tk::GroupBox>();
    group->SetName("DemoGroup");
    group->SetParent(this);
    group->SetBounds(10, 110, 200, 90);
    group->SetCaption("Grupa");
    for (int i = 0; i < 2; ++i) {
        auto* radio = Make<tk::RadioButton>();
        radio->SetName("DemoRadio" + std::to_string(i));
        // The radio buttons are children of the group, so their bounds count from its corner: they
        // start at y = 24 and y = 52, and the second ends at 76, inside the group's height of 90.
        radio->SetParent(group);
        radio->SetBounds(10, 24 + i * 28, 170, 24);
        radio->SetCaption(i == 0 ? Pl("Wolno") : Pl("Szybko"));
        radio->SetChecked(i == 0);
        // `i` is captured by value, so each button keeps its own index after the loop has moved
        // on.
        radio->OnClick = [this, i](tk::Control&) { report_ << "radio=" << i << std::endl; };
    }

    auto* radioGroup = Make<tk::RadioGroup>();
    radioGroup->SetName("DemoRadioGroup");
    radioGroup->SetParent(this);
    radioGroup->SetBounds(220, 110, 200, 90);
    radioGroup->SetCaption("Grupa opcji");
    radioGroup->SetItems({"Jeden", "Dwa", "Trzy"});
    // Selected before OnClick is assigned, so this first choice cannot appear in the report as if
    // the user had made it.
    radioGroup->SetItemIndex(1);
    radioGroup->OnClick = [this, radioGroup](tk::Control&) {
        report_ << "radiogroup=" << radioGroup->ItemIndex() << std::endl;
    };

    auto* edit = Make<tk::Edit>();
    edit->SetName("DemoEdit");
    edit->SetParent(this);
    edit->SetBounds(10, 215, 200, 26);
    edit->OnChange = [this, edit](tk::Control&) {
        // The edit holds its text in CP1250; it is converted so that Polish letters reach the
        // stream as UTF-8.
        report_ << "edit=" << platform::Cp1250ToUtf8(edit->Text()) << std::endl;
    };
    // The name is taken from the control passed in rather than from a captured pointer, which lets
    // the number field share these two handlers.
    edit->OnEnter = [this](tk::Control& c) { report_ << "enter=" << c.Name() << std::endl; };
    edit->OnExit = [this](tk::Control& c) { report_ << "exit=" << c.Name() << std::endl; };

    auto* number = Make<tk::Edit>();
    number->SetName("DemoNumber");
    number->SetParent(this);
    number->SetBounds(220, 215, 60, 26);
    // Copies of the handlers, so they must be taken after the edit's own are assigned; earlier
    // they would be empty. This field has no OnChange, so typing in it gives key lines but no
    // "edit=" line.
    number->OnEnter = edit->OnEnter;
    number->OnExit = edit->OnExit;
    auto* upDown = Make<tk::UpDown>();
    upDown->SetName("DemoUpDown");
    upDown->SetParent(this);
    upDown->SetMin(1);
    upDown->SetMax(43);
    // The range and the associated field are in place before the position is set, so the starting
    // value 5 is applied with both known.
    upDown->SetAssociate(number);
    upDown->SetPosition(5);
    upDown->OnArrowClick = [this](tk::UpDown& u, tk::UpDownButton) {
        report_ << "updown=" << u.Position() << std::endl;
    };

    auto* combo = Make<tk::ComboBox>();
    combo->SetName("DemoCombo");
    combo->SetParent(this);
    combo->SetBounds(320, 215, 200, 26);
    combo->SetStyle(tk::ComboStyle::DropDownList);
    combo->SetItems({Pl("Zwierzęta"), Pl("Owoce"), Pl("Pojazdy"), Pl("Ubrania")});
    // As with the radio group, the first item is chosen before the handler exists, so nothing is
    // reported for it.
    combo->SetItemIndex(0);
    combo->OnChange = [this, combo](tk::Control&) { report_ << "combo=" << combo->ItemIndex() << std::endl; };

    auto* button = Make<tk::Button>();
    button->SetName("DemoButton");
    button->SetParent(this);
    button->SetBounds(10, 260, 120, 32);
    button->SetCaption("&Zastosuj");
    button->SetDefault(true);
    button->OnClick = [this](tk::Control&) { report_ << "button=apply" << std::endl; };

    auto* disabled = Make<tk::Button>();
    disabled->SetName("DemoDisabled");
    disabled->SetParent(this);
    disabled->SetBounds(140, 260, 120, 32);
    disabled->SetCaption("Nieaktywny");
    disabled->SetEnabled(false);
    // Never reported: a disabled button takes no input.
    disabled->OnClick = [this](tk::Control&) { report_ << "disabled=click" << std::endl; };

    auto* close = Make<tk::Button>();
    close->SetName("DemoClose");
    close->SetParent(this);
    close->SetBounds(270, 260, 120, 32);
    close->SetCaption("Zamknij");
    close->SetCancel(true);
    // There is no click handler here: the button closes the form through its modal result, which
    // relies on the form being run with ShowModal(), as main() does.
    close->SetModalResult(tk::mrCancel);

    // A message box and a form in front: afterwards the keys come back here.
    auto* message = Make<tk::Button>();
    message->SetName("DemoMessage");
    message->SetParent(this);
    message->SetBounds(400, 260, 110, 32);
    message->SetCaption("Komunikat");
    message->OnClick = [this](tk::Control&) {
        App().MessageBox(Pl("Komunikat próbny"), "Komunikat", tk::MB_OK | tk::MB_ICONINFORMATION);
        // Written once MessageBox() has returned, so key lines after this one show that the
        // keyboard is back with the form.
        report_ << "message=closed" << std::endl;
    };
    auto* front = Make<tk::Button>();
    front->SetName("DemoFrontButton");
    front->SetParent(this);
    front->SetBounds(520, 260, 110, 32);
    front->SetCaption("Okno");
    // Each click makes a new front form and stays inside ShowModal() until that form closes, so
    // "front=shown" comes before "front=closed". The form is handed to DeferFree() only after
    // ShowModal() has returned, as it must exist for as long as it is being run.
    front->OnClick = [this](tk::Control&) {
        auto* form = App().Make<FrontForm>();
        form->OnShow = [this](tk::Form&) { report_ << "front=shown" << std::endl; };
        form->ShowModal();
        App().DeferFree(form);
        report_ << "front=closed" << std::endl;
    };

    auto* speed = Make<FaceButton>();
    speed->SetName("DemoSpeed");
    speed->SetParent(this);
    speed->SetBounds(10, 310, 160, 60);
    speed->SetCaption("TAK");
    speed->SetHint(Pl("Przycisk rysowany przez siebie"));
    speed->SetShowHint(true);
    speed->OnClick = [this](tk::Control&) { report_ << "speed=click" << std::endl; };

    // The fields come first, in the order they are meant to be walked. The check box, the radio
    // buttons and the speed button get no explicit place here.
    edit->SetTabOrder(0);
    number->SetTabOrder(1);
    combo->SetTabOrder(2);
    // The buttons come after them, so that Tab walks from the edit through the
    // number and the list.
    button->SetTabOrder(3);
    disabled->SetTabOrder(4);
    close->SetTabOrder(5);
    message->SetTabOrder(6);
    front->SetTabOrder(7);
}

}  // namespace demo
