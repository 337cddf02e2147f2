// The scripted mode trained on a patient's own words, through the real
// program: with `--material own` every task's word is one of the patient's
// and the screen shows the photo given for it (each word's photo has a
// colour of its own, looked for in a screenshot); with `mixed` a training
// at a level draws every standard word of that level and every own word put
// there (a training draws each word of its section once, then ends); `own`
// for a patient without own words stops before the module starts; a run
// with own words does not switch to another patient.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "OwnWordsFiles.h"
#include "platform/Files.h"
#include "support/TempDir.h"
#include "toolkit/PngDecoder.h"

using hosttest::Quote;

namespace {

using Colour = std::array<uint8_t, 3>;

const std::vector<std::pair<std::string, Colour>>& OwnWords()
{
    static const std::vector<std::pair<std::string, Colour>> words = {
        {"Anna", {220, 30, 30}},   {"Burek", {30, 200, 30}},   {"Mruczek", {30, 30, 220}}, {"Zosia", {220, 220, 30}},
        {"Kasia", {220, 30, 220}}, {"Tomek", {30, 220, 220}},  {"Jurek", {130, 70, 0}},    {"Ola", {0, 110, 70}},
        {"Basia", {80, 0, 140}},   {"Lampa", {250, 160, 160}}, {"Rower", {160, 250, 160}}, {"Dom", {160, 160, 250}},
    };
    return words;
}

/// The place of the control named `name` on the form, from a dump's controls.
std::optional<std::array<int, 4>> PlaceOnForm(const host::JsonValue& dump, const std::string& name)
{
    std::map<std::string, const host::JsonValue*> byName;
    for (const host::JsonValue& c : dump.Find("controls")->items) byName[c.Find("name")->text] = &c;
    if (!byName.count(name)) return std::nullopt;
    const host::JsonValue& control = *byName[name];
    std::array<int, 4> place{0, 0, control.Find("width")->Int(), control.Find("height")->Int()};
    // The form's own position is where the screenshot starts.
    for (const host::JsonValue* c = &control; c->Find("parent")->text != ""; c = byName[c->Find("parent")->text]) {
        place[0] += c->Find("left")->Int();
        place[1] += c->Find("top")->Int();
        if (!byName.count(c->Find("parent")->text)) break;
    }
    return place;
}

/// The own word whose colour the screenshot shows in the middle of `place`.
std::string WordOnScreen(const std::string& shot, const std::array<int, 4>& place)
{
    const auto png = platform::ReadWholeFile(shot);
    if (!png) return "no screenshot";
    const tk::Bitmap bitmap = tk::DecodePng(png->data(), png->size());
    const uint32_t argb = bitmap.Pixel(place[0] + place[2] / 2, place[1] + place[3] / 2);
    const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    for (const auto& [word, c] : OwnWords()) {
        if (std::abs(r - c[0]) < 25 && std::abs(g - c[1]) < 25 && std::abs(b - c[2]) < 25) return word;
    }
    return "a colour of no own word";
}

class ScriptedOwnMaterial : public ::testing::Test {
protected:
    void SetUp() override
    {
        hosttest::WriteArchive(dir.Path(),
                               "POZIOM\n1 szczeka pies\n1 miauczy kot\nPOZIOM\n1 ryczy lew\n1 beczy owca\n");
    }

    void AddOwnWords(size_t count, int level)
    {
        for (size_t i = 0; i < count; ++i) {
            const auto& [word, colour] = OwnWords()[i];
            const std::string picture = dir / (word + ".jpg");
            hosttest::WriteJpeg(picture, 320, 240, colour);
            const auto run = hosttest::RunHost("--own-words add --patient Ewa --word " + word + " --picture " +
                                                   Quote(picture) + " --level " + std::to_string(level) + " --data " +
                                                   Quote(dir / "data"),
                                               "APPDATA=" + Quote(dir / "appdata"));
            ASSERT_EQ(run.status, 0) << word << ": " << run.errors;
        }
    }

    /// A training at `level` of `tasks` tasks, each dumped and shot.
    hosttest::HostRun Train(const std::string& material, int level, int tasks)
    {
        std::string script = "init\nset CkPoziom 1\nset EPoziom " + std::to_string(level) + "\nshow 1 1\n";
        for (int i = 0; i < tasks; ++i) {
            script += "until-state 0 60\ndump\nscreenshot " + dir / ("task" + std::to_string(i) + ".png") +
                      "\nanswer correct\nkey ENTER\nwait 8\n";
        }
        return Run(material, script + "key ESC\nwait 30\nfinalize\n");
    }
    hosttest::HostRun Run(const std::string& material, const std::string& script)
    {
        platform::WriteWholeFile(dir / "script.txt", std::vector<uint8_t>(script.begin(), script.end()));
        return hosttest::RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " +
                                     Quote(dir.Path()) + " --clock 2026-03-02T09:00:00 --data " + Quote(dir / "data") +
                                     " --patient Ewa --material " + material,
                                 "APPDATA=" + Quote(dir / "appdata"));
    }

    testsupport::TempDir dir;
};

TEST_F(ScriptedOwnMaterial, OwnTrainsOnlyThePatientsWordsWithTheirPhotos)
{
    AddOwnWords(12, 1);
    if (HasFatalFailure()) return;
    const auto run = Train("own", 3, 6);
    ASSERT_EQ(run.status, 0) << run.errors << (run.Of("error").empty() ? "" : run.Of("error")[0].Find("text")->text);
    ASSERT_EQ(run.Of("material").size(), 1u);
    EXPECT_EQ(run.Of("material")[0].Find("material")->text, "own");
    EXPECT_EQ(run.Of("material")[0].Find("ownWords")->Int(), 12);
    // The patient's own archive, composed beside the standard one's folder.
    const std::string archive = run.Of("material")[0].Find("archive")->text;
    EXPECT_NE(archive, dir / "kel_Brevanto.dat");
    EXPECT_TRUE(platform::FileExists(archive)) << archive;

    std::set<std::string> own;
    for (const auto& [word, colour] : OwnWords()) own.insert(word);
    const auto dumps = run.Of("dump");
    ASSERT_EQ(dumps.size(), 6u);
    for (size_t i = 0; i < dumps.size(); ++i) {
        const std::string word = dumps[i].Find("task")->Find("word")->text;
        EXPECT_TRUE(own.count(word)) << "task " << i << ": " << word;
        const auto place = PlaceOnForm(dumps[i], "Picture");
        ASSERT_TRUE(place) << "task " << i;
        EXPECT_EQ(WordOnScreen(dir / ("task" + std::to_string(i) + ".png"), *place), word) << "task " << i;
    }
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0].Find("Material"), nullptr);
    EXPECT_EQ(results[0].Find("Material")->text, "own");
    // Stored so: the export's row says it too.
    const auto csv = hosttest::RunHost("--export-csv - --data " + Quote(dir / "data"));
    ASSERT_EQ(csv.lines.size(), 2u) << csv.errors;
    EXPECT_NE(csv.lines[0].find("Material"), std::string::npos);
    EXPECT_NE(csv.lines[1].find("own"), std::string::npos) << csv.lines[1];
}

TEST_F(ScriptedOwnMaterial, MixedDrawsTheLevelsStandardAndOwnWords)
{
    AddOwnWords(3, 2);
    if (HasFatalFailure()) return;
    const auto run = Train("mixed", 2, 5);
    ASSERT_EQ(run.status, 0) << run.errors << (run.Of("error").empty() ? "" : run.Of("error")[0].Find("text")->text);
    EXPECT_EQ(run.Of("material")[0].Find("material")->text, "mixed");
    std::multiset<std::string> drawn;
    for (const auto& dump : run.Of("dump")) drawn.insert(dump.Find("task")->Find("word")->text);
    EXPECT_EQ(drawn, (std::multiset<std::string>{"lew", "owca", "Anna", "Burek", "Mruczek"}));
    ASSERT_FALSE(run.Of("results").empty());
    EXPECT_EQ(run.Of("results")[0].Find("Material")->text, "mixed");
}

TEST_F(ScriptedOwnMaterial, OwnWithoutOwnWordsStopsBeforeTheModuleStarts)
{
    const auto run = Train("own", 1, 1);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.Of("error").size(), 1u);
    EXPECT_NE(run.Of("error")[0].Find("text")->text.find("Ewa has no own words"), std::string::npos);
    EXPECT_TRUE(run.Of("init").empty());

    // The standard material, said so, for a patient without own words.
    const auto mixed = Train("mixed", 1, 1);
    EXPECT_EQ(mixed.status, 0) << mixed.errors;
    ASSERT_EQ(mixed.Of("material").size(), 1u);
    EXPECT_EQ(mixed.Of("material")[0].Find("material")->text, "standard");
    EXPECT_EQ(mixed.Of("material")[0].Find("archive")->text, dir / "kel_Brevanto.dat");
}

TEST_F(ScriptedOwnMaterial, ARunWithOwnWordsTrainsOnePatient)
{
    AddOwnWords(1, 1);
    if (HasFatalFailure()) return;
    const auto run = Run("own", "init\npatient Jan\n");
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.Of("error").size(), 1u);
    EXPECT_NE(run.Of("error")[0].Find("text")->text.find("trains one patient's own words"), std::string::npos)
        << run.Of("error")[0].Find("text")->text;
    EXPECT_TRUE(run.Of("patient").empty());
}

}  // namespace
