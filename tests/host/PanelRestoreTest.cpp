// A patient's settings put back into the module's real panel from a stored
// control-state text: the same text comes back; unknown names, refused
// values are skipped, disabled controls set all the same; every kind
// of control restored by its recorded text (a list's item by its text before
// its position); and the parsing of texts whose values hold the separator.
#include <gtest/gtest.h>

#include "HostProcess.h"
#include "ModulePanelTest.h"
#include "module/ControlDriver.h"
#include "module/ControlStateRestore.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Environment.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace {

std::string StateText(tk::Control& root)
{
    return host::CurrentControlStates(root);
}

class PanelRestore : public hosttest::ModulePanelTest {
protected:
    void Reinitialise()
    {
        session->Finalize();
        ASSERT_EQ(session->Initialize(*form), 0);
    }
};

TEST_F(PanelRestore, RestoringAStoredTextGivesBackTheSameText)
{
    const std::string fresh = StateText(*session->Panel());
    Set("CkZestawy", "1");
    Set("CBKategoria", "2");
    Set("UDPoziomNizszy", "55");
    Set("EPoziomWyzszy", "90");
    Set("RBAnaliza", "1");
    Set("CkSkojarzenie", "1");
    Set("CkCzasReakcji", "1");
    Set("ECzasReakcji", "4");
    const std::string stored = StateText(*session->Panel());
    ASSERT_NE(stored, fresh);

    Reinitialise();
    ASSERT_EQ(StateText(*session->Panel()), fresh);
    const host::RestoreReport report = host::RestoreControlStates(*session->Panel(), stored);
    EXPECT_EQ(StateText(*session->Panel()), stored) << ::testing::PrintToString(report.skipped);
}

TEST_F(PanelRestore, UnknownNamesAndBadValuesAreSkippedAndTheRestApplied)
{
    const std::string fresh = StateText(*session->Panel());
    const host::RestoreReport report = host::RestoreControlStates(
        *session->Panel(),
        "BrevantoNoSuchThing=1; BrevantoCkPoziom=yes; BrevantoUDPoziom=9999; BrevantoCBSzybkosc=nonsense; "
        "EPoziomWyzszy=90; BrevantoUDPoziomNizszy=55; ");
    EXPECT_EQ(Named("UDPoziomNizszy").Text(), "");  // an up-down has no text of its own
    EXPECT_EQ(*host::ControlValue(Named("UDPoziomNizszy")), "55");
    // A name without the module prefix is not one the panel recorded.
    EXPECT_EQ(*host::ControlValue(Named("EPoziomWyzszy")), "80");
    EXPECT_EQ(*host::ControlValue(Named("UDPoziom")), "1");
    EXPECT_EQ(report.applied, std::vector<std::string>{"BrevantoUDPoziomNizszy"});
    EXPECT_EQ(report.skipped.size(), 5u);
    EXPECT_NE(StateText(*session->Panel()), fresh);
}

TEST_F(PanelRestore, EachKindOfControlIsRestoredByItsText)
{
    // The association list holds the numbers "1" to "5" as its items: the
    // text "2" is the item "2", not the item at position 2 ("3").
    const struct {
        std::string text, name, value;
    } cases[] = {
        {"BrevantoCkSkojarzenie=1; BrevantoCkPrezentacjaSluchowaSkojarzenia=1; BrevantoCBLiczbaPowtorzen=2; ",
         "CBLiczbaPowtorzen", "2"},
        {"BrevantoCBSzybkosc=szybkie; ", "CBSzybkosc", "szybkie"},
        {"BrevantoCBSzybkosc=WOLNE; ", "CBSzybkosc", "wolne"},
        {"BrevantoCBSzybkosc=0; ", "CBSzybkosc", "wolne"},  // no item "0": a position
        {"BrevantoEPoziomWyzszy=90; ", "EPoziomWyzszy", "90"},
        {"BrevantoUDPoziomNizszy=55; ", "UDPoziomNizszy", "55"},
        {"BrevantoCkZestawy=1; ", "CkZestawy", "1"},
        {"BrevantoRBAnaliza=1; ", "RBAnaliza", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reinitialise();
        const host::RestoreReport report = host::RestoreControlStates(*session->Panel(), c.text);
        EXPECT_EQ(*host::ControlValue(Named(c.name)), c.value) << ::testing::PrintToString(report.skipped);
        // Restoring what was recorded gives the same text back, again and again.
        const std::string once = StateText(*session->Panel());
        host::RestoreControlStates(*session->Panel(), once);
        EXPECT_EQ(StateText(*session->Panel()), once);
    }
}

TEST_F(PanelRestore, ADisabledControlTakesItsStoredValueAndANumberOutOfRangeIsSkipped)
{
    // The level edit is disabled while the level box is not ticked: a
    // restore sets it all the same, and the panel's rules still follow the
    // box it sets.
    host::RestoreControlStates(*session->Panel(), "BrevantoCkPoziom=0; BrevantoEPoziom=7; BrevantoUDPoziom=7; ");
    EXPECT_EQ(*host::ControlValue(Named("CkPoziom")), "0");
    EXPECT_EQ(*host::ControlValue(Named("EPoziom")), "7");
    EXPECT_EQ(*host::ControlValue(Named("UDPoziom")), "7");
    EXPECT_FALSE(Named("EPoziom").EnabledInTree());
    EXPECT_EQ(*host::ControlValue(Named("CkZestawy")), "1");

    // An edit with an up-down takes only a number the up-down can hold.
    const host::RestoreReport report = host::RestoreControlStates(*session->Panel(),
                                                                  "BrevantoEPoziom=700; BrevantoECzasReakcji=x; ");
    EXPECT_EQ(report.skipped.size(), 2u);
    EXPECT_EQ(*host::ControlValue(Named("EPoziom")), "7");
}

TEST(ControlStateText, ItemsAreSplitOnlyBeforeTheNextName)
{
    const struct {
        std::string text;
        host::ControlStatePairs pairs;
    } cases[] = {
        {"", {}},
        {"A=1; B=; ", {{"A", "1"}, {"B", ""}}},
        {"E=x; y; F=2; ", {{"E", "x; y"}, {"F", "2"}}},
        {"E=a=b; ", {{"E", "a=b"}}},
        {"A=1; B=2", {{"A", "1"}, {"B", "2"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::ParseControlStateText(c.text), c.pairs) << c.text;
    }
}

}  // namespace
