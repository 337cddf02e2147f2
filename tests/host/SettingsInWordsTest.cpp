// The settings of a training in words: the host's table of the panel's
// words held against the module's real panel (every caption as the panel
// shows it), the panel as built and as a therapist changed it described in
// those words, every control of the panel described and captioned and
// every control the words read found on it, and texts that lack settings or
// carry another prefix.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ModulePanelTest.h"
#include "module/ControlDriver.h"
#include "module/ControlStateRestore.h"
#include "module/PanelCaptions.h"
#include "module/SettingsInWords.h"
#include "platform/Cp1250.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines AsPairs(const std::vector<host::SettingLine>& lines)
{
    Lines out;
    for (const auto& l : lines) out.emplace_back(l.label, l.value);
    return out;
}

class SettingsInWords : public hosttest::ModulePanelTest {
protected:
    /// The panel's state as the store keeps it (UTF-8), in words.
    Lines Described()
    {
        const std::string text = platform::Cp1250ToUtf8(host::CurrentControlStates(*session->Panel()));
        return AsPairs(host::SettingsInWords(text, "Brevanto"));
    }
};

void CollectCaptions(const tk::Control& c, std::vector<std::string>& out)
{
    out.push_back(platform::Cp1250ToUtf8(c.Caption()));
    for (const tk::Control* child : c.Children()) CollectCaptions(*child, out);
}

TEST_F(SettingsInWords, TheHostsWordsAreThePanelsOwn)
{
    for (const host::PanelCaption& c : host::PanelCaptions()) {
        const tk::Control* control = host::FindControl(*session->Panel(), std::string(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(platform::Cp1250ToUtf8(control->Caption()), c.caption) << c.control;
    }
    std::vector<std::string> captions;
    CollectCaptions(*session->Panel(), captions);
    for (std::string_view word : host::PanelUnnamedWords()) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), word), captions.end()) << word;
    }
}

// Both ways: every control of the panel is described in words (in one of
// the states below) and, when it has a caption, named in the host's table;
// every control the words read is on the panel.
TEST_F(SettingsInWords, EveryControlOfThePanelIsDescribedAndEveryDescribedOneIsThere)
{
    const std::string built = platform::Cp1250ToUtf8(host::CurrentControlStates(*session->Panel()));
    const std::string prefix = "Brevanto";
    // Some settings are read only when a box is ticked (the category, the
    // limits, the share of missing letters), the level only without sets.
    std::string ticked = built;
    for (const auto& [name, value] : host::ParseControlStateText(built)) {
        if (name.rfind(prefix + "Ck", 0) != 0 || value != "0") continue;
        const auto at = ticked.find(name + "=0;");
        ticked.replace(at, name.size() + 3, name + "=1;");
    }
    std::string tickedWithoutSets = ticked;
    tickedWithoutSets.replace(tickedWithoutSets.find(prefix + "CkZestawy=1;"), prefix.size() + 12,
                              prefix + "CkZestawy=0;");
    std::set<std::string> read;
    for (const std::string& text : {built, ticked, tickedWithoutSets}) host::SettingsInWords(text, prefix, &read);

    // Controls whose state the words of another one carry.
    const std::map<std::string, std::string> carriedBy = {
        {"CkPoziom", "CkZestawy"},             // ticked exactly when the sets are not
        {"RBDetekcja", "RBAnaliza"},           // one of the pair is on
        {"EPoziomAktualny", "EPoziomNizszy"},  // the levels between the thresholds, shown
        {"UDPoziom", "EPoziom"},               // each arrow pair holds its edit's number
        {"UDCzasTreningu", "ECzasTreningu"},
        {"UDCzasReakcji", "ECzasReakcji"},
        {"UDLiczbaPoprawek", "ELiczbaPoprawek"},
        {"UDBrakujaceLitery", "EBrakujaceLitery"},
        {"UDPoziomNizszy", "EPoziomNizszy"},
        {"UDPoziomWyzszy", "EPoziomWyzszy"},
    };
    std::set<std::string> onPanel;
    for (const auto& [name, value] : host::ParseControlStateText(built)) {
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        const std::string control = name.substr(prefix.size());
        onPanel.insert(control);
        const auto carrier = carriedBy.find(control);
        const std::string describedAs = carrier == carriedBy.end() ? control : carrier->second;
        EXPECT_EQ(read.count(describedAs), 1u) << control << " is on the panel but not in the settings in words";
        const tk::ComponentKind kind = Named(control).Kind();
        if (kind == tk::ComponentKind::CheckBox || kind == tk::ComponentKind::RadioButton) {
            EXPECT_EQ(host::CaptionOf(control), platform::Cp1250ToUtf8(Named(control).Caption()))
                << control << " is not in PanelCaptions as the panel shows it";
        }
    }
    for (const auto& [control, carrier] : carriedBy) EXPECT_EQ(onPanel.count(control), 1u) << control;
    for (const std::string& control : read) {
        EXPECT_EQ(onPanel.count(control), 1u) << control << " is read by the settings in words but not on the panel";
    }
}

TEST_F(SettingsInWords, ThePanelAsBuiltAndAsChanged)
{
    EXPECT_EQ(Described(), (Lines{
                               {"Poziom trudności", "1"},
                               {"Czas treningu [min]", "30"},
                               {"Czas reakcji [min]", "bez ograniczenia"},
                               {"Liczba poprawień", "2"},
                               {"Tempo zadania", "normalne"},
                               {"Informacja", "poziom"},
                               {"Progi poziomu trudności", "wyższy 80 %, niższy 60 %"},
                               {"Podpowiedzi", "brak"},
                               {"Pomoce", "brak"},
                               {"Inf. zwrotna o wykonaniu", "wzrokowa"},
                               {"Informacja o błędzie", "detekcja"},
                               {"Urządzenia peryferyjne", "klawiatura, mysz"},
                               {"Opcje zadania", "brak"},
                           }));

    Set("CkZestawy", "1");
    Set("CBKategoria", "Dom");
    Set("CkCzasReakcji", "1");
    Set("ECzasReakcji", "4");
    Set("CkLitera", "1");
    Set("CkSkojarzenie", "1");
    Set("CkPrezentacjaSluchowaSkojarzenia", "1");
    Set("CBLiczbaPowtorzen", "3");  // by the item's text
    Set("CkBrakujaceLitery", "1");
    Set("EBrakujaceLitery", "70");
    Set("CkRozsypankaLiterowa", "1");
    Set("CkInformacjaSluchowa", "1");
    Set("RBAnaliza", "1");
    Set("CkEkran", "1");
    Set("CkCofanie", "1");
    Set("CBSzybkosc", "szybkie");
    Set("UDPoziomNizszy", "50");
    const Lines changed = Described();
    const Lines expected = {
        {"Zestawy", "Dom"},
        {"Czas treningu [min]", "30"},
        {"Czas reakcji [min]", "4"},
        {"Liczba poprawień", "2"},
        {"Tempo zadania", "szybkie"},
        {"Informacja", "poziom"},
        {"Progi poziomu trudności", "wyższy 80 %, niższy 50 %"},
        {"Podpowiedzi", "pierwsza litera, skojarzenie, prezentacja słuchowa (skojarzenia: 3)"},
        {"Pomoce", "brakujące litery 70 %, rozsypanka literowa"},
        {"Inf. zwrotna o wykonaniu", "wzrokowa, słuchowa"},
        {"Informacja o błędzie", "analiza"},
        {"Urządzenia peryferyjne", "klawiatura, mysz, ekran dotykowy"},
        {"Opcje zadania", "płynne kasowanie"},
    };
    ASSERT_EQ(changed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changed[i].first, expected[i].first);
        EXPECT_EQ(changed[i].second, expected[i].second) << expected[i].first;
    }
}

TEST(SettingsText, WithoutTheSettingsOrWithAnotherPrefixThereAreNoLines)
{
    EXPECT_TRUE(host::SettingsInWords("", "Brevanto").empty());
    EXPECT_TRUE(host::SettingsInWords("OtherEPoziom=3; OtherCkZestawy=0; ", "Brevanto").empty());
    // What the text has is described; the rest is left out.
    EXPECT_EQ(AsPairs(host::SettingsInWords("BrevantoEPoziom=3; BrevantoCkMysz=1; BrevantoUnknown=x; ", "Brevanto")),
              (Lines{{"Poziom trudności", "3"}, {"Urządzenia peryferyjne", "mysz"}}));
}

}  // namespace
