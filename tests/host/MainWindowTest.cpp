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
// Polish.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FakeRemoteStore.h"
#include "HostProcess.h"
#include "module/ControlDriver.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsSender.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreCheck.h"
#include "results/StoreTexts.h"
#include "support/FileModes.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/VirtualKeys.h"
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
    const tk::Point thumb = table.ClientToForm({barX, table.RowHeight() + 2 + 3});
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
    EXPECT_GE(picture.Width(), host::MainWindow::kWidth);
    Shot("main-window.png");
}

/// Sets environment variables for one test and puts them back after it.
class EnvironmentFor {
public:
    void Set(const std::string& name, const std::string& value)
    {
        saved_.emplace_back(name, platform::GetEnv(name));
        platform::SetEnv(name, value);
    }
    ~EnvironmentFor()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) platform::SetEnv(it->first, *it->second);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(Window, TheReportButtonWritesTheReportIntoTheDocumentsFolderAndOpensIt)
{
    testsupport::UmaskFor mask(022);
    EnvironmentFor env;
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
    EXPECT_EQ(platform::Cp1250ToUtf8(button->Caption()), "Raport PDF");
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

TEST_F(Window, WhenNothingOpensTheReportTheFootSaysWhereItIsAndWhatToInstall)
{
    EnvironmentFor env;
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

}  // namespace
