// The therapist's window on the headless backend with the real module:
// patients added (a name differing only in letter case choosing the patient
// there is), renamed and chosen (their last settings put back into the
// panel; the one last in use chosen at start), a training started from the
// window reaching the store and the history, the first start saying a
// patient must be added, a store that fails keeping the result on screen,
// a store unavailable at start still taking patients and trainings (into the
// journal), a damaged store found by the whole check after the window
// shows and then told of in Polish with its history marked incomplete (a
// write before the verdict waiting for it), a long history read a page at a
// time and scrolled by keys, wheel and scroll bar, and the window drawn with a history of two trainings (saved as
// PNG when TARNILO_HOST_SCREENSHOTS names a folder), the report button
// writing into the documents folder (and the foot saying what to install
// when nothing opens it), the notice without sound, and the foot line
// telling of refused results and of those for another store. On a
// server's store: "offline" and the count while it does not answer, the
// normal line once it does, what another workstation wrote shown after
// a training and when the window is shown again, and a server that hangs:
// the window never waits, says "czekam na serwer…" after a moment, goes on
// offline on Esc, and takes the answers once the server goes on. The name
// field tidies white space and refuses what cannot be a name, saying why in
// Polish. The window at the screen sizes of clinic computers (1024 × 768 up
// to 1920 × 1080), as it opens and made as large as the screen: every
// control on screen, none over another, the module's panel at its own size,
// the room of a larger screen going to the history and the chart (PNGs
// window-WxH.png). And the window from the keyboard alone: Tab through its
// controls in a sensible order, Alt and the underlined letter of every
// button, and Ctrl+Q or "Zakończ" leaving after a question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "FakeRemoteStore.h"
#include "HostProcess.h"
#include "module/ControlDriver.h"
#include "module/ControlStateRestore.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/SdlSoundPlayer.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsSender.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreCheck.h"
#include "results/StoreTexts.h"
#include "support/EnvironmentFor.h"
#include "support/FileModes.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Accelerator.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/VirtualKeys.h"
#include "window/FootNotice.h"
#include "window/HistoryChart.h"
#include "window/HistoryTable.h"
#include "window/MainWindow.h"
#include "window/SoundNotice.h"
#include "window/WindowTexts.h"

namespace {

host::TrainingRecord Training(double start, int correct, int incorrect, int level, float score,
                              const std::string& props)
{
    host::TrainingRecord r;
    r.StartTime = start;
    r.CzasPracy = 754.0 / 86400.0;
    r.LevelStart = level - 1;
    r.LevelStop = level;
    r.Correct = correct;
    r.Incorrect = incorrect;
    r.Total = correct + incorrect;
    r.TimeExp = 1;
    r.Corrections = 2;
    r.Score = score;
    r.Props = props;
    return r;
}

class WindowBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetEnv("APPDATA", dir / "appdata");
        hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n");
        h.app->SetExeName(dir / "tarnilo-host");
        h.app->GetScreen().SetSize(1280, 800);
        module = std::make_unique<host::ModuleLibrary>(hosttest::ModuleLibraryPath());
        session = std::make_unique<host::ModuleSession>(*module, *h.app);
    }
    void TearDown() override { session.reset(); }

    host::MainWindow& OpenWith(host::StoreWorker::StoreFactory makeStore, host::ResultsKeeper& keeper)
    {
        window = h.app->Make<host::MainWindow>(*session, std::move(makeStore), keeper);
        EXPECT_EQ(window->Start(), 0);
        window->Show();
        Settle();
        return *window;
    }
    /// Lets the window's store answer what it was asked (no frames run here).
    void Settle() { EXPECT_TRUE(window->WaitForStore()); }
    std::string Value(const std::string& name)
    {
        return *host::ControlValue(*host::FindControl(*session->Panel(), name));
    }
    void Shot(const std::string& name)
    {
        const auto folder = platform::GetEnv("TARNILO_HOST_SCREENSHOTS");
        const std::string path = folder && !folder->empty() ? *folder + "/" + name : dir / name;
        EXPECT_TRUE(tk::RenderToPng(*h.app->ActiveForm(), path));
    }

    testsupport::TempDir dir;
    testsupport::HeadlessApp h;
    std::unique_ptr<host::ModuleLibrary> module;
    std::unique_ptr<host::ModuleSession> session;
    host::PendingJournal journal{host::PendingJournal::FileIn(dir / "data")};
    host::MainWindow* window = nullptr;
};

class Window : public WindowBase {
protected:
    host::MainWindow& Open()
    {
        return OpenWith([this] { return std::make_unique<host::SqliteResultsStore>(store.Path()); }, keeper);
    }

    /// A store of 300 trainings whose pages are damaged in the middle, its
    /// header and schema sound; the file's bytes.
    std::vector<uint8_t> DamageAHistory()
    {
        EXPECT_TRUE(store.Open());
        const auto anna = store.AddPatient("Anna");
        for (int i = 0; i < 300; ++i) {
            store.AddTraining(Training(46083.4 + i, 5, 1, 3, 50, std::string(300, 'x')), anna, "B");
        }
        store.Close();
        auto bytes = *platform::ReadWholeFile(store.Path());
        for (size_t i = 0; i < 2000; ++i) bytes[4096 * 30 + 10 + i] ^= 0x5A;
        platform::WriteWholeFile(store.Path(), bytes);
        return bytes;
    }

    host::SqliteResultsStore store{host::SqliteResultsStore::FileIn(dir / "data")};
    host::StoreIdentity identity{"sqlite:" + store.Path(), dir / "data"};
    host::ResultsKeeper keeper{store, journal, identity};
};

TEST_F(Window, ChoosingAPatientPutsTheirLastSettingsBack)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    const auto jan = store.AddPatient("Jan Nowak");
    ASSERT_TRUE(anna && jan);
    store.AddTraining(Training(46083.4, 5, 1, 3, 50, "BrevantoRBAnaliza=1; BrevantoUDPoziomNizszy=55; "), anna, "B");
    store.AddTraining(Training(46084.4, 2, 4, 2, -20, "BrevantoRBDetekcja=1; BrevantoUDPoziomNizszy=65; "), jan, "B");

    host::MainWindow& w = Open();
    ASSERT_EQ(w.CurrentPatient(), jan);  // the last in use, not the first by name
    EXPECT_EQ(Value("RBAnaliza"), "0");
    EXPECT_EQ(Value("UDPoziomNizszy"), "65");

    w.ChoosePatient(0);
    Settle();
    EXPECT_EQ(w.CurrentPatient(), anna);
    EXPECT_EQ(Value("RBAnaliza"), "1");
    EXPECT_EQ(Value("UDPoziomNizszy"), "55");
    EXPECT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_EQ(store.LastUsedPatient(), anna) << "the choice is remembered for the next start";

    // A new patient starts from the panel as the module built it.
    w.NameField().SetText("Ola");
    w.AddPatient();
    Settle();
    EXPECT_EQ(Value("UDPoziomNizszy"), "60");
}

/// Every value-bearing control under `root`, with whether it is enabled.
std::string PanelState(tk::Control& root)
{
    std::string text;
    for (tk::Control* child : root.Children()) {
        if (const auto value = host::ControlValue(*child)) {
            text += child->Name() + "=" + *value + (child->Enabled() ? "" : " (disabled)") + "\n";
        }
        text += PanelState(*child);
    }
    return text;
}

TEST_F(Window, SwitchingPatientsIsAFreshStartOfTheChosenPatient)
{
    // Each patient's stored settings, made on the panel as a user sets it,
    // and what a fresh start with them gives: the panel as built with the
    // settings restored.
    tk::Form* scratch = h.app->Make<tk::Form>();
    scratch->SetBounds(0, 0, 1024, 768);
    scratch->Show();
    auto make = [&](const std::vector<std::pair<std::string, std::string>>& changes) {
        EXPECT_EQ(session->Initialize(*scratch), 0);
        for (const auto& [name, value] : changes) {
            std::string why;
            EXPECT_EQ(host::SetAsUser(*host::FindControl(*session->Panel(), name), value, &why), host::SetOutcome::Done)
                << name << ": " << why;
        }
        const std::string props = host::CurrentControlStates(*session->Panel());
        session->Finalize();
        return props;
    };
    auto freshStart = [&](const std::optional<std::string>& props) {
        EXPECT_EQ(session->Initialize(*scratch), 0);
        if (props) host::RestoreControlStates(*session->Panel(), *props);
        const std::string state = PanelState(*session->Panel());
        session->Finalize();
        return state;
    };
    // A: reaction time 4, level 7, the association played 3 times, analysis.
    const std::string aProps = make({{"CkCzasReakcji", "1"},
                                     {"ECzasReakcji", "4"},
                                     {"EPoziom", "7"},
                                     {"CkSkojarzenie", "1"},
                                     {"CkPrezentacjaSluchowaSkojarzenia", "1"},
                                     {"CBLiczbaPowtorzen", "3"},
                                     {"RBAnaliza", "1"},
                                     {"CkLitera", "1"}});
    // B: trains by categories (the level disabled at 1), a reaction time
    // of 2 kept while its box is unticked, no association list item.
    const std::string bProps = make({{"CkCzasReakcji", "1"},
                                     {"ECzasReakcji", "2"},
                                     {"CkCzasReakcji", "0"},
                                     {"CkZestawy", "1"},
                                     {"CBKategoria", "2"},
                                     {"CkPierwszaSylaba", "1"}});
    ASSERT_NE(bProps.find("BrevantoCBLiczbaPowtorzen=; "), std::string::npos) << bProps;
    ASSERT_NE(bProps.find("BrevantoECzasReakcji=2; "), std::string::npos) << bProps;
    const std::string freshA = freshStart(aProps), freshB = freshStart(bProps), freshNew = freshStart(std::nullopt);
    ASSERT_NE(freshA, freshB);

    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna");
    const auto bartek = store.AddPatient("Bartek");
    store.AddTraining(Training(46083.4, 5, 1, 7, 50, aProps), anna, "B");
    store.AddTraining(Training(46083.5, 5, 1, 1, 50, bProps), bartek, "B");
    host::MainWindow& w = Open();
    tk::Panel& panel = *session->Panel();

    w.ChoosePatient(0);
    Settle();
    ASSERT_EQ(w.CurrentPatient(), anna);
    EXPECT_EQ(PanelState(panel), freshA);
    // The therapist changes something for A that is never trained.
    ASSERT_EQ(host::SetAsUser(*host::FindControl(panel, "CkPierwszaSylaba"), "1"), host::SetOutcome::Done);
    ASSERT_EQ(host::SetAsUser(*host::FindControl(panel, "ECzasTreningu"), "12"), host::SetOutcome::Done);

    w.ChoosePatient(1);
    Settle();
    ASSERT_EQ(w.CurrentPatient(), bartek);
    EXPECT_EQ(PanelState(panel), freshB);
    EXPECT_EQ(Value("ECzasReakcji"), "2");
    EXPECT_EQ(Value("EPoziom"), "1");
    EXPECT_EQ(Value("CBLiczbaPowtorzen"), "");

    w.ChoosePatient(0);
    Settle();
    EXPECT_EQ(PanelState(panel), freshA);

    w.NameField().SetText("Celina");
    w.AddPatient();
    Settle();
    ASSERT_NE(w.CurrentPatient(), anna);
    EXPECT_EQ(PanelState(panel), freshNew);
}

TEST_F(Window, APatientArchivedLeavesTheChooserWithEverythingKeptAndComesBack)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna");
    const auto jan = store.AddPatient("Jan");
    store.AddTraining(Training(46083.4, 5, 1, 3, 50, ""), anna, "B");
    host::MainWindow& w = Open();
    auto items = [&] {
        std::vector<std::string> out;
        for (const std::string& item : w.PatientItems()) out.push_back(platform::Cp1250ToUtf8(item));
        return out;
    };
    w.ChoosePatient(0);
    Settle();
    ASSERT_EQ(w.CurrentPatient(), anna);

    // The box names the patient; "Nie" keeps them.
    h.boxes().QueueAnswer(tk::IDNO);
    w.ArchiveOrRestorePatient();
    Settle();
    ASSERT_FALSE(h.boxes().Boxes().empty());
    EXPECT_NE(platform::Cp1250ToUtf8(h.boxes().Boxes().back().text).find("„Anna”"), std::string::npos);
    EXPECT_EQ(items(), (std::vector<std::string>{"Anna", "Jan"}));

    h.boxes().QueueAnswer(tk::IDYES);
    w.ArchiveOrRestorePatient();
    Settle();
    EXPECT_EQ(items(), std::vector<std::string>{"Jan"});
    EXPECT_EQ(w.CurrentPatient(), jan);
    EXPECT_TRUE(store.FindPatient("Anna")->archived);
    EXPECT_EQ(store.Trainings(anna).size(), 1u) << "every result kept";

    // Shown again on request, marked, and restored.
    w.ShowArchived(true);
    Settle();
    EXPECT_EQ(items(), (std::vector<std::string>{"Anna (w archiwum)", "Jan"}));
    w.ChoosePatient(0);
    Settle();
    EXPECT_EQ(w.Table().Rows().size(), 1u);
    w.ArchiveOrRestorePatient();
    Settle();
    EXPECT_FALSE(store.FindPatient("Anna")->archived);
    EXPECT_EQ(items(), (std::vector<std::string>{"Anna", "Jan"}));
    EXPECT_EQ(w.CurrentPatient(), anna);

    // Adding the name of an archived patient brings them back.
    h.boxes().QueueAnswer(tk::IDYES);
    w.ArchiveOrRestorePatient();
    w.ShowArchived(false);
    Settle();
    EXPECT_EQ(items(), std::vector<std::string>{"Jan"});
    w.NameField().SetText("anna");
    w.AddPatient();
    Settle();
    EXPECT_EQ(items(), (std::vector<std::string>{"Anna", "Jan"}));
    EXPECT_EQ(w.CurrentPatient(), anna);
    EXPECT_EQ(store.Patients().size(), 2u);
}

TEST_F(Window, PatientsAreAddedAndRenamedAndTrainingsReachTheirHistory)
{
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    EXPECT_FALSE(w.CurrentPatient());
    // The first start says what to do first, where the history will be.
    EXPECT_EQ(w.Table().EmptyText(), host::Pl(host::texts::kAddPatientFirst));
    EXPECT_EQ(w.StoreStatus().rfind(host::texts::kAddPatientFirst, 0), 0u) << w.StoreStatus();
    Shot("first-start.png");

    w.NameField().SetText(platform::Utf8ToCp1250("Ewa Łuczak"));
    w.AddPatient();
    Settle();
    ASSERT_TRUE(w.CurrentPatient());
    const int64_t ewa = *w.CurrentPatient();
    w.NameField().SetText(platform::Utf8ToCp1250("Ewa Łuczak-Nowak"));
    w.RenamePatient();
    Settle();
    ASSERT_EQ(store.Patients().size(), 1u);
    EXPECT_EQ(store.Patients()[0].name, "Ewa Łuczak-Nowak");

    // A name that differs only in letter case chooses the patient there is.
    w.NameField().SetText(platform::Utf8ToCp1250("Jan"));
    w.AddPatient();
    Settle();
    ASSERT_NE(w.CurrentPatient(), ewa);
    const size_t boxes = h.boxes().Boxes().size();
    w.NameField().SetText(platform::Utf8ToCp1250("EWA ŁUCZAK-NOWAK"));
    w.AddPatient();
    Settle();
    EXPECT_EQ(store.Patients().size(), 2u);
    EXPECT_EQ(w.CurrentPatient(), ewa);
    EXPECT_EQ(h.boxes().Boxes().size(), boxes);

    // Without input the training's form closes at once, as a closed window.
    w.StartTraining();
    Settle();
    const auto trainings = store.Trainings(ewa);
    ASSERT_EQ(trainings.size(), 1u);
    EXPECT_EQ(trainings[0].record.HostValue1, ewa);
    EXPECT_EQ(trainings[0].record.HostValue2, 1);
    EXPECT_NE(trainings[0].record.Props.find("BrevantoCkPoziom="), std::string::npos);
    EXPECT_EQ(w.Table().Rows().size(), 1u);
}

TEST_F(Window, TheNameFieldKeepsNamesTidiedAndSaysWhyANameCannotBeOne)
{
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    Settle();
    w.NameField().SetText(platform::Utf8ToCp1250("\tTab \t Żak\u00A0"));
    w.AddPatient();
    Settle();
    ASSERT_EQ(store.Patients().size(), 1u);
    EXPECT_EQ(store.Patients()[0].name, "Tab Żak");
    const auto tab = w.CurrentPatient();
    w.NameField().SetText(platform::Utf8ToCp1250("TAB  ŻAK"));
    w.AddPatient();
    Settle();
    EXPECT_EQ(store.Patients().size(), 1u) << "white space makes no other patient";

    const struct {
        std::string name;
        std::string told;
    } refused[] = {
        {" \t ", "Wpisz imię i nazwisko pacjenta."},
        {"Tab\x01Żak", "Imię i nazwisko nie może zawierać znaków sterujących."},
        {std::string(201, 'a'), "Imię i nazwisko może mieć najwyżej 200 znaków."},
    };
    for (const auto& r : refused) {
        for (const bool rename : {false, true}) {
            const size_t boxes = h.boxes().Boxes().size();
            w.NameField().SetText(platform::Utf8ToCp1250(r.name));
            rename ? w.RenamePatient() : w.AddPatient();
            Settle();
            ASSERT_EQ(h.boxes().Boxes().size(), boxes + 1) << r.told;
            EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes().back().text), r.told);
            ASSERT_EQ(store.Patients().size(), 1u);
            EXPECT_EQ(store.Patients()[0].name, "Tab Żak");
            EXPECT_EQ(w.CurrentPatient(), tab);
        }
    }
    // The longest name there may be is taken.
    w.NameField().SetText(std::string(200, 'a'));
    w.RenamePatient();
    Settle();
    EXPECT_EQ(store.Patients()[0].name, std::string(200, 'a'));
}

TEST_F(Window, EnterInTheNameFieldAddsThePatientAndALongerNameTypedIsRefusedWithTheLimit)
{
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    auto typeAndEnter = [&](const std::string& text) {
        w.SetActiveControl(&w.NameField());
        w.NameField().SetText("");
        w.RouteText(tk::TextEvent{text});
        tk::KeyEvent down{tk::VK_RETURN, 0, false};
        w.RouteKeyDown(down);
        tk::KeyEvent up{tk::VK_RETURN, 0, false};
        w.RouteKeyUp(up);
        Settle();
    };
    typeAndEnter(std::string(230, 'a'));
    ASSERT_EQ(h.boxes().Boxes().size(), 1u) << "typed whole, then refused";
    EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes().back().text), "Imię i nazwisko może mieć najwyżej 200 znaków.");
    EXPECT_TRUE(store.Patients().empty());

    typeAndEnter("Ewa Nowak");
    ASSERT_EQ(store.Patients().size(), 1u);
    EXPECT_EQ(store.Patients()[0].name, "Ewa Nowak");
    EXPECT_EQ(w.CurrentPatient(), store.Patients()[0].id);
    EXPECT_TRUE(store.Trainings(std::nullopt).empty()) << "Enter there starts no training";
    EXPECT_EQ(w.NameField().Text(), "");
}

TEST_F(Window, TheMouseCursorComesBackAfterATrainingOnATouchScreen)
{
    ASSERT_TRUE(store.Open());
    ASSERT_TRUE(store.AddPatient("Anna"));
    host::MainWindow& w = Open();
    ASSERT_EQ(host::SetAsUser(*host::FindControl(*session->Panel(), "CkEkran"), "1"), host::SetOutcome::Done);
    w.StartTraining();
    Settle();
    ASSERT_EQ(store.Trainings(w.CurrentPatient()).size(), 1u);
    EXPECT_EQ(h.app->GetScreen().GetCursor(), tk::Cursor::Default);
}

TEST_F(Window, AResultTheStoreCannotTakeStaysOnScreenAndIsToldOfOnce)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna");
    host::MainWindow& w = Open();
    ASSERT_EQ(w.CurrentPatient(), anna);
    const size_t boxesBefore = h.boxes().Boxes().size();

    // The data folder becomes a file: the store can neither write nor be made again.
    store.Close();
    std::filesystem::remove_all(dir / "data");
    platform::WriteWholeFile(dir / "data", {'x'});
    w.StartTraining();
    Settle();
    EXPECT_EQ(keeper.Pending(), 1u);
    ASSERT_EQ(h.boxes().Boxes().size(), boxesBefore + 1);
    ASSERT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_TRUE(w.Table().Rows()[0].unsaved);

    EXPECT_NE(w.StoreStatus().find("Wyniki czekające na zapis w bazie: 1"), std::string::npos) << w.StoreStatus();
    EXPECT_NE(w.StoreStatus().find("tylko w pamięci: 1"), std::string::npos);

    // Once the store can be written again, the result goes in.
    platform::DeleteFile(dir / "data");
    EXPECT_TRUE(keeper.Retry());
    host::SqliteResultsStore reader(host::SqliteResultsStore::FileIn(dir / "data"));
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.Trainings(std::nullopt).size(), 1u);
}

TEST_F(Window, AStoreUnavailableAtStartStillTakesPatientsAndTrainings)
{
    // A folder where the file should be.
    platform::CreateFolder(dir / "data");
    platform::CreateFolder(store.Path());
    EXPECT_FALSE(store.Open());
    host::MainWindow& w = Open();
    ASSERT_EQ(h.boxes().Boxes().size(), 1u);
    const std::string told = platform::Cp1250ToUtf8(h.boxes().Boxes()[0].text);
    EXPECT_EQ(told.rfind("Nie można otworzyć bazy wyników:\n" + store.Path(), 0), 0u) << told;
    // SQLite's own words only on the detail line.
    const size_t details = told.find("\n\nSzczegóły: ");
    ASSERT_NE(details, std::string::npos);
    EXPECT_EQ(told.substr(0, details).find("unable"), std::string::npos);

    w.NameField().SetText(platform::Utf8ToCp1250("Zofia Ćwik"));
    w.AddPatient();
    Settle();
    ASSERT_TRUE(w.CurrentPatient());
    EXPECT_EQ(*w.CurrentPatient(), 0) << "waits to be stored";
    w.StartTraining();
    Settle();
    ASSERT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_TRUE(w.Table().Rows()[0].unsaved);
    EXPECT_EQ(keeper.Pending(), 1u);
    EXPECT_EQ(keeper.InMemory(), 0u) << "in the journal on disk";
    EXPECT_NE(w.StoreStatus().find("Wyniki czekające na zapis w bazie: 1 (plik " + journal.Path()), std::string::npos)
        << w.StoreStatus();
    Shot("store-unavailable.png");

    // Once the folder is gone, the patient and the training reach the store.
    std::filesystem::remove(store.Path());
    EXPECT_TRUE(keeper.Retry());
    const auto zofia = store.FindPatient("zofia ćwik");
    ASSERT_TRUE(zofia);
    EXPECT_EQ(store.Trainings(zofia->id).size(), 1u);
}

TEST_F(Window, TheFootLineTellsOfRefusedResultsAndOfThoseForAnotherStore)
{
    ASSERT_TRUE(store.Open());
    // A result without its patient's name, and one meant for another store on the folder.
    host::TrainingRecord record;
    ASSERT_TRUE(journal.Append(host::PendingResult::Of(record, {host::NewUid(), " "}, "Brevanto")));
    auto forOther = host::PendingResult::Of(record, {host::NewUid(), "Jan"}, "Brevanto");
    forOther.store = {"", "sqlite:" + (dir / "data/other.sqlite")};
    ASSERT_TRUE(journal.Append(forOther));
    keeper.Retry();
    host::MainWindow& w = Open();
    EXPECT_NE(w.StoreStatus().find("Wyniki czekające na inną bazę (" + (dir / "data/other.sqlite") + "): 1."),
              std::string::npos)
        << w.StoreStatus();
    EXPECT_NE(w.StoreStatus().find("Wyniki odrzucone przez bazę: 1 (odłożone do pliku " + (dir / "data") +
                                   "/tarnilo-pending.refused.jsonl)"),
              std::string::npos)
        << w.StoreStatus();
    EXPECT_EQ(w.StoreStatus().find("czekające na zapis"), std::string::npos) << "nothing waits for this store";
}

TEST_F(Window, ADamagedStoreIsToldOfInPolishAndItsHistoryMarkedIncomplete)
{
    const std::vector<uint8_t> bytes = DamageAHistory();
    auto check = std::make_shared<host::StoreCheck>(
        [this] { return std::make_unique<host::SqliteResultsStore>(store.Path()); });
    store.FollowCheck(check);

    // The open reads the header and the schema, which are sound; the
    // damage is in the pages, which the whole check reads once the window
    // has shown what it read.
    ASSERT_TRUE(store.Open());
    h.boxes().Clear();
    window = h.app->Make<host::MainWindow>(
        *session,
        [this, check] {
            auto own = std::make_unique<host::SqliteResultsStore>(store.Path());
            own->FollowCheck(check);
            return own;
        },
        keeper);
    window->SetStoreCheck(check);
    ASSERT_EQ(window->Start(), 0);
    window->Show();
    // While the check runs: the history read so far, and nothing told.
    ASSERT_TRUE(window->WaitForStore());
    ASSERT_TRUE(check->Started()) << "begun once the window has shown what it read";
    host::MainWindow& w = *window;
    EXPECT_TRUE(h.boxes().Boxes().empty());
    EXPECT_EQ(w.StoreStatus().find("uszkodzona"), std::string::npos) << w.StoreStatus();
    EXPECT_EQ(w.Table().RowCount(), 300);

    ASSERT_TRUE(check->WaitFor(std::chrono::seconds(60)));
    ASSERT_TRUE(check->FoundDamage());
    w.FollowStoreCheck();
    Settle();
    ASSERT_FALSE(h.boxes().Boxes().empty());
    const std::string told = platform::Cp1250ToUtf8(h.boxes().Boxes().back().text);
    EXPECT_EQ(told.rfind("Baza wyników jest uszkodzona:\n" + store.Path(), 0), 0u) << told;
    EXPECT_NE(told.find(host::SqliteResultsStore::BackupOf(store.Path())), std::string::npos);
    EXPECT_NE(platform::Cp1250ToUtf8(w.HistoryTitle()).find("niepełna"), std::string::npos);
    EXPECT_NE(w.StoreStatus().find("uszkodzona"), std::string::npos);

    // A result now goes to the journal, and the file stays as it was.
    EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Training(46500.4, 5, 1, 3, 50, ""), {host::NewUid(), "Anna"}, "B")),
              host::KeptIn::Journal);
    store.Close();
    EXPECT_EQ(*platform::ReadWholeFile(store.Path()), bytes) << "the damaged file was written";

    // No report is made from a part of the history.
    w.SetDocumentOpener([](const std::string&) { return true; });
    const size_t before = h.boxes().Boxes().size();
    w.WriteReport();
    Settle();
    ASSERT_EQ(h.boxes().Boxes().size(), before + 1);
    EXPECT_NE(platform::Cp1250ToUtf8(h.boxes().Boxes().back().text).find("raport nie został sporządzony"),
              std::string::npos);
}

TEST_F(Window, AWriteBeforeTheCheckHasItsVerdictWaitsForIt)
{
    // A result stored before the window started the check runs it first:
    // nothing goes into a file not yet found sound.
    const std::vector<uint8_t> bytes = DamageAHistory();
    auto check = std::make_shared<host::StoreCheck>(
        [this] { return std::make_unique<host::SqliteResultsStore>(store.Path()); });
    store.FollowCheck(check);
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Training(46500.4, 5, 1, 3, 50, ""), {host::NewUid(), "Anna"}, "B")),
              host::KeptIn::Journal);
    EXPECT_TRUE(check->Done());
    EXPECT_EQ(store.Problem(), host::StoreProblem::Damaged);
    store.Close();
    EXPECT_EQ(*platform::ReadWholeFile(store.Path()), bytes) << "the damaged file was written";
}

TEST_F(Window, ALongHistoryIsReadAPageAtATimeAndScrolledByKeysWheelAndScrollBar)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna");
    constexpr int kTrainings = 500;
    for (int i = 0; i < kTrainings; ++i) {
        store.AddTraining(Training(46000.4 + i, i % 7, 1, 3, 50, "BrevantoUDPoziom=3; "), anna, "B");
    }
    host::MainWindow& w = Open();
    auto& table = const_cast<host::HistoryTable&>(w.Table());
    // The newest page only; the chart its last trainings.
    EXPECT_EQ(table.RowCount(), kTrainings);
    EXPECT_EQ(static_cast<int64_t>(table.Rows().size()), host::HistoryTable::kPageRows);
    EXPECT_EQ(w.Chart().Shown(), host::HistoryChart::kMaxTrainings);
    const int fit = table.Fit();
    ASSERT_GT(fit, 3);
    // Row i (0 the newest) is the training that began on day 46000.4 + (kTrainings - 1 - i).
    auto shows = [&](int64_t index) {
        const host::HistoryRow* row = table.RowAt(index);
        return row != nullptr && row->record.StartTime == 46000.4 + (kTrainings - 1 - index);
    };
    auto key = [&](uint16_t k) {
        h.app->KeyDown(k, 0);
        Settle();
    };
    table.SetFocus();
    struct Step {
        uint16_t key;
        int64_t top;
    };
    const int64_t page = fit - 1, last = kTrainings - fit;
    for (const Step& step : {Step{tk::VK_DOWN, 1}, Step{tk::VK_NEXT, 1 + page}, Step{tk::VK_UP, page},
                             Step{tk::VK_END, last}, Step{tk::VK_PRIOR, last - page}, Step{tk::VK_HOME, 0}}) {
        key(step.key);
        EXPECT_EQ(table.Top(), step.top) << "key " << step.key;
        for (int64_t i = table.Top(); i < table.Top() + fit; ++i) EXPECT_TRUE(shows(i)) << "row " << i;
    }
    // The slice stays small however far it went.
    EXPECT_LE(static_cast<int64_t>(table.Rows().size()), host::HistoryTable::kKeptRows);

    // The wheel, over the table: three rows a notch, towards the oldest when turned to the user.
    const tk::Point middle = table.ClientToForm({table.Width() / 2, table.Height() / 2});
    h.app->MouseWheel(w, middle.x, middle.y, -2);
    Settle();
    EXPECT_EQ(table.Top(), 6);
    h.app->MouseWheel(w, middle.x, middle.y, 1);
    EXPECT_EQ(table.Top(), 3);

    // The scroll bar: a press below the thumb goes a page on; the thumb
    // dragged to the bottom shows the oldest trainings, read by position.
    const int barX = table.Width() - host::HistoryTable::kScrollBarWidth / 2;
    const tk::Point low = table.ClientToForm({barX, table.Height() - 3});
    h.app->MouseDown(w, low.x, low.y, tk::MouseButton::Left);
    h.app->MouseUp(w, low.x, low.y, tk::MouseButton::Left);
    Settle();
    EXPECT_EQ(table.Top(), 3 + page);
    const auto [thumbTop, thumbHeight] = table.Thumb();
    const tk::Point thumb = table.ClientToForm({barX, thumbTop + thumbHeight / 2});
    const tk::Point bottom = table.ClientToForm({barX, table.Height() + 200});
    h.app->MouseDown(w, thumb.x, thumb.y, tk::MouseButton::Left);
    h.app->MouseMove(w, bottom.x, bottom.y);
    h.app->MouseUp(w, bottom.x, bottom.y, tk::MouseButton::Left);
    Settle();
    EXPECT_EQ(table.Top(), last);
    for (int64_t i = last; i < kTrainings; ++i) EXPECT_TRUE(shows(i)) << "row " << i;
    Shot("main-window-history-scrolled.png");
}

TEST_F(Window, DrawsThePanelTheHistoryOfTwoTrainingsAndTheChart)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    store.AddTraining(Training(46083.40, 6, 4, 3, 20.0f, "BrevantoUDPoziom=3; "), anna, "Brevanto");
    store.AddTraining(Training(46085.42, 9, 1, 5, 80.0f, "BrevantoUDPoziom=5; "), anna, "Brevanto");
    host::MainWindow& w = Open();
    EXPECT_EQ(w.Table().Rows().size(), 2u);
    EXPECT_EQ(w.Chart().Shown(), 2u);
    ASSERT_NE(session->Panel(), nullptr);
    EXPECT_TRUE(session->Panel()->Showing());
    const tk::Bitmap picture = tk::RenderToBitmap(w);
    EXPECT_EQ(picture.Width(), w.Width());
    Shot("main-window.png");
}

TEST_F(Window, TheReportButtonWritesTheReportIntoTheDocumentsFolderAndOpensIt)
{
    testsupport::UmaskFor mask(022);
    testsupport::EnvironmentFor env;
    env.Set("HOME", dir / "home");
    env.Set("XDG_CONFIG_HOME", dir / "config");
    std::filesystem::create_directories(dir / "config");
    std::ofstream(dir / "config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                    "XDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n"
                                                    "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    store.AddTraining(Training(46083.40, 6, 4, 3, 20.0f, "BrevantoUDPoziom=3; "), anna, "Brevanto");
    host::MainWindow& w = Open();
    std::vector<std::string> opened;
    w.SetDocumentOpener([&](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    auto* button = dynamic_cast<tk::Button*>(host::FindControl(w, "BRaportPdf"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(platform::Cp1250ToUtf8(button->Caption()), "Raport &PDF");
    h.boxes().Clear();

    button->Click();
    Settle();         // the history is read for it through the window's store
    button->Click();  // a second report of the day does not replace the first
    Settle();
    const std::string first = dir / "home/Dokumenty/Raport Anna Żak 2026-03-02.pdf";
    const std::string second = dir / "home/Dokumenty/Raport Anna Żak 2026-03-02 (2).pdf";
    EXPECT_EQ(opened, (std::vector<std::string>{first, second}));
    ASSERT_EQ(h.boxes().Boxes().size(), 2u);
    EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes()[0].text), "Raport zapisano w pliku:\n" + first);
    const auto pdf = platform::ReadWholeFile(first);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(std::string(pdf->begin(), pdf->begin() + 5), "%PDF-");
    EXPECT_TRUE(platform::FileExists(second));
    EXPECT_EQ(testsupport::ModeOf(first), 0600);  // only its owner may read it

    // Without a documents folder the report goes into the home folder.
    std::filesystem::remove(dir / "config/user-dirs.dirs");
    opened.clear();
    w.WriteReport();
    Settle();
    EXPECT_EQ(opened, (std::vector<std::string>{dir / "home/Raport Anna Żak 2026-03-02.pdf"}));
}

TEST_F(Window, TheSpreadsheetButtonWritesThePatientsTrainingsIntoTheDocumentsFolderAndOpensThem)
{
    testsupport::EnvironmentFor env;
    env.Set("HOME", dir / "home");
    env.Set("XDG_CONFIG_HOME", dir / "config");
    std::filesystem::create_directories(dir / "home");
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    store.AddTraining(Training(46083.40, 6, 4, 3, 20.0f, "BrevantoUDPoziom=3; "), anna, "Brevanto");
    store.AddTraining(Training(46084.40, 7, 3, 4, 40.0f, "BrevantoUDPoziom=4; "), anna, "Brevanto");
    host::MainWindow& w = Open();
    std::vector<std::string> opened;
    w.SetDocumentOpener([&](const std::string& path) {
        opened.push_back(path);
        return false;
    });
    auto* button = dynamic_cast<tk::Button*>(host::FindControl(w, "BEksportArkusz"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(platform::Cp1250ToUtf8(button->Caption()), "Ekspor&t do arkusza");
    h.boxes().Clear();
    button->Click();
    Settle();
    const std::string saved = dir / "home/Wyniki Anna Żak 2026-03-02.xlsx";
    EXPECT_EQ(opened, (std::vector<std::string>{saved}));
    ASSERT_EQ(h.boxes().Boxes().size(), 1u);
    EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes()[0].text), "Arkusz zapisano w pliku:\n" + saved);
    EXPECT_EQ(testsupport::ModeOf(saved), 0600);
    const std::string sheet = hosttest::Output("unzip -p " + hosttest::Quote(saved) + " xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<row r=\"3\""), std::string::npos) << "both trainings";
    EXPECT_EQ(sheet.find("<row r=\"4\""), std::string::npos);
    auto* notice = dynamic_cast<tk::Label*>(host::FindControl(w, "LKomunikat"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(platform::Cp1250ToUtf8(notice->Caption()).rfind("Arkusza nie otwarto", 0), 0u);
}

TEST_F(Window, ThePatientsIdentifierAndNoteAreReadAndWrittenThroughTheStore)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    const auto jan = store.AddPatient("Jan Nowak");
    // The patient's choice of material stays as it is when the note is saved.
    ASSERT_TRUE(store.WritePatientDetails(*anna, {"K-17", "Ćwiczy w domu.\nDruga linia.", host::MaterialChoice::Own}));
    host::MainWindow& w = Open();
    w.ChoosePatient(0);
    Settle();
    ASSERT_EQ(w.CurrentPatient(), anna);
    EXPECT_EQ(platform::Cp1250ToUtf8(w.CodeField().Text()), "K-17");
    EXPECT_EQ(platform::Cp1250ToUtf8(w.NoteField().Text()), "Ćwiczy w domu. Druga linia.");

    // Saving unchanged keeps the note's lines; a change is written for the patient it was typed for.
    w.SaveDetails();
    Settle();
    EXPECT_EQ(store.ReadPatientDetails(*anna)->note, "Ćwiczy w domu.\nDruga linia.");
    w.NoteField().SetCaption(platform::Utf8ToCp1250("Lepiej z długimi słowami."));
    w.ChoosePatient(1);  // leaving the patient saves what was typed
    Settle();
    EXPECT_EQ(store.ReadPatientDetails(*anna),
              (host::PatientDetails{"K-17", "Lepiej z długimi słowami.", host::MaterialChoice::Own}));
    EXPECT_EQ(store.ReadPatientDetails(*jan), host::PatientDetails{});
    EXPECT_EQ(w.NoteField().Text(), "");
    w.CodeField().SetCaption("J-2");
    w.SaveDetails();
    Settle();
    EXPECT_EQ(store.ReadPatientDetails(*jan), (host::PatientDetails{"J-2", ""}));

    // A patient just added has their fields once the store has them.
    w.NameField().SetText("Ola");
    w.AddPatient();
    Settle();
    const auto ola = store.FindPatient("Ola");
    ASSERT_TRUE(ola);
    ASSERT_EQ(w.CurrentPatient(), ola->id);
    EXPECT_FALSE(w.NoteField().ReadOnly());
    EXPECT_EQ(w.CodeField().Text(), "");
    w.NoteField().SetCaption("Nowa");
    w.SaveDetails();
    Settle();
    EXPECT_EQ(store.ReadPatientDetails(ola->id)->note, "Nowa");
}

TEST_F(Window, TheChartNumbersTrainingsAsTheReportDoes)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    for (int i = 0; i < 25; ++i) {
        store.AddTraining(Training(46083.40 + i, 6, 4, 3, 20.0f, "BrevantoUDPoziom=3; "), anna, "Brevanto");
    }
    host::MainWindow& w = Open();
    ASSERT_EQ(w.Chart().Shown(), 20u);
    EXPECT_EQ(w.Chart().FirstNumber(), 6u) << "the last 20 of 25 are 6 to 25, as in the report's table";
    w.CodeField().SetCaption("K-17");
    w.NoteField().SetCaption(platform::Utf8ToCp1250("Ćwiczy w domu z rodziną."));
    Shot("window-numbers-and-note.png");
}

TEST_F(Window, WhenNothingOpensTheReportTheFootSaysWhereItIsAndWhatToInstall)
{
    testsupport::EnvironmentFor env;
    env.Set("HOME", dir / "home");
    env.Set("XDG_CONFIG_HOME", dir / "config");
    std::filesystem::create_directories(dir / "home");
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    store.AddTraining(Training(46083.40, 6, 4, 3, 20.0f, "BrevantoUDPoziom=3; "), anna, "Brevanto");
    host::MainWindow& w = Open();
    EXPECT_EQ(host::FindControl(w, "LKomunikat"), nullptr);
    w.SetDocumentOpener([](const std::string&) { return false; });
    w.WriteReport();
    Settle();
    const std::string saved = dir / "home/Raport Anna Żak 2026-03-02.pdf";
    ASSERT_TRUE(platform::FileExists(saved));
    auto* notice = dynamic_cast<tk::Label*>(host::FindControl(w, "LKomunikat"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Showing());
    const std::string text = platform::Cp1250ToUtf8(notice->Caption());
    EXPECT_EQ(text.rfind("Raportu nie otwarto: brak programu do plików PDF", 0), 0u) << text;
    EXPECT_NE(text.find("evince i xdg-utils"), std::string::npos) << text;
    EXPECT_NE(text.find(saved), std::string::npos) << text;
    Shot("main-window-no-viewer.png");
    // The line is the one the sound's notice uses: the latest notice shows.
    EXPECT_EQ(host::ShowSoundNotice(w, "no sound device could be opened"), notice);
    EXPECT_EQ(platform::Cp1250ToUtf8(notice->Caption()).find("Raportu"), std::string::npos);
}

TEST_F(Window, WithoutSoundANoticeAlongTheFootSaysSoAndWhy)
{
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    tk::Label* notice = host::ShowSoundNotice(w, "no sound device could be opened: No such device");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Showing());
    const std::string text = platform::Cp1250ToUtf8(notice->Caption());
    EXPECT_NE(text.find("Dźwięki nie będą odtwarzane"), std::string::npos) << text;
    EXPECT_NE(text.find("No such device"), std::string::npos) << text;
    // Inside the window, below everything else on it.
    EXPECT_GE(notice->Left(), 0);
    EXPECT_LE(notice->Left() + notice->Width(), w.ClientWidth());
    EXPECT_LE(notice->Top() + notice->Height(), w.ClientHeight());
    for (const char* name : {"BRozpocznij", "Wykres", "LZapis"}) {
        const tk::Control* above = host::FindControl(w, name);
        ASSERT_NE(above, nullptr) << name;
        EXPECT_GE(notice->Top(), above->Top() + above->Height()) << name;
    }
    Shot("main-window-no-sound.png");
}

TEST_F(Window, TheSoundDeviceIsTriedOnceTheWindowsLoopRunsAndItsLackIsToldThen)
{
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    // No audio driver of that name: no device.
    struct NoAudioDriver {
        std::optional<std::string> was = platform::GetEnv("SDL_AUDIODRIVER");
        NoAudioDriver() { platform::SetEnv("SDL_AUDIODRIVER", "no-such-driver"); }
        ~NoAudioDriver() { was ? (void)platform::SetEnv("SDL_AUDIODRIVER", *was) : (void)unsetenv("SDL_AUDIODRIVER"); }
    } noDriver;
    platform::SdlSoundPlayer sound(h.app->Clock());
    host::CheckSoundAfterFirstFrame(w, sound);
    // Nothing tried while the window is being opened.
    EXPECT_TRUE(sound.DeviceProblem().empty());
    EXPECT_EQ(host::FindControl(w, "LKomunikat"), nullptr);

    h.backend.Advance(1);
    const auto* notice = dynamic_cast<tk::Label*>(host::FindControl(w, "LKomunikat"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Showing());
    EXPECT_FALSE(sound.DeviceProblem().empty());
    EXPECT_NE(platform::Cp1250ToUtf8(notice->Caption()).find(sound.DeviceProblem()), std::string::npos);
    // Tried once: a later message stays on the line.
    host::ShowNoViewerNotice(w, "raport.pdf");
    h.backend.Advance(5000);
    EXPECT_NE(platform::Cp1250ToUtf8(notice->Caption()).find("raport.pdf"), std::string::npos);
}

/// The window on a server's store, its sender driven round by round; a second
/// workstation writes to the same server.
class RemoteWindow : public WindowBase {
protected:
    host::MainWindow& Open()
    {
        return OpenWith([this] { return std::make_unique<hosttest::FakeRemoteStore>(server); }, keeper);
    }
    std::optional<int64_t> AddAnna()
    {
        EXPECT_TRUE(otherWorkstation.Open());
        return otherWorkstation.AddPatient("Anna Żak");
    }
    bool StatusSaysOffline() { return window->StoreStatus().rfind("offline", 0) == 0; }

    hosttest::FakeServer server;
    hosttest::FakeRemoteStore store{server};
    hosttest::FakeRemoteStore otherWorkstation{server};
    host::StoreIdentity identity{"host=serwer dbname=tarnilo", dir / "data"};
    host::ResultsSender sender{[this] { return std::make_unique<hosttest::FakeRemoteStore>(server); }, journal,
                               identity};
    host::ResultsKeeper keeper{store, journal, identity, &sender};
};

TEST_F(RemoteWindow, SaysOfflineWithTheCountUntilTheServerAnswersAgain)
{
    const auto anna = AddAnna();
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    ASSERT_EQ(w.CurrentPatient(), anna);
    const size_t boxes = h.boxes().Boxes().size();

    // The server goes away: the training is kept without a box, the patient
    // stays chosen and the result is shown as waiting.
    server.SetOnline(false);
    w.StartTraining();
    Settle();
    EXPECT_EQ(h.boxes().Boxes().size(), boxes);
    EXPECT_EQ(w.CurrentPatient(), anna);
    ASSERT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_TRUE(w.Table().Rows()[0].unsaved);
    sender.SendOnce();
    w.FollowSender();
    Settle();
    EXPECT_TRUE(StatusSaysOffline()) << w.StoreStatus();
    EXPECT_NE(w.StoreStatus().find("Wyniki czekające na zapis w bazie: 1"), std::string::npos) << w.StoreStatus();
    Shot("offline.png");

    // Back: the sender sends, the window opens its store again and shows
    // the history as the server has it.
    server.SetOnline(true);
    sender.SendOnce();
    w.FollowSender();
    Settle();
    EXPECT_EQ(w.StoreStatus(), "");
    ASSERT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_FALSE(w.Table().Rows()[0].unsaved);
    EXPECT_EQ(otherWorkstation.Trainings(anna).size(), 1u);

    // Lost while nothing is sent: the window notices first and the sender
    // checks; once the sender reaches the server again, the window opens its
    // store, but not twice within a few seconds.
    server.SetOnline(false);
    w.Refresh();
    Settle();
    w.FollowSender();
    Settle();
    sender.SendOnce();
    EXPECT_FALSE(sender.State().online);
    EXPECT_TRUE(StatusSaysOffline()) << w.StoreStatus();
    EXPECT_EQ(w.Table().Rows().size(), 1u) << "the history as last read stays";
    server.SetOnline(true);
    sender.SendOnce();
    const int connects = server.Connects();
    w.FollowSender();
    Settle();
    EXPECT_EQ(server.Connects(), connects);
    EXPECT_TRUE(StatusSaysOffline());
    h.clock().Advance(host::MainWindow::kReopenMs);
    w.FollowSender();
    Settle();
    EXPECT_EQ(server.Connects(), connects + 1);
    EXPECT_EQ(w.StoreStatus(), "");
}

TEST_F(RemoteWindow, AServerAwayAtStartIsToldOfAndItsPatientsComeOnceItAnswers)
{
    const auto anna = AddAnna();
    server.SetOnline(false);
    EXPECT_FALSE(store.Open());
    host::MainWindow& w = Open();
    ASSERT_EQ(h.boxes().Boxes().size(), 1u);
    const std::string told = platform::Cp1250ToUtf8(h.boxes().Boxes()[0].text);
    EXPECT_EQ(told.rfind("Serwer bazy wyników nie odpowiada:\nserwer/tarnilo", 0), 0u) << told;
    EXPECT_FALSE(w.CurrentPatient());
    w.FollowSender();
    Settle();
    EXPECT_TRUE(StatusSaysOffline()) << w.StoreStatus();

    server.SetOnline(true);
    sender.SendOnce();
    w.FollowSender();
    Settle();
    EXPECT_EQ(w.CurrentPatient(), anna);
    EXPECT_EQ(w.StoreStatus(), "");
}

TEST_F(RemoteWindow, WhileTheServerHangsTheWindowSaysItWaitsAndGoesOnWithoutItOnEsc)
{
    const auto anna = AddAnna();
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    ASSERT_EQ(w.CurrentPatient(), anna);
    const size_t boxes = h.boxes().Boxes().size();

    // The training ends while the server hangs: the window asks its worker
    // for the patients again and returns at once (this test would hang
    // here otherwise), the result shown as waiting.
    server.Hang();
    struct GoOn {
        hosttest::FakeServer& server;
        ~GoOn() { server.Resume(); }  // also when a check below fails
    } goOn{server};
    w.StartTraining();
    ASSERT_TRUE(server.WaitInHang(std::chrono::seconds(30)));
    EXPECT_EQ(w.CurrentPatient(), anna);
    ASSERT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_TRUE(w.Table().Rows()[0].unsaved);
    w.PollStore();
    EXPECT_FALSE(w.ShowsWaiting()) << "not for a moment";
    h.clock().Advance(host::MainWindow::kWaitNoticeMs);
    w.PollStore();
    EXPECT_TRUE(w.ShowsWaiting());
    EXPECT_EQ(w.StoreStatus(), "czekam na serwer…");
    auto* stop = dynamic_cast<tk::Button*>(host::FindControl(w, "BNieCzekaj"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->Showing());
    Shot("waiting-for-server.png");

    // Esc: the window goes on offline with what it has, the patient still
    // chosen and the training still shown.
    tk::KeyEvent esc{tk::VK_ESCAPE, 0, false};
    w.RouteKeyDown(esc);
    EXPECT_FALSE(w.ShowsWaiting());
    EXPECT_FALSE(stop->Showing());
    EXPECT_TRUE(StatusSaysOffline()) << w.StoreStatus();
    EXPECT_NE(w.StoreStatus().find("Wyniki czekające na zapis w bazie: 1"), std::string::npos) << w.StoreStatus();
    EXPECT_EQ(w.CurrentPatient(), anna);
    EXPECT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_EQ(h.boxes().Boxes().size(), boxes);

    // The server goes on: the answers come, the sender sends, the history
    // comes from the server.
    server.Resume();
    Settle();
    sender.SendOnce();
    w.FollowSender();
    Settle();
    EXPECT_EQ(w.StoreStatus(), "");
    ASSERT_EQ(w.Table().Rows().size(), 1u);
    EXPECT_FALSE(w.Table().Rows()[0].unsaved);
    EXPECT_EQ(otherWorkstation.Trainings(anna).size(), 1u);
}

TEST_F(RemoteWindow, ShowsWhatAnotherWorkstationWroteWhenShownAgainAndAfterATraining)
{
    const auto anna = AddAnna();
    otherWorkstation.AddTraining(Training(46083.4, 5, 1, 3, 50, "BrevantoUDPoziomNizszy=55; "), anna, "B");
    ASSERT_TRUE(store.Open());
    host::MainWindow& w = Open();
    EXPECT_EQ(Value("UDPoziomNizszy"), "55");

    // Anna trains at another workstation: shown here once the window is
    // shown again, her settings as that training left them.
    otherWorkstation.AddTraining(Training(46084.4, 2, 4, 2, -20, "BrevantoUDPoziomNizszy=65; "), anna, "B");
    w.SetVisible(false);
    w.Show();
    Settle();
    EXPECT_EQ(w.Table().Rows().size(), 2u);
    EXPECT_EQ(Value("UDPoziomNizszy"), "65");

    // The therapist's own change stays while nothing newer is stored.
    ASSERT_EQ(host::SetAsUser(*host::FindControl(*session->Panel(), "UDPoziomNizszy"), "70"), host::SetOutcome::Done);
    w.Refresh();
    Settle();
    EXPECT_EQ(Value("UDPoziomNizszy"), "70");

    // After a training here the history holds the other workstation's
    // training too, and this one's once the sender has sent it.
    otherWorkstation.AddTraining(Training(46085.4, 7, 0, 4, 90, "BrevantoUDPoziomNizszy=45; "), anna, "B");
    w.StartTraining();
    Settle();
    ASSERT_EQ(w.Table().Rows().size(), 4u);
    EXPECT_EQ(Value("UDPoziomNizszy"), "70");
    sender.SendOnce();
    w.FollowSender();
    Settle();
    const auto rows = w.Table().Rows();
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const host::HistoryRow& r) { return r.unsaved; }));
    EXPECT_NE(otherWorkstation.LastProps(*anna).value_or("").find("BrevantoUDPoziomNizszy=70; "), std::string::npos);
}

/// A key pressed and released.
void PressKey(tk::Application& app, uint16_t key, tk::ShiftState shift = 0)
{
    app.KeyDown(key, shift);
    app.KeyUp(key, shift);
}

std::string FocusedName(const tk::Form& w)
{
    const tk::Control* c = w.ActiveControl();
    return c != nullptr ? c->Name() : std::string();
}

struct ScreenSize {
    int width, height;
};

/// What is wrong with the window's layout at its current size: a control
/// off its client area or over another; empty when nothing is.
std::string LayoutFaults(const tk::Form& w)
{
    std::string faults;
    const tk::Rect client{0, 0, w.ClientWidth(), w.ClientHeight()};
    std::vector<const tk::Control*> shown;
    for (const tk::Control* c : w.Children()) {
        if (!c->Visible()) continue;
        const tk::Rect r = c->BoundsRect();
        if (r.Width() <= 0 || r.Height() <= 0 || r.left < client.left || r.top < client.top || r.right > client.right ||
            r.bottom > client.bottom) {
            faults += c->Name() + " is not wholly on the window; ";
        }
        for (const tk::Control* other : shown) {
            const tk::Rect o = other->BoundsRect();
            if (r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom) {
                faults += c->Name() + " lies over " + other->Name() + "; ";
            }
        }
        shown.push_back(c);
    }
    return faults;
}

TEST_F(Window, FitsEveryClinicScreenAndGivesTheRoomOfALargerOneToTheHistoryAndTheChart)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    for (int i = 0; i < 12; ++i) {
        const int level = 2 + i % 5;
        store.AddTraining(Training(46083.40 + i, 3 + i % 7, 7 - i % 7, level, -40.0f + 10.0f * (i % 9),
                                   "BrevantoUDPoziom=" + std::to_string(level) + "; "),
                          anna, "Brevanto");
    }
    host::MainWindow& w = Open();
    // The lines and the button that the foot shows at times, shown here.
    host::ShowSoundNotice(w, "No such device");
    host::FindControl(w, "BNieCzekaj")->SetVisible(true);
    std::map<int, tk::Rect> tables, charts;
    for (const ScreenSize screen :
         {ScreenSize{1024, 768}, ScreenSize{1280, 800}, ScreenSize{1366, 768}, ScreenSize{1920, 1080}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // As it opens on that screen, and made as large as the screen (a
        // kiosk's whole display); the layout follows each size.
        const tk::Size opening = host::MainWindow::OpeningSize(screen.width, screen.height);
        EXPECT_LE(opening.cx, screen.width) << size;
        EXPECT_LE(opening.cy, screen.height - 60) << size << ": room for a frame and a task bar";
        w.SetClientSize(opening.cx, opening.cy);
        EXPECT_EQ(LayoutFaults(w), "") << size << " as it opens";
        Shot("window-" + size + ".png");
        // The module's panel keeps its own size, and the history shows its
        // columns and rows.
        const tk::Control& host = *host::FindControl(w, "PUstawienia");
        ASSERT_NE(session->Panel(), nullptr);
        EXPECT_GE(host.Width(), session->Panel()->Left() + session->Panel()->Width()) << size;
        EXPECT_GE(host.Height(), session->Panel()->Top() + session->Panel()->Height()) << size;
        EXPECT_GE(w.Table().Width(), 560) << size;
        EXPECT_GE(w.Table().Height(), 3 * w.Table().RowHeight()) << size;
        tables[screen.width] = w.Table().BoundsRect();
        charts[screen.width] = w.Chart().BoundsRect();

        w.SetClientSize(screen.width, screen.height);
        EXPECT_EQ(LayoutFaults(w), "") << size << ", the whole screen";
    }
    // The least size a window manager lets it be made.
    w.SetClientSize(host::MainWindow::kMinWidth, host::MainWindow::kMinHeight);
    EXPECT_EQ(LayoutFaults(w), "") << "the least size";
    EXPECT_GT(tables[1920].Height(), tables[1280].Height());
    EXPECT_GT(charts[1920].Width(), charts[1280].Width());
    EXPECT_GT(charts[1280].Width(), charts[1024].Width());
}

TEST_F(Window, TheKeyboardAloneReachesEveryControlAndPressesEveryButton)
{
    ASSERT_TRUE(store.Open());
    const auto ewa = store.AddPatient("Ewa");
    ASSERT_TRUE(ewa);
    host::MainWindow& w = Open();

    // Tab: the patient, the name and its buttons, the module's panel, the
    // start button, the report, the way out; and round again.
    tk::Control* patients = host::FindControl(w, "CBPacjent");
    ASSERT_NE(patients, nullptr);
    patients->SetFocus();
    std::vector<std::string> order{FocusedName(w)};
    for (int i = 0; i < 60 && (order.size() == 1 || order.back() != order.front()); ++i) {
        PressKey(*h.app, tk::VK_TAB);
        order.push_back(FocusedName(w));
    }
    std::string all;
    for (const std::string& n : order) all += n + " ";
    ASSERT_EQ(order.back(), order.front()) << "Tab comes round: " << all;
    order.pop_back();
    auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    const std::vector<std::string> host{"CBPacjent",   "ENazwaPacjenta", "BDodajPacjenta", "BZmienNazwe",
                                        "BRozpocznij", "BRaportPdf",     "BZakoncz"};
    for (size_t i = 0; i + 1 < host.size(); ++i) {
        EXPECT_LT(at(host[i]), at(host[i + 1])) << host[i] << " before " << host[i + 1];
    }
    // The panel's controls between the patient's and the start button.
    const tk::Control* panel = session->Panel();
    ASSERT_NE(panel, nullptr);
    int inPanel = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const tk::Control* c = host::FindControl(w, order[i]);
        if (c != nullptr && c->IsInside(*panel)) {
            ++inPanel;
            EXPECT_GT(static_cast<long>(i), at("BZmienNazwe")) << order[i];
            EXPECT_LT(static_cast<long>(i), at("BRozpocznij")) << order[i];
        }
    }
    EXPECT_GT(inPanel, 0);

    // Every button of the window has a letter of its own, none of those
    // that AltGr makes Polish (a name typed into the field presses none).
    std::set<uint16_t> letters;
    for (const tk::Control* c : w.Children()) {
        if (c->Kind() != tk::ComponentKind::Button) continue;
        const uint16_t key = tk::AcceleratorKey(c->Caption());
        EXPECT_NE(key, 0) << c->Name();
        EXPECT_EQ(std::string("ACELNOSXZ").find(static_cast<char>(key)), std::string::npos) << c->Name();
        EXPECT_TRUE(letters.insert(key).second) << c->Name() << " shares its letter";
    }

    // Alt+D adds the patient typed, Alt+R trains them (the training's form
    // closes at once without input), Alt+M renames them.
    w.NameField().SetFocus();
    w.NameField().SetText("Ola");
    PressKey(*h.app, 'D', tk::ssAlt);
    ASSERT_TRUE(w.WaitForStore());
    ASSERT_EQ(store.Patients().size(), 2u);
    ASSERT_TRUE(w.CurrentPatient());
    const int64_t ola = *w.CurrentPatient();
    EXPECT_NE(ola, *ewa);
    PressKey(*h.app, 'R', tk::ssAlt);
    ASSERT_TRUE(w.WaitForStore());
    EXPECT_EQ(store.Trainings(ola).size(), 1u);
    w.NameField().SetText("Ola Nowak");
    PressKey(*h.app, 'M', tk::ssAlt);
    ASSERT_TRUE(w.WaitForStore());
    EXPECT_EQ(store.FindPatient("Ola Nowak")->id, ola);
    // Ctrl with Alt is no accelerator.
    w.NameField().SetText("Jan");
    PressKey(*h.app, 'D', tk::ssAlt | tk::ssCtrl);
    ASSERT_TRUE(w.WaitForStore());
    EXPECT_EQ(store.Patients().size(), 2u);
}

TEST_F(Window, CtrlQAndZakonczLeaveAfterAskingAndNoStaysOpen)
{
    h.app->GetScreen().SetSize(1024, 768);
    host::MainWindow& w = Open();
    ASSERT_TRUE(w.Visible());
    h.boxes().Clear();

    h.boxes().QueueAnswer(tk::IDNO);
    PressKey(*h.app, 'Q', tk::ssCtrl);
    ASSERT_EQ(h.boxes().Boxes().size(), 1u);
    EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes()[0].text), host::texts::kQuitQuestion);
    EXPECT_EQ(h.boxes().Boxes()[0].flags & 0xFu, static_cast<unsigned>(tk::MB_YESNO));
    EXPECT_TRUE(w.Visible()) << "no stays";
    PressKey(*h.app, 'Q', tk::ssCtrl | tk::ssShift);
    EXPECT_EQ(h.boxes().Boxes().size(), 1u) << "only Ctrl+Q asks";

    // The button is on the window, and asks the same.
    auto* quit = dynamic_cast<tk::Button*>(host::FindControl(w, "BZakoncz"));
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->Showing());
    h.boxes().QueueAnswer(tk::IDYES);
    h.app->ClickControl(*quit);
    ASSERT_EQ(h.boxes().Boxes().size(), 2u);
    EXPECT_FALSE(w.Visible()) << "yes closes the window";
}

}  // namespace
