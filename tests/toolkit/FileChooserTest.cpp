// The file chooser driven as a user would: into a folder and up, a file
// chosen by keys and by two clicks (its real bytes also when its name is no
// valid UTF-8), cancelled by Esc, "Anuluj" and its letter; the listing's
// filter, order and hidden files; a folder that cannot be read; the preview
// of a JPEG, PNG and BMP picture and of broken files; a folder of 5000 files
// and the scroll bar; the places (the desktop's user dirs, the usual names,
// no medium that is not mounted); the large targets, and a screenshot (into
// TARNILO_SCREENSHOT_DIR when set). Files dropped onto forms reach the form
// they were dropped on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/BmpEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Button.h"
#include "toolkit/ChooserPlaces.h"
#include "toolkit/FileChooser.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/PngDecoder.h"
#include "toolkit/PngWriter.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/VirtualKeys.h"

namespace {

using testsupport::TempDir;

// ASSERT_TRUE leaves this helper only, not the calling test, which runs on with the failure
// recorded. Without bytes the file is empty, enough where a test looks at names alone.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes = {})
{
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes)) << path;
}

// Red runs from 200 to 254 across the picture and green stays below 60, so both fit a byte and the
// picture meets the colour limits with which the preview test counts its pixels.
std::vector<uint8_t> Photo(int width, int height)
{
    return fixtures::EncodeJpeg(width, height, 3, 90, [&](int x, int y) {
        return std::vector<uint8_t>{static_cast<uint8_t>(200 + 55 * x / width), static_cast<uint8_t>(60 * y / height),
                                    40};
    });
}

struct FileChooserTest : ::testing::Test {
    testsupport::HeadlessApp h;
    TempDir dir;

    // A fixed screen size gives the layout checks a known limit, whatever machine runs them.
    FileChooserTest() { h.app->GetScreen().SetSize(1024, 768); }

    /// Opens the chooser on `folder`; `act` runs inside its loop.
    std::optional<std::string> Choose(const std::string& folder, const std::function<void(tk::Form&)>& act,
                                      std::vector<std::string> extensions = {".jpg", ".jpeg", ".png"},
                                      bool preview = false)
    {
        // The step must be queued before ChooseFile is called, because that call returns only when
        // the chooser is done. `act` need not close the chooser: if it chooses nothing, the result
        // is nullopt. The captured references stay valid, as the loop runs inside this function.
        h.backend.AddStep([&] {
            tk::Form* form = h.app->ActiveForm();
            // Inside the lambda a failed ASSERT ends this step and not the test, so `act` is then
            // never run on a wrong form.
            ASSERT_NE(form, nullptr);
            ASSERT_EQ(form->Name(), "FileChooser");
            act(*form);
        });
        return tk::ChooseFile(*h.app, {"Wybierz zdjęcie", folder, std::move(extensions), preview});
    }

    void Key(uint16_t key, tk::ShiftState shift = 0)
    {
        h.app->KeyDown(key, shift);
        h.app->KeyUp(key, shift);
    }

    // The cast is unchecked, so the component with this name must really be of type T.
    template <class T>
    static T& Find(tk::Form& form, const std::string& name)
    {
        auto* c = static_cast<T*>(form.FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    static tk::FileListBox& List(tk::Form& form) { return Find<tk::FileListBox>(form, "FileList"); }

    /// The names the list shows, as the user reads them (UTF-8).
    static std::vector<std::string> Shown(tk::Form& form)
    {
        std::vector<std::string> names;
        // An entry holds two names: `shown` is Cp1250 text for display, `name` the file's own
        // bytes. The slash added here lets one list of strings tell folders from files.
        for (const tk::FolderEntry& e : List(form).Items()) {
            names.push_back(platform::Cp1250ToUtf8(e.shown) + (e.folder ? "/" : ""));
        }
        return names;
    }
    static std::string SelectedName(tk::Form& form)
    {
        // This compares `name`, not `shown`, so a selected file is known by its real bytes. An
        // index below 0 means nothing is selected and gives an empty string.
        const tk::FileListBox& list = List(form);
        return list.ItemIndex() < 0 ? "" : list.Items()[static_cast<size_t>(list.ItemIndex())].name;
    }
    static std::string PathShown(tk::Form& form)
    {
        return platform::Cp1250ToUtf8(Find<tk::Label>(form, "FolderPath").Caption());
    }
    /// A click in the middle of a row of the list.
    void ClickRow(tk::Form& form, int row)
    {
        tk::FileListBox& list = List(form);
        // The row is counted from the first visible one, so it must be in view. With 44-pixel rows
        // and TopIndex 1, row 3 is hit at 1 + 2 * 44 + 20 = 109.
        const tk::Point p = list.ClientToForm({list.Width() / 3, 1 + (row - list.TopIndex()) * list.RowHeight() + 20});
        h.app->MouseDown(form, p.x, p.y, tk::MouseButton::Left);
        h.app->MouseUp(form, p.x, p.y, tk::MouseButton::Left);
    }
};

TEST_F(FileChooserTest, GoesIntoAFolderAndUpAndChoosesAFileByKeysOrTwoClicks)
{
    ASSERT_TRUE(platform::CreateFolder(dir / "Zdjęcia"));
    WriteFile(dir / "Zdjęcia/kot.jpg");
    WriteFile(dir / "Zdjęcia/pies.jpg");
    WriteFile(dir / "b.JPG");
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8. They appear as one '?' apiece in the
    // list, while the returned path must keep them unchanged.
    const std::string oddName = "zdj\xff\xfe.jpg";  // no valid UTF-8
    WriteFile(dir / oddName);

    auto chosen = Choose(dir.Path(), [&](tk::Form& form) {
        EXPECT_EQ(platform::Cp1250ToUtf8(form.Caption()), "Wybierz zdjęcie");
        // The folder comes before the files, and b.JPG passes the lower-case ".jpg" filter.
        EXPECT_EQ(Shown(form), (std::vector<std::string>{"Zdjęcia/", "b.JPG", "zdj??.jpg"}));
        EXPECT_EQ(PathShown(form), dir.Path());
        // A newly opened list has its first row selected, so Return needs no arrow key before it.
        Key(tk::VK_RETURN);  // the folder, selected first
        EXPECT_EQ(PathShown(form), dir / "Zdjęcia");
        EXPECT_EQ(Shown(form), (std::vector<std::string>{"kot.jpg", "pies.jpg"}));
        Key(tk::VK_BACK);
        EXPECT_EQ(PathShown(form), dir.Path());
        EXPECT_EQ(SelectedName(form), "Zdjęcia");                   // where one came from
        h.app->ClickControl(Find<tk::Button>(form, "OpenButton"));  // opens the folder
        ClickRow(form, 1);                                          // one click selects
        EXPECT_EQ(SelectedName(form), "pies.jpg");
        // Selecting must not close the chooser, or the second click would have no list to land on.
        EXPECT_FALSE(form.CloseRequested());
        ClickRow(form, 1);  // the second opens
    });
    EXPECT_EQ(chosen, dir / "Zdjęcia/pies.jpg");

    chosen = Choose(dir.Path(), [&](tk::Form& form) {
        h.app->ClickControl(Find<tk::Button>(form, "UpButton"));
        // Going up selects the folder just left, here the temporary folder among its neighbours.
        // The row is therefore taken from ItemIndex, as what else lies there is unknown.
        EXPECT_EQ(SelectedName(form), tk::LastPathPart(dir.Path()));
        // Selected already, and yet the first click only takes the focus.
        ClickRow(form, List(form).ItemIndex());
        // The path is still the parent's after one click, since the focus was on the "up" button
        // and not in the list.
        EXPECT_EQ(PathShown(form), tk::ParentFolder(dir.Path()));
        ClickRow(form, List(form).ItemIndex());
        EXPECT_EQ(PathShown(form), dir.Path());
        // The file with the odd name sorts last, after the folder and b.JPG, so End reaches it.
        Key(tk::VK_END);
        Key(tk::VK_RETURN);
    });
    EXPECT_EQ(chosen, dir / oddName);  // its real bytes

    // Started at a file (the one chosen last time), or in a folder that is
    // gone: its folder, or the nearest one above that is still there.
    EXPECT_EQ(Choose(dir / "b.JPG", [&](tk::Form&) { Key(tk::VK_RETURN); }), dir / "b.JPG");
    // Two levels are missing here, "usunięty" and "też" below it, and the search upwards stops at
    // the first folder that exists.
    Choose(dir / "Zdjęcia/usunięty/też", [&](tk::Form& form) { EXPECT_EQ(PathShown(form), dir / "Zdjęcia"); });
}

TEST_F(FileChooserTest, EscAnulujAndItsLetterGiveNothing)
{
    WriteFile(dir / "a.jpg");
    // The actions capture nothing and get the fixture and the form as arguments, so the table can
    // stand apart from the chooser that a row later opens.
    const std::pair<const char*, std::function<void(FileChooserTest&, tk::Form&)>> cases[] = {
        {"Esc", [](FileChooserTest& t, tk::Form&) { t.Key(tk::VK_ESCAPE); }},
        {"Anuluj", [](FileChooserTest& t, tk::Form& f) { t.h.app->ClickControl(Find<tk::Button>(f, "CancelButton")); }},
        {"Alt+A", [](FileChooserTest& t, tk::Form&) { t.Key('A', tk::ssAlt); }},
        {"window closed", [](FileChooserTest&, tk::Form& f) { f.Close(); }},
    };
    for (const auto& [name, act] : cases) {
        // The trace names the way of cancelling, as the same expectations run for four of them.
        SCOPED_TRACE(name);
        EXPECT_EQ(Choose(dir.Path(), [&](tk::Form& f) { act(*this, f); }), std::nullopt);
        // The form must be gone as well as closed, so that the next round's FindComponent and
        // ActiveForm cannot meet an old chooser.
        EXPECT_EQ(h.app->FindComponent("FileChooser"), nullptr);
    }
    // Alt+O opens as the button does.
    EXPECT_EQ(Choose(dir.Path(), [&](tk::Form&) { Key('O', tk::ssAlt); }), dir / "a.jpg");
}

TEST_F(FileChooserTest, ListsFoldersThenMatchingFilesByNameIgnoringCaseAndHidesHiddenOnes)
{
    for (const char* folder : {"folder B", "archiwum", ".ukryty", "Źródła"}) {
        ASSERT_TRUE(platform::CreateFolder(dir / folder));
    }
    // Three names test the filter's edges: "jpg" has no dot and so no extension, "film.jpg.mp4"
    // counts by its last extension, and ".ukryte.jpg" matches but is hidden.
    for (const char* file : {"zebra.Jpg", "Ala.JPG", "ćma.jpeg", "cebula.jpg", "ala2.png", "notatka.txt", "jpg",
                             ".ukryte.jpg", "film.jpg.mp4"}) {
        WriteFile(dir / file);
    }
    // A link to a folder is listed among the folders, as "skrót/".
    ASSERT_EQ(::symlink((dir / "archiwum").c_str(), (dir / "skrót").c_str()), 0);
    // This link points at nothing. It is left out although its own name ends in .jpg.
    ASSERT_EQ(::symlink((dir / "nigdzie").c_str(), (dir / "zerwany.jpg").c_str()), 0);

    Choose(dir.Path(), [&](tk::Form& form) {
        // Polish letters sort by the alphabet and not by byte value: "ćma" follows "cebula" but
        // comes before "zebra". Case does not count, so "Ala.JPG" stands before "ala2.png".
        EXPECT_EQ(Shown(form), (std::vector<std::string>{"archiwum/", "folder B/", "skrót/", "Źródła/", "Ala.JPG",
                                                         "ala2.png", "cebula.jpg", "ćma.jpeg", "zebra.Jpg"}));
    });
    // No extensions means no filter. The four folders, the link among them, and eight files make
    // twelve; the hidden entries and the broken link stay out here too.
    Choose(dir.Path(), [&](tk::Form& form) { EXPECT_EQ(Shown(form).size(), 12u) << "all but the hidden"; }, {});
}

TEST_F(FileChooserTest, AFolderThatCannotBeReadShowsItsLineAndTheWayBack)
{
    ASSERT_TRUE(platform::CreateFolder(dir / "pendrive"));
    auto chosen = Choose(dir.Path(), [&](tk::Form& form) {
        // The folder is removed after the list was read, so its row is still there and selected
        // when Return is pressed.
        ASSERT_EQ(::rmdir((dir / "pendrive").c_str()), 0);  // the stick is pulled out
        Key(tk::VK_RETURN);
        // The chooser moves into the folder even though reading it fails. That is why Backspace
        // can lead back to the parent below.
        EXPECT_EQ(PathShown(form), dir / "pendrive");
        EXPECT_TRUE(List(form).Items().empty());
        EXPECT_EQ(platform::Cp1250ToUtf8(Find<tk::Label>(form, "MessageLine").Caption()),
                  "Nie można odczytać folderu: folder nie istnieje.");
        // With an empty list there is nothing to open, so the button is off.
        EXPECT_FALSE(Find<tk::Button>(form, "OpenButton").Enabled());
        Key(tk::VK_BACK);
        EXPECT_EQ(PathShown(form), dir.Path());
        // The message belongs to the folder that failed and must go once another one is read.
        EXPECT_EQ(Find<tk::Label>(form, "MessageLine").Caption(), "");
    });
    // The step ended back in the first folder without choosing a file.
    EXPECT_EQ(chosen, std::nullopt);

    if (::geteuid() == 0) {
        return;  // the superuser reads every folder
    }
    ASSERT_TRUE(platform::CreateFolder(dir / "zamknięty"));
    // Mode 0 takes away all access, so the folder exists but cannot be listed. This must give
    // another message than the missing folder above.
    ASSERT_EQ(::chmod((dir / "zamknięty").c_str(), 0), 0);
    Choose(dir / "zamknięty", [&](tk::Form& form) {
        EXPECT_EQ(platform::Cp1250ToUtf8(Find<tk::Label>(form, "MessageLine").Caption()),
                  "Nie można odczytać folderu: brak dostępu.");
    });
    ::chmod((dir / "zamknięty").c_str(), 0700);
}

TEST_F(FileChooserTest, PreviewsTheSelectedPictureAndSaysWhenThereIsNone)
{
    // The width is a parameter so that red spans 200 to 254 in pictures of different sizes: 400
    // pixels for the PNG and 200 for the BMP.
    const auto red = [](int x, int, int width) {
        return std::vector<uint8_t>{static_cast<uint8_t>(200 + 55 * x / width), 30, 40};
    };
    // The prefixes a1, a2, a3, b and c fix the order in the list. Down then walks through the
    // files in the order of the checks below, so a new file needs a prefix that fits.
    WriteFile(dir / "a1_zdjecie.jpg", Photo(800, 600));
    tk::Bitmap png(400, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const auto c = red(x, y, 400);
            // A pixel is packed with alpha in the top byte, set to opaque, then red, green and
            // blue.
            png.SetPixel(x, y, 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2]);
        }
    }
    ASSERT_TRUE(tk::WritePng(png, dir / "a2_obraz.png"));
    // Until the toolkit reads PNG files, they have no preview.
    const auto pngBytes = platform::ReadWholeFile(dir / "a2_obraz.png");
    ASSERT_TRUE(pngBytes);
    // Whether PNG is recognised is asked once here; the PNG row below takes its expectation from
    // the answer.
    const bool pngRead = tk::LooksLikePng(pngBytes->data(), pngBytes->size());
    WriteFile(dir / "a3_obraz.bmp", fixtures::MakeBmp(200, 150, [&](int x, int y) { return red(x, y, 200); }));
    std::vector<uint8_t> broken = Photo(800, 600);
    // Two thirds of the data are cut off and one byte near the start is altered, so the file has a
    // JPEG's beginning but no complete picture.
    broken.resize(broken.size() / 3);
    broken[200] ^= 0x5A;
    WriteFile(dir / "b_zepsute.jpg", broken);
    // The content begins like a GIF although the name says .jpg, so the name alone must not be
    // enough for a preview. Its six bytes are the size expected at the end.
    WriteFile(dir / "c_nie_obraz.jpg", {'G', 'I', 'F', '8', '9', 'a'});

    Choose(
        dir.Path(),
        [&](tk::Form& form) {
            auto& image = Find<tk::Image>(form, "PreviewImage");
            auto& note = Find<tk::Label>(form, "PreviewNote");
            auto& info = Find<tk::Label>(form, "PreviewInfo");
            const tk::Point at = image.ClientToForm({0, 0});
            // The image's place in form coordinates, as the whole form is rendered and only this
            // part is counted.
            const tk::Rect area{at.x, at.y, at.x + image.Width(), at.y + image.Height()};
            // Counts what is really drawn, as the picture could be loaded and still not be
            // painted. The limits leave slack for JPEG loss and scaling: the sources have red of
            // at least 200, green below 60 and blue of 40.
            const auto reddish = [&] {
                const tk::Bitmap shot = tk::RenderToBitmap(form);
                int n = 0;
                for (int y = area.top; y < area.bottom; ++y) {
                    for (int x = area.left; x < area.right; ++x) {
                        const tk::TColor c = shot.ColorAt(x, y);
                        n += tk::RedOf(c) > 180 && tk::GreenOf(c) < 90 && tk::BlueOf(c) < 90;
                    }
                }
                return n;
            };
            // No time has passed on the test's clock yet, so the first picture, though selected,
            // is not drawn.
            EXPECT_EQ(reddish(), 0) << "decoded once the selection rests";
            const int box = image.Width();
            struct Shown {
                const char* name;
                int width, height;  // as the preview shows it: fitted in proportion, never enlarged
                const char* info;
            };
            // The JPEG and the PNG are both 4:3 and wider than the box, so they fill its width and
            // take three quarters of that as height. The BMP is smaller and keeps its 200 × 150.
            const Shown pictures[] = {
                {"JPEG", box, box * 3 / 4, "800 × 600 px"},
                {"PNG", box, box * 3 / 4, "400 × 300 px"},
                {"BMP", 200, 150, "200 × 150 px"},
            };
            for (const Shown& p : pictures) {
                SCOPED_TRACE(p.name);
                // The clock moves only by this call, so the delay before decoding passes without a
                // real wait.
                h.backend.Advance(500);
                if (std::string(p.name) == "PNG" && !pngRead) {
                    EXPECT_TRUE(image.Picture().Empty());
                    EXPECT_TRUE(note.Visible());
                    // Down is pressed here too before the loop continues; without it the BMP row
                    // would look at the PNG file.
                    Key(tk::VK_DOWN);
                    continue;
                }
                ASSERT_FALSE(image.Picture().Empty());
                EXPECT_EQ(image.Picture().Width(), p.width);
                EXPECT_EQ(image.Picture().Height(), p.height);
                // More than nine tenths of the picture's area must be red. For the BMP that is
                // over 27000 of its 30000 pixels.
                EXPECT_GT(reddish(), p.width * p.height * 9 / 10);
                EXPECT_FALSE(note.Visible());
                EXPECT_NE(platform::Cp1250ToUtf8(info.Caption()).find(p.info), std::string::npos) << info.Caption();
                Key(tk::VK_DOWN);
            }
            // Both broken files follow a picture that was shown, so this also proves that the old
            // picture is cleared, in the control and on the screen.
            for (const char* name : {"b_zepsute.jpg", "c_nie_obraz.jpg"}) {
                SCOPED_TRACE(name);
                h.backend.Advance(500);
                EXPECT_TRUE(image.Picture().Empty());
                EXPECT_TRUE(note.Visible());
                EXPECT_EQ(platform::Cp1250ToUtf8(note.Caption()), "Brak podglądu");
                EXPECT_EQ(reddish(), 0);
                Key(tk::VK_DOWN);
            }
            // Down on the last row leaves the selection where it is, so the info still describes
            // the six-byte file: its size is given although it has no picture.
            EXPECT_EQ(info.Caption(), "6 B");
        },
        {".jpg", ".png", ".bmp"}, true);
    // A broken picture is reported in the preview alone, never by a message box.
    EXPECT_TRUE(h.boxes().Boxes().empty());
}

TEST_F(FileChooserTest, AFolderOfFiveThousandFilesOpensAndTheKeysMoveThroughIt)
{
    for (int i = 0; i < 5000; ++i) {
        char name[32];
        // Padding to four digits makes the order by name the order by number, so row 2 is
        // zdjecie_0002.jpg.
        std::snprintf(name, sizeof name, "zdjecie_%04d.jpg", i);
        WriteFile(dir / name);
    }
    Choose(dir.Path(), [&](tk::Form& form) {
        tk::FileListBox& list = List(form);
        ASSERT_EQ(list.Items().size(), 5000u);
        const int rows = list.VisibleRows();
        // The page sums below need several rows in view, so a smaller list stops the step here.
        ASSERT_GE(rows, 5);
        // The bar's position is the first visible row, so its maximum is the last row that can
        // stand at the top. With 10 rows in view that is 4990.
        EXPECT_EQ(list.Bar().Max(), 5000 - rows);
        Key(tk::VK_END);
        EXPECT_EQ(list.ItemIndex(), 4999);
        EXPECT_EQ(list.TopIndex(), 5000 - rows);
        EXPECT_EQ(list.Bar().Position(), list.TopIndex());
        Key(tk::VK_PRIOR);
        // A page is one row less than the view, so one row stays as a landmark: with 10 rows, 4999
        // goes to 4990.
        EXPECT_EQ(list.ItemIndex(), 4999 - (rows - 1));
        Key(tk::VK_HOME);
        Key(tk::VK_DOWN);
        Key(tk::VK_DOWN);
        EXPECT_EQ(SelectedName(form), "zdjecie_0002.jpg");
        Key(tk::VK_NEXT);
        // From row 2 a page down of rows - 1 leads to row 11 when 10 rows are in view.
        EXPECT_EQ(list.ItemIndex(), 2 + rows - 1);
        // The wheel scrolls the view, not the selection.
        const int top = list.TopIndex();
        const tk::Point middle = list.ClientToForm({list.Width() / 2, list.Height() / 2});
        // A negative delta scrolls down, three rows for each unit, so -10 moves the view by 30.
        h.app->MouseWheel(form, middle.x, middle.y, -10);
        EXPECT_EQ(list.TopIndex(), top + 30);
        EXPECT_EQ(list.ItemIndex(), 2 + rows - 1);
        tk::RenderToBitmap(form);  // draws the rows in view only
    });
}

TEST_F(FileChooserTest, TheScrollBarPagesAndDrags)
{
    for (int i = 0; i < 100; ++i) {
        // Numbers from 100 to 199 all have three digits, so the names sort by number without
        // padding.
        WriteFile(dir / ("p" + std::to_string(100 + i) + ".jpg"));
    }
    Choose(dir.Path(), [&](tk::Form& form) {
        tk::FileListBox& list = List(form);
        const tk::ScrollBar& bar = list.Bar();
        // Turns a height on the bar into a point of the form, in the middle of the bar's width, as
        // the mouse calls expect form coordinates.
        const auto at = [&](int y) { return bar.ClientToForm({bar.Width() / 2, y}); };
        const auto press = [&](tk::Point p) {
            h.app->MouseDown(form, p.x, p.y, tk::MouseButton::Left);
            h.app->MouseUp(form, p.x, p.y, tk::MouseButton::Left);
        };
        // Five pixels above the lower end lies in the arrow box, which moves the view by one row.
        press(at(bar.Height() - 5));  // the arrow box at the bottom
        EXPECT_EQ(list.TopIndex(), 1);
        // The arrow box is as high as the bar is wide, so going up by that width and five more
        // pixels lands in the track just above it.
        press(at(bar.Height() - bar.Width() - 5));  // the track below the thumb
        // Here a page is the full number of visible rows, unlike Page Down in the list, which
        // keeps one row in view.
        EXPECT_EQ(list.TopIndex(), 1 + list.VisibleRows());
        // The thumb dragged to the bottom shows the last rows.
        const tk::Rect thumb = bar.ThumbRect();
        const tk::Point grab = at(thumb.top + 5);
        h.app->MouseDown(form, grab.x, grab.y, tk::MouseButton::Left);
        // The pointer goes a whole bar height down and so ends below the bar. The drag must keep
        // following it there and stop at the last position.
        h.app->MouseMove(form, grab.x, grab.y + bar.Height(), tk::ssLeft);
        h.app->MouseUp(form, grab.x, grab.y + bar.Height(), tk::MouseButton::Left);
        EXPECT_EQ(list.TopIndex(), 100 - list.VisibleRows());
        // The first row stays selected although it has long been scrolled out of view.
        EXPECT_EQ(list.ItemIndex(), 0);
    });
}

TEST_F(FileChooserTest, TargetsAreLargeAndTheChooserLooksTidy)
{
    // A home of its own, with the usual folders, for the places.
    const char* homeBefore = std::getenv("HOME");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string keepHome = homeBefore != nullptr ? homeBefore : "";
    const char* configBefore = std::getenv("XDG_CONFIG_HOME");
    const std::string keepConfig = configBefore != nullptr ? configBefore : "";
    ASSERT_TRUE(platform::CreateFolder(dir / "dom"));
    ::setenv("HOME", (dir / "dom").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "dom/.config").c_str(), 1);
    const std::string pictures = dir / "dom/Obrazy";
    ASSERT_TRUE(platform::CreateFolder(pictures));
    ASSERT_TRUE(platform::CreateFolder(dir / "dom/Pobrane"));
    for (const char* folder : {"Rodzina", "Wakacje nad morzem 2026", "Zwierzęta"}) {
        ASSERT_TRUE(platform::CreateFolder(pictures + "/" + folder));
    }
    WriteFile(pictures + "/babcia Zosia.jpg", Photo(1200, 900));
    WriteFile(pictures + "/kuchnia.jpg", Photo(640, 480));
    WriteFile(pictures + "/nasz pies Burek.jpg", Photo(900, 1200));
    // An empty file is enough here: the keys below pass over it and the preview never has to show
    // it.
    WriteFile(pictures + "/ulica Długa.png");

    Choose(
        pictures,
        [&](tk::Form& form) {
            EXPECT_LE(form.Width(), 1024);
            EXPECT_LE(form.Height(), 768);
            for (const char* place : {"Place0", "Place1", "Place2"}) {
                EXPECT_NE(form.FindComponent(place), nullptr) << place;
            }
            // The ampersand marks the letter that works with Alt, so it belongs to the caption
            // compared here.
            EXPECT_EQ(platform::Cp1250ToUtf8(Find<tk::Button>(form, "Place1").Caption()), "O&brazy");
            // Goes through all components of the form and not a list of names, so a button added
            // later is checked too: at least 44 pixels high and wholly inside the client area.
            for (size_t i = 0; i < form.ComponentCount(); ++i) {
                if (form.ComponentAt(i)->Kind() == tk::ComponentKind::Button) {
                    auto* b = static_cast<tk::Button*>(form.ComponentAt(i));
                    EXPECT_GE(b->Height(), 44) << b->Name();
                    EXPECT_LE(b->Left() + b->Width(), form.ClientWidth()) << b->Name();
                    EXPECT_LE(b->Top() + b->Height(), form.ClientHeight()) << b->Name();
                }
            }
            EXPECT_GE(List(form).RowHeight(), 44);
            // The second and third places are pressed in turn, which shows that they really lead
            // to their folders and brings the chooser back to the pictures.
            h.app->ClickControl(Find<tk::Button>(form, "Place2"));
            EXPECT_EQ(PathShown(form), dir / "dom/Pobrane");
            h.app->ClickControl(Find<tk::Button>(form, "Place1"));
            // The rows are three folders and then babcia, kuchnia, nasz pies and ulica. End
            // selects the last, and two steps up reach kuchnia.jpg; another file in this folder
            // may change that count.
            Key(tk::VK_END);
            Key(tk::VK_UP);
            Key(tk::VK_UP);
            // The preview has to be decoded before the screenshot, or its panel would be empty
            // there.
            h.backend.Advance(500);
            EXPECT_EQ(SelectedName(form), "kuchnia.jpg");
            const testsupport::TempDir shots;
            EXPECT_TRUE(tk::RenderToPng(form, shots / "file-chooser.png"));
            // An empty value counts as not set; otherwise the picture would be written to the root
            // folder.
            if (const char* keep = std::getenv("TARNILO_SCREENSHOT_DIR"); keep && *keep) {
                EXPECT_TRUE(tk::RenderToPng(form, std::string(keep) + "/file-chooser.png"));
            }
        },
        {".jpg", ".jpeg", ".png"}, true);
    ::setenv("HOME", keepHome.c_str(), 1);
    // The pointer is tested, not the copied text, because the copy is empty both for an unset
    // variable and for an empty one. A variable that was not set before is removed again.
    if (configBefore != nullptr) {
        ::setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

TEST(ChooserPlaces, TakeTheUserDirsWhereSetAndTheUsualNamesElse)
{
    TempDir dir;
    // The search gets its folders and the user's name from this structure, so nothing in the
    // process environment has to be changed for the test.
    const tk::PlaceEnvironment env{dir / "dom", "ala", dir / "dom/.config", {dir / "media"}};
    // Parents stand before their children, so each folder has one to be created in.
    for (const char* folder : {"dom", "dom/.config", "dom/Zdjęcia", "dom/Pictures", "dom/Downloads", "media"}) {
        ASSERT_TRUE(platform::CreateFolder(dir / folder));
    }
    // Searches anew on each call, so the settings file and the folders added between the calls
    // below are seen.
    const auto places = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const tk::ChooserPlace& p : tk::FindPlaces(env)) {
            found.emplace_back(p.caption, p.path);
        }
        return found;
    };
    using Places = std::vector<std::pair<std::string, std::string>>;
    // Without a settings file the usual names count. "Zdjęcia" exists as well but is not among
    // them here, so "Pictures" is taken.
    EXPECT_EQ(places(), (Places{{"Folder &domowy", dir / "dom"},
                                {"O&brazy", dir / "dom/Pictures"},
                                {"&Pobrane", dir / "dom/Downloads"}}));
    // The desktop's names win; one set to the home folder itself is off.
    WriteFile(dir / "dom/.config/user-dirs.dirs", [] {
        // $HOME in a value stands for the home folder. The download entry is the home folder with
        // a trailing slash, and it must still be recognised as such.
        const std::string text =
            "# written by xdg-user-dirs-update\n"
            "XDG_PICTURES_DIR=\"$HOME/Zdjęcia\"\n"
            "XDG_DOWNLOAD_DIR=\"$HOME/\"\n";
        return std::vector<uint8_t>(text.begin(), text.end());
    }());
    // The pictures now come from the settings, while the downloads fall back to the usual name
    // because their entry is off.
    EXPECT_EQ(places(), (Places{{"Folder &domowy", dir / "dom"},
                                {"O&brazy", dir / "dom/Zdjęcia"},
                                {"&Pobrane", dir / "dom/Downloads"}}));
    // A folder under the media folder that is no mount point is no medium.
    ASSERT_TRUE(platform::CreateFolder(dir / "media/ala"));
    // A plain folder where a stick would appear, below the user's own media folder. It lies on the
    // same file system as its parent, so nothing is mounted there.
    ASSERT_TRUE(platform::CreateFolder(dir / "media/ala/PENDRIVE"));
    EXPECT_EQ(places().size(), 3u);
}

TEST_F(FileChooserTest, DroppedFilesReachTheFormTheyWereDroppedOn)
{
    tk::Form* first = h.app->Make<tk::Form>();
    tk::Form* second = h.app->Make<tk::Form>();
    // This form gets no handler, so a drop on it must neither fail nor reach one of the other two.
    tk::Form* none = h.app->Make<tk::Form>();
    std::vector<std::string> onFirst, onSecond;
    first->OnFileDropped = [&](const std::string& path) { onFirst.push_back(path); };
    second->OnFileDropped = [&](const std::string& path) { onSecond.push_back(path); };
    first->Show();
    second->Show();
    none->Show();
    h.backend.DropFile(*first, "/zdjęcia/kot.jpg");
    h.backend.DropFile(*none, "/zdjęcia/nic.jpg");  // no handler: nothing happens
    h.backend.DropFile(*second, "/zdjęcia/pies.png");
    EXPECT_EQ(onFirst, std::vector<std::string>{"/zdjęcia/kot.jpg"});
    EXPECT_EQ(onSecond, std::vector<std::string>{"/zdjęcia/pies.png"});

    // Onto the chooser: it goes to the file's folder and selects it; a form
    // behind the chooser takes no drop meanwhile.
    ASSERT_TRUE(platform::CreateFolder(dir / "inne"));
    WriteFile(dir / "inne/kot.jpg");
    WriteFile(dir / "inne/lis.jpg");
    WriteFile(dir / "notatka.txt");
    const auto chosen = Choose(dir.Path(), [&](tk::Form& form) {
        // The handler ran once before the chooser opened, so a count still at 1 shows that this
        // drop was ignored.
        h.backend.DropFile(*first, dir / "inne/lis.jpg");
        EXPECT_EQ(onFirst.size(), 1u);
        // The default extensions do not include .txt. The file is refused with a message, and the
        // chooser stays open for the next drop.
        h.backend.DropFile(form, dir / "notatka.txt");
        EXPECT_EQ(platform::Cp1250ToUtf8(Find<tk::Label>(form, "MessageLine").Caption()),
                  "Tego pliku nie można tu wybrać: notatka.txt");
        // The drop changes the folder and the selection but chooses nothing yet; Return does that,
        // as for a file selected by hand.
        h.backend.DropFile(form, dir / "inne/lis.jpg");
        EXPECT_EQ(PathShown(form), dir / "inne");
        EXPECT_EQ(SelectedName(form), "lis.jpg");
        Key(tk::VK_RETURN);
    });
    EXPECT_EQ(chosen, dir / "inne/lis.jpg");
}

}  // namespace
