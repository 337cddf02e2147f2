// The archive damaged while the module runs: deleted, cut short, cut to
// nothing or overwritten with garbage, between two trainings and in the
// middle of one; and pictures and sounds in a sound archive that do not
// decode. The training goes on without what cannot be read, nothing
// crashes, and every training delivers its one record.
#include <filesystem>
#include <fstream>

#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

std::vector<std::pair<std::string, std::string>> Nouns()
{
    return {{"szczeka", "pies"}, {"miauczy", "kot"}, {"stoi", "dom"},   {"rosnie", "las"},
            {"plywa", "ryba"},   {"lata", "ptak"},   {"jedzie", "auto"}};
}

/// The recordings of the associations and the words, so that every task
/// reads from the archive while it runs.
std::vector<std::pair<std::string, std::string>> Recordings()
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [association, word] : Nouns()) {
        out.emplace_back("wav\\" + association + ".wav", archivetest::Wave(400));
        out.emplace_back("wav\\" + word + ".wav", archivetest::Wave(300));
    }
    return out;
}

struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
};

const Damage kDamages[] = {
    {"deleted", [](const std::string& p) { std::filesystem::remove(p); }},
    {"cut to half", [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); }},
    {"cut to nothing", [](const std::string& p) { std::filesystem::resize_file(p, 0); }},
    {"overwritten with garbage",
     [](const std::string& p) {
         // The same file (the module's open handle sees it), other bytes.
         const auto size = std::filesystem::file_size(p);
         std::ofstream(p, std::ios::binary | std::ios::in | std::ios::out) << std::string(size, '\xA5');
     }},
};

class RunningArchiveFaults : public TrainingFixture {
protected:
    void StartWithSpokenAssociations(std::vector<std::pair<std::string, std::string>> extra)
    {
        Start(LevelOne(Nouns()), std::move(extra));
        // The association is spoken at every presentation and the word
        // after every correct answer; feedback sounds too.
        SetBox(panel->CkSkojarzenie, true);
        SetBox(panel->CkPrezentacjaSluchowaSkojarzenia, true);
        SetBox(panel->CkInformacjaSluchowa, true);
    }
    std::string ArchivePath() const { return dir / "kel_Brevanto.dat"; }

    /// Answers `tasks` tasks right (as far as the training goes), then Esc.
    void AnswerThenEsc(int tasks)
    {
        PassOpening();
        for (int t = 0; t < tasks; ++t) {
            TypeWord();
            Key(tk::VK_RETURN);
            ASSERT_TRUE(TickUntil(0));
        }
        Key(tk::VK_ESCAPE);
        Key(tk::VK_ESCAPE);
    }
    void ExpectRecords(size_t count, int lastTotal)
    {
        ASSERT_EQ(DeliveredRecords().size(), count);
        const TRN_RESULTS& r = DeliveredRecords().back().record;
        EXPECT_EQ(r.Total, lastTotal);
        EXPECT_EQ(r.Correct, lastTotal);
        EXPECT_EQ(r.UsrBreak, 1);
        EXPECT_FALSE(DeliveredRecords().back().props.empty());
    }
};

TEST_F(RunningArchiveFaults, DamagedBetweenTrainings)
{
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        FinalizeScriptForms();
        DeliveredRecords().clear();
        StartWithSpokenAssociations(Recordings());
        EXPECT_EQ(Run([&] { AnswerThenEsc(1); }), 0);
        ExpectRecords(1, 1);

        damage.apply(ArchivePath());
        ForgetSounds();
        // The material is in memory and the scenario keeps its archive open;
        // the control bar opens the file again for each training.
        EXPECT_EQ(Run([&] { AnswerThenEsc(2); }), 0);
        ExpectRecords(2, 2);
    }
}

TEST_F(RunningArchiveFaults, DamagedDuringATraining)
{
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        FinalizeScriptForms();
        DeliveredRecords().clear();
        StartWithSpokenAssociations(Recordings());
        EXPECT_EQ(Run([&] {
                      PassOpening();
                      TypeWord();
                      Key(tk::VK_RETURN);
                      ASSERT_TRUE(TickUntil(0));
                      damage.apply(ArchivePath());
                      // The next tasks come, with what can still be read.
                      for (int t = 0; t < 2; ++t) {
                          EXPECT_FALSE(Word().empty());
                          TypeWord();
                          Key(tk::VK_SPACE);  // the association again
                          Key(tk::VK_RETURN);
                          ASSERT_TRUE(TickUntil(0));
                      }
                      Key(tk::VK_ESCAPE);
                      Key(tk::VK_ESCAPE);
                  }),
                  0);
        ExpectRecords(1, 3);
        // And another training on what is left.
        EXPECT_EQ(Run([&] { AnswerThenEsc(1); }), 0);
        ExpectRecords(2, 1);
    }
}

TEST_F(RunningArchiveFaults, PicturesAndSoundsThatDoNotDecode)
{
    const std::string notJpeg = "\xFF\xD8\xFF\xE0 this is not the rest of a JPEG";
    const std::string cutJpeg = std::string("\xFF\xD8\xFF\xDB\x00\x43\x00", 7);
    const std::string notWave = "RIFF\x10\x00\x00\x00WAVEjunk";
    std::vector<std::pair<std::string, std::string>> extra;
    int i = 0;
    for (const auto& [association, word] : Nouns()) {
        extra.emplace_back("fot\\" + word + ".jpg", i % 3 == 0 ? notJpeg : i % 3 == 1 ? cutJpeg : std::string());
        extra.emplace_back("wav\\" + association + ".wav", i % 2 == 0 ? notWave : std::string("RIFF"));
        extra.emplace_back("wav\\" + word + ".wav", std::string(64, '\0'));
        ++i;
    }
    StartWithSpokenAssociations(extra);
    SetText(panel->ELiczbaPoprawek, "0");  // a wrong answer is shown at once
    EXPECT_EQ(Run([&] {
                  PassOpening();
                  for (int t = 0; t < 5; ++t) {
                      EXPECT_FALSE(Word().empty());
                      Key(tk::VK_SPACE);
                      if (t % 2 == 0) {
                          TypeWord();
                      } else {
                          Type("zz");  // wrong: the answer is shown and spoken
                      }
                      Key(tk::VK_RETURN);
                      ASSERT_TRUE(TickUntil(0));
                  }
                  Key(tk::VK_ESCAPE);
                  Key(tk::VK_ESCAPE);
              }),
              0);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 5);
    EXPECT_EQ(DeliveredRecords()[0].record.Correct, 3);
}

}  // namespace
