// Settings from the panel: the guarded conversion of the numeric edits with
// its message, the switch-offs (hidden check boxes included), the direct
// copies of flags and list choices, and the settings line in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "log/Log.h"
#include "platform/Environment.h"
#include "settings/CThisProperties.h"
#include "settings/PanelDriver.h"
#include "settings/PropertiesFromForm.h"
#include "support/TempDir.h"

using settingstest::Cp;
using settingstest::PanelDriver;

namespace {

// The same text is expected whichever field fails, so the tests tell the failing field from the
// record, not from the message.
const char* const kConversionFailure = "kel_Brevanto - Błąd w PropertiesFromForm().";

// A record whose numeric fields all differ from anything the panel gives.
CThisProperties Marked()
{
    // The values are negative and all different. A field that was not written can be recognised,
    // and a value that landed in the wrong field would show up too.
    CThisProperties p;
    p.Poziom = -11;
    p.CzasTreningu = -12;
    p.CzasReakcji = -13;
    p.LiczbaPoprawek = -14;
    p.MinLiczbaZadan = -15;
    p.PoziomWyzszy = -16;
    p.PoziomNizszy = -17;
    p.ProcentBrakujacych = -18;
    return p;
}

// The expected lists in the tests below depend on this order. Changing it means reordering each of
// them.
std::vector<int> Numbers(const CThisProperties& p)
{
    return {p.Poziom,         p.CzasTreningu, p.CzasReakcji,  p.LiczbaPoprawek,
            p.MinLiczbaZadan, p.PoziomWyzszy, p.PoziomNizszy, p.ProcentBrakujacych};
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(FromPanel, ThePanelAsCreated)
{
    PanelDriver panel;
    // Starting from marked values makes an unwritten field visible; with a default record, a
    // skipped field could not be told from one that was read.
    CThisProperties props = Marked();
    ReadPropertiesFromForm(panel.Form(), props);
    EXPECT_TRUE(panel.BoxTexts().empty());
    // Reaction time is switched off at creation; the panel has no
    // minimum-tasks row, so that field keeps its value.
    EXPECT_EQ(Numbers(props), (std::vector<int>{0, 30, 82800, 2, -15, 80, 60, 50}));
    EXPECT_TRUE(props.Klawiatura);
    EXPECT_FALSE(props.Panel);
    EXPECT_TRUE(props.Mysz);
    EXPECT_FALSE(props.Ekran);
    EXPECT_FALSE(props.Analiza);
    EXPECT_TRUE(props.Detekcja);
    EXPECT_TRUE(props.InformacjaWzrokowa);
    EXPECT_FALSE(props.InformacjaSluchowa);
    EXPECT_FALSE(props.InformacjaZmianyPoziomu);
    EXPECT_EQ(props.InfoBarMode, 1);
    EXPECT_EQ(props.Szybkosc, 2);
    EXPECT_EQ(props.LiczbaPowtorzen, 3);  // "2" chosen when the form was shown
    EXPECT_FALSE(props.Zestawy);
    EXPECT_EQ(props.Kategoria, 0);
}

TEST(FromPanel, EditedControlsReachTheRecord)
{
    PanelDriver panel;
    // The box must be ticked before the entry: while it is off, the edit is ignored and the record
    // gets the switched-off value.
    panel.Click("CkCzasReakcji");
    panel.TypeInto("ECzasReakcji", "4");
    panel.TypeInto("EPoziom", "12");
    panel.Click("RBAnaliza");
    // The two lists are stored differently. The info panel choice is stored as its item index, so
    // item 2 gives 2, while the pace is the index plus one, so item 0 gives 1.
    panel.Choose("CBInfoPanel", 2);
    panel.Choose("CBSzybkosc", 0);
    // The order of these three steps matters: the repetitions list is enabled only once the spoken
    // presentation is ticked. At level 12 the association is still optional, so the click can tick
    // it.
    panel.Click("CkSkojarzenie");
    panel.Click("CkPrezentacjaSluchowaSkojarzenia");
    panel.Choose("CBLiczbaPowtorzen", 4);
    panel.Click("CkLitera");
    panel.Click("CkRozsypankaLiterowa");
    panel.Click("CkBrakujaceLitery");
    panel.Click("CkCofanie");
    panel.Click("CkPanel");
    panel.Click("CkEkran");
    panel.Click("CkInformacjaSluchowa");
    panel.Click("CkInformacjaZmianyPoziomu");
    // Sets mode has to come first, because the category list is disabled in level mode.
    panel.Click("CkZestawy");
    panel.Choose("CBKategoria", 13);  // compulsory association from here on

    CThisProperties props;
    ReadPropertiesFromForm(panel.Form(), props);
    EXPECT_TRUE(panel.BoxTexts().empty());
    // The record counts levels from zero, so the edit's 12 is stored as 11. The settings line
    // checked below shows 12 again.
    EXPECT_EQ(props.Poziom, 11);
    // The entry is multiplied by 60 on its way to the record: 4 becomes 240.
    EXPECT_EQ(props.CzasReakcji, 240);
    EXPECT_TRUE(props.Analiza);
    EXPECT_FALSE(props.Detekcja);
    EXPECT_EQ(props.InfoBarMode, 2);
    EXPECT_EQ(props.Szybkosc, 1);
    // Item 4 of the list reads "5", and the record holds that number plus one.
    EXPECT_EQ(props.LiczbaPowtorzen, 6);
    EXPECT_TRUE(props.PierwszaLit);
    EXPECT_FALSE(props.PierwszaSyl);
    EXPECT_TRUE(props.Skojarzenie);
    EXPECT_TRUE(props.PrezDzwiek);
    EXPECT_TRUE(props.Rozsypanka);
    EXPECT_FALSE(props.Litery);
    EXPECT_FALSE(props.Samogloski);
    EXPECT_TRUE(props.BrakujaceLitery);
    EXPECT_TRUE(props.PlynneKasowanie);
    EXPECT_TRUE(props.Panel && props.Ekran && props.InformacjaSluchowa && props.InformacjaZmianyPoziomu);
    EXPECT_TRUE(props.Zestawy);
    EXPECT_EQ(props.Kategoria, 13);
    EXPECT_TRUE(Contains(props.SettingsLine(), "Poziom=12;"));
    EXPECT_TRUE(Contains(props.SettingsLine(), "Analiza=1;"));
    EXPECT_TRUE(Contains(props.SettingsLine(), "Kategoria=13;"));
}

TEST(FromPanel, SwitchedOffRowsIgnoreTheirEdits)
{
    // Training time and corrections have hidden check boxes; untick them the
    // way only code can, together with the visible reaction-time box.
    PanelDriver panel;
    panel.Box("CkCzasTreningu").SetChecked(false);
    panel.Box("CkLiczbaPoprawek").SetChecked(false);
    // These texts are valid numbers that differ from both the initial ones and the switched-off
    // values. If the boxes were ignored, the record would show 45 and 3.
    panel.Field("ECzasTreningu").SetText("45");
    panel.Field("ELiczbaPoprawek").SetText("3");
    CThisProperties props;
    ReadPropertiesFromForm(panel.Form(), props);
    EXPECT_EQ(props.CzasTreningu, 1380);
    EXPECT_EQ(props.CzasReakcji, 82800);
    EXPECT_EQ(props.LiczbaPoprawek, 0);
    EXPECT_TRUE(Contains(props.SettingsLine(), "CzasTreningu=1380;"));
}

TEST(FromPanel, ANonNumericTextStopsTheBlockAtThatField)
{
    // `expected` follows the order of Numbers: converted values up to the failing field, marked
    // ones from there on.
    struct Case {
        const char* edit;
        std::vector<int> expected;  // the eight numeric fields
    };
    // Numbers the edits are given; the failing one keeps the marked value, as
    // do all after it. The minimum-tasks field is never read (no such row).
    const Case cases[] = {
        {"EPoziom", {-11, -12, -13, -14, -15, -16, -17, -18}},
        {"ECzasTreningu", {4, -12, -13, -14, -15, -16, -17, -18}},
        {"ECzasReakcji", {4, 20, -13, -14, -15, -16, -17, -18}},
        {"EPoziomNizszy", {4, 20, 120, 1, -15, 90, -17, -18}},
        {"EBrakujaceLitery", {4, 20, 120, 1, -15, 90, 70, -18}},
    };
    for (const Case& c : cases) {
        PanelDriver panel;
        // Without this tick the reaction-time edit would not be converted, and the case with a bad
        // text in it would not fail.
        panel.Click("CkCzasReakcji");
        // SetText puts the text in without the check that a typed entry goes through. That is how
        // a text such as "x1" can still be in an edit when the settings are read.
        panel.Field("EPoziom").SetText("5");
        panel.Field("ECzasTreningu").SetText("20");
        panel.Field("ECzasReakcji").SetText("2");
        panel.Field("ELiczbaPoprawek").SetText("1");
        panel.Field("EPoziomWyzszy").SetText("90");
        panel.Field("EPoziomNizszy").SetText("70");
        panel.Field("EBrakujaceLitery").SetText("40");
        // This comes after the valid texts so that it replaces just one of them. All the other
        // edits stay convertible, and the stop can only come from this one.
        panel.Field(c.edit).SetText("x1");
        panel.Click("CkCofanie");

        CThisProperties props = Marked();
        ReadPropertiesFromForm(panel.Form(), props);
        EXPECT_EQ(Numbers(props), c.expected) << c.edit;
        // A single box is expected even though several fields keep their old values, since the
        // block ends at the first failure.
        EXPECT_EQ(panel.BoxTexts(), std::vector<std::string>{kConversionFailure}) << c.edit;
        EXPECT_TRUE(props.PlynneKasowanie) << c.edit << ": the flags are still read";
    }
}

TEST(FromPanel, TheConversionAcceptsASignAndRejectsOverflow)
{
    struct Case {
        const char* level;
        bool converts;
        int poziom;
    };
    // The conversion is stricter about blanks than typing is, and looser about signs: " 3" fails
    // here, while "-3" converts and gives -3 - 1 = -4. The number 4294967297 is 2^32 + 1, which
    // would wrap to 1 in 32 bits and be stored as level 0; the marked -11 proves that it is
    // rejected instead.
    const Case cases[] = {
        {"+3", true, 2},    {"-3", true, -4},  {"007", true, 6},           {" 3", false, -11},
        {"3 ", false, -11}, {"-", false, -11}, {"4294967297", false, -11}, {"", false, -11},
    };
    for (const Case& c : cases) {
        PanelDriver panel;
        panel.Field("EPoziom").SetText(c.level);
        CThisProperties props = Marked();
        ReadPropertiesFromForm(panel.Form(), props);
        EXPECT_EQ(props.Poziom, c.poziom) << "'" << c.level << "'";
        // A box must appear exactly when the conversion fails, so an empty list of boxes has to
        // agree with `converts`.
        EXPECT_EQ(panel.BoxTexts().empty(), c.converts) << "'" << c.level << "'";
    }

    // The reaction time in seconds would not fit its field.
    PanelDriver panel;
    // 2000000000 itself fits a 32-bit integer, but 60 times that does not. The failure therefore
    // comes from the multiplication, not from reading the text.
    panel.Click("CkCzasReakcji");
    panel.Field("ECzasReakcji").SetText("2000000000");
    CThisProperties props = Marked();
    ReadPropertiesFromForm(panel.Form(), props);
    EXPECT_EQ(props.CzasReakcji, -13);
    EXPECT_EQ(panel.BoxTexts(), std::vector<std::string>{kConversionFailure});
}

TEST(FromPanel, NoChosenItemsGiveMinusOneAndOne)
{
    PanelDriver panel(false);  // the repetitions list has no item before showing
    // A category index of -1 means that nothing is chosen. It is passed on unchanged, to the
    // record and to the settings line.
    panel.List("CBKategoria").SetItemIndex(-1);
    CThisProperties props;
    ReadPropertiesFromForm(panel.Form(), props);
    EXPECT_EQ(props.Kategoria, -1);
    // With no item chosen the number counts as zero, and the usual plus one still applies.
    EXPECT_EQ(props.LiczbaPowtorzen, 1);
    EXPECT_TRUE(Contains(props.SettingsLine(), "Kategoria=-1;"));
}

TEST(FromPanel, RepetitionsAreTheChosenNumberPlusOne)
{
    // These are the first and last items, "1" and "5", so both ends of the list are covered.
    for (auto [item, expected] : {std::pair{0, 2}, std::pair{4, 6}}) {
        PanelDriver panel;
        panel.Click("CkSkojarzenie");
        panel.Click("CkPrezentacjaSluchowaSkojarzenia");
        panel.Choose("CBLiczbaPowtorzen", item);
        CThisProperties props;
        ReadPropertiesFromForm(panel.Form(), props);
        EXPECT_EQ(props.LiczbaPowtorzen, expected) << panel.List("CBLiczbaPowtorzen").Text();
    }
}

TEST(FromPanel, TheSettingsLineGoesToTheLog)
{
    testsupport::TempDir dir;
    // The variable belongs to the whole process, so its old value is kept and put back at the end;
    // otherwise later tests would work with the temporary folder.
    const auto oldAppData = platform::GetEnv("APPDATA");
    platform::SetEnv("APPDATA", dir.Path());
    std::filesystem::create_directories(dir / "Velmor/Tarnilo");  // the host's folder, not the module's
    {
        // The inner block closes the file and destroys the log and the panel before the variable
        // is restored and the temporary folder goes away.
        PanelDriver panel;
        Log log(panel.App());
        log.SetUp();
        CThisProperties props;
        PropertiesFromForm(panel.Form(), props, log);

        // Binary mode keeps the line ends as they are stored. In text mode Windows would turn
        // "\r\n" into "\n", and the search below would fail.
        std::ifstream file(log.DayFile(), std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        // The log is still open at this point, so the line must already have reached the file when
        // PropertiesFromForm returns.
        EXPECT_TRUE(Contains(content.str(), " > " + props.SettingsLine() + "\r\n"))
            << log.DayFile() << ": " << content.str();
    }
    platform::SetEnv("APPDATA", oldAppData.value_or(""));
}
