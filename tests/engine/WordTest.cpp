// The word split into letters and the current task: reset, filling from a
// noun, the given positions and the letter tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CAktualneCw.h"
#include "engine/CLiterowanyWyraz.h"
#include "material/BrevantoClasses.h"
#include "material/NounTask.h"
#include "platform/DateTime.h"
#include "platform/RandomGenerator.h"

namespace {

using Letters = std::vector<std::string>;

// Letters are split by byte, not by decoded character, which holds as long as the text is in a
// single-byte code page. The same word in UTF-8 would give more letters than it shows.
TEST(WordTest, EveryCharacterBecomesOneLetter)
{
    struct Case {
        const char* name;
        std::string word;
        Letters letters;
    };
    const Case cases[] = {
        {"plain", "kot", {"k", "o", "t"}},
        {"empty", "", {}},
        // żółw in CP1250: one byte per Polish letter.
        {"Polish letters", "\xBF\xF3\xB3w", {"\xBF", "\xF3", "\xB3", "w"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CLiterowanyWyraz w(c.word);
        EXPECT_EQ(w.letters, c.letters);
        EXPECT_EQ(w.word, c.word);
        EXPECT_EQ(w.LetterCount(), static_cast<int>(c.letters.size()));
    }
    EXPECT_EQ(CLiterowanyWyraz().LetterCount(), 0);
}

// Builds a noun with descriptions numbered from 0, so a count of 2 gives "opis0" and "opis1" with
// matching sound paths. The picture gets the suffix "_pic", which keeps it distinct from the word
// itself.
CRzeczownik Noun(const std::string& word, int descriptions)
{
    CRzeczownik noun(word, word + "_pic");
    for (int i = 0; i < descriptions; ++i) {
        noun.AddDescription(COpis{"opis" + std::to_string(i), "w:\\opis" + std::to_string(i) + ".wav"});
    }
    return noun;
}

TEST(CurrentTaskTest, GivenPositionsHaveNoRepetitions)
{
    CAktualneCw task;
    task.AddGiven(2);
    task.AddGiven(0);
    task.AddGiven(2);
    // The first insertion fixes the order and the repeated 2 is dropped; the positions are not
    // sorted.
    EXPECT_EQ(task.givenPositions, (std::vector<int32_t>{2, 0}));
    EXPECT_TRUE(task.IsGiven(0));
    EXPECT_FALSE(task.IsGiven(1));
}

TEST(CurrentTaskTest, SetTaskFillsTheTaskAndReseedsTheGenerator)
{
    CAktualneCw task;
    platform::RandomGenerator random;
    // The 250 ms are there to be lost: the seed expected below holds whole seconds only.
    const platform::TDateTime now = platform::EncodeDate(2026, 3, 2) + platform::EncodeTime(9, 0, 7, 250);

    // Description index 1 picks the second of two. The picture name passed in differs from the
    // noun's own "kot_pic", so the check below proves that the argument is the one used.
    ASSERT_TRUE(SetTaskFromNoun(task, Noun("kot", 2), 1, "inny", random, now));
    EXPECT_EQ(task.LetterCount(), 3);
    EXPECT_EQ(task.LetterAt(2), "t");
    EXPECT_EQ(task.descriptionText, "opis1");
    EXPECT_EQ(task.descriptionSound, "w:\\opis1.wav");
    EXPECT_EQ(task.pictureName, "inny");
    // Whole seconds since 1970 of the local date-time.
    const auto seconds = static_cast<uint32_t>((20514 * 86400LL) + 9 * 3600 + 7);
    EXPECT_EQ(random.State(), seconds);
}

TEST(CurrentTaskTest, NounWithoutTheDescriptionIsNotSet)
{
    CAktualneCw task;
    task.Reset(0.5);
    platform::RandomGenerator random;
    // A known state shows whether a refused call touched the generator: it must still be 77
    // afterwards.
    random.Srand(77);
    EXPECT_FALSE(SetTaskFromNoun(task, Noun("kot", 0), 0, "kot", random, 1000.0));
    // With one description only index 0 exists, so index 1 is just past the end.
    EXPECT_FALSE(SetTaskFromNoun(task, Noun("kot", 1), 1, "kot", random, 1000.0));
    EXPECT_EQ(task.LetterCount(), 0);
    EXPECT_TRUE(task.pictureName.empty());
    EXPECT_EQ(random.State(), 77u);
}

TEST(CurrentTaskTest, ResetEmptiesEverything)
{
    CAktualneCw task;
    platform::RandomGenerator random;
    ASSERT_TRUE(SetTaskFromNoun(task, Noun("dom", 1), 0, "dom", random, 1000.0));
    task.AddGiven(1);
    // Unlike given positions, remaining letters keep repetitions, since a word can need the same
    // letter twice.
    task.AddRemainingLetter("d");
    task.AddRemainingLetter("d");
    EXPECT_EQ(task.RemainingCount(), 2);
    // Each field gets a value other than its empty one; otherwise the checks after Reset would
    // pass even if Reset skipped it. A field added to the task needs a line here and a check
    // below.
    task.state = 7;
    task.pauseCount = 2;
    task.savedState = 3;
    task.savedCountdown = 9;
    task.AddTaskPause(0.25);
    task.currentCell = 2;
    task.timeExpired = 1;
    task.countdown = 40;
    task.answerCorrect = true;
    task.letterPanelActive = true;
    task.correctionsUsed = 1;
    task.soundPlays = 3;
    task.clockTicks = 5;

    task.Reset(0.375);
    EXPECT_EQ(task.LetterCount(), 0);
    EXPECT_TRUE(task.targetWord.word.empty());
    EXPECT_TRUE(task.givenPositions.empty());
    EXPECT_EQ(task.RemainingCount(), 0);
    EXPECT_TRUE(task.descriptionText.empty() && task.descriptionSound.empty() && task.pictureName.empty());
    // The start time is the one value Reset takes from its argument instead of clearing. 0.375 is
    // exact in binary, so comparing with equality is sound.
    EXPECT_EQ(task.taskStart, 0.375);
    EXPECT_EQ(task.taskPauseTime, 0.0);
    for (const int32_t v : {task.state, task.pauseCount, task.savedState, task.savedCountdown, task.currentCell,
                            task.timeExpired, task.countdown, task.correctionsUsed, task.soundPlays, task.clockTicks}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_FALSE(task.answerCorrect || task.letterPanelActive);
}

}  // namespace
