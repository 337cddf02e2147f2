// Task selection: the section of a level or category, the draw without
// repetition and its order from the run-time generator, the progression
// check and its thresholds and edges, empty sections, and what the engine
// writes back to the settings panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/CWyniki.h"
#include "engine/FakePanelWriteBack.h"
#include "log/Log.h"
#include "material/CThisScenario.h"
#include "platform/Clock.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace {

// Clock values count days, so this turns seconds into them.
constexpr double Second = 1.0 / 86400.0;
// Levels use 43 of the sections and categories 27. They share sections 36 to 51, which is why 54
// are enough.
constexpr int SectionCount = 54;

// The run-time library's generator, written out from its formula.
struct ReferenceRand {
    // The width matters: the multiplication has to wrap at 32 bits for the sequence to match.
    uint32_t state;
    int Next()
    {
        state = state * 22695477u + 1u;
        // Takes bits 16 to 30, so the result lies between 0 and 32767. From state 1 the next state
        // is 22695478, which gives 346.
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};

// The seed of a reseeding at a local date-time: whole seconds since 1970.
uint32_t TimeSeed(platform::TDateTime now)
{
    // Day 25569 is 1 January 1970. The product can fall slightly below a whole second in floating
    // point, so it is rounded, not cut off; 25570.0 gives 86400.
    return static_cast<uint32_t>(std::llround((now - 25569.0) * 86400.0));
}

// Noun 1 of section 12 becomes "s12n1". TaskSection parses this form, so the two have to change
// together.
std::string Word(int section, int noun)
{
    return "s" + std::to_string(section) + "n" + std::to_string(noun);
}

class TaskSelectionTest : public ::testing::Test {
protected:
    TaskSelectionTest()
    {
        // The log goes below an application-data folder that exists.
        std::filesystem::create_directories(dir / "Velmor/Tarnilo");
        // The variable has to be set before the scenario is built and the log is opened. The host
        // member already exists when this body runs.
        setenv("APPDATA", dir.Path().c_str(), 1);
        scenario = std::make_unique<CThisScenario>(*host.app);
        scenario->sections.resize(SectionCount);
        // Two nouns for each section mean that two draws use a section up and the third triggers
        // the progression check. Tests that need other shares of correct answers set their own
        // count.
        for (int s = 0; s < SectionCount; ++s) SetSection(s, 2);
    }
    // The environment belongs to the whole process and would otherwise carry this path into later
    // tests.
    ~TaskSelectionTest() override { unsetenv("APPDATA"); }

    // Replaces what the section held, and a count of 0 leaves it empty. The section must already
    // exist, because the index is not checked.
    void SetSection(int s, int count)
    {
        CPoziom& section = scenario->sections[static_cast<size_t>(s)];
        section.Clear();
        for (int k = 0; k < count; ++k) {
            CRzeczownik noun(Word(s, k), Word(s, k) + "_pic");
            noun.AddDescription(COpis{"opis " + Word(s, k), "w:\\" + Word(s, k) + ".wav"});
            section.AddNoun(noun);
        }
    }

    // The section the current task came from, read from its word.
    int TaskSection() const
    {
        const std::string& w = scenario->currentTask.targetWord.word;
        // Takes the digits between the leading s and the n: for "s12n1" the n is at position 3, so
        // two characters are read. A task without such a word makes this throw.
        return std::stoi(w.substr(1, w.find('n') - 1));
    }

    void Record(bool correct)
    {
        CWyniki r;
        r.answerCorrect = correct;
        r.reactionTime = 2 * Second;
        // Records hold levels counted from 1, while Poziom is an index from 0.
        r.level = scenario->settings.Poziom + 1;
        scenario->AddTaskResult(r);
    }

    // Draws `count` tasks, recording the first `correct` of them as correct.
    void Pass(int count, int correct)
    {
        for (int i = 0; i < count; ++i) {
            // A failed ASSERT leaves this helper but not the test that called it, so the caller
            // goes on after a failure here.
            ASSERT_TRUE(scenario->NextTask()) << "task " << i;
            Record(i < correct);
        }
    }

    std::string LogText() const
    {
        // Binary mode keeps the bytes as written for the search in the log. A missing file gives
        // an empty string, which then fails that search.
        std::ifstream in(Log(*host.app).DayFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Destruction runs from the bottom up: the scenario goes before the app it was built on, and
    // the folder goes last.
    testsupport::TempDir dir;
    testsupport::HeadlessApp host;
    std::unique_ptr<CThisScenario> scenario;
};

TEST_F(TaskSelectionTest, LevelsAndCategoriesMapToTheirSections)
{
    struct Case {
        bool zestawy;
        int index;
        int section;
    };
    // Level indices 0 to 18 use sections 0 to 18, 19 to 34 use 36 to 51, and 35 to 42 go back to
    // 19 to 26. A category adds 27 to its index, so level index 19 and category 9 both land in
    // section 36.
    const Case cases[] = {
        {false, 0, 0},   {false, 18, 18}, {false, 19, 36}, {false, 34, 51}, {false, 35, 19},
        {false, 42, 26}, {true, 0, 27},   {true, 9, 36},   {true, 26, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.zestawy ? "category " : "level index ") + std::to_string(c.index));
        // Clears the draw state of the case before, so the next call draws a task from the newly
        // set place.
        scenario->TrainingReset();
        scenario->settings.Zestawy = c.zestawy;
        (c.zestawy ? scenario->settings.Kategoria : scenario->settings.Poziom) = c.index;
        EXPECT_EQ(scenario->SectionForLevel(), c.section);
        ASSERT_TRUE(scenario->NextTask());
        EXPECT_EQ(TaskSection(), c.section);
    }
}

TEST_F(TaskSelectionTest, SectionIsDrawnInTheGeneratorsOrder)
{
    SetSection(0, 5);
    const uint32_t seed = 4242;
    host.app->Random().Srand(seed);

    // The first draw uses the seed; every task reseeds with the time of day
    // at which it was set, which the next draw then starts from.
    std::vector<int> expected;
    std::vector<bool> used(5, false);
    uint32_t nextSeed = seed;
    std::vector<int> drawn;
    for (int task = 0; task < 5; ++task) {
        ReferenceRand reference{nextSeed};
        int p = 0;
        // A position already used is skipped by taking the next number of the same sequence. The
        // engine has to reject repeats in the same way, or the orders drift apart.
        do {
            p = reference.Next() % 5;
        } while (used[static_cast<size_t>(p)]);
        used[static_cast<size_t>(p)] = true;
        expected.push_back(p);

        ASSERT_TRUE(scenario->NextTask());
        drawn.push_back(scenario->currentNounIndex);
        EXPECT_EQ(scenario->currentTask.targetWord.word, Word(0, p));
        // Read before the clock moves, since NextTask reseeded at this moment. The growing steps
        // of 7 s, 8 s and so on then give the following draws different seeds.
        nextSeed = TimeSeed(host.clock().Now());
        host.clock().Advance(7000 + task * 1000);
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(TaskSelectionTest, EveryNounOnceBeforeTheProgressionCheck)
{
    SetSection(0, 3);
    std::set<std::string> words;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(scenario->NextTask());
        words.insert(scenario->currentTask.targetWord.word);
        Record(true);
    }
    EXPECT_EQ(words, (std::set<std::string>{Word(0, 0), Word(0, 1), Word(0, 2)}));
    EXPECT_TRUE(scenario->closedBlocks.empty());
    EXPECT_EQ(scenario->settings.Poziom, 0);

    // The fourth call finds the three nouns used up, closes the block, moves up on 3 of 3 correct
    // and draws from the new section, all before it returns.
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(scenario->closedBlocks.size(), 1u);
    EXPECT_EQ(scenario->closedBlocks[0].Total, 3);
    EXPECT_TRUE(scenario->taskResults.empty());
    EXPECT_EQ(scenario->progressionLetter, 'N');
    EXPECT_EQ(scenario->settings.Poziom, 1);
    EXPECT_EQ(TaskSection(), 1);
}

TEST_F(TaskSelectionTest, LevelChangedBetweenTrainingsStartsAFreshPass)
{
    // The first training draws both nouns of section 0, so its draw state
    // marks positions 0 and 1 as used.
    Pass(2, 2);
    scenario->CloseBlock();
    scenario->FinaliseResults();

    // The therapist sets level 6 on the panel; its section also holds two
    // nouns and must not count as gone through.
    scenario->TrainingReset();
    scenario->settings.Poziom = 5;
    // If the used marks survived the reset, both nouns here would count as drawn. The check would
    // then run without a result, which moves down, as ProgressTest shows for no task.
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(TaskSection(), 5);
    EXPECT_EQ(scenario->settings.Poziom, 5);
    // Zero means that no progression check has run in this training.
    EXPECT_EQ(scenario->progressionLetter, 0);
    EXPECT_TRUE(scenario->closedBlocks.empty());
}

TEST_F(TaskSelectionTest, SectionLargerThanTheUsualDrawStateHasNoRepetition)
{
    // The test does not advance the clock, so repeated draws can start from the same seed and it
    // is the used marks that keep them apart.
    SetSection(0, 250);
    std::set<int> drawn;
    for (int i = 0; i < 250; ++i) {
        ASSERT_TRUE(scenario->NextTask());
        drawn.insert(scenario->currentNounIndex);
        Record(true);
    }
    EXPECT_EQ(drawn.size(), 250u);
    EXPECT_TRUE(scenario->closedBlocks.empty());
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(scenario->settings.Poziom, 1);
}

TEST(ProgressTest, ThresholdsMoveTheIndex)
{
    struct Case {
        const char* name;
        int tasks, correct, start;
        bool result;
        int index;
        char letter;
    };
    // A share of 75 percent stays and 79.5 percent already moves up, so the upper limit lies
    // between them. Below, 60 percent stays and 50 percent moves down. At either end the letter
    // still tells the wanted direction, but the index stays and the result is false.
    const Case cases[] = {
        {"4 of 5 moves up", 5, 4, 10, true, 11, 'N'},
        {"3 of 4 stays", 4, 3, 10, true, 10, 'C'},
        {"2 of 4 moves down", 4, 2, 10, true, 9, 'P'},
        {"159 of 200 moves up", 200, 159, 10, true, 11, 'N'},
        {"3 of 5 stays", 5, 3, 10, true, 10, 'C'},
        {"no task moves down", 0, 0, 10, true, 9, 'P'},
        {"up at the last index ends", 5, 5, -1, false, -1, 'N'},
        {"down at index 0 ends", 4, 0, 0, false, 0, 'P'},
    };
    platform::VirtualClock clock(testsupport::DefaultStart());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto target : {CBaseScenario::ProgressTarget::Poziom, CBaseScenario::ProgressTarget::Zestaw}) {
            // A new scenario and new settings for each run keep records, blocks and the letter
            // from carrying over.
            CBaseScenario scenario(clock);
            CBaseProperties settings;
            const bool sets = target == CBaseScenario::ProgressTarget::Zestaw;
            // Progress takes the number of places, so the last index is one less.
            const int count = sets ? 27 : 43;
            // -1 stands for the last index: 42 for levels, 26 for categories.
            const auto place = [count](int index) { return index < 0 ? count - 1 : index; };
            (sets ? settings.Zestaw : settings.Poziom) = place(c.start);
            for (int i = 0; i < c.tasks; ++i) {
                CWyniki r;
                r.answerCorrect = i < c.correct;
                r.reactionTime = 2 * Second;
                scenario.AddTaskResult(r);
            }
            EXPECT_EQ(scenario.Progress(count, settings, target), c.result);
            EXPECT_EQ(sets ? settings.Zestaw : settings.Poziom, place(c.index));
            EXPECT_EQ(scenario.progressionLetter, c.letter);
            EXPECT_TRUE(scenario.taskResults.empty());
            // Without tasks there is nothing to close, although the check still moves the index.
            EXPECT_EQ(scenario.closedBlocks.size(), c.tasks > 0 ? 1u : 0u);
        }
    }
}

TEST_F(TaskSelectionTest, EdgesOfLevelsAndCategoriesEndTheTraining)
{
    struct Case {
        const char* name;
        bool zestawy;
        int index;
        bool correct;
    };
    const Case cases[] = {
        {"up from level index 42", false, 42, true},
        {"down from level index 0", false, 0, false},
        {"up from category 26", true, 26, true},
        {"down from category 0", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario->TrainingReset();
        scenario->settings.Zestawy = c.zestawy;
        (c.zestawy ? scenario->settings.Kategoria : scenario->settings.Poziom) = c.index;
        // Two draws use up the section, with either 2 of 2 correct to push past the top or 0 of 2
        // to push below the bottom.
        Pass(2, c.correct ? 2 : 0);
        EXPECT_FALSE(scenario->NextTask());
        EXPECT_EQ(c.zestawy ? scenario->settings.Kategoria : scenario->settings.Poziom, c.index);
    }
}

TEST_F(TaskSelectionTest, StayingInTheLastCategoryContinuesInItsSection)
{
    // Staying needs a share between the limits. Two nouns could give just 0, 50 or 100 percent,
    // while 3 of 4 gives 75.
    SetSection(53, 4);
    scenario->settings.Zestawy = true;
    scenario->settings.Kategoria = 26;
    Pass(4, 3);
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(scenario->progressionLetter, 'C');
    EXPECT_EQ(scenario->settings.Kategoria, 26);
    EXPECT_EQ(TaskSection(), 53);

    // Moving down in sets mode goes through Zestaw and back to Kategoria.
    Pass(3, 0);
    // The call that found the category unchanged also drew the first noun of the new pass, so
    // three more draws finish the four. That first task was not recorded, and the block closes
    // with 0 of 3 correct.
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(scenario->settings.Kategoria, 25);
    EXPECT_EQ(TaskSection(), 52);
}

TEST_F(TaskSelectionTest, EmptyOrMissingSectionEndsTheTrainingWithALogLine)
{
    SetSection(5, 0);
    scenario->settings.Poziom = 5;
    EXPECT_FALSE(scenario->NextTask());
    // The log counts sections from 1, so index 5 appears as 6. The accented letters are matched as
    // single bytes, not as UTF-8. A hex escape takes in following hex digits, which works here
    // because w and u are none.
    EXPECT_NE(LogText().find("Brak rzeczownik\xF3w w sekcji 6 materia\xB3u, koniec treningu"), std::string::npos)
        << LogText();

    // Moving up into an empty section ends the training where it stood.
    SetSection(5, 2);
    SetSection(6, 0);
    scenario->TrainingReset();
    Pass(2, 2);
    EXPECT_FALSE(scenario->NextTask());
    // The level is kept although the check wanted index 6, so the settings still name the last
    // place with tasks.
    EXPECT_EQ(scenario->settings.Poziom, 5);
    // The space after the number keeps 7 from also matching 70 to 79.
    EXPECT_NE(LogText().find("sekcji 7 "), std::string::npos);

    // A material with fewer sections than the categories reach.
    scenario->sections.resize(20);
    scenario->TrainingReset();
    scenario->settings.Zestawy = true;
    scenario->settings.Kategoria = 3;
    // Category 3 maps to section 27 + 3 = 30, past the 20 that are left, and is logged as 31. A
    // section beyond the end is treated like an empty one.
    EXPECT_FALSE(scenario->NextTask());
    EXPECT_NE(LogText().find("sekcji 31 "), std::string::npos);
}

TEST_F(TaskSelectionTest, NounWithoutDescriptionGivesAnEmptyTask)
{
    CPoziom& section = scenario->sections[0];
    section.Clear();
    section.AddNoun(CRzeczownik("kot", "kot"));
    // The noun still counts as a task, so the training goes on where an empty section would end
    // it.
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(scenario->currentTask.LetterCount(), 0);
    EXPECT_TRUE(scenario->currentTask.pictureName.empty());
}

TEST_F(TaskSelectionTest, ReachedPlaceIsWrittenBackToThePanel)
{
    FakePanelWriteBack panel;
    // The panel is local to this test, so the pointer is good just as long as this body runs.
    scenario->panelWriteBack = &panel;
    scenario->settings.Poziom = 4;
    scenario->settings.Szybkosc = 3;
    scenario->settings.Skojarzenie = true;
    panel.spokenAssociation = true;

    ASSERT_TRUE(scenario->NextTask());
    // The panel gets the level counted from 1 and the pace as an index from 0, so settings 4 and 3
    // arrive as 5 and 2. A category is passed on unchanged, as the second half shows.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"level 5", "pace 2", "rule"}));
    // The switches follow the panel's boxes as they stand at the draw.
    EXPECT_FALSE(scenario->settings.Skojarzenie);
    EXPECT_TRUE(scenario->settings.PrezDzwiek);

    panel.calls.clear();
    panel.ruleTicksAssociation = true;
    scenario->TrainingReset();
    scenario->settings.Zestawy = true;
    scenario->settings.Kategoria = 7;
    scenario->settings.Szybkosc = 1;
    ASSERT_TRUE(scenario->NextTask());
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"category 7", "pace 0", "rule"}));
    // The fake ticks its box inside the rule call, so this holds just when the boxes are read
    // after that call.
    EXPECT_TRUE(scenario->settings.Skojarzenie);
}

TEST_F(TaskSelectionTest, PausesGoToTheTotalAndTheCurrentTask)
{
    ASSERT_TRUE(scenario->NextTask());
    scenario->AddPause(2 * Second);
    scenario->currentTask.AddTaskPause(Second);
    // AddPause adds its 2 s to the total and to the current task, while AddTaskPause adds 1 s to
    // the task alone. That gives 2 s and 3 s.
    EXPECT_NEAR(scenario->pauseTotal, 2 * Second, 1e-12);
    EXPECT_NEAR(scenario->currentTask.taskPauseTime, 3 * Second, 1e-12);
}

TEST_F(TaskSelectionTest, SecondTrainingDeliversOnlyItsOwnBlocks)
{
    Pass(2, 2);
    scenario->CloseBlock();
    scenario->FinaliseResults();
    EXPECT_EQ(scenario->results.Total, 2);

    scenario->TrainingReset();
    EXPECT_TRUE(scenario->taskResults.empty());
    EXPECT_TRUE(scenario->closedBlocks.empty());
    Pass(1, 0);
    scenario->CloseBlock();
    scenario->FinaliseResults();
    // A total of 3 would mean that the record of the first training had been carried over into the
    // merge.
    EXPECT_EQ(scenario->results.Total, 1);
    EXPECT_EQ(scenario->results.Correct, 0);
    // One incorrect task without correction or time-out gives (0 - 0.5) / 1 * 200.
    EXPECT_EQ(scenario->results.Score, -100.0f);
}

}  // namespace
