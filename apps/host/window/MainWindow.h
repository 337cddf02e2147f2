// The therapist's window: the patient chooser, the module's name and title,
// the module's settings panel, the button that starts a training, and the
// chosen patient's history with its chart. Choosing a patient puts that
// patient's last settings back into the panel.
//
// The window never calls the store on its own thread: it reads and writes
// through a StoreWorker (a store of its own) and shows what it has, taking
// the answers every frame. A request that takes longer than a moment shows
// "czekam na serwer…" at the foot with a button (and Esc) to go on without
// the answer; the store is then taken as offline until it answers again.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "common/OwnWord.h"
#include "module/ModuleSession.h"
#include "module/PatientPanel.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsStore.h"
#include "results/StoreWorker.h"
#include "toolkit/Form.h"

namespace tk {
class Button;
class CheckBox;
class ComboBox;
class Edit;
class Label;
class Panel;
class Timer;
}  // namespace tk

namespace host {

class HistoryChart;
class HistoryTable;
class OwnWordsForm;
class ReportCollector;
class StoreCheck;

class MainWindow : public tk::Form {
public:
    /// The window opens at nearly the whole screen (the room a window
    /// manager's frame and a task bar take are left), and can be made no
    /// smaller than 984 × 660 (what a 1024 × 768 screen leaves). Its
    /// layout follows its size (MainWindowLayout.cpp).
    static constexpr int kMinWidth = 984;
    static constexpr int kMinHeight = 660;
    static tk::Size OpeningSize(int screenWidth, int screenHeight);

    /// `makeStore` makes the window's own store, on its worker's thread.
    MainWindow(tk::Component& owner, ModuleSession& session, StoreWorker::StoreFactory makeStore,
               ResultsKeeper& keeper);

    /// Initialises the module, embeds its panel, lists the patients and
    /// chooses the one last in use; tells of a store that cannot be
    /// written. The module's result of its initialisation.
    int Start();

    /// Chooses a patient by number in the list (restoring their settings).
    void ChoosePatient(int index);
    /// Adds a patient with the name in the name field and chooses them (the
    /// patient of that name, when there is one already).
    void AddPatient();
    /// Renames the chosen patient to the name in the name field.
    void RenamePatient();
    /// Archives the chosen patient after the therapist confirms it (the box
    /// names the patient), or restores the chosen archived one.
    void ArchiveOrRestorePatient();
    /// Whether the chooser lists archived patients too (marked).
    void ShowArchived(bool show);
    /// The chooser's items as shown (CP1250).
    const std::vector<std::string>& PatientItems() const;
    /// Runs one training for the chosen patient, with the material chosen
    /// for them: with their own words, the module is initialised again on
    /// the material composed from them (and on the standard one again when
    /// a patient trains with that next).
    void StartTraining();
    /// Opens the chosen patient's own words ("Słowa pacjenta…"), modally.
    void OpenOwnWords();
    /// That form, not shown yet (null when no stored patient is chosen).
    OwnWordsForm* MakeOwnWordsForm();
    /// The material chosen for the patient shown; choosing one keeps it
    /// with the patient.
    MaterialChoice Material() const;
    void ChooseMaterial(MaterialChoice material);
    /// Whether the module was last initialised with a patient's own material.
    bool OwnMaterialInUse() const { return modulePath_ != programPath_; }
    /// Asks whether to leave the program, and closes the window on yes
    /// ("Zakończ", Ctrl+Q).
    void Quit();
    /// Writes the chosen patient's report into the documents folder, says
    /// where, and opens it.
    void WriteReport();
    /// Writes the chosen patient's spreadsheet into the documents folder,
    /// says where, and opens it.
    void WriteSpreadsheet();
    /// Writes the identifier and the note shown into the store for the
    /// patient they belong to, when they were changed.
    void SaveDetails();
    /// What opens a written report (xdg-open when present, by default); when
    /// it says that nothing opened it, the foot's notice line says what to do.
    void SetDocumentOpener(std::function<bool(const std::string&)> open) { openDocument_ = std::move(open); }
    /// Writes a record from the callback (before it returns).
    void ReceiveResults(const TrainingRecord& record);
    /// Reads the patients, the chosen patient's history and, when another
    /// workstation has trained the patient since, their last settings again.
    void Refresh();
    /// Follows the sender (a timer calls it every few seconds): the foot
    /// line, the own store opened again once the server answers (not more
    /// often than every `kReopenMs`), the history re-read once results
    /// reached the server.
    void FollowSender();
    static constexpr int kFollowMs = 2000;
    static constexpr int64_t kReopenMs = 5000;
    /// The whole check of the store (StoreCheck), which the window starts
    /// once it has shown what it read first; the stores of the window and
    /// of the results follow its verdict.
    void SetStoreCheck(std::shared_ptr<StoreCheck> check);
    /// Takes the check's verdict once it has come (a timer calls it every
    /// `kCheckFollowMs` while it runs): damage is then told, and shown at
    /// the foot, as at a start.
    void FollowStoreCheck();
    static constexpr int kCheckFollowMs = 100;
    /// Takes the store's answers (a timer calls it every frame while some
    /// are awaited) and shows "czekam na serwer…" while one is late.
    void PollStore();
    static constexpr int kPollMs = 15;
    static constexpr int64_t kWaitNoticeMs = 300;
    /// The user goes on without the answers awaited (Esc or the button):
    /// the store counts as offline until they come.
    void StopWaiting();
    /// Whether "czekam na serwer…" is shown.
    bool ShowsWaiting() const;
    /// Waits until the store has answered every request and the answers
    /// are taken (those answers' own requests too); false after `limit`.
    /// For tests, which drive no frames.
    bool WaitForStore(std::chrono::milliseconds limit = std::chrono::seconds(30));

    /// The chosen patient's number in the store (0 for one that waits to be
    /// stored).
    std::optional<int64_t> CurrentPatient() const;
    /// The line at the foot of the window: that a patient must be added
    /// first, a damaged store, what waits to be stored and where.
    std::string StoreStatus() const;
    const std::string& HistoryTitle() const;
    tk::Edit& NameField() { return *nameField_; }
    tk::Edit& CodeField() { return *codeField_; }
    tk::Edit& NoteField() { return *noteField_; }
    const HistoryTable& Table() const { return *table_; }
    const HistoryChart& Chart() const { return *chart_; }

private:
    /// What the window knows of its store, as its last answer left it.
    struct StoreState {
        StoreProblem problem = StoreProblem::None;
        std::string where, backupWhere, lastError;
        bool writable = false;
    };

    void Build();
    /// Gives every control its place for the window's current size.
    void Layout();
    void Resized() override { Layout(); }
    /// Hands a request to the worker; its answer notes the store's state first.
    void Ask(StoreWorker::Request request);
    /// `open`: the window's first request, which opens the store and tells
    /// what is wrong with it.
    void ReloadPatients(std::string chooseUid, bool open = false);
    void ShowPatients(std::vector<Patient> read, std::optional<int64_t> last, std::string chooseUid);
    void ApplySettings(bool changed, const std::optional<std::string>& props);
    /// The training itself, with the material the module has now.
    void Train(MaterialChoice material);
    /// Initialises the module again on the material beside `programPath`
    /// (the program's own for the standard one), the panel embedded again
    /// with the settings it had.
    bool UseMaterial(const std::string& programPath);
    /// The identifier and the note of the chosen patient, as read.
    void ShowDetails(const std::optional<PatientDetails>& details);
    /// The stored part of a patient's history as the window reads it: the
    /// newest page (newest first) and how many there are.
    struct StoredHistory {
        std::vector<HistoryRow> newest;
        int64_t count = 0;
        bool complete = true;  // whether the reads read everything
    };
    /// The chosen patient's history: `stored` as read from the store
    /// (`read`: the store answered the read), with what waits after it.
    void ShowHistory(StoredHistory stored, bool read);
    /// Saves the report of what was read (`complete`: all of it) and opens it.
    void SaveReport(const Patient& patient, const PatientDetails& details, ReportCollector& collected, bool complete);
    void SaveSpreadsheet(const Patient& patient, const std::vector<HistoryRow>& rows, bool complete);
    /// The results of the patient that wait to be stored, as history rows.
    std::vector<HistoryRow> WaitingRowsOf(const Patient& patient);
    /// Reads a page the history table asks for, for the chosen patient.
    void AskForPage(const TrainingPage& page, int64_t storedIndex);
    void RetryPending();
    void TellStoreProblem();
    /// The server does not answer the window's store (its calls fail at once
    /// until it is opened again).
    bool StoreOffline() const;
    void ShowStoreStatus();
    void Message(const std::string& utf8Text, unsigned flags);
    /// The name field's text in the form names are kept in; nothing, after
    /// telling the therapist why, when it cannot be a patient's name.
    std::optional<std::string> EnteredName();

    ModuleSession& session_;
    ResultsKeeper& keeper_;
    std::string moduleId_;

    tk::Label* title_ = nullptr;
    tk::Label* subtitle_ = nullptr;
    tk::Label* patientLabel_ = nullptr;
    tk::Label* nameLabel_ = nullptr;
    tk::ComboBox* patientList_ = nullptr;
    tk::Edit* nameField_ = nullptr;
    tk::Button* addButton_ = nullptr;
    tk::Button* renameButton_ = nullptr;
    tk::Button* archiveButton_ = nullptr;
    tk::CheckBox* showArchived_ = nullptr;
    tk::Panel* panelHost_ = nullptr;
    tk::Button* startButton_ = nullptr;
    tk::Label* historyTitle_ = nullptr;
    tk::Button* reportButton_ = nullptr;
    tk::Button* spreadsheetButton_ = nullptr;
    tk::Label* codeLabel_ = nullptr;
    tk::Edit* codeField_ = nullptr;
    tk::Label* noteLabel_ = nullptr;
    tk::Edit* noteField_ = nullptr;
    tk::Button* saveNoteButton_ = nullptr;
    tk::Label* materialLabel_ = nullptr;
    tk::ComboBox* materialList_ = nullptr;
    tk::Button* ownWordsButton_ = nullptr;
    tk::Label* chartTitle_ = nullptr;
    HistoryTable* table_ = nullptr;
    HistoryChart* chart_ = nullptr;
    tk::Timer* retryTimer_ = nullptr;
    tk::Timer* senderTimer_ = nullptr;
    tk::Label* storeStatus_ = nullptr;
    tk::Button* stopWaitingButton_ = nullptr;
    tk::Timer* storeTimer_ = nullptr;
    tk::Button* quitButton_ = nullptr;
    tk::Timer* checkTimer_ = nullptr;

    // The stored patients and those that wait to be stored (id 0); the
    // archived ones only while they are shown.
    std::vector<Patient> patients_;
    std::optional<Patient> current_;
    std::string storeFailure_;  // told after the training ends
    // The chosen patient's stored history as last read, shown while the
    // server does not answer.
    StoredHistory storedHistory_;
    std::string storedRowsOf_;    // the patient's uid
    std::string historyShownOf_;  // the patient whose history the table shows
    // The identifier and note shown, as read, and whose they are (a stored
    // patient's number; nothing while none is shown).
    PatientDetails detailsShown_;
    std::optional<int64_t> detailsOf_;
    // The settings text last put into the panel or trained with: newer
    // ones come from another workstation.
    std::optional<std::string> settingsShown_;
    // Following the sender.
    bool windowOffline_ = false;
    uint64_t contactsAtFailure_ = 0;
    uint64_t storedSeen_ = 0;
    std::optional<int64_t> lastOpenMs_;
    bool shown_ = false;
    bool training_ = false;  // a training's screen is in front
    bool moduleReady_ = false;
    // The program's path as the host started, the one the module was last
    // initialised with (in a composed material's folder for own words), and
    // the material of the training in front.
    std::string programPath_;
    std::string modulePath_;
    MaterialChoice trainingMaterial_ = MaterialChoice::Standard;
    // The panel as the module built it: where every patient starts.
    PatientPanel patientPanel_;
    std::function<bool(const std::string&)> openDocument_;
    // The store as its last answer left it; the user stopped waiting for
    // the answers awaited then (until they have come); an open asked of it.
    StoreState state_;
    bool stoppedWaiting_ = false;
    bool reopening_ = false;
    std::shared_ptr<StoreCheck> check_;  // until its verdict is taken
    // Last: stopped first, before what its answers use goes.
    std::unique_ptr<StoreWorker> worker_;
};

}  // namespace host
