// The settings record: its defaults, the settings line and the four stepping
// operations at their edges.
#include <gtest/gtest.h>

#include <string>

#include "settings/CThisProperties.h"

namespace {

// "Właściwości: " in CP1250 bytes.
const std::string Head =
    "W\xB3"
    "a\x9C"
    "ciwo\x9C"
    "ci: ";

// These are the defaults of the record alone, and they differ from the values the form is built
// with: the reaction time is 3 here and 1 on the form, and the visual and sound feedback flags are
// the other way round. Changing one side does not change the other.
TEST(PropertiesTest, DefaultsAreThoseOfANewTraining)
{
    const CThisProperties p;
    EXPECT_EQ(p.Poziom, 0);
    EXPECT_EQ(p.CzasTreningu, 30);
    EXPECT_EQ(p.CzasReakcji, 3);
    EXPECT_EQ(p.LiczbaPoprawek, 2);
    EXPECT_EQ(p.MinLiczbaZadan, 3);
    EXPECT_FALSE(p.Analiza);
    EXPECT_TRUE(p.Detekcja);
    EXPECT_FALSE(p.InformacjaWzrokowa);
    EXPECT_TRUE(p.InformacjaSluchowa);
    EXPECT_EQ(p.PoziomNizszy, 60);
    EXPECT_EQ(p.PoziomWyzszy, 80);
    EXPECT_TRUE(p.Klawiatura);
    EXPECT_FALSE(p.Panel || p.Mysz || p.Ekran || p.InformacjaZmianyPoziomu);
    EXPECT_EQ(p.InfoBarMode, 1);
    EXPECT_EQ(p.Szybkosc, 1);
    EXPECT_EQ(p.LiczbaPowtorzen, 2);
    EXPECT_FALSE(p.PierwszaLit || p.PierwszaSyl || p.Skojarzenie || p.PrezDzwiek);
    EXPECT_FALSE(p.BrakujaceLitery || p.Samogloski || p.Rozsypanka);
    EXPECT_EQ(p.ProcentBrakujacych, 50);
}

// No field is set, so Poziom=1 comes from the index 0 plus one. The text is the same as the one
// expected from the freshly built form, so a change to the format has to be made in both tests.
TEST(PropertiesTest, SettingsLineOfThePanelAsCreated)
{
    const CThisProperties p;
    EXPECT_EQ(p.SettingsLine(),
              Head +
                  "Poziom=1;CzasTreningu=30;Zestawy=0;Kategoria=0;Analiza=0;BrakujaceLitery=0;Litery=0;"
                  "Samogloski=0;Rozsypanka=0;Skojarzenie=0;PrezDzwiek=0;PierwszaLit=0;PierwszaSyl=0;"
                  "PlynneKasowanie=0;");
}

TEST(PropertiesTest, SettingsLineWritesEachFieldInItsPlace)
{
    CThisProperties p;
    // Each field gets a value other than its default, so one that is left out or printed from the
    // wrong flag type shows up. Only the level is shifted, 42 to 43; the category -1 is written as
    // it is.
    p.Poziom = 42;
    p.CzasTreningu = 1380;
    p.Zestawy = true;
    p.Kategoria = -1;
    p.Analiza = true;
    p.BrakujaceLitery = true;
    p.Litery = true;
    p.Samogloski = true;
    p.Rozsypanka = true;
    p.Skojarzenie = true;
    p.PrezDzwiek = true;
    p.PierwszaLit = true;
    p.PierwszaSyl = true;
    p.PlynneKasowanie = true;
    // Settings that never reach the line.
    p.CzasReakcji = 300;
    p.ProcentBrakujacych = 10;
    p.LiczbaPowtorzen = 6;
    EXPECT_EQ(p.SettingsLine(),
              Head +
                  "Poziom=43;CzasTreningu=1380;Zestawy=1;Kategoria=-1;Analiza=1;BrakujaceLitery=1;Litery=1;"
                  "Samogloski=1;Rozsypanka=1;Skojarzenie=1;PrezDzwiek=1;PierwszaLit=1;PierwszaSyl=1;"
                  "PlynneKasowanie=1;");
}

TEST(PropertiesTest, SteppingStopsAtTheEdges)
{
    struct Case {
        const char* name;
        int start;
        bool up;
        bool expectedResult;
        int expectedIndex;
    };
    // With 43 levels the valid indexes are 0 to 42. A step from 41 gives 42 and true, while a step
    // from 42 gives false and changes nothing. Indexes already outside the range, 50 and -1, are
    // refused as well but not pulled back into it.
    const Case cases[] = {
        {"up below the top", 41, true, true, 42},     {"up at the top", 42, true, false, 42},
        {"up beyond the top", 50, true, false, 50},   {"up from the bottom", 0, true, true, 1},
        {"down at the bottom", 0, false, false, 0},   {"down below the bottom", -1, false, false, -1},
        {"down above the bottom", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBaseProperties level;
        level.Poziom = c.start;
        EXPECT_EQ(c.up ? level.NextLevel(43) : level.PrevLevel(), c.expectedResult);
        EXPECT_EQ(level.Poziom, c.expectedIndex);

        // The set steps behave alike on Zestaw and leave Poziom alone.
        CBaseProperties set;
        set.Zestaw = c.start;
        EXPECT_EQ(c.up ? set.NextSet(43) : set.PrevSet(), c.expectedResult);
        EXPECT_EQ(set.Zestaw, c.expectedIndex);
        // Poziom was never set on this object, so it must still hold its default of 0.
        EXPECT_EQ(set.Poziom, 0);
    }
    CBaseProperties categories;
    // The limit is a count and not the last index: of 27 sets, 26 is the last, so the step is
    // refused there and allowed from 25.
    categories.Zestaw = 26;
    EXPECT_FALSE(categories.NextSet(27));
    categories.Zestaw = 25;
    EXPECT_TRUE(categories.NextSet(27));
    EXPECT_EQ(categories.Zestaw, 26);
}

}  // namespace
