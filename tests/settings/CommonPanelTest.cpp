// The common settings groups driven as a user would: the numeric-entry check
// with its two error boxes, leading zeros kept in every numeric edit, the
// threshold gap rules, the rows that their check box governs, the optional
// rows of the basic group, and the rule that keeps one input device ticked.
#include <gtest/gtest.h>

#include "settings/CBasePanelCont.h"
#include "settings/PanelDriver.h"
#include "settings/ParList.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"

using settingstest::Cp;
using settingstest::PanelDriver;

namespace {

// Builds the expected box text for an entry that is not a plain number. It is compared as a whole
// string with what BoxTexts returns, so the typed text must appear exactly as typed, spaces
// included.
std::string Invalid(const std::string& text)
{
    return "Nieprawidłowa wartość: " + text + ".\nMusi być wprowadzona wartość numeryczna dodatnia.";
}

// The range comes in as ready text with spaces around the dash, such as "5 - 60". The band shown
// in EPoziomAktualny has no spaces, so the two formats must not be mixed up.
std::string OutOfRange(const std::string& text, const std::string& range)
{
    return "Wartość poza zakresem: " + text + ".\nDopuszczalny zakres to: " + range + ".";
}

}  // namespace

TEST(NumericEntry, RejectedEntriesShowTheirBoxAndRestoreTheText)
{
    // `before` is the text the edit has on a fresh panel, because each case builds its own driver
    // and makes a single entry.
    struct Case {
        const char* edit;
        const char* typed;
        const char* before;
        std::string box;
    };
    // The kind of box depends on the text: "-5" gets the numeric box, since a sign is not accepted
    // in typed entries, while "4" parses and fails only on the range. The threshold ranges, 15 -
    // 100 for the upper and 0 - 85 for the lower, leave room for a gap of 15 at both ends.
    const Case cases[] = {
        {"ECzasTreningu", "12a", "30", Invalid("12a")},
        {"EPoziom", "", "1", Invalid("")},
        {"EPoziom", "   ", "1", Invalid("")},
        {"ECzasTreningu", "70", "30", OutOfRange("70", "5 - 60")},
        {"ECzasTreningu", "4", "30", OutOfRange("4", "5 - 60")},
        {"EPoziomNizszy", "-5", "60", Invalid("-5")},
        {"EPoziom", "44", "1", OutOfRange("44", "1 - 43")},
        {"ELiczbaPoprawek", "4", "2", OutOfRange("4", "0 - 3")},
        {"EPoziomWyzszy", "14", "80", OutOfRange("14", "15 - 100")},
        {"EPoziomNizszy", "86", "60", OutOfRange("86", "0 - 85")},
        {"EBrakujaceLitery", "105", "50", OutOfRange("105", "10 - 100")},
        {"EBrakujaceLitery", "5%", "50", Invalid("5%")},
        // Too long for an integer: out of range, not wrapped around.
        {"ECzasTreningu", "99999999999999999999", "30", OutOfRange("99999999999999999999", "5 - 60")},
    };
    for (const Case& c : cases) {
        PanelDriver panel;
        panel.TypeInto(c.edit, c.typed);
        // Comparing with a one-element vector checks the number of boxes as well as the text, so a
        // second box for the same entry would fail here.
        EXPECT_EQ(panel.BoxTexts(), std::vector<std::string>{c.box}) << c.edit << " <- '" << c.typed << "'";
        EXPECT_EQ(panel.Field(c.edit).Text(), c.before) << c.edit << " <- '" << c.typed << "'";
    }
}

TEST(NumericEntry, TheBoxIsAnErrorBoxWithOneCancelButton)
{
    PanelDriver panel;
    panel.TypeInto("ECzasTreningu", "70");
    // This has to be an ASSERT: the next line indexes the first box, which must not happen on an
    // empty list.
    ASSERT_EQ(panel.Boxes().Boxes().size(), 1u);
    EXPECT_EQ(panel.Boxes().Boxes()[0].flags, tk::MB_ICONERROR | tk::MB_CANCELONLY);
}

TEST(NumericEntry, AcceptedEntriesStand)
{
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
    };
    // Blanks around the number are trimmed from the shown text, so " 45 " becomes "45". The
    // entries 5 and 60 show that both ends of the range are allowed.
    const Case cases[] = {
        {"ECzasTreningu", " 45 ", "45"}, {"ECzasTreningu", "5", "5"},   {"ECzasTreningu", "60", "60"},
        {"ECzasTreningu", "045", "045"},  // leading zeros are kept
        {"EPoziom", "43", "43"},         {"ELiczbaPoprawek", "0", "0"}, {"ECzasReakcji", "5", "5"},
    };
    for (const Case& c : cases) {
        PanelDriver panel;
        panel.TypeInto(c.edit, c.typed);
        EXPECT_TRUE(panel.BoxTexts().empty()) << c.edit << " <- '" << c.typed << "'";
        EXPECT_EQ(panel.Field(c.edit).Text(), c.shown) << c.edit << " <- '" << c.typed << "'";
    }
}

TEST(NumericEntry, LeadingZerosAreKeptInEveryNumericEdit)
{
    // The edit keeps the typed text; its up-down and the band take its value,
    // and the control-state text reports the text as typed.
    struct Case {
        const char* box;  // ticked first, so that the edit takes entries; may be empty
        const char* edit;
        const char* typed;
        int value;
    };
    // The values are decimal in spite of the leading zero: "045" must give 45, where an octal
    // reading would give 37, and "090" is not an octal number at all.
    const Case cases[] = {
        {"CkCzasTreningu", "ECzasTreningu", "045", 45},
        {"CkCzasReakcji", "ECzasReakcji", "05", 5},
        {"CkLiczbaPoprawek", "ELiczbaPoprawek", "02", 2},
        {"", "EPoziom", "007", 7},
        {"", "EPoziomWyzszy", "090", 90},
        {"", "EPoziomNizszy", "050", 50},
        {"CkBrakujaceLitery", "EBrakujaceLitery", "030", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        PanelDriver panel;
        // An empty name means that the row has no box to tick. SetTick asks for a state instead of
        // toggling, so it also suits a box that is already ticked.
        if (*c.box != 0) panel.SetTick(c.box, true);
        panel.TypeInto(c.edit, c.typed);
        EXPECT_TRUE(panel.BoxTexts().empty());
        EXPECT_EQ(panel.Field(c.edit).Text(), c.typed);
        // The up-down shares the edit's name apart from the prefix. Skipping the first letter
        // turns "ECzasTreningu" into "CzasTreningu", and so into "UDCzasTreningu".
        const std::string spin = "UD" + std::string(c.edit + 1);
        EXPECT_EQ(panel.Spin(spin).Position(), c.value);
        const std::string state = ControlStateText(*panel.Form().Panel_Brevanto);
        // The closing semicolon is part of the searched text, so a longer value that merely begins
        // with the same digits does not match. The edit is expected as typed, the up-down as a
        // number: "045;" against "45;".
        EXPECT_NE(state.find("Brevanto" + std::string(c.edit) + "=" + c.typed + ";"), std::string::npos) << state;
        EXPECT_NE(state.find("Brevanto" + spin + "=" + std::to_string(c.value) + ";"), std::string::npos) << state;
    }
    // The thresholds' band is made of the values.
    PanelDriver panel;
    // Neither entry pushes the other threshold: 50 is 30 below the initial 80, and 90 is then 40
    // above 50. Both typed texts therefore survive, and the band runs from 50 + 1 to 90 - 1.
    panel.TypeInto("EPoziomNizszy", "050");
    panel.TypeInto("EPoziomWyzszy", "090");
    EXPECT_EQ(panel.Field("EPoziomNizszy").Text(), "050");
    EXPECT_EQ(panel.Field("EPoziomWyzszy").Text(), "090");
    EXPECT_EQ(panel.Field("EPoziomAktualny").Text(), "51-89");
}

TEST(NumericEntry, TheRestoredTextIsTheOneFromBeforeThisVisit)
{
    // An accepted entry becomes the text a later rejection goes back to.
    PanelDriver panel;
    // Both entries go to the same driver on purpose. With a fresh panel the rejected text would go
    // back to the initial 30, not to 45.
    panel.TypeInto("ECzasTreningu", "45");
    panel.TypeInto("ECzasTreningu", "abc");
    EXPECT_EQ(panel.Field("ECzasTreningu").Text(), "45");
    // The up-down follows the accepted text.
    EXPECT_EQ(panel.Spin("UDCzasTreningu").Position(), 45);
}

TEST(Thresholds, TypedEntriesPushTheOtherThresholdToKeepTheGap)
{
    // The last three fields describe the whole threshold group after a single entry, whichever of
    // the two edits was typed into.
    struct Case {
        const char* edit;
        const char* typed;
        const char* upper;
        const char* lower;
        const char* band;
    };
    // From the initial 80 and 60, an upper threshold of 70 leaves a gap of only 10, so the lower
    // one moves to 70 - 15 = 55. A lower threshold of 75 moves the upper one to 75 + 15 = 90. The
    // band is always the lower value plus one to the upper value minus one.
    const Case cases[] = {
        {"EPoziomWyzszy", "70", "70", "55", "56-69"}, {"EPoziomNizszy", "75", "90", "75", "76-89"},
        {"EPoziomWyzszy", "90", "90", "60", "61-89"},  // no push, the band is rewritten
        {"EPoziomWyzszy", "15", "15", "0", "1-14"},   {"EPoziomNizszy", "85", "100", "85", "86-99"},
    };
    for (const Case& c : cases) {
        PanelDriver panel;
        panel.TypeInto(c.edit, c.typed);
        EXPECT_TRUE(panel.BoxTexts().empty()) << c.edit << " <- " << c.typed;
        EXPECT_EQ(panel.Field("EPoziomWyzszy").Text(), c.upper) << c.edit << " <- " << c.typed;
        EXPECT_EQ(panel.Field("EPoziomNizszy").Text(), c.lower) << c.edit << " <- " << c.typed;
        EXPECT_EQ(panel.Field("EPoziomAktualny").Text(), c.band) << c.edit << " <- " << c.typed;
        // The pushed threshold's up-down must move along with its text, otherwise the next click
        // would start from the old number.
        EXPECT_EQ(panel.Spin("UDPoziomWyzszy").Position(), std::stoi(c.upper));
        EXPECT_EQ(panel.Spin("UDPoziomNizszy").Position(), std::stoi(c.lower));
    }
}

TEST(Thresholds, UpDownClicksPushTheOtherThreshold)
{
    PanelDriver panel;
    // One step takes the upper threshold from 80 to 79. The gap is still 19, so the lower one
    // stays at 60 and only the band changes.
    panel.ClickDown("UDPoziomWyzszy");
    EXPECT_EQ(panel.Field("EPoziomWyzszy").Text(), "79");
    EXPECT_EQ(panel.Field("EPoziomNizszy").Text(), "60");
    EXPECT_EQ(panel.Field("EPoziomAktualny").Text(), "61-78");

    // The steps run on from 79, and 79 - 64 = 15. On the way the lower threshold is pushed from 60
    // down to 0, which keeps the gap at 15.
    panel.ClickDown("UDPoziomWyzszy", 64);  // down to 15
    EXPECT_EQ(panel.Field("EPoziomWyzszy").Text(), "15");
    EXPECT_EQ(panel.Field("EPoziomNizszy").Text(), "0");
    EXPECT_EQ(panel.Field("EPoziomAktualny").Text(), "1-14");

    // The push also works upwards: the lower threshold goes from 0 to 10, and the upper one
    // follows from 15 to 25.
    panel.ClickUp("UDPoziomNizszy", 10);
    EXPECT_EQ(panel.Field("EPoziomNizszy").Text(), "10");
    EXPECT_EQ(panel.Field("EPoziomWyzszy").Text(), "25");
    EXPECT_EQ(panel.Field("EPoziomAktualny").Text(), "11-24");
}

TEST(Rows, TheReactionTimeBoxGovernsItsEditAndUpDown)
{
    PanelDriver panel;
    // The box starts unticked, so the first click switches the row on and the second switches it
    // off again.
    panel.Click("CkCzasReakcji");
    EXPECT_TRUE(panel.Box("CkCzasReakcji").Checked());
    EXPECT_TRUE(panel.Field("ECzasReakcji").Enabled());
    EXPECT_TRUE(panel.Spin("UDCzasReakcji").Enabled());
    panel.Click("CkCzasReakcji");
    EXPECT_FALSE(panel.Field("ECzasReakcji").Enabled());
    EXPECT_FALSE(panel.Spin("UDCzasReakcji").Enabled());
}

TEST(Devices, TheLastTickedDeviceCannotBeUnticked)
{
    for (const char* last : {"CkKlawiatura", "CkPanel", "CkMysz", "CkEkran"}) {
        PanelDriver panel;
        // Leave only `last` ticked.
        panel.SetTick(last, true);
        // The kept device was ticked first. Otherwise, when it starts unticked, unticking the
        // others would reach the rule that holds the last ticked device, and one of them would
        // stay ticked.
        for (const char* other : {"CkKlawiatura", "CkPanel", "CkMysz", "CkEkran"}) {
            // One side is made a std::string so that the names are compared by content; two const
            // char pointers would be compared by address.
            if (std::string(other) != last) {
                panel.SetTick(other, false);
            }
        }
        for (const char* other : {"CkKlawiatura", "CkPanel", "CkMysz", "CkEkran"}) {
            EXPECT_EQ(panel.Box(other).Checked(), std::string(other) == last) << last << ": " << other;
        }
        panel.Click(last);
        EXPECT_TRUE(panel.Box(last).Checked()) << last;
    }
}

TEST(Devices, UntickingOneOfSeveralSticks)
{
    PanelDriver panel;
    // The keyboard and the mouse are both ticked on a fresh panel, so the mouse is still there to
    // satisfy the rule when the keyboard goes.
    panel.Click("CkKlawiatura");
    EXPECT_FALSE(panel.Box("CkKlawiatura").Checked());
    EXPECT_TRUE(panel.Box("CkMysz").Checked());
}

TEST(BasicGroup, OptionalRowsComeBetweenCorrectionsAndTheListsAndResizeTheGroup)
{
    // The group is built by hand here, without PanelDriver, because the test needs its own flags.
    // The application is declared first and is therefore destroyed last.
    testsupport::HeadlessApp h;
    CommonPanelFlags flags;
    flags.hasMinTasksRow = true;
    flags.hasPresentationRow = true;
    flags.hasInfoRow = false;  // always set by the panel itself
    flags.presentationSwitchable = false;
    auto* base = h.app->Make<CBasePanelCont>(flags);
    auto* container = base->Make<tk::Panel>();
    container->SetParent(base);
    container->SetBounds(0, 0, 607, 365);
    base->BuildBasicSettings(*container, *base, tk::RGB(166, 202, 240));

    EXPECT_TRUE(base->Flags().hasInfoRow);
    // The exact product is 9.1 x 25 = 227.5, and the fraction is dropped.
    EXPECT_EQ(base->basicGroup.panel->Height(), 227);  // (8 + 1.1) x 25, rows of 24
    // Rows are counted from zero and start 24 apart, with labels 5 below the row's start: row 5
    // gives 125. The presentation row follows as row 6, then the two lists as rows 7 and 8, so
    // leaving out an optional row would shift everything after it.
    EXPECT_EQ(base->LMinLiczbaZadan->Top(), 5 * 24 + 5);
    EXPECT_EQ(base->UDMinLiczbaZadan->Max(), 100);
    EXPECT_EQ(base->EMinLiczbaZadan->Text(), "1");
    EXPECT_EQ(base->CkLiczbaPowtPrez->Top(), 6 * 24 + 5);
    // A presentation count that cannot be switched off shows a plain label in place of its check
    // box, and its edit only displays the value.
    EXPECT_FALSE(base->CkLiczbaPowtPrez->Visible());
    EXPECT_TRUE(base->LLiczbaPowtPrez->Visible());
    EXPECT_TRUE(base->ELiczbaPowtPrez->ReadOnly());
    EXPECT_EQ(base->UDLiczbaPowtPrez->Position(), 2);
    EXPECT_EQ(base->LInfoPanel->Top(), 7 * 24 + 5 + 1);
    EXPECT_EQ(base->CBSzybkosc->Top(), 8 * 24 + 5 - 1);
}
