// This module's groups driven as a user would: the association options at the
// level and category edges, the re-tick of CkMysz, the missing-letters 100
// rule, the mutual exclusions of hints and aids, the switch between level and
// sets mode, the spoken-presentations list on showing, and the engine's
// write-back of level, category and pace.
#include <gtest/gtest.h>

#include "settings/PanelDriver.h"

using settingstest::PanelDriver;

namespace {

// The expected values below are written as bare lists of six flags, so the order of the members is
// part of every expectation: ticked before enabled, first for the association, then for the spoken
// presentation.
struct AssociationState {
    bool ticked, enabled, spokenTicked, spokenEnabled, labelEnabled, listEnabled;
    // EXPECT_EQ needs this operator. As it is defaulted, a member added later is compared without
    // further work.
    bool operator==(const AssociationState&) const = default;
};

// Lets a failed comparison print readable text instead of raw bytes. Each pair of digits is ticked
// then enabled, so "association 10" means ticked and locked.
std::ostream& operator<<(std::ostream& out, const AssociationState& s)
{
    return out << "association " << s.ticked << s.enabled << " spoken " << s.spokenTicked << s.spokenEnabled
               << " label " << s.labelEnabled << " list " << s.listEnabled;
}

// Takes a snapshot of the controls at the time of the call, so it must be called again after each
// step. The values are listed in the order of the struct's members.
AssociationState Association(PanelDriver& panel)
{
    return {panel.Box("CkSkojarzenie").Checked(),
            panel.Box("CkSkojarzenie").Enabled(),
            panel.Box("CkPrezentacjaSluchowaSkojarzenia").Checked(),
            panel.Box("CkPrezentacjaSluchowaSkojarzenia").Enabled(),
            panel.Named("LSkojarzenia").Enabled(),
            panel.List("CBLiczbaPowtorzen").Enabled()};
}

}  // namespace

TEST(AssociationOptions, FollowTheLevelSetWithTheUpDown)
{
    PanelDriver panel;
    // A fresh panel is at level 1, so 18 clicks lead to 19, the last level at which the
    // association is optional.
    panel.ClickUp("UDPoziom", 18);  // level 19
    EXPECT_EQ(panel.Field("EPoziom").Text(), "19");
    EXPECT_EQ(Association(panel), (AssociationState{false, true, false, true, true, false}));

    panel.ClickUp("UDPoziom");  // level 20: compulsory
    EXPECT_EQ(Association(panel), (AssociationState{true, false, false, true, true, false}));
    panel.Click("CkSkojarzenie");  // disabled: the click changes nothing
    EXPECT_TRUE(panel.Box("CkSkojarzenie").Checked());

    // The list of spoken presentations depends on this box alone: it was disabled while the box
    // was enabled but unticked.
    panel.Click("CkPrezentacjaSluchowaSkojarzenia");
    EXPECT_EQ(Association(panel), (AssociationState{true, false, true, true, true, true}));

    // Leaving the compulsory range only unlocks the box. The tick that the rule set is not taken
    // back.
    panel.ClickDown("UDPoziom");  // back to 19: free again, still ticked
    EXPECT_EQ(Association(panel), (AssociationState{true, true, true, true, true, true}));

    // From 19, 21 clicks lead to 40. The spoken presentation is both unticked and locked there,
    // and its label and list go with it.
    panel.ClickUp("UDPoziom", 21);  // level 40: no spoken presentation
    EXPECT_EQ(panel.Field("EPoziom").Text(), "40");
    EXPECT_EQ(Association(panel), (AssociationState{true, false, false, false, false, false}));

    // The tick lost at level 40 does not return, so the user has to choose the spoken presentation
    // again.
    panel.ClickDown("UDPoziom");  // 39: spoken presentation offered again, unticked
    EXPECT_EQ(Association(panel), (AssociationState{true, false, false, true, true, false}));
}

TEST(AssociationOptions, FollowTheCategoryInSetsMode)
{
    struct Case {
        int category;
        AssociationState expected;
    };
    // The categories come in pairs on either side of an edge: 8 and 9 for the compulsory
    // association, 25 and 26 for the end of the spoken presentation.
    const Case cases[] = {
        {8, {false, true, false, true, true, false}},     // "Przedmioty rozne": free
        {9, {true, false, false, true, true, false}},     // "Odmiana rzecz. (cz.1)": compulsory
        {25, {true, false, false, true, true, false}},    // "Okreslenia (cz.1)"
        {26, {true, false, false, false, false, false}},  // "Okreslenia (cz.2)": no spoken presentation
    };
    for (const Case& c : cases) {
        PanelDriver panel;
        // The category list can be used only in sets mode. The level stays at 1, where the
        // association is free, so the compulsory state must come from the category.
        panel.Click("CkZestawy");
        panel.Choose("CBKategoria", c.category);
        EXPECT_EQ(Association(panel), c.expected) << "category " << c.category;
    }
}

TEST(AssociationOptions, TypingALevelRunsNoRuleUntilTheNextClick)
{
    PanelDriver panel;
    // 25 lies in the compulsory range, yet the typed entry leaves the association free and
    // unticked.
    panel.TypeInto("EPoziom", "25");
    EXPECT_TRUE(panel.BoxTexts().empty());
    EXPECT_TRUE(panel.Box("CkSkojarzenie").Enabled());
    EXPECT_FALSE(panel.Box("CkSkojarzenie").Checked());

    // The click counts on from the typed 25, which shows that the up-down had taken the entry over
    // even though the rule had not run.
    panel.ClickUp("UDPoziom");  // 26
    EXPECT_EQ(panel.Field("EPoziom").Text(), "26");
    EXPECT_TRUE(panel.Box("CkSkojarzenie").Checked());
    EXPECT_FALSE(panel.Box("CkSkojarzenie").Enabled());
}

TEST(AssociationOptions, EveryRunTicksTheMouseAgain)
{
    // Each way of running the rule: an up-down click, a category choice, a
    // mode switch, the engine's level step.
    const std::function<void(PanelDriver&)> runs[] = {
        [](PanelDriver& p) { p.ClickUp("UDPoziom"); },
        [](PanelDriver& p) {
            // The switch to sets mode runs the rule itself and ticks the mouse. It is unticked
            // once more so that only the category choice can tick it again.
            p.Click("CkZestawy");
            p.Click("CkMysz");
            // A failed ASSERT leaves only this lambda, not the whole test. It also requires the
            // lambda to return nothing.
            ASSERT_FALSE(p.Box("CkMysz").Checked());
            p.Choose("CBKategoria", 3);
        },
        [](PanelDriver& p) { p.Click("CkZestawy"); },
        [](PanelDriver& p) {
            // The engine's step takes two calls: one to show the level and one to run the rule for
            // it.
            p.Form().ShowLevel(5);
            p.Form().UpdateAssociationOptions();
        },
    };
    for (size_t i = 0; i < std::size(runs); ++i) {
        PanelDriver panel;
        // The mouse can be unticked because the keyboard is still ticked; as the last device it
        // would stay on. The ASSERT after it makes sure that each way starts without the tick.
        panel.Click("CkMysz");
        ASSERT_FALSE(panel.Box("CkMysz").Checked());
        runs[i](panel);
        EXPECT_TRUE(panel.Box("CkMysz").Checked()) << "way " << i;
    }
}

TEST(ModeSwitch, LevelAndSetsModeStayOpposite)
{
    PanelDriver panel;
    // The level's edit and up-down are disabled together with the mode, and the category list is
    // enabled in their place, so only one source of words can be set at a time.
    panel.Click("CkZestawy");
    EXPECT_FALSE(panel.Box("CkPoziom").Checked());
    EXPECT_TRUE(panel.List("CBKategoria").Enabled());
    EXPECT_FALSE(panel.Field("EPoziom").Enabled());
    EXPECT_FALSE(panel.Spin("UDPoziom").Enabled());

    panel.Click("CkPoziom");
    EXPECT_TRUE(panel.Box("CkPoziom").Checked());
    EXPECT_FALSE(panel.Box("CkZestawy").Checked());
    EXPECT_FALSE(panel.List("CBKategoria").Enabled());
    EXPECT_TRUE(panel.Field("EPoziom").Enabled());
    EXPECT_TRUE(panel.Spin("UDPoziom").Enabled());

    // The two boxes behave as a pair in which one is always ticked. Unticking the active mode
    // cannot leave both off.
    panel.Click("CkPoziom");  // unticking level mode switches to sets mode
    EXPECT_TRUE(panel.Box("CkZestawy").Checked());
    EXPECT_FALSE(panel.Box("CkPoziom").Checked());
    EXPECT_FALSE(panel.Field("EPoziom").Enabled());
}

TEST(MissingLetters, HundredPerCentLocksTheFirstLetter)
{
    PanelDriver panel;
    // The first letter is ticked beforehand so that the test sees the tick being removed, not just
    // the box being locked.
    panel.Click("CkLitera");
    ASSERT_TRUE(panel.Box("CkLitera").Checked());
    panel.TypeInto("EBrakujaceLitery", "100");
    EXPECT_TRUE(panel.BoxTexts().empty());
    EXPECT_FALSE(panel.Box("CkLitera").Checked());
    EXPECT_FALSE(panel.Box("CkLitera").Enabled());

    // Going below 100 gives the box back but not its tick; the earlier choice is lost.
    panel.TypeInto("EBrakujaceLitery", "60");
    EXPECT_TRUE(panel.Box("CkLitera").Enabled());
    EXPECT_FALSE(panel.Box("CkLitera").Checked());
}

TEST(MissingLetters, TheUpDownReachingHundredLocksTheFirstLetterAndDropsTheVowels)
{
    PanelDriver panel;
    panel.Click("CkLitera");
    // The vowels are ticked while the percentage is still 50. Reaching 100 afterwards takes their
    // tick away.
    panel.Click("CkBrakujaceSamogloski");
    panel.ClickUp("UDBrakujaceLitery", 10);  // 50 -> 100 in steps of 5
    EXPECT_EQ(panel.Field("EBrakujaceLitery").Text(), "100");
    EXPECT_FALSE(panel.Box("CkLitera").Checked());
    EXPECT_FALSE(panel.Box("CkLitera").Enabled());
    EXPECT_FALSE(panel.Box("CkBrakujaceSamogloski").Checked());

    // One step down to 95 is enough to free the first letter, so the lock holds at exactly 100.
    panel.ClickDown("UDBrakujaceLitery");
    EXPECT_EQ(panel.Field("EBrakujaceLitery").Text(), "95");
    EXPECT_TRUE(panel.Box("CkLitera").Enabled());
}

TEST(MissingLetters, VowelsTickedAtHundredDisableTheMissingLettersRow)
{
    PanelDriver panel;
    // Here 100 is set before the vowels are ticked. In this order the vowels keep their tick, and
    // the missing-letters row is disabled instead.
    panel.TypeInto("EBrakujaceLitery", "100");
    panel.Click("CkBrakujaceSamogloski");
    EXPECT_TRUE(panel.Box("CkBrakujaceSamogloski").Checked());
    EXPECT_FALSE(panel.Box("CkBrakujaceLitery").Enabled());
    EXPECT_FALSE(panel.Field("EBrakujaceLitery").Enabled());
    EXPECT_FALSE(panel.Spin("UDBrakujaceLitery").Enabled());

    panel.Click("CkBrakujaceSamogloski");  // unticked: enabled again
    EXPECT_TRUE(panel.Box("CkBrakujaceLitery").Enabled());
    EXPECT_TRUE(panel.Field("EBrakujaceLitery").Enabled());
}

TEST(MissingLetters, TheBoxGovernsItsEditAndUpDownFromItsFirstChange)
{
    PanelDriver panel;
    // The first click ticks the box and the second unticks it, so the row is checked in both
    // states.
    panel.Click("CkBrakujaceLitery");
    EXPECT_TRUE(panel.Field("EBrakujaceLitery").Enabled());
    panel.Click("CkBrakujaceLitery");
    EXPECT_FALSE(panel.Field("EBrakujaceLitery").Enabled());
    EXPECT_FALSE(panel.Spin("UDBrakujaceLitery").Enabled());
}

TEST(Exclusions, FirstLetterAndFirstSyllableExcludeEachOther)
{
    PanelDriver panel;
    panel.Click("CkLitera");
    panel.Click("CkPierwszaSylaba");
    EXPECT_FALSE(panel.Box("CkLitera").Checked());
    EXPECT_TRUE(panel.Box("CkPierwszaSylaba").Checked());
    // The exclusion is tested in both directions: the box ticked last wins, and the other one
    // loses its tick.
    panel.Click("CkLitera");
    EXPECT_TRUE(panel.Box("CkLitera").Checked());
    EXPECT_FALSE(panel.Box("CkPierwszaSylaba").Checked());
}

TEST(Exclusions, TickingASecondAidLeavesAllThreeUntickedThenASecondTickSticks)
{
    const char* aids[] = {"CkLiteryNaEkranie", "CkBrakujaceSamogloski", "CkRozsypankaLiterowa"};
    // The two loops go through all six ordered pairs of the three aids, since the result must not
    // depend on which one was ticked first.
    for (const char* first : aids) {
        for (const char* second : aids) {
            // The names are compared by content. Clicking the same aid twice would only untick it,
            // which is not the case under test.
            if (std::string(first) == second) {
                continue;
            }
            PanelDriver panel;
            panel.Click(first);
            ASSERT_TRUE(panel.Box(first).Checked());
            panel.Click(second);
            // The second click is itself undone along with the first aid, so the third click below
            // starts from three unticked boxes.
            for (const char* aid : aids) {
                EXPECT_FALSE(panel.Box(aid).Checked()) << first << " then " << second << ": " << aid;
            }
            panel.Click(second);
            EXPECT_TRUE(panel.Box(second).Checked()) << first << " then " << second;
        }
    }
}

TEST(SpokenPresentations, TheTextSetBeforeShowingChoosesTheItem)
{
    struct Case {
        const char* text;
        int item;
        const char* shown;
    };
    // A text from "1" to "5" chooses its own item, at the number minus one. Anything else, such as
    // "7" or an empty text, falls back to "2", which is item 1.
    const Case cases[] = {{"1", 0, "1"}, {"3", 2, "3"}, {"4", 3, "4"}, {"5", 4, "5"},
                          {"7", 1, "2"}, {"2", 1, "2"}, {"", 1, "2"}};
    for (const Case& c : cases) {
        // The form is left unshown so that the text can be set first. The choice is made while
        // showing, and setting the text later would not test it.
        PanelDriver panel(false);
        panel.List("CBLiczbaPowtorzen").SetText(c.text);
        panel.Form().Show();
        EXPECT_EQ(panel.List("CBLiczbaPowtorzen").ItemIndex(), c.item) << "'" << c.text << "'";
        EXPECT_EQ(panel.List("CBLiczbaPowtorzen").Text(), c.shown) << "'" << c.text << "'";
        EXPECT_EQ(panel.List("CBLiczbaPowtorzen").Style(), tk::ComboStyle::DropDownList);
    }
}

TEST(WriteBack, TheEngineShowsLevelCategoryAndPace)
{
    PanelDriver panel;
    // The calls go through the interface, not the form's own type, so the test covers what the
    // engine can reach.
    IPanelWriteBack& writeBack = panel.Form();
    writeBack.ShowLevel(7);
    writeBack.ShowPace(2);
    EXPECT_EQ(panel.Field("EPoziom").Text(), "7");
    EXPECT_EQ(panel.Spin("UDPoziom").Position(), 7);
    EXPECT_EQ(panel.List("CBSzybkosc").Text(), "szybkie");

    // Level 22 makes the association compulsory but only offers the spoken presentation, so the
    // first is ticked and the second stays unticked.
    writeBack.ShowLevel(22);
    writeBack.UpdateAssociationOptions();
    EXPECT_TRUE(writeBack.AssociationChecked());
    EXPECT_FALSE(writeBack.SpokenAssociationChecked());

    // The rule goes by the category only in sets mode, so the switch must come before the category
    // is shown. Category 26 then locks the spoken presentation, which level 22 had left enabled.
    panel.Click("CkZestawy");
    writeBack.ShowCategory(26);
    writeBack.UpdateAssociationOptions();
    EXPECT_EQ(panel.List("CBKategoria").Text(), "Okreslenia (cz.2)");
    EXPECT_FALSE(panel.Box("CkPrezentacjaSluchowaSkojarzenia").Enabled());
}
