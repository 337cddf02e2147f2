// The settings form as built: its control-state text byte for byte (before
// and after the form is first shown), the settings line it gives, the places
// of the groups and controls, the flat edits, and a picture of the whole form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "settings/CThisProperties.h"
#include "settings/PanelDriver.h"
#include "settings/ParList.h"
#include "settings/PropertiesFromForm.h"
#include "support/TempDir.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Button.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"

using settingstest::Cp;
using settingstest::PanelDriver;

namespace {

// Checks the settings form fresh from construction, comparing it with a fixed expected text and
// with literal coordinates, colours and enabled states. Each test makes its own driver, passing
// false to look at the form before its show handler has run and true to look at it afterwards. The
// text builder takes the repetitions value as its argument because that is the one recorded value
// showing the form changes. The later tests cover what that text leaves out: enabled and visible
// states, ranges, placement and drawn pixels. Two of them render the form or its container to get
// at the pixels.
std::string ExpectedStateText(const std::string& repetitions)
{
    // The pairs must stand in byte order of their names, since the loop below joins them as they
    // come while the real text is sorted. A new control therefore goes into its sorted place: CB
    // names come before Ck names because 'B' is below 'k', and EPoziom comes before
    // EPoziomAktualny because it is a prefix of it.
    const std::pair<const char*, std::string> pairs[] = {
        {"CBInfoPanel", "poziom"},
        {"CBKategoria", "Ludzie"},
        {"CBLiczbaPowtorzen", repetitions},
        {"CBSzybkosc", "normalne"},
        {"CkBrakujaceLitery", "0"},
        {"CkBrakujaceSamogloski", "0"},
        {"CkCofanie", "0"},
        {"CkCzasReakcji", "0"},
        {"CkCzasTreningu", "1"},
        {"CkEkran", "0"},
        {"CkInformacjaSluchowa", "0"},
        {"CkInformacjaWzrokowa", "1"},
        {"CkInformacjaZmianyPoziomu", "0"},
        {"CkKlawiatura", "1"},
        {"CkLiczbaPoprawek", "1"},
        {"CkLitera", "0"},
        {"CkLiteryNaEkranie", "0"},
        {"CkMysz", "1"},
        {"CkPanel", "0"},
        {"CkPierwszaSylaba", "0"},
        {"CkPoziom", "1"},
        {"CkPrezentacjaSluchowaSkojarzenia", "0"},
        {"CkRozsypankaLiterowa", "0"},
        {"CkSkojarzenie", "0"},
        {"CkZestawy", "0"},
        {"EBrakujaceLitery", "50"},
        {"ECzasReakcji", "1"},
        {"ECzasTreningu", "30"},
        {"ELiczbaPoprawek", "2"},
        {"EPoziom", "1"},
        {"EPoziomAktualny", "60-80"},
        {"EPoziomNizszy", "60"},
        {"EPoziomWyzszy", "80"},
        {"RBAnaliza", "0"},
        {"RBDetekcja", "1"},
        {"UDBrakujaceLitery", "50"},
        {"UDCzasReakcji", "1"},
        {"UDCzasTreningu", "30"},
        {"UDLiczbaPoprawek", "2"},
        {"UDPoziom", "1"},
        {"UDPoziomNizszy", "60"},
        {"UDPoziomWyzszy", "80"},
    };
    std::string text;
    for (const auto& [name, value] : pairs) {
        // The shared prefix leaves the sort order unchanged. The separator also follows the last
        // pair, so the text starts "BrevantoCBInfoPanel=poziom; " and ends with "; ".
        text += std::string("Brevanto") + name + "=" + value + "; ";
    }
    return text;
}

}  // namespace

TEST(PanelAsBuilt, ControlStateTextIsTheFortyTwoPairsBeforeTheFormIsShown)
{
    PanelDriver panel(false);
    // The empty argument expects "BrevantoCBLiczbaPowtorzen=; ", so a list with nothing chosen
    // still gives its pair, with no value after the equals sign.
    EXPECT_EQ(ControlStateText(*panel.Form().Panel_Brevanto), ExpectedStateText(""));
}

TEST(PanelAsBuilt, ShowingTheFormGivesTheRepetitionsListItsSecondItem)
{
    PanelDriver panel(true);
    // The whole text is compared again, so a show handler that altered one of the other 41 values
    // would fail here too.
    EXPECT_EQ(ControlStateText(*panel.Form().Panel_Brevanto), ExpectedStateText("2"));
    EXPECT_EQ(panel.List("CBLiczbaPowtorzen").Style(), tk::ComboStyle::DropDownList);
}

TEST(PanelAsBuilt, SettingsLineOfThePanelAsCreated)
{
    PanelDriver panel(false);
    CThisProperties props;
    ReadPropertiesFromForm(panel.Form(), props);
    // The level counts from 1 in this line but from 0 in the record, so index 0 is written as
    // Poziom=1. Cp is needed because the literal is UTF-8 and the line holds CP1250 bytes; without
    // it the Polish letters in the heading would not match.
    EXPECT_EQ(props.SettingsLine(),
              Cp("Właściwości: Poziom=1;CzasTreningu=30;Zestawy=0;Kategoria=0;Analiza=0;BrakujaceLitery=0;Litery=0;"
                 "Samogloski=0;Rozsypanka=0;Skojarzenie=0;PrezDzwiek=0;PierwszaLit=0;PierwszaSyl=0;"
                 "PlynneKasowanie=0;"));
    // Reading an untouched form must raise no message box, which shows that the built values pass
    // whatever checks the reading makes.
    EXPECT_TRUE(panel.Boxes().Boxes().empty());
}

TEST(PanelAsBuilt, StatesThatNoValueShows)
{
    // A disabled or hidden control is recorded in the state text like any other, so a wrong
    // enabled or visible state would go unnoticed by the text comparisons above.
    PanelDriver panel(false);
    // Enabled states the rules leave after the build.
    EXPECT_TRUE(panel.Box("CkSkojarzenie").Enabled());
    EXPECT_TRUE(panel.Box("CkPrezentacjaSluchowaSkojarzenia").Enabled());
    EXPECT_TRUE(panel.Named("LSkojarzenia").Enabled());
    EXPECT_FALSE(panel.List("CBLiczbaPowtorzen").Enabled());
    EXPECT_FALSE(panel.List("CBKategoria").Enabled());
    EXPECT_TRUE(panel.Field("EPoziom").Enabled());
    EXPECT_TRUE(panel.Field("ECzasReakcji").Enabled());
    // The edit and its up-down are switched separately: here the arrows are off while the edit
    // beside them stays enabled.
    EXPECT_FALSE(panel.Spin("UDCzasReakcji").Enabled());
    EXPECT_TRUE(panel.Field("EBrakujaceLitery").Enabled());
    EXPECT_TRUE(panel.Spin("UDBrakujaceLitery").Enabled());
    // Rows without a visible check box show a label instead and stay on.
    EXPECT_FALSE(panel.Box("CkCzasTreningu").Visible());
    EXPECT_TRUE(panel.Named("LCzasTreningu").Visible());
    EXPECT_FALSE(panel.Box("CkLiczbaPoprawek").Visible());
    // The level row is the reverse of the training time row: its check box shows and its label is
    // hidden.
    EXPECT_TRUE(panel.Box("CkPoziom").Visible());
    EXPECT_FALSE(panel.Named("LPoziom").Visible());
    EXPECT_TRUE(panel.Box("CkCzasReakcji").Visible());
    // Ranges the module sets on the common rows.
    EXPECT_EQ(panel.Spin("UDPoziom").Max(), 43);
    EXPECT_EQ(panel.Spin("UDLiczbaPoprawek").Min(), 0);
    // With a step of 5, one upward click takes the initial 50 to 55.
    EXPECT_EQ(panel.Spin("UDBrakujaceLitery").Increment(), 5);
    // With 27 items the valid indexes run from 0 to 26. Checking the last text as well catches a
    // list of the right length with the wrong ending.
    EXPECT_EQ(panel.List("CBKategoria").Items().size(), 27u);
    EXPECT_EQ(panel.List("CBKategoria").Items().back(), "Okreslenia (cz.2)");
}

TEST(PanelAsBuilt, GroupsAndControlsSitWhereTheLayoutPutsThem)
{
    PanelDriver panel(false);
    TBrevantoPanelForm& form = panel.Form();
    EXPECT_EQ(form.Width(), 630);
    EXPECT_EQ(form.Height(), 443);
    // As a dialog, the container sits inside the form's 8-pixel border.
    const tk::Rect container = form.Panel_Brevanto->BoundsRect();
    // Rectangles are left, top, right, bottom, not width and height: this container is 607 wide
    // and 365 high.
    EXPECT_EQ(container, (tk::Rect{8, 8, 615, 373}));
    // The margin is measured against the client width, because the form's outer width of 630 may
    // include the window frame. The client area must be at least 623 wide.
    EXPECT_GE(form.ClientWidth() - container.right, 8);
    EXPECT_EQ(form.Panel_Brevanto->BevelInner(), tk::Bevel::Lowered);
    EXPECT_EQ(form.Panel_Brevanto->BevelOuter(), tk::Bevel::None);
    EXPECT_EQ(form.Panel_Brevanto->GetFont().size, 9);

    struct Placed {
        const char* what;
        tk::Rect actual;
        tk::Rect expected;
    };
    // The groups form three columns starting at 15, 225 and 420, with 10 pixels between neighbours
    // (215 to 225, 410 to 420), and each column ends at 350. Changing one group's height means
    // moving those below it to keep that common bottom edge.
    const Placed groups[] = {
        {"basic", form.basicGroup.panel->BoundsRect(), {15, 15, 215, 192}},
        {"hints", form.hintsGroup.panel->BoundsRect(), {15, 200, 215, 350}},
        {"material", form.materialGroup.panel->BoundsRect(), {225, 15, 410, 101}},
        {"aids", form.aidsGroup.panel->BoundsRect(), {225, 105, 410, 225}},
        {"thresholds", form.thresholdGroup.panel->BoundsRect(), {225, 230, 410, 350}},
        {"feedback", form.feedbackGroup.panel->BoundsRect(), {420, 15, 595, 101}},
        {"error info", form.errorInfoGroup.panel->BoundsRect(), {420, 108, 595, 170}},
        {"task options", form.taskOptionsGroup.panel->BoundsRect(), {420, 175, 595, 225}},
        {"devices", form.peripheralsGroup.panel->BoundsRect(), {420, 230, 595, 350}},
    };
    for (const Placed& g : groups) {
        // The group's label is added to the message because the line number is the same for every
        // row of the table.
        EXPECT_EQ(g.actual, g.expected) << g.what;
    }
    EXPECT_EQ(form.thresholdGroup.panel->Name(), "BrevantoPRegulacjaPoziomuTrudnosci");

    // Rows of the basic group: 24 pixels apart from 29; edits and up-downs
    // at 153 and 178, centred on their check box.
    EXPECT_EQ(panel.Box("CkPoziom").BoundsRect(), (tk::Rect{16, 29, 149, 46}));
    // The reaction time is the third row: 29 + 2 * 24 = 77.
    EXPECT_EQ(panel.Box("CkCzasReakcji").Top(), 77);
    EXPECT_EQ(panel.Field("EPoziom").Left(), 153);
    // The up-down spans 26 to 50, so its middle is 38, against 37.5 for the check box spanning 29
    // to 46.
    EXPECT_EQ(panel.Spin("UDPoziom").BoundsRect(), (tk::Rect{178, 26, 195, 50}));
    EXPECT_EQ(panel.List("CBSzybkosc").BoundsRect(), (tk::Rect{116, 148, 196, 172}));
    EXPECT_EQ(panel.Named("LSzybkosc").Top(), 150);
    // Thresholds: rows at 35, 60, 86.
    EXPECT_EQ(panel.Field("EPoziomWyzszy").Left(), 111);
    // The up-down starts 25 pixels right of its column's edit, 111 + 25 = 136, the same offset as
    // 153 to 178 in the basic group and 127 to 152 for the missing letters.
    EXPECT_EQ(panel.Spin("UDPoziomNizszy").Left(), 136);
    EXPECT_EQ(panel.Field("EPoziomAktualny").Width(), 42);
    // Module groups.
    EXPECT_EQ(panel.Box("CkPrezentacjaSluchowaSkojarzenia").BoundsRect(), (tk::Rect{25, 94, 185, 111}));
    EXPECT_EQ(panel.Named("LSkojarzenia").Left(), 42);
    // This is checked relative to the label, so the pair may move together but must keep the
    // 3-pixel offset that lines up their texts.
    EXPECT_EQ(panel.List("CBLiczbaPowtorzen").Top(), panel.Named("LSkojarzenia").Top() - 3);
    EXPECT_EQ(panel.Spin("UDBrakujaceLitery").Left(), 152);
    EXPECT_EQ(panel.Field("EBrakujaceLitery").Left(), 127);
    EXPECT_EQ(panel.List("CBKategoria").BoundsRect(), (tk::Rect{30, 50, 175, 74}));
    EXPECT_EQ(panel.Box("CkCofanie").BoundsRect(), (tk::Rect{15, 25, 155, 42}));
    EXPECT_EQ(panel.Box("CkEkran").Top(), 90);

    // The dialog buttons lie under the container, on the form, inside its
    // border too.
    ASSERT_NE(form.applyButton, nullptr);
    EXPECT_EQ(form.applyButton->Parent(), &form);
    // The right edge matches the container's at 615, and the top lies 8 pixels under its bottom
    // edge, 373 + 8 = 381.
    EXPECT_EQ(form.applyButton->BoundsRect(), (tk::Rect{535, 381, 615, 406}));
    // The 88 pixels up to the other button's left edge at 535 hold a button of the same 80-pixel
    // width and a gap of 8.
    EXPECT_EQ(form.cancelButton->Left(), 447);
    EXPECT_GE(form.ClientHeight() - form.applyButton->BoundsRect().bottom, 8);
    EXPECT_EQ(form.applyButton->GetModalResult(), tk::mrOk);
    EXPECT_TRUE(form.applyButton->Default());
    EXPECT_EQ(form.cancelButton->GetModalResult(), tk::mrCancel);
    EXPECT_TRUE(form.cancelButton->Cancel());
}

TEST(PanelAsBuilt, EditsAreFlatOnTheInfoTipColour)
{
    PanelDriver panel(true);
    tk::Panel& container = *panel.Form().Panel_Brevanto;
    const tk::Bitmap picture = tk::RenderToBitmap(container);
    // The picture covers the container alone, while control positions come in form coordinates, so
    // the container's origin has to be subtracted. With an origin at 8, an edit corner at form x
    // 176 would be picture column 168.
    const tk::Point origin = container.ClientToForm({0, 0});
    for (const char* name : {"EPoziom", "ECzasTreningu", "ECzasReakcji", "ELiczbaPoprawek", "EPoziomWyzszy",
                             "EPoziomNizszy", "EPoziomAktualny", "EBrakujaceLitery"}) {
        const tk::Point corner = panel.Field(name).ClientToForm({0, 0});
        const int x = corner.x - origin.x;
        const int y = corner.y - origin.y;
        // One dark frame pixel, then the edit's own colour: no second,
        // shaded ring of a 3-D border.
        EXPECT_EQ(picture.ColorAt(x, y), tk::clBlack) << name;
        // One pixel further in on both axes is already past a single-pixel frame; a thicker border
        // would still show its own colour here.
        EXPECT_EQ(picture.ColorAt(x + 1, y + 1), tk::clInfoBk) << name;
    }
}

TEST(PanelAsBuilt, PictureOfTheSettingsForm)
{
    PanelDriver panel(true);
    testsupport::TempDir dir;
    const std::string path = dir / "settings-form.png";
    // This has to stop the test on failure, since file_size throws when the file does not exist.
    ASSERT_TRUE(tk::RenderToPng(panel.Form(), path));
    // The size is only a rough sign that something was drawn; the content of the picture is not
    // compared.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // The extra copy is for looking at by eye and is written only when the variable is set and not
    // empty, so an ordinary run leaves nothing in a chosen directory.
    if (const char* shots = std::getenv("TARNILO_SCREENSHOT_DIR"); shots != nullptr && *shots != '\0') {
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(tk::RenderToPng(panel.Form(), std::string(shots) + "/settings-form.png"));
    }
}
