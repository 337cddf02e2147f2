// The settings of a training in words: the host's table of the panel's
// words held against the module's real panel (every caption as the panel
// shows it), the panel as built and as a therapist changed it described in
// those words, and texts that lack settings or carry another prefix.
#include <gtest/gtest.h>

#include <algorithm>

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
