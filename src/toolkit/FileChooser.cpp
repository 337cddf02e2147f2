// The file chooser form: the folder's path and the way up along the top, the
// places at the left, the list in the middle, the preview at the right, and
// the message line with "Otwórz" and "Anuluj" along the bottom. Rows and
// buttons are large, for hands that do not aim well; every action has its
// key as well.
#include "toolkit/FileChooser.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/ChooserPlaces.h"
#include "toolkit/FileListBox.h"
#include "toolkit/FolderListing.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/PicturePreview.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualKeys.h"

namespace tk {

namespace {

// Runs a modal form in which the user picks one file, and returns its path, or nothing when the
// choice is cancelled. The constructor makes the controls, sizes the form and opens the start
// folder; later folder changes also go through Navigate, which reads the folder and refills the
// list. A change of selection resets the preview and starts a short timer, whose tick loads the
// picture. Activate enters a folder, or stores a file's path and ends the modal run. Paths stay in
// UTF-8 for file access and are converted to CP1250 for display.
constexpr int kMargin = 12;
constexpr int kGap = 12;
constexpr int kTarget = 48;  // the height of rows and buttons
constexpr int kPlacesWidth = 210;
constexpr int kButtonWidth = 160;
constexpr int kPreviewPadding = 12;
// The preview is decoded once the selection has rested this long, so that a
// key held down runs through a folder of photographs without decoding each.
constexpr int kPreviewDelayMs = 120;
constexpr TColor kMessageColor = RGB(170, 0, 0);

// The literals here are UTF-8 while the controls hold CP1250, so a text with Polish letters must
// pass through this before it becomes a caption or hint.
std::string Cp(std::string_view utf8)
{
    return platform::Utf8ToCp1250(utf8);
}

// The folder to start in: the one asked for (home when none), else the
// nearest folder above it that exists (a remembered folder may be gone). A
// file asked for is selected in its folder.
std::pair<std::string, std::string> StartPlace(const std::string& asked, const std::string& home)
{
    std::string folder = asked.empty() ? home : asked;
    // A relative path is put under the working directory, because the climb below stops at "/". If
    // the working directory cannot be read, "/" takes its place.
    if (folder.empty() || folder[0] != '/') {
        char cwd[PATH_MAX];
        folder = PathInFolder(::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/", folder);
    }
    std::string select;
    // The second test keeps a folder from being taken for a file to select.
    if (platform::FileExists(folder) && !platform::FolderExists(folder)) {
        select = LastPathPart(folder);
    }
    // This climb also turns a file into its folder: "/home/a/b.jpg" becomes "/home/a" with "b.jpg"
    // to select. If "/home/a" is gone too, nothing is selected and the climb goes on to "/home".
    while (folder != "/" && !platform::FolderExists(folder)) {
        folder = ParentFolder(folder);
    }
    return {folder, select};
}

class FileChooserForm : public Form {
public:
    // Build must come before Navigate, which fills the list and the labels, and before the client
    // size is set, so that Layout has controls to place.
    FileChooserForm(Component& owner, const FileChooserOptions& options)
        : Form(owner), options_(options), environment_(CurrentPlaceEnvironment()), places_(FindPlaces(environment_))
    {
        SetName("FileChooser");
        SetBorderStyle(BorderStyle::Dialog);
        SetPosition(FormPosition::ScreenCenter);
        SetAccelerators(true);
        SetCaption(Cp(options_.caption.empty() ? "Wybierz plik" : options_.caption));
        Font font = GetFont();
        font.name = "Arial";
        font.size = 12;
        SetFont(font);
        Build();
        Screen& screen = App().GetScreen();
        // The client area is at most 1000 by 720 and shrinks on a small screen. On 800 by 600,
        // with a caption of 20 and borders of 3, it is 776 by 550.
        SetClientSize(std::min(1000, screen.Width() - 24),
                      std::min(720, screen.Height() - 24 - CaptionHeight() - 2 * BorderThickness()));
        OnFileDropped = [this](const std::string& path) { Dropped(path); };
        const auto [folder, select] = StartPlace(options_.startFolder, environment_.home);
        Navigate(folder, select);
        SetActiveControl(list_);
    }

    const std::optional<std::string>& Chosen() const { return chosen_; }

protected:
    void KeyDown(KeyEvent& e) override
    {
        // Combinations with Alt or Ctrl are left alone, so that only the plain keys navigate.
        if ((e.shift & (ssAlt | ssCtrl)) != 0) {
            return;
        }
        switch (e.key) {
        case VK_BACK:
            // Cleared before the move, so Backspace is swallowed even at "/", where GoUp does
            // nothing.
            e.key = 0;
            GoUp();
            break;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // The list moves by these keys wherever the focus is.
            if (ActiveControl() != list_) {
                // The focus moves first, then the same event is handed on, so the first press
                // already moves the row. With the list active the key is left to its usual way, as
                // passing it on here too could move twice.
                list_->SetFocus();
                list_->DispatchKeyDown(e);
            }
            break;
        default: break;
        }
    }

    void Resized() override
    {
        Layout();
        Form::Resized();
    }

private:
    Button* MakeButton(const std::string& name, const std::string& caption)
    {
        auto* b = Make<Button>();
        b->SetParent(this);
        b->SetName(name);
        b->SetCaption(Cp(caption));
        b->FontRef().bold = true;
        b->FontChanged();
        return b;
    }

    Label* MakeLabel(Control* parent, const std::string& name)
    {
        auto* l = Make<Label>();
        l->SetParent(parent);
        l->SetName(name);
        // Layout gives these labels their size. The preview's name and info turn automatic sizing
        // back on, and Layout keeps the height they have.
        l->SetAutoSize(false);
        l->SetTransparent(true);
        return l;
    }

    void Build()
    {
        upButton_ = MakeButton("UpButton", "W &górę");
        upButton_->OnClick = [this](Control&) { GoUp(); };

        pathPanel_ = Make<Panel>();
        pathPanel_->SetParent(this);
        pathPanel_->SetBevelOuter(Bevel::Lowered);
        pathPanel_->SetColor(clWindow);
        pathLabel_ = MakeLabel(pathPanel_, "FolderPath");
        pathLabel_->SetLayout(TextLayout::Center);
        pathLabel_->FontRef().bold = true;
        pathLabel_->FontRef().size = 13;
        pathLabel_->FontChanged();

        placesLabel_ = MakeLabel(this, "PlacesLabel");
        placesLabel_->SetCaption(Cp("Miejsca:"));
        for (size_t i = 0; i < places_.size(); ++i) {
            Button* b = MakeButton("Place" + std::to_string(i), places_[i].caption);
            b->FontRef().bold = false;
            b->FontChanged();
            b->SetHint(Cp(places_[i].path));
            b->SetShowHint(true);
            // The handler holds its own copy of the path, so it does not depend on the loop or on
            // places_.
            const std::string path = places_[i].path;
            b->OnClick = [this, path](Control&) { Navigate(path); };
            placeButtons_.push_back(b);
        }

        list_ = Make<FileListBox>();
        list_->SetParent(this);
        list_->SetName("FileList");
        list_->FontRef().size = 13;
        list_->FontChanged();
        list_->SetRowHeight(kTarget);
        // SelectionChanged uses the preview controls, the timer and the Open button, all made
        // further down, so the list must not be filled before Build is done.
        list_->OnChange = [this](Control&) { SelectionChanged(); };
        list_->OnActivate = [this](int index) { Activate(index); };

        previewPanel_ = Make<Panel>();
        previewPanel_->SetParent(this);
        previewPanel_->SetName("PreviewPanel");
        previewPanel_->SetBevelOuter(Bevel::Lowered);
        previewPanel_->SetColor(clWindow);
        previewPanel_->SetVisible(options_.previewPictures);
        previewImage_ = Make<Image>();
        previewImage_->SetParent(previewPanel_);
        previewImage_->SetName("PreviewImage");
        previewImage_->SetCenter(true);
        // This note shares the image's square and appears only when ShowPreview gets no picture.
        previewNote_ = MakeLabel(previewPanel_, "PreviewNote");
        previewNote_->SetCaption(Cp("Brak podglądu"));
        previewNote_->SetAlignment(Alignment::Center);
        previewNote_->SetLayout(TextLayout::Center);
        previewNote_->FontRef().color = clGrayText;
        previewNote_->FontChanged();
        previewNote_->Hide();
        // The name and the sizes take the lines they need.
        previewName_ = MakeLabel(previewPanel_, "PreviewName");
        previewName_->SetWordWrap(true);
        previewName_->SetAutoSize(true);
        previewName_->FontRef().bold = true;
        previewName_->FontChanged();
        previewInfo_ = MakeLabel(previewPanel_, "PreviewInfo");
        previewInfo_->SetWordWrap(true);
        previewInfo_->SetAutoSize(true);

        previewTimer_ = Make<Timer>();
        previewTimer_->SetEnabled(false);
        previewTimer_->SetInterval(kPreviewDelayMs);
        previewTimer_->OnTimer = [this](Timer& t) {
            // Switching itself off makes the timer fire once for each selection; SelectionChanged
            // starts it again.
            t.SetEnabled(false);
            ShowPreview();
        };

        messageLine_ = MakeLabel(this, "MessageLine");
        messageLine_->SetLayout(TextLayout::Center);
        messageLine_->FontRef().color = kMessageColor;
        messageLine_->FontRef().bold = true;
        messageLine_->FontChanged();

        openButton_ = MakeButton("OpenButton", "&Otwórz");
        openButton_->SetDefault(true);
        // The row is looked up at the click. With no row the index is negative, and Activate
        // ignores it.
        openButton_->OnClick = [this](Control&) { Activate(list_->ItemIndex()); };
        cancelButton_ = MakeButton("CancelButton", "&Anuluj");
        cancelButton_->SetCancel(true);
        cancelButton_->SetModalResult(mrCancel);

        // Tab walks from the list to the buttons, then the places.
        int order = 0;
        // The list gets 0, Open 1, Cancel 2 and the way up 3; the places count on from 4.
        for (Control* c : std::initializer_list<Control*>{list_, openButton_, cancelButton_, upButton_}) {
            c->SetTabOrder(order++);
        }
        for (Button* b : placeButtons_) {
            b->SetTabOrder(order++);
        }
    }

    void Layout()
    {
        // The list stands for all the controls here. Build makes the preview, the message line and
        // the bottom buttons after it, so nothing in the rest of Build may resize the form, or
        // Layout would reach null pointers.
        if (list_ == nullptr) {
            return;  // the frame is set before the controls are made
        }
        const int w = ClientWidth();
        const int h = ClientHeight();
        const int middleLeft = kMargin + kPlacesWidth + kGap;
        upButton_->SetBounds(kMargin, kMargin, kPlacesWidth, kTarget);
        pathPanel_->SetBounds(middleLeft, kMargin, w - middleLeft - kMargin, kTarget);
        pathLabel_->SetBounds(12, 0, pathPanel_->Width() - 24, kTarget);

        const int bodyTop = kMargin + kTarget + kGap;
        const int bottomTop = h - kMargin - kTarget;
        const int bodyBottom = bottomTop - kGap;
        placesLabel_->SetBounds(kMargin, bodyTop, kPlacesWidth, 28);
        int placeTop = bodyTop + 32;
        for (Button* b : placeButtons_) {
            b->SetBounds(kMargin, placeTop, kPlacesWidth, kTarget);
            // Visibility is decided anew at each layout, so a taller form brings buttons back. At
            // height 720 the body ends at 648 and the buttons start at 104, 56 apart, so nine fit.
            b->SetVisible(placeTop + kTarget <= bodyBottom);  // those that do not fit are left out
            placeTop += kTarget + 8;
        }

        // At width 1000 the preview takes 280 and the list runs from 234 to 696. At width 600 the
        // formula gives 180, which is raised to 200. Without previews the list reaches the right
        // margin.
        const int previewWidth = options_.previewPictures ? std::clamp(w / 4 + 30, 200, 300) : 0;
        const int listRight = w - kMargin - (previewWidth > 0 ? previewWidth + kGap : 0);
        list_->SetBounds(middleLeft, bodyTop, listRight - middleLeft, bodyBottom - bodyTop);
        previewPanel_->SetBounds(w - kMargin - previewWidth, bodyTop, previewWidth, bodyBottom - bodyTop);
        // With the preview off the difference is -24, so it is held at 0.
        const int box = std::max(0, previewWidth - 2 * kPreviewPadding);
        previewImage_->SetBounds(kPreviewPadding, kPreviewPadding, box, box);
        previewNote_->SetBounds(kPreviewPadding, kPreviewPadding, box, box);
        previewName_->SetBounds(kPreviewPadding, 2 * kPreviewPadding + box, box, previewName_->Height());
        // The info line hangs below the name, so it is placed after the name has its bounds.
        PlacePreviewInfo();

        cancelButton_->SetBounds(w - kMargin - kButtonWidth, bottomTop, kButtonWidth, kTarget);
        openButton_->SetBounds(cancelButton_->Left() - kGap - kButtonWidth, bottomTop, kButtonWidth, kTarget);
        // The two gaps taken off are the left margin and the space before Open, which works
        // because kMargin equals kGap. At width 1000 Open starts at 656, so the line is 632 wide
        // and ends at 644.
        messageLine_->SetBounds(kMargin, bottomTop, openButton_->Left() - 2 * kGap, kTarget);
        // The path label may have a new width, so the shortening is worked out again.
        ShowPath();
    }

    void PlacePreviewInfo()
    {
        previewInfo_->SetBounds(kPreviewPadding, previewName_->Top() + previewName_->Height() + 4,
                                previewName_->Width(), previewInfo_->Height());
    }

    // The path, its start cut off with "…" when it is too long to show whole:
    // the end says where one is.
    void ShowPath()
    {
        const std::string full = Cp(folder_);
        const Font& font = pathLabel_->GetFont();
        FontEngine& fonts = App().Fonts();
        const int width = pathLabel_->Width();
        std::string shown = full;
        size_t cut = 0;
        // Cuts one character at a time from the start, so "/home/a/photos" may become
        // "…me/a/photos". In CP1250 a character is one byte, so no letter is split, and \x85 is
        // the ellipsis. When nothing fits, the ellipsis alone remains and the loop ends.
        while (cut < full.size() && fonts.TextWidth(font, shown) > width) {
            ++cut;
            shown = "\x85" + full.substr(cut);
        }
        pathLabel_->SetCaption(shown);
        pathLabel_->SetHint(full);
    }

    void Navigate(const std::string& folder, const std::string& select = {})
    {
        FolderListing listing = ReadFolder(folder, options_.extensions);
        // The folder becomes the current one even when reading it failed, so the message refers to
        // the path shown and the way up still leads out.
        folder_ = folder;
        ShowPath();
        upButton_->SetEnabled(folder_ != "/");
        messageLine_->SetCaption(Cp(listing.error));
        // A folder that could not be read is not empty: the message line
        // says what it is.
        if (!listing.error.empty()) {
            list_->SetEmptyText("");
        } else {
            list_->SetEmptyText(
                Cp(options_.extensions.empty() ? "Ten folder jest pusty." : "Brak folderów i pasujących plików."));
        }
        list_->SetItems(std::move(listing.entries));
        if (!select.empty()) {
            const auto& items = list_->Items();
            // The match is on the real name, not the shown one. A name the listing does not
            // contain leaves the selection as SetItems left it.
            const auto it = std::find_if(items.begin(), items.end(),
                                         [&](const FolderEntry& e) { return e.name == select; });
            if (it != items.end()) {
                list_->SetItemIndex(static_cast<int>(it - items.begin()));
            }
        }
        // Reaching "/" disables the way-up button, perhaps while it has the focus; the list then
        // takes over so the keyboard keeps working.
        if (ActiveControl() == nullptr || !ActiveControl()->EnabledInTree()) {
            SetActiveControl(list_);
        }
    }

    void GoUp()
    {
        if (folder_ != "/") {
            // Both arguments come from the old folder before Navigate replaces it. From
            // "/home/a/photos" this opens "/home/a" with "photos" selected, so the user sees where
            // they came from.
            Navigate(ParentFolder(folder_), LastPathPart(folder_));
        }
    }

    void Activate(int index)
    {
        const auto& items = list_->Items();
        if (index < 0 || index >= static_cast<int>(items.size())) {
            return;
        }
        const FolderEntry& entry = items[static_cast<size_t>(index)];
        // The path is a string of its own because Navigate replaces the list's items, after which
        // the entry must not be used.
        const std::string path = PathInFolder(folder_, entry.name);
        if (entry.folder) {
            Navigate(path);
            return;
        }
        // Set only here and only for a file, so a cancelled chooser returns nothing.
        chosen_ = path;
        SetModalResult(mrOk);
    }

    // A file dropped onto the chooser is looked up in its folder; a folder
    // dropped is opened.
    void Dropped(const std::string& path)
    {
        if (platform::FolderExists(path)) {
            Navigate(path);
            return;
        }
        const std::string name = LastPathPart(path);
        Navigate(ParentFolder(path), name);
        const int index = list_->ItemIndex();
        // A file that the listing left out, for example by its extension, is not the selected row
        // after Navigate. The message must come after that call, which rewrites the same line.
        if (index < 0 || list_->Items()[static_cast<size_t>(index)].name != name) {
            messageLine_->SetCaption(Cp("Tego pliku nie można tu wybrać: ") + platform::Utf8ToCp1250(name));
        }
    }

    void SelectionChanged()
    {
        const auto& items = list_->Items();
        const int index = list_->ItemIndex();
        openButton_->SetEnabled(index >= 0);
        // A pending preview belongs to the row just left; stopping the timer keeps its tick from
        // loading before the new row has rested.
        previewTimer_->SetEnabled(false);
        previewImage_->ClearPicture();
        previewNote_->Hide();
        previewInfo_->SetCaption("");
        if (index < 0) {
            previewName_->SetCaption("");
            return;
        }
        const FolderEntry& entry = items[static_cast<size_t>(index)];
        previewName_->SetCaption(entry.shown);
        if (entry.folder) {
            previewInfo_->SetCaption("Folder");
        } else if (options_.previewPictures) {
            previewTimer_->SetEnabled(true);
        }
        // The new name may wrap to a different number of lines, so the info line is moved to stay
        // under it.
        PlacePreviewInfo();
    }

    void ShowPreview()
    {
        const int index = list_->ItemIndex();
        // The row is looked up again at the tick, and no row or a folder has nothing to load.
        if (index < 0 || list_->Items()[static_cast<size_t>(index)].folder) {
            return;
        }
        const std::string path = PathInFolder(folder_, list_->Items()[static_cast<size_t>(index)].name);
        PicturePreview preview = LoadPicturePreview(path, {previewImage_->Width(), previewImage_->Height()});
        std::string info;
        if (preview.fileBytes) {
            info = FileSizeText(*preview.fileBytes);
        }
        // The sizes are the full picture's, not the preview's, as in "4000 × 3000 px"; \xD7 is the
        // multiplication sign in CP1250. The comma is added only when a file size precedes it.
        if (!preview.picture.Empty()) {
            info += (info.empty() ? "" : ", ") + std::to_string(preview.fullSize.cx) + " \xD7 " +
                    std::to_string(preview.fullSize.cy) + " px";
            previewImage_->SetPicture(std::move(preview.picture));
        } else {
            previewNote_->Show();
        }
        previewInfo_->SetCaption(info);
        PlacePreviewInfo();
    }

    FileChooserOptions options_;
    // Must stay declared before places_, whose initializer reads it: members are initialized in
    // the order of declaration.
    PlaceEnvironment environment_;
    std::vector<ChooserPlace> places_;
    std::string folder_;
    std::optional<std::string> chosen_;

    Button* upButton_ = nullptr;
    Panel* pathPanel_ = nullptr;
    Label* pathLabel_ = nullptr;
    Label* placesLabel_ = nullptr;
    std::vector<Button*> placeButtons_;
    FileListBox* list_ = nullptr;
    Panel* previewPanel_ = nullptr;
    Image* previewImage_ = nullptr;
    Label* previewNote_ = nullptr;
    Label* previewName_ = nullptr;
    Label* previewInfo_ = nullptr;
    Timer* previewTimer_ = nullptr;
    Label* messageLine_ = nullptr;
    Button* openButton_ = nullptr;
    Button* cancelButton_ = nullptr;
};

}  // namespace

std::optional<std::string> ChooseFile(Application& app, const FileChooserOptions& options)
{
    auto* form = app.Make<FileChooserForm>(options);
    form->ShowModal();
    // The result is copied out while the form still exists; after Free the form must not be
    // touched. ShowModal's own result is not needed, since an empty choice already means no file
    // was opened.
    std::optional<std::string> chosen = form->Chosen();
    form->Free();
    return chosen;
}

}  // namespace tk
