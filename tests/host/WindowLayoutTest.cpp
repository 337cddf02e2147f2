// The therapist's window at the screen sizes of clinic computers (1024 × 768
// up to 1920 × 1080), as it opens and made as large as the screen: every
// control on screen, none over another, the module's panel at its own size,
// the room of a larger screen going to the history and the chart (PNGs
// saved when TARNILO_HOST_SCREENSHOTS names a folder). And the window from
// the keyboard alone: Tab through its controls in a sensible order, Alt and
// the underlined letter of every button, and Ctrl+Q or "Zakończ" leaving
// after a question.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "HostProcess.h"
#include "module/ControlDriver.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/SqliteResultsStore.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Accelerator.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/VirtualKeys.h"
#include "window/HistoryChart.h"
#include "window/HistoryTable.h"
#include "window/MainWindow.h"
#include "window/SoundNotice.h"
#include "window/WindowTexts.h"

namespace {

host::TrainingRecord Training(double start, int correct, int level, float score)
{
    host::TrainingRecord r;
    r.StartTime = start;
    r.CzasPracy = 754.0 / 86400.0;
    r.LevelStart = level - 1;
    r.LevelStop = level;
    r.Correct = correct;
    r.Incorrect = 10 - correct;
    r.Total = 10;
    r.Score = score;
    r.Props = "BrevantoUDPoziom=" + std::to_string(level) + "; ";
    return r;
}

struct ScreenSize {
    int width, height;
};

class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetEnv("APPDATA", dir / "appdata");
        hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n");
        h.app->SetExeName(dir / "tarnilo-host");
        module = std::make_unique<host::ModuleLibrary>(hosttest::ModuleLibraryPath());
        session = std::make_unique<host::ModuleSession>(*module, *h.app);
    }
    void TearDown() override { session.reset(); }

    host::MainWindow& Open(ScreenSize screen)
    {
        h.app->GetScreen().SetSize(screen.width, screen.height);
        window = h.app->Make<host::MainWindow>(
            *session, [this] { return std::make_unique<host::SqliteResultsStore>(store.Path()); }, keeper);
        EXPECT_EQ(window->Start(), 0);
        window->Show();
        EXPECT_TRUE(window->WaitForStore());
        return *window;
    }
    void Shot(const std::string& name)
    {
        const auto folder = platform::GetEnv("TARNILO_HOST_SCREENSHOTS");
        const std::string path = folder && !folder->empty() ? *folder + "/" + name : dir / name;
        EXPECT_TRUE(tk::RenderToPng(*window, path));
    }
    void Press(uint16_t key, tk::ShiftState shift = 0)
    {
        h.app->KeyDown(key, shift);
        h.app->KeyUp(key, shift);
    }
    std::string Focused() const
    {
        const tk::Control* c = window->ActiveControl();
        return c != nullptr ? c->Name() : std::string();
    }

    testsupport::TempDir dir;
    testsupport::HeadlessApp h;
    std::unique_ptr<host::ModuleLibrary> module;
    std::unique_ptr<host::ModuleSession> session;
    host::PendingJournal journal{host::PendingJournal::FileIn(dir / "data")};
    host::SqliteResultsStore store{host::SqliteResultsStore::FileIn(dir / "data")};
    host::StoreIdentity identity{"sqlite:" + store.Path(), dir / "data"};
    host::ResultsKeeper keeper{store, journal, identity};
    host::MainWindow* window = nullptr;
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

TEST_F(WindowLayout, FitsEveryClinicScreenAndGivesTheRoomOfALargerOneToTheHistoryAndTheChart)
{
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna Żak");
    for (int i = 0; i < 12; ++i) {
        store.AddTraining(Training(46083.40 + i, 3 + i % 7, 2 + i % 5, -40.0f + 10.0f * (i % 9)), anna, "Brevanto");
    }
    host::MainWindow& w = Open({1280, 800});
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

TEST_F(WindowLayout, TheKeyboardAloneReachesEveryControlAndPressesEveryButton)
{
    ASSERT_TRUE(store.Open());
    const auto ewa = store.AddPatient("Ewa");
    ASSERT_TRUE(ewa);
    host::MainWindow& w = Open({1280, 800});

    // Tab: the patient, the name and its buttons, the module's panel, the
    // start button, the report, the way out; and round again.
    tk::Control* patients = host::FindControl(w, "CBPacjent");
    ASSERT_NE(patients, nullptr);
    patients->SetFocus();
    std::vector<std::string> order{Focused()};
    for (int i = 0; i < 60 && (order.size() == 1 || order.back() != order.front()); ++i) {
        Press(tk::VK_TAB);
        order.push_back(Focused());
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
        const tk::Control* c = host::FindControl(*window, order[i]);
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
    Press('D', tk::ssAlt);
    ASSERT_TRUE(w.WaitForStore());
    ASSERT_EQ(store.Patients().size(), 2u);
    ASSERT_TRUE(w.CurrentPatient());
    const int64_t ola = *w.CurrentPatient();
    EXPECT_NE(ola, *ewa);
    Press('R', tk::ssAlt);
    ASSERT_TRUE(w.WaitForStore());
    EXPECT_EQ(store.Trainings(ola).size(), 1u);
    w.NameField().SetText("Ola Nowak");
    Press('M', tk::ssAlt);
    ASSERT_TRUE(w.WaitForStore());
    EXPECT_EQ(store.FindPatient("Ola Nowak")->id, ola);
    // Ctrl with Alt is no accelerator.
    w.NameField().SetText("Jan");
    Press('D', tk::ssAlt | tk::ssCtrl);
    ASSERT_TRUE(w.WaitForStore());
    EXPECT_EQ(store.Patients().size(), 2u);
}

TEST_F(WindowLayout, CtrlQAndZakonczLeaveAfterAskingAndNoStaysOpen)
{
    host::MainWindow& w = Open({1024, 768});
    ASSERT_TRUE(w.Visible());
    h.boxes().Clear();

    h.boxes().QueueAnswer(tk::IDNO);
    Press('Q', tk::ssCtrl);
    ASSERT_EQ(h.boxes().Boxes().size(), 1u);
    EXPECT_EQ(platform::Cp1250ToUtf8(h.boxes().Boxes()[0].text), host::texts::kQuitQuestion);
    EXPECT_EQ(h.boxes().Boxes()[0].flags & 0xFu, static_cast<unsigned>(tk::MB_YESNO));
    EXPECT_TRUE(w.Visible()) << "no stays";
    Press('Q', tk::ssCtrl | tk::ssShift);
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
