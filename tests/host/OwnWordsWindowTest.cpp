// The patient's own words in the therapist's window, headless with the real
// module: a word added through its form with a photo dropped onto it and a
// recording from the (fed) microphone, then listed with its thumbnail; a
// word the checks refuse showing why and storing nothing; a word changed in
// the old one's place; removing after a question; the material kept per
// patient across a switch; and a training with "tylko własne słowa" drawing
// own words only (none: a message, and no training), its result saying so.
// Saved as PNGs when TARNILO_HOST_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "FakeRemoteStore.h"
#include "HostProcess.h"
#include "module/ControlDriver.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/FedSoundRecorder.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/PngWriter.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualKeys.h"
#include "window/MainWindow.h"
#include "window/OwnWordEditForm.h"
#include "window/OwnWordList.h"
#include "window/OwnWordTexts.h"
#include "window/OwnWordsForm.h"
#include "words/OwnWordCheck.h"
#include "words/PictureImport.h"
#include "words/RecordingImport.h"

namespace {

/// A photo as a phone might give it: a sky, a meadow and a sun.
tk::Bitmap Photo(int width, int height, uint32_t sky = 0xFF6FA8DCu, uint32_t ground = 0xFF6AA84Fu)
{
    tk::Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer arithmetic places the parts: at 1200x900 the sky fills rows 0 to 539, and
            // the sun is a disc around (900, 225) with a radius of 112.
            uint32_t argb = y < height * 3 / 5 ? sky : ground;
            const int dx = x - width * 3 / 4, dy = y - height / 4;
            if (dx * dx + dy * dy < (height / 8) * (height / 8)) argb = 0xFFFFD966u;
            b.SetPixel(x, y, argb);
        }
    }
    return b;
}

/// A second of a spoken-like tone between silences, as the microphone gives it.
std::vector<int16_t> Voice(int rate)
{
    // A quarter second of silence, one second of a 220 Hz tone and another quarter of silence make
    // 1.5 s in all, so a recording with its silence trimmed measures clearly shorter than what was
    // fed.
    std::vector<int16_t> samples(static_cast<size_t>(rate / 4), 0);
    for (int i = 0; i < rate; ++i) {
        samples.push_back(static_cast<int16_t>(9000 * std::sin(2 * M_PI * 220 * i / rate)));
    }
    samples.insert(samples.end(), static_cast<size_t>(rate / 4), 0);
    return samples;
}

// Runs the real module and main window against a fake server. The window reaches the server
// through stores of its own, the test through `store`, so what a test reads from `store` has
// really been written by the window, and what it writes there appears in the window only once the
// window reads again.
class OwnWordsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment and the archive are set up before the module is loaded, so that the test
        // works in its own temporary folder and not in the user's.
        platform::SetEnv("APPDATA", dir / "appdata");
        platform::SetEnv("XDG_CACHE_HOME", dir / "cache");
        hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n");
        h.app->SetExeName(dir / "tarnilo-host");
        h.app->GetScreen().SetSize(1024, 768);
        module = std::make_unique<host::ModuleLibrary>(hosttest::ModuleLibraryPath());
        session = std::make_unique<host::ModuleSession>(*module, *h.app);
        ASSERT_TRUE(store.Open());
        // The patients are added before a test opens the window, since Choose() finds them by
        // their place in the list.
        ewa = *store.AddPatient("Ewa Łuczak");
        jan = *store.AddPatient("Jan Nowak");
        ASSERT_TRUE(platform::CreateFolder(dir / "photos"));
        ASSERT_TRUE(tk::WritePng(Photo(1200, 900), dir / "photos/ogrod.png"));
        // An upright photo beside the wide one, in other colours, so that both shapes pass through
        // the import and the two can be told apart in a list.
        ASSERT_TRUE(tk::WritePng(Photo(900, 1200, 0xFFF3E5C8u, 0xFF8E5B3Au), dir / "photos/kuchnia.png"));
    }
    // Ends the session while the store, the journal and the keeper still exist; left to the order
    // of the members, it would go after them.
    void TearDown() override { session.reset(); }

    host::MainWindow& Open()
    {
        // The window gets a maker of stores, not `store` itself; each store made shares `server`,
        // which is what lets the test see the window's writes.
        window = h.app->Make<host::MainWindow>(
            *session, [this] { return std::make_unique<hosttest::FakeRemoteStore>(server); }, keeper);
        EXPECT_EQ(window->Start(), 0);
        window->Show();
        Settle();
        return *window;
    }
    // The window's store work finishes later than the call that starts it, so a test settles
    // before it reads the store or a list that depends on it.
    void Settle() { EXPECT_TRUE(window->WaitForStore()); }
    void Choose(int64_t patient)
    {
        // The window chooses by position, so the id is turned into an index; this needs the
        // window's list to be in the order of store.Patients(). An id that is not there leaves the
        // choice as it was.
        const auto& patients = store.Patients();
        for (size_t i = 0; i < patients.size(); ++i) {
            if (patients[i].id == patient) window->ChoosePatient(static_cast<int>(i));
        }
        Settle();
    }
    void Shot(tk::Form& form, const std::string& name)
    {
        const auto folder = platform::GetEnv("TARNILO_HOST_SCREENSHOTS");
        // An unset or empty variable sends the picture to the temporary folder, so the drawing is
        // tested either way.
        const std::string path = folder && !folder->empty() ? *folder + "/" + name : dir / name;
        EXPECT_TRUE(tk::RenderToPng(form, path));
    }
    /// A word stored as the form stores it, its picture imported.
    host::OwnWord Stored(const std::string& word, const std::string& association = {},
                         const std::string& photo = "ogrod.png")
    {
        host::OwnWord w;
        w.word = word;
        w.association = association;
        w.level = 1;
        // std::get throws if the import gave a refusal instead of a picture, so a bad test photo
        // stops the test here. The recording is left empty.
        const auto picture = std::get<host::ImportedPicture>(host::ImportPictureFile(dir / ("photos/" + photo)));
        w.picture = picture.jpeg;
        w.pictureWidth = picture.width;
        w.pictureHeight = picture.height;
        return w;
    }

    // The order of these members matters: they are built from top to bottom, so `dir` comes before
    // the paths made from it, `server` before `store`, and the store, journal and identity before
    // the keeper that refers to them.
    testsupport::TempDir dir;
    testsupport::HeadlessApp h;
    std::unique_ptr<host::ModuleLibrary> module;
    std::unique_ptr<host::ModuleSession> session;
    host::PendingJournal journal{host::PendingJournal::FileIn(dir / "data")};
    hosttest::FakeServer server;
    hosttest::FakeRemoteStore store{server};
    host::StoreIdentity identity{"host=serwer dbname=tarnilo", dir / "data"};
    host::ResultsKeeper keeper{store, journal, identity};
    host::MainWindow* window = nullptr;
    int64_t ewa = 0, jan = 0;
};

TEST_F(OwnWordsWindow, AWordWithADroppedPhotoAndARecordingIsStoredAndListedWithItsThumbnail)
{
    host::MainWindow& w = Open();
    Choose(ewa);
    host::OwnWordsForm* words = w.MakeOwnWordsForm();
    ASSERT_NE(words, nullptr);
    words->Show();
    Settle();
    EXPECT_TRUE(words->List().Rows().empty());

    // A null row means a new word; a row of the list would open that word for changing.
    host::OwnWordEditForm* edit = words->MakeEditForm(nullptr);
    edit->Show();
    // The toolkit's fields hold code page 1250 while the store and the word lists hold UTF-8, so
    // Polish text is converted on its way in.
    edit->WordField().SetText(platform::Utf8ToCp1250("ogród"));
    edit->AssociationField().SetText(platform::Utf8ToCp1250("kwiaty w ogrodzie babci"));
    edit->LevelField().SetText("5");
    // The panel's own categories, after "(bez kategorii)".
    ASSERT_EQ(edit->CategoryList().Items().size(), 28u);
    // Item 0 is "(bez kategorii)", so item 3 is the third category, kept counting from zero as 2,
    // which is checked below.
    edit->CategoryList().Choose(3);
    h.backend.DropFile(*edit, dir / "photos/ogrod.png");
    // The dropped photo is imported as work of its own; the word has no picture to check until
    // that is done.
    ASSERT_TRUE(edit->WaitForWork());
    EXPECT_FALSE(edit->Word().picture.empty());
    EXPECT_LE(std::max(edit->Word().pictureWidth, edit->Word().pictureHeight), host::kOwnPictureSide);

    // Recorded from the microphone: the level meter follows what it hears.
    ASSERT_TRUE(edit->MicrophoneAvailable());
    // The same call starts and stops, so the sound has to be fed between the two.
    edit->RecordOrStop();
    h.backend.FedMicrophone().Feed(Voice(h.backend.FedMicrophone().SampleRate()));
    edit->RecordOrStop();
    ASSERT_TRUE(edit->WaitForWork());
    // 1500 ms went in, of which 1000 ms are tone: under 1400 shows that silence was cut, over 900
    // that the voice was not.
    EXPECT_GT(edit->Word().recordingMs, 900);
    EXPECT_LT(edit->Word().recordingMs, 1400) << "silence trimmed";
    Shot(*edit, "own-word-edit.png");

    edit->Save();
    // Two waits in this order: first the form's own work, then the window's store, after which
    // both the stored word and the list can be read.
    ASSERT_TRUE(edit->WaitForWork());
    Settle();
    EXPECT_TRUE(edit->Saved()) << edit->Refusal();
    const auto kept = store.OwnWords(ewa);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].word, "ogród");
    EXPECT_EQ(kept[0].level, 5);
    EXPECT_EQ(kept[0].category, 2);
    EXPECT_EQ(kept[0].recording, edit->Word().recording);
    // The word belongs to the patient chosen when it was saved, and the other patient gets
    // nothing.
    EXPECT_TRUE(store.OwnWords(jan).empty());

    // The test has not asked for a reload: saving alone brings the new word into the list.
    ASSERT_EQ(words->List().Rows().size(), 1u);
    const host::OwnWordRow& row = words->List().Rows()[0];
    EXPECT_EQ(row.word.word, "ogród");
    EXPECT_FALSE(row.thumbnail.Empty());
    EXPECT_LE(row.thumbnail.Width(), host::OwnWordList::kThumbWidth);
    EXPECT_LE(row.thumbnail.Height(), host::OwnWordList::kThumbHeight);
    EXPECT_FALSE(row.category.empty());
    // Listening plays the recording through the application's player.
    const size_t played = h.sound().Plays().size();
    words->Listen();
    EXPECT_EQ(h.sound().Plays().size(), played + 1);

    // A second word without a recording, for the picture of the list.
    ASSERT_TRUE(store.SaveOwnWord(ewa, Stored("kubek", "pije herbatę", "kuchnia.png"), {}));
    // The word before was stored past the form, so the list must be told to read again.
    words->Reload("ogród");
    Settle();
    Shot(*words, "own-words.png");
}

TEST_F(OwnWordsWindow, AWordRefusedSaysWhyInTheFormAndStoresNothing)
{
    host::MainWindow& w = Open();
    Choose(ewa);
    // Stored before the form is made, so that the last two cases meet a word the patient already
    // has.
    ASSERT_TRUE(store.SaveOwnWord(ewa, Stored("kubek"), {}));
    host::OwnWordsForm* words = w.MakeOwnWordsForm();
    Settle();
    struct Case {
        const char* word;
        const char* association;
        const char* level;
        bool picture;
        std::string why;  // UTF-8
    };
    // Each case breaks one rule and is otherwise acceptable. Where a check or a constant supplies
    // the text, the form must show exactly that. The last two cases show that a duplicate is found
    // whatever its letter case, and that the message quotes the word as typed.
    const std::vector<Case> cases{
        {"kot1", "", "1", true, host::CheckOwnWord("kot1")->polish},
        {"", "", "1", true, host::CheckOwnWord("")->polish},
        {"kot", "mruczy (cicho)", "1", true, host::CheckAssociation("mruczy (cicho)")->polish},
        {"kot", "", "44", true, host::texts::kLevelNeeded},
        {"kot", "", "1", false, host::texts::kPictureNeeded},
        {"kubek", "", "1", true, "Pacjent ma już słowo „kubek”. Zmień tamto słowo albo wpisz inne."},
        {"Kubek", "", "1", true, "Pacjent ma już słowo „Kubek”. Zmień tamto słowo albo wpisz inne."},
    };
    for (const Case& c : cases) {
        host::OwnWordEditForm* edit = words->MakeEditForm(nullptr);
        edit->WordField().SetText(platform::Utf8ToCp1250(c.word));
        edit->AssociationField().SetText(platform::Utf8ToCp1250(c.association));
        edit->LevelField().SetText(c.level);
        if (c.picture) {
            edit->TakePictureFile(dir / "photos/ogrod.png");
            ASSERT_TRUE(edit->WaitForWork());
        }
        edit->Save();
        // True means that the work has ended, not that the word was accepted. Waiting after a
        // refusal too gives a word wrongly sent to the store time to arrive and spoil the count
        // below.
        ASSERT_TRUE(edit->WaitForWork());
        Settle();
        EXPECT_FALSE(edit->Saved()) << c.word;
        EXPECT_EQ(edit->Refusal(), c.why) << c.word;
        // Guards the comparison above: two empty texts would also be equal.
        EXPECT_FALSE(c.why.empty());
        edit->Free();
    }
    // The one word is the "kubek" stored at the start.
    EXPECT_EQ(store.OwnWords(ewa).size(), 1u) << "nothing stored";

    // A microphone that cannot be opened says why, and records nothing.
    h.backend.FedMicrophone().SetAvailable(false);
    host::OwnWordEditForm* silent = words->MakeEditForm(nullptr);
    silent->RecordOrStop();
    EXPECT_NE(silent->RecordingLine().find("mikrofon"), std::string::npos) << silent->RecordingLine();
    EXPECT_TRUE(silent->Word().recording.empty());

    // A photo that is none is refused in Polish, and none is taken.
    platform::WriteWholeFile(dir / "photos/zepsute.jpg", std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3});
    host::OwnWordEditForm* edit = words->MakeEditForm(nullptr);
    edit->TakePictureFile(dir / "photos/zepsute.jpg");
    // A refused photo also counts as finished work, so the wait succeeds and the refusal is read
    // from the form.
    ASSERT_TRUE(edit->WaitForWork());
    EXPECT_TRUE(edit->Word().picture.empty());
    EXPECT_FALSE(edit->Refusal().empty());
}

TEST_F(OwnWordsWindow, AChangedWordTakesThePlaceOfTheOldAndRemovingAsksFirst)
{
    ASSERT_TRUE(store.SaveOwnWord(ewa, Stored("kubek"), {}));
    ASSERT_TRUE(store.SaveOwnWord(ewa, Stored("ogród"), {}));
    host::MainWindow& w = Open();
    Choose(ewa);
    host::OwnWordsForm* words = w.MakeOwnWordsForm();
    Settle();
    ASSERT_EQ(words->List().Rows().size(), 2u);

    // Changed: its new spelling in the old one's place, the rest kept.
    words->List().Select(0);
    // A copy, because the list is filled anew after saving and the selected row would no longer be
    // the old word.
    const host::OwnWord before = words->List().SelectedRow()->word;
    host::OwnWordEditForm* edit = words->MakeEditForm(words->List().SelectedRow());
    EXPECT_EQ(platform::Cp1250ToUtf8(edit->WordField().Text()), before.word);
    edit->WordField().SetText("kubeczek");
    edit->LevelField().SetText("7");
    edit->Save();
    ASSERT_TRUE(edit->WaitForWork());
    Settle();
    ASSERT_TRUE(edit->Saved()) << edit->Refusal();
    auto kept = store.OwnWords(ewa);
    // Still two: a changed spelling must replace the old entry and not add a third.
    ASSERT_EQ(kept.size(), 2u);
    // Looked up by its spelling, so the test does not depend on the order in which the store
    // returns words.
    const auto changed = std::find_if(kept.begin(), kept.end(), [](const auto& w) { return w.word == "kubeczek"; });
    ASSERT_NE(changed, kept.end());
    EXPECT_EQ(changed->level, 7);
    EXPECT_EQ(changed->picture, before.picture);
    // The selection follows the word to its new spelling.
    EXPECT_EQ(words->List().SelectedRow()->word.word, "kubeczek");

    words->List().Select(1);
    // Read from the list and not assumed, so the checks hold whichever word stands in the second
    // row.
    const std::string chosen = words->List().SelectedRow()->word.word;

    // The answer is queued first, because the question is asked and answered inside RemoveWord().
    h.boxes().QueueAnswer(tk::IDNO);
    words->RemoveWord();
    Settle();
    ASSERT_FALSE(h.boxes().Boxes().empty());
    EXPECT_NE(platform::Cp1250ToUtf8(h.boxes().Boxes().back().text).find("„" + chosen + "”"), std::string::npos);
    EXPECT_EQ(store.OwnWords(ewa).size(), 2u);

    h.boxes().QueueAnswer(tk::IDYES);
    words->RemoveWord();
    Settle();
    ASSERT_EQ(store.OwnWords(ewa).size(), 1u);
    // The count alone would also fit if the wrong word had been removed.
    EXPECT_NE(store.OwnWords(ewa)[0].word, chosen);
    EXPECT_EQ(words->List().Rows().size(), 1u);
}

TEST_F(OwnWordsWindow, TheMaterialIsKeptPerPatientAndTheButtonNeedsAPatient)
{
    host::MainWindow& w = Open();
    Choose(ewa);
    EXPECT_TRUE(host::FindControl(w, "BSlowaPacjenta")->Enabled());
    EXPECT_EQ(w.Material(), host::MaterialChoice::Standard);
    w.ChooseMaterial(host::MaterialChoice::Own);
    Settle();
    EXPECT_EQ(store.ReadPatientDetails(ewa)->material, host::MaterialChoice::Own);

    Choose(jan);
    EXPECT_EQ(w.Material(), host::MaterialChoice::Standard);
    // No Settle() before the switch: the choice must still be kept for Jan, although Ewa is chosen
    // straight after it.
    w.ChooseMaterial(host::MaterialChoice::Mixed);
    Choose(ewa);
    EXPECT_EQ(w.Material(), host::MaterialChoice::Own);
    Choose(jan);
    EXPECT_EQ(w.Material(), host::MaterialChoice::Mixed);
    EXPECT_EQ(store.ReadPatientDetails(jan)->material, host::MaterialChoice::Mixed);

    // Alt+W opens the patient's words modally, with the words read meanwhile;
    // "Zamknij" (here Esc) closes them.
    ASSERT_TRUE(store.SaveOwnWord(jan, Stored("kubek"), {}));
    size_t listed = 0;
    // Queued before the key is pressed, because the modal form keeps KeyDown from returning until
    // a step closes it.
    h.backend.AddStep([&] {
        auto* words = dynamic_cast<host::OwnWordsForm*>(h.app->ActiveForm());
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(window->WaitForStore());
        listed = words->List().Rows().size();
        h.app->KeyDown(tk::VK_ESCAPE, 0);
        h.app->KeyUp(tk::VK_ESCAPE, 0);
    });
    h.app->KeyDown('W', tk::ssAlt);
    h.app->KeyUp('W', tk::ssAlt);
    // Also shows that the step ran, as `listed` would otherwise still be 0.
    EXPECT_EQ(listed, 1u);
    EXPECT_EQ(h.app->ActiveForm(), &w);

    // No patient chosen: no words to open.
    w.ChoosePatient(-1);
    EXPECT_FALSE(host::FindControl(w, "BSlowaPacjenta")->Enabled());
    EXPECT_EQ(w.MakeOwnWordsForm(), nullptr);
}

TEST_F(OwnWordsWindow, OwnWordsOnlyTrainsWithThemAndWithoutThemSaysSoAndDoesNotStart)
{
    host::MainWindow& w = Open();
    Choose(ewa);
    w.ChooseMaterial(host::MaterialChoice::Own);
    Settle();

    // None yet: said at the start, and no training.
    const size_t boxes = h.boxes().Boxes().size();
    w.StartTraining();
    Settle();
    ASSERT_EQ(h.boxes().Boxes().size(), boxes + 1);
    EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes().back().text), host::texts::kNoOwnWords);
    EXPECT_FALSE(w.OwnMaterialInUse());
    // No result may be left waiting for a training that never began.
    EXPECT_TRUE(keeper.Waiting().empty());

    // Added past the window and with no new choice of patient, so the start has to find words that
    // were not there at the refused one. Neither word is in the archive's "pies" and "kot", so the
    // word drawn tells where it came from.
    ASSERT_TRUE(store.SaveOwnWord(ewa, Stored("babcia", "kocha wnuki"), {}));
    ASSERT_TRUE(store.SaveOwnWord(ewa, Stored("kubek"), {}));
    // The word of the task the training shows first (after its countdown),
    // read as it runs; the training is left then.
    std::string drawn;
    int seconds = 0;
    // A std::function and not a plain lambda, since it queues itself again by name.
    std::function<void()> look = [&] {
        tk::Form* exercise = session->ExerciseForm();
        ASSERT_NE(exercise, nullptr);
        const std::string state = exercise->StateJson();
        const std::string key = "\"word\":\"";
        // Takes what stands between the key and the next quote: in "word":"kubek" the key is 8
        // characters long, so the value starts at 8, the quote is found at 13, and 5 characters
        // are taken. During the countdown the value is empty.
        const size_t at = state.find(key) + key.size();
        drawn = state.substr(at, state.find('"', at) - at);
        // Looks once per simulated second, at most 60 times. The next look is queued before the
        // clock moves. If no word ever comes, the training is still left by Esc, and the empty
        // `drawn` fails the check below.
        if (drawn.empty() && ++seconds < 60) {
            h.backend.AddStep(look);
            h.backend.Advance(1000);
            return;
        }
        session->PressEscOnTraining();
    };
    // Queued before the start, because the training runs inside StartTraining().
    h.backend.AddStep(look);
    w.StartTraining();
    Settle();
    EXPECT_TRUE(w.OwnMaterialInUse());
    EXPECT_TRUE(drawn == "babcia" || drawn == "kubek") << drawn;
    // The result says which material it was trained with.
    ASSERT_EQ(store.Trainings(ewa).size(), 1u);
    EXPECT_EQ(store.Trainings(ewa)[0].record.Material, "own");

    // The next patient trains with the standard material again.
    Choose(jan);
    w.StartTraining();
    Settle();
    EXPECT_FALSE(w.OwnMaterialInUse());
    ASSERT_EQ(store.Trainings(jan).size(), 1u);
    EXPECT_EQ(store.Trainings(jan)[0].record.Material, "standard");
}

}  // namespace
