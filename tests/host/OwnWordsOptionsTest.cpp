// The command line of own words and of the scripted mode's material: what
// is refused before anything runs and why; the categories as the module's
// panel lists them, found by name or number; and the material of a run
// before any own word is composed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "ModulePanelTest.h"
#include "module/PanelCategories.h"
#include "words/RunMaterial.h"

namespace {

// Splits at spaces only and knows no quotes, so an argument that itself holds a space cannot be
// written this way; such a test passes its list directly.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise never be pushed.
    for (const char c : line + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            // Only a non-empty word is pushed, so repeated spaces give no empty arguments.
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

TEST(OwnWordsOptions, WhatCannotRunIsRefusedWithTheReason)
{
    // The level cases take both neighbours of the range 1 to 43, a number with a trailing letter,
    // and "-1", which must be read as the value of --level and not as another option.
    const struct {
        const char* args;
        const char* why;
    } refused[] = {
        {"--own-words add --word kot --picture k.jpg", "needs --patient NAME"},
        {"--own-words list", "needs --patient NAME"},
        {"--own-words rename --patient Ewa", "takes add, list or remove, not \"rename\""},
        {"--own-words add --patient Ewa --picture k.jpg", "needs --word WORD"},
        {"--own-words add --patient Ewa --word kot", "needs --picture FILE"},
        {"--own-words remove --patient Ewa", "needs --word WORD"},
        {"--own-words list --patient Ewa --word kot", "--word does not go with --own-words list"},
        {"--own-words remove --patient Ewa --word kot --level 2", "--level does not go with --own-words remove"},
        {"--word kot --patient Ewa", "--word goes with --own-words"},
        {"--own-words add --patient Ewa --word kot --picture k.jpg --level 0", "a number from 1 to 43"},
        {"--own-words add --patient Ewa --word kot --picture k.jpg --level 44", "a number from 1 to 43"},
        {"--own-words add --patient Ewa --word kot --picture k.jpg --level 2x", "a number from 1 to 43"},
        {"--own-words add --patient Ewa --word kot --picture k.jpg --level -1", "a number from 1 to 43"},
        {"--own-words list --patient Ewa --export-csv -", "goes with no other task"},
        {"--headless --script s.txt --material own", "--material own needs --patient NAME"},
        {"--headless --script s.txt --material mixed --data d", "--material mixed needs --patient NAME"},
        {"--headless --script s.txt --patient Ewa --material all", "takes standard, mixed or own"},
        {"--material own --patient Ewa", "goes with the scripted mode"},
    };
    for (const auto& c : refused) {
        try {
            host::ParseHostOptions(Words(c.args));
            // Reached only when parsing did not throw. An exception of another type is not caught
            // here and fails the test through gtest.
            ADD_FAILURE() << c.args << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.args << ": " << e.what();
        }
    }
}

TEST(OwnWordsOptions, AnAddIsTakenAsWritten)
{
    // Passed as a list because several values contain spaces. The patient's name loses its outer
    // spaces and its double inner one, while the category stays as typed, since parsing has no
    // panel to look it up in.
    const host::HostOptions o = host::ParseHostOptions(
        {"--own-words", "add", "--patient", " Anna  Żak ", "--word", "Burek", "--picture", "b.jpg", "--association",
         "szczeka na listonosza", "--recording", "b.wav", "--level", "43", "--category", "Rośliny i zwierzęta",
         "--replace", "--data", "d"});
    EXPECT_EQ(o.ownWords, "add");
    EXPECT_EQ(o.patient, "Anna Żak");
    EXPECT_EQ(o.word, "Burek");
    EXPECT_EQ(o.picture, "b.jpg");
    EXPECT_EQ(o.association, "szczeka na listonosza");
    EXPECT_EQ(o.recording, "b.wav");
    EXPECT_EQ(o.level, 43);
    EXPECT_EQ(o.category, "Rośliny i zwierzęta");
    EXPECT_TRUE(o.replace);
    // Unless given: level 1, no category, no replacing.
    const host::HostOptions plain = host::ParseHostOptions(
        {"--own-words", "add", "--patient", "Ewa", "--word", "kot", "--picture", "k.jpg"});
    EXPECT_EQ(plain.level, 1);
    EXPECT_TRUE(plain.category.empty());
    EXPECT_FALSE(plain.replace);

    EXPECT_EQ(host::ParseHostOptions(Words("--headless --script s --patient Ewa --material own")).material,
              host::MaterialChoice::Own);
    // Without --material the choice is the standard one, and then no patient is needed.
    EXPECT_EQ(host::ParseHostOptions(Words("--headless --script s")).material, host::MaterialChoice::Standard);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, with the module
// loaded and its panel open before each.
class PanelCategories : public hosttest::ModulePanelTest {};

TEST_F(PanelCategories, AreTheModulePanelsListFoundByNameOrNumber)
{
    // The order matters as much as the names: a category is known elsewhere by its index in this
    // list.
    const std::vector<std::string> names = host::PanelCategoryNames(*session->Panel());
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names.front(), "Ludzie");

    // A number given counts from one and the result from zero, so "27" yields 26, while "0" and
    // "28" fall outside. Names match regardless of letter case and diacritics but only as a whole:
    // "Rosliny" alone finds nothing, nor does a name with a leading space.
    const struct {
        const char* given;
        std::optional<int> category;
    } cases[] = {
        {"Ludzie", 0},
        {"LUDZIE", 0},
        {"Rosliny i zwierzeta", 5},
        // Written with its diacritics, though the panel has none.
        {"Rośliny i Zwierzęta", 5},
        {"Odmiana rzecz. (cz.10)", 18},
        {"1", 0},
        {"27", 26},
        {"0", std::nullopt},
        {"28", std::nullopt},
        {"Rosliny", std::nullopt},
        {" Ludzie", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(host::FindCategory(names, c.given), c.category) << c.given;
}

TEST_F(PanelCategories, AreReadFromTheModuleLoadedForThem)
{
    // Takes the library and a program path instead of a panel, for a caller that has none open;
    // the last index, 26, shows the same full list.
    const auto names = host::ModuleCategoryNames(*module, dir / "tarnilo-host");
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names[26], "Okreslenia (cz.2)");
}

TEST(RunMaterial, WithoutOwnWordsIsTheStandardArchiveOrRefused)
{
    std::string error;
    const std::string program = "/opt/tarnilo/tarnilo-host";
    // The empty first argument stands for a patient without own words, in this call and the two
    // below. For standard material the program's path comes back unchanged.
    const auto standard = host::PrepareRunMaterial({}, "Ewa", "uid-1", host::MaterialChoice::Standard, program, error);
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->programPath, program);
    EXPECT_EQ(standard->choice, host::MaterialChoice::Standard);
    // The standard archive is looked for in the program's own folder.
    EXPECT_EQ(host::StandardArchiveOf(program), "/opt/tarnilo/kel_Brevanto.dat");

    // Mixed, for a patient without own words yet, trains the standard
    // material and says so.
    const auto mixed = host::PrepareRunMaterial({}, "Ewa", "uid-1", host::MaterialChoice::Mixed, program, error);
    ASSERT_TRUE(mixed);
    // The result tells what is really trained, which can differ from what was asked for, so a
    // caller has to read the choice from here and not from its own request.
    EXPECT_EQ(mixed->choice, host::MaterialChoice::Standard);
    EXPECT_EQ(mixed->programPath, program);

    // Own material has no fallback: the result is empty and the reason is left in `error`, ready
    // to be shown with the patient's name.
    EXPECT_FALSE(host::PrepareRunMaterial({}, "Ewa", "uid-1", host::MaterialChoice::Own, program, error));
    EXPECT_EQ(error, "Ewa has no own words to train with");
}

TEST(RunMaterial, EachResultIsHandedOnMarkedWithItsMaterial)
{
    // Collects what the wrapped handler passes on. The wrapper marks a copy: the record handed in
    // keeps its "standard", while the one received says "own" and its other fields, such as
    // Correct, arrive as they were.
    std::vector<host::TrainingRecord> seen;
    const auto handler = host::WithMaterial(host::MaterialChoice::Own,
                                            [&](const host::TrainingRecord& r) { seen.push_back(r); });
    host::TrainingRecord record;
    record.Correct = 7;
    handler(record);
    // The second call shows that the handler can be used again for every result of a run.
    handler(record);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].Correct, 7);
    EXPECT_EQ(seen[0].Material, "own");
    // The module's record never says: the handler does.
    EXPECT_EQ(record.Material, "standard");
}

}  // namespace
