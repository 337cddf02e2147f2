// A patient's own words through the real program: added with a photo of a
// phone's size and a recording, listed as JSON lines, replaced only when
// asked, removed; and every refused input (a damaged picture, a WAV whose
// header lies, a category the panel does not have, a word of the wrong
// letters) leaves the store as it was, also without adding the patient.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "OwnWordsFiles.h"
#include "platform/Files.h"
#include "support/TempDir.h"

using hosttest::Quote;

namespace {

// Each test gets its own folder holding the archive, the sample files, the data folder and the
// application's settings, so tests share no patients. Within a test the commands are separate runs
// of the program, and what one stores reaches the next only through that data folder.
class OwnWordsCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n");
        // The two photos lie on either side of the size limit that the list shows: 1600x1200 has
        // to be reduced, 300x400 fits as it is.
        hosttest::WriteJpeg(dir / "burek.jpg", 1600, 1200, {200, 40, 40});
        hosttest::WriteJpeg(dir / "mruczek.jpg", 300, 400, {40, 40, 200});
        hosttest::WriteWave(dir / "burek.wav", 1000);
    }

    // The arguments reach the program through a shell, so a caller must quote names and words that
    // hold spaces, and may use shell expansion such as printf.
    hosttest::HostRun Words(const std::string& args)
    {
        return hosttest::RunHost("--own-words " + args + " --data " + Quote(dir / "data") + " --program-dir " +
                                     Quote(dir.Path()),
                                 "APPDATA=" + Quote(dir / "appdata"));
    }
    // A failed run is reported but still returns what was parsed: a gtest ASSERT cannot be used in
    // a function that returns a value.
    std::vector<host::JsonValue> List(const std::string& patient)
    {
        const auto run = Words("list --patient " + Quote(patient));
        EXPECT_EQ(run.status, 0) << run.errors;
        return run.events;
    }

    testsupport::TempDir dir;
};

TEST_F(OwnWordsCommand, AreAddedListedReplacedAndRemoved)
{
    // The category is typed with diacritics and mixed letter case on purpose; the list below gives
    // it back in the panel's own spelling, "Rosliny i zwierzeta".
    auto run = Words("add --patient 'Anna Żak' --word Burek --picture " + Quote(dir / "burek.jpg") +
                     " --association 'szczeka na listonosza' --recording " + Quote(dir / "burek.wav") +
                     " --level 2 --category 'rośliny i ZWIERZĘTA'");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_EQ(run.events[0].Find("word")->text, "Burek");
    // Without --level the word goes to level 1. Category numbers on the command line count from
    // one, so 1 is the first name of the panel, "Ludzie".
    run = Words("add --patient 'Anna Żak' --word Mruczek --picture " + Quote(dir / "mruczek.jpg") + " --category 1");
    ASSERT_EQ(run.status, 0) << run.errors;

    auto words = List("Anna Żak");
    ASSERT_EQ(words.size(), 2u);
    // This reference and the next point into the vector, which is assigned anew after the
    // replacement, so they may be read only before that.
    const host::JsonValue& burek = words[0];
    EXPECT_EQ(burek.Find("word")->text, "Burek");
    EXPECT_EQ(burek.Find("level")->Int(), 2);
    EXPECT_EQ(burek.Find("category")->text, "Rosliny i zwierzeta");
    EXPECT_EQ(burek.Find("association")->text, "szczeka na listonosza");
    // Reduced to what the screen needs, in proportion.
    EXPECT_EQ(burek.Find("picture")->Find("width")->Int(), 1024);
    // Both sides shrink by the same factor: 1024 / 1600 = 0.64, and 1200 * 0.64 = 768.
    EXPECT_EQ(burek.Find("picture")->Find("height")->Int(), 768);
    EXPECT_GT(burek.Find("picture")->Find("bytes")->Int(), 0);
    EXPECT_NEAR(burek.Find("recordingSeconds")->number, 1.0, 0.1);
    const host::JsonValue& mruczek = words[1];
    EXPECT_EQ(mruczek.Find("level")->Int(), 1);
    EXPECT_EQ(mruczek.Find("category")->text, "Ludzie");
    // A picture already small enough keeps its width; it is not enlarged.
    EXPECT_EQ(mruczek.Find("picture")->Find("width")->Int(), 300);
    // With neither a recording nor an association there is no sound, listed as null and not as a
    // length of zero.
    EXPECT_EQ(mruczek.Find("recordingSeconds")->type, host::JsonValue::Type::Null);

    // A word the patient has (in any letter case) is replaced only when asked.
    const std::string again = "add --patient 'Anna Żak' --word Mruczek --picture " + Quote(dir / "burek.jpg");
    // Level 7 differs from the stored level 1, so an overwrite despite the refusal would show in
    // the list. The message names the word as stored, "Mruczek", not as typed here.
    run = Words("add --patient 'Anna Żak' --word MRUCZEK --picture " + Quote(dir / "burek.jpg") + " --level 7");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("has the word \"Mruczek\" already: give --replace"), std::string::npos) << run.errors;
    EXPECT_EQ(List("Anna Żak")[1].Find("level")->Int(), 1);
    run = Words(again + " --level 7 --replace");
    ASSERT_EQ(run.status, 0) << run.errors;
    words = List("Anna Żak");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].Find("level")->Int(), 7);
    // Replacing puts a whole new entry in place and does not merge: the old category 1 is gone
    // because the new command gave none.
    EXPECT_EQ(words[1].Find("category")->type, host::JsonValue::Type::Null);

    run = Words("remove --patient 'Anna Żak' --word Mruczek");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(List("Anna Żak").size(), 1u);
    // Removing a word that is no longer there is an error, not a silent success.
    run = Words("remove --patient 'Anna Żak' --word Mruczek");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("has no word \"Mruczek\""), std::string::npos) << run.errors;
}

TEST_F(OwnWordsCommand, AnAssociationWithoutARecordingIsSpoken)
{
    const auto run = Words("add --patient Ewa --word Burek --picture " + Quote(dir / "burek.jpg") +
                           " --association 'szczeka na listonosza'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto words = List("Ewa");
    ASSERT_EQ(words.size(), 1u);
    // No recording was given, so this length can only come from sound made out of the association;
    // the lower bound rules out a null or nearly empty one.
    EXPECT_GT(words[0].Find("recordingSeconds")->number, 0.3);
}

TEST_F(OwnWordsCommand, RefusedInputStoresNothing)
{
    // One good word comes first, so that the end of the test can tell an untouched store from an
    // emptied one.
    const auto first = Words("add --patient Ewa --word Mruczek --picture " + Quote(dir / "mruczek.jpg"));
    ASSERT_EQ(first.status, 0) << first.errors;

    // A JPEG cut off after its first bytes, a text file named .png, a WAV
    // whose header promises ten times the sound there is.
    const auto jpeg = platform::ReadWholeFile(dir / "burek.jpg");
    ASSERT_TRUE(jpeg);
    platform::WriteWholeFile(dir / "cut.jpg", std::vector<uint8_t>(jpeg->begin(), jpeg->begin() + 300));
    std::ofstream(dir / "note.png") << "not a picture at all";
    // Half a second is 8000 samples or 16000 bytes, while the header declares 160000.
    hosttest::WriteWave(dir / "lying.wav", 500, 10);

    const std::string picture = " --picture " + Quote(dir / "burek.jpg");
    // Each case is a complete add but for one bad input, and the reason must name the file or
    // value at fault. Category 28 is one past the last. The printf case is expanded by the shell,
    // which puts the control character U+0001 inside the word.
    const struct {
        std::string args;
        const char* why;
    } refused[] = {
        {"--word Burek --picture " + Quote(dir / "cut.jpg"), "cut.jpg"},
        {"--word Burek --picture " + Quote(dir / "note.png"), "note.png"},
        {"--word Burek --picture " + Quote(dir / "none.jpg"), "none.jpg"},
        {"--word Burek" + picture + " --association szczeka --recording " + Quote(dir / "lying.wav"), "lying.wav"},
        {"--word Burek" + picture + " --category Zwierzaki", "no category \"Zwierzaki\""},
        {"--word Burek" + picture + " --category 28", "a number from 1 to 27"},
        {"--word 'Bu rek'" + picture, ""},
        {"--word \"$(printf 'Bu\\001rek')\"" + picture, ""},
        {"--word Bur3k" + picture, ""},
    };
    // Ewa is in the store already and Nowy is not: the second round shows that a refusal comes
    // before a new patient is created.
    for (const std::string patient : {"Ewa", "Nowy"}) {
        for (const auto& c : refused) {
            const auto run = Words("add --patient " + patient + " " + c.args);
            EXPECT_EQ(run.status, 1) << c.args;
            // A search from the end limited to position 0 matches only at the start, so this
            // checks the prefix of the message.
            EXPECT_EQ(run.errors.rfind("tarnilo-host: ", 0), 0u) << c.args << ": " << run.errors;
            EXPECT_NE(run.errors.find(c.why), std::string::npos) << c.args << ": " << run.errors;
            EXPECT_TRUE(run.lines.empty()) << c.args;
        }
    }
    const auto words = List("Ewa");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Find("word")->text, "Mruczek");
    // Nothing refused added the patient either.
    const auto nobody = Words("list --patient Nowy");
    EXPECT_EQ(nobody.status, 1);
    EXPECT_NE(nobody.errors.find("no patient \"Nowy\""), std::string::npos) << nobody.errors;
}

}  // namespace
