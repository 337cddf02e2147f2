// The therapist's window.
#include "window/MainWindow.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "common/PatientName.h"
#include "module/ControlStateRestore.h"
#include "module/PanelCategories.h"
#include "platform/Cp1250.h"
#include "report/ReportCollector.h"
#include "report/SpreadsheetFile.h"
#include "results/StoreCheck.h"
#include "results/StoreTexts.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualKeys.h"
#include "window/DesktopOpener.h"
#include "window/FootNotice.h"
#include "window/FormParts.h"
#include "window/HistoryChart.h"
#include "window/HistoryTable.h"
#include "window/OwnWordTexts.h"
#include "window/OwnWordsForm.h"
#include "window/WindowReport.h"
#include "window/WindowTexts.h"
#include "words/RunMaterial.h"

namespace host {

namespace {

/// A page of the store's trainings as the table's rows.
std::vector<HistoryRow> PageRows(std::vector<StoredTraining> page)
{
    std::vector<HistoryRow> rows;
    rows.reserve(page.size());
    for (StoredTraining& t : page) rows.push_back({std::move(t.record), false, t.id});
    return rows;
}

tk::Font WindowFont(int size, bool bold = false)
{
    tk::Font f;
    f.name = "Verdana";
    f.size = size;
    f.bold = bold;
    return f;
}

}  // namespace

MainWindow::MainWindow(tk::Component& owner, ModuleSession& session, StoreWorker::StoreFactory makeStore,
                       ResultsKeeper& keeper)
    : tk::Form(owner), session_(session), keeper_(keeper), openDocument_(OpenInDesktopViewer),
      worker_(std::make_unique<StoreWorker>(std::move(makeStore)))
{
    SetName("TarniloMainWindow");
    SetCaption(Pl(texts::kWindowTitle));
    SetBorderStyle(tk::BorderStyle::Sizeable);
    SetColor(kWindowBackground);
    SetFont(WindowFont(9));
    SetAccelerators(true);
    const tk::Size size = OpeningSize(App().GetScreen().Width(), App().GetScreen().Height());
    SetClientSize(size.cx, size.cy);
    SetMinClientSize({kMinWidth, kMinHeight});
    SetPosition(tk::FormPosition::ScreenCenter);
    Build();
    Layout();
}

void MainWindow::Build()
{
    title_ = Add<tk::Label>(*this, *this, "LTytul");
    title_->SetFont(WindowFont(16, true));
    subtitle_ = Add<tk::Label>(*this, *this, "LModul");
    subtitle_->SetFont(WindowFont(10));

    // The patient chooser.
    patientLabel_ = Add<tk::Label>(*this, *this, "LPacjent");
    patientLabel_->SetCaption(Pl(texts::kPatient));
    patientList_ = Add<tk::ComboBox>(*this, *this, "CBPacjent");
    patientList_->SetStyle(tk::ComboStyle::DropDownList);
    patientList_->OnChange = [this](tk::Control&) { ChoosePatient(patientList_->ItemIndex()); };

    nameLabel_ = Add<tk::Label>(*this, *this, "LNazwa");
    nameLabel_->SetCaption(Pl(texts::kNewName));
    nameField_ = Add<tk::Edit>(*this, *this, "ENazwaPacjenta");
    // Room beyond the limit of a name, so that a longer one typed or pasted
    // is refused with the limit said, never cut without a word; white space
    // tidied away may also bring it within the limit.
    nameField_->SetMaxLength(static_cast<int>(4 * kMaxNameCharacters));
    // Enter in the field adds the patient (not the default button's training).
    nameField_->OnKeyDown = [this](tk::Control&, tk::KeyEvent& e) {
        if (e.key == tk::VK_RETURN && (e.shift & (tk::ssAlt | tk::ssCtrl)) == 0) {
            e.key = 0;
            AddPatient();
        }
    };
    addButton_ = Add<tk::Button>(*this, *this, "BDodajPacjenta");
    addButton_->SetCaption(Pl(texts::kAddPatient));
    addButton_->OnClick = [this](tk::Control&) { AddPatient(); };
    renameButton_ = Add<tk::Button>(*this, *this, "BZmienNazwe");
    renameButton_->SetCaption(Pl(texts::kRenamePatient));
    renameButton_->OnClick = [this](tk::Control&) { RenamePatient(); };
    archiveButton_ = Add<tk::Button>(*this, *this, "BArchiwizuj");
    archiveButton_->SetCaption(Pl(texts::kArchivePatient));
    archiveButton_->OnClick = [this](tk::Control&) { ArchiveOrRestorePatient(); };

    // Where the module's panel goes.
    panelHost_ = Add<tk::Panel>(*this, *this, "PUstawienia");
    panelHost_->SetBevelOuter(tk::Bevel::None);
    panelHost_->SetColor(kWindowBackground);

    startButton_ = Add<tk::Button>(*this, *this, "BRozpocznij");
    startButton_->SetCaption(Pl(texts::kStart));
    startButton_->SetFont(WindowFont(14, true));
    startButton_->SetDefault(true);
    startButton_->OnClick = [this](tk::Control&) { StartTraining(); };

    // History and chart on the right.
    showArchived_ = Add<tk::CheckBox>(*this, *this, "CkArchiwum");
    showArchived_->SetCaption(Pl(texts::kShowArchived));
    showArchived_->OnClick = [this](tk::Control&) { Refresh(); };
    historyTitle_ = Add<tk::Label>(*this, *this, "LHistoria");
    historyTitle_->SetCaption(Pl(texts::kHistory));
    historyTitle_->SetFont(WindowFont(10, true));
    reportButton_ = Add<tk::Button>(*this, *this, "BRaportPdf");
    reportButton_->SetCaption(Pl(texts::kReport));
    reportButton_->OnClick = [this](tk::Control&) { WriteReport(); };
    spreadsheetButton_ = Add<tk::Button>(*this, *this, "BEksportArkusz");
    spreadsheetButton_->SetCaption(Pl(texts::kSpreadsheet));
    spreadsheetButton_->OnClick = [this](tk::Control&) { WriteSpreadsheet(); };
    // The chosen patient's identifier and note, above the history;
    // written when the therapist saves them or leaves the field.
    codeLabel_ = Add<tk::Label>(*this, *this, "LIdentyfikator");
    codeLabel_->SetCaption(Pl(texts::kPatientCode));
    codeField_ = Add<tk::Edit>(*this, *this, "EIdentyfikator");
    codeField_->SetMaxLength(40);
    noteLabel_ = Add<tk::Label>(*this, *this, "LUwagi");
    noteLabel_->SetCaption(Pl(texts::kNote));
    noteField_ = Add<tk::Edit>(*this, *this, "EUwagi");
    noteField_->SetMaxLength(500);
    saveNoteButton_ = Add<tk::Button>(*this, *this, "BZapiszUwagi");
    saveNoteButton_->SetCaption(Pl(texts::kSaveNote));
    saveNoteButton_->OnClick = [this](tk::Control&) { SaveDetails(); };
    // The material the patient trains with, kept with their details, and
    // their own words.
    materialLabel_ = Add<tk::Label>(*this, *this, "LMaterial");
    materialLabel_->SetCaption(Pl(texts::kMaterialLabel));
    materialList_ = Add<tk::ComboBox>(*this, *this, "CBMaterial");
    materialList_->SetStyle(tk::ComboStyle::DropDownList);
    // In the order of MaterialChoice.
    materialList_->SetItems({Pl(texts::kMaterialStandard), Pl(texts::kMaterialMixed), Pl(texts::kMaterialOwn)});
    materialList_->SetItemIndex(0);
    materialList_->OnChange = [this](tk::Control&) { SaveDetails(); };
    ownWordsButton_ = Add<tk::Button>(*this, *this, "BSlowaPacjenta");
    ownWordsButton_->SetCaption(Pl(texts::kOwnWordsButton));
    ownWordsButton_->OnClick = [this](tk::Control&) { OpenOwnWords(); };
    codeField_->OnExit = [this](tk::Control&) { SaveDetails(); };
    noteField_->OnExit = [this](tk::Control&) { SaveDetails(); };
    table_ = Add<HistoryTable>(*this, *this, "Historia");
    table_->OnNeedPage = [this](const TrainingPage& page, int64_t storedIndex) { AskForPage(page, storedIndex); };
    chartTitle_ = Add<tk::Label>(*this, *this, "LWykres");
    chartTitle_->SetCaption(Pl(texts::kChart));
    chartTitle_->SetFont(WindowFont(10, true));
    chart_ = Add<HistoryChart>(*this, *this, "Wykres");

    // What waits to be stored, and where.
    storeStatus_ = Add<tk::Label>(*this, *this, "LZapis");
    tk::Font statusFont = WindowFont(9, true);
    statusFont.color = tk::clMaroon;
    storeStatus_->SetFont(statusFont);
    // Beside "czekam na serwer…": go on without the answer.
    stopWaitingButton_ = Add<tk::Button>(*this, *this, "BNieCzekaj");
    stopWaitingButton_->SetCaption(Pl(texts::kStopWaiting));
    stopWaitingButton_->SetVisible(false);
    stopWaitingButton_->OnClick = [this](tk::Control&) { StopWaiting(); };
    // Leaving the program: the station may have no other way (no window
    // manager to close the window).
    quitButton_ = Add<tk::Button>(*this, *this, "BZakoncz");
    quitButton_->SetCaption(Pl(texts::kQuit));
    quitButton_->OnClick = [this](tk::Control&) { Quit(); };
    OnKeyDown = [this](tk::Control&, tk::KeyEvent& e) {
        if (e.key == tk::VK_ESCAPE && ShowsWaiting()) {
            StopWaiting();
            e.key = 0;
        } else if (e.key == 'Q' && (e.shift & (tk::ssCtrl | tk::ssAlt | tk::ssShift)) == tk::ssCtrl) {
            e.key = 0;
            Quit();
        }
    };

    // The store's answers are taken every frame while some are awaited.
    storeTimer_ = Make<tk::Timer>();
    storeTimer_->SetInterval(kPollMs);
    storeTimer_->SetEnabled(false);
    storeTimer_->OnTimer = [this](tk::Timer&) { PollStore(); };

    // The whole check of the store is followed until it has its verdict.
    checkTimer_ = Make<tk::Timer>();
    checkTimer_->SetInterval(kCheckFollowMs);
    checkTimer_->SetEnabled(false);
    checkTimer_->OnTimer = [this](tk::Timer&) { FollowStoreCheck(); };

    // Results the store could not take are tried again every minute.
    retryTimer_ = Make<tk::Timer>();
    retryTimer_->SetInterval(60000);
    retryTimer_->OnTimer = [this](tk::Timer&) { RetryPending(); };

    // A server's store: the sender's state is looked at every few seconds.
    senderTimer_ = Make<tk::Timer>();
    senderTimer_->SetInterval(kFollowMs);
    senderTimer_->SetEnabled(keeper_.Sender() != nullptr);
    senderTimer_->OnTimer = [this](tk::Timer&) { FollowSender(); };

    // Shown again (the training's screen or another program gave it back):
    // other workstations may have written meanwhile.
    OnShow = [this](tk::Form&) {
        if (shown_) Refresh();
        shown_ = true;
    };
}

int MainWindow::Start()
{
    const ModuleInfo info = session_.Info();
    moduleId_ = info.moduleId;
    title_->SetCaption(Pl(texts::kWindowTitle) + " - " + platform::Utf8ToCp1250(info.shortName));
    subtitle_->SetCaption(platform::Utf8ToCp1250(info.title));
    session_.SetResultsHandler([this](const TrainingRecord& record) { ReceiveResults(record); });
    programPath_ = App().ExeName();
    modulePath_ = programPath_;
    const int result = session_.Initialize(*panelHost_);
    moduleReady_ = result == 0;
    if (session_.Panel() != nullptr) {
        patientPanel_.TakeDefaults(*session_.Panel());
    }
    Layout();                  // around the module's panel
    ReloadPatients({}, true);  // tells what is wrong with the store once it has answered
    if (!moduleReady_) {
        Message(texts::kModuleCannotRun, tk::MB_OK | tk::MB_ICONERROR);
    }
    return result;
}

void MainWindow::Ask(StoreWorker::Request request)
{
    // The answer is made on the worker's thread and only run on this one.
    worker_->Ask(
        [this, request = std::move(request)](ResultsStore& store) -> StoreWorker::Answer {
            StoreWorker::Answer use = request(store);
            StoreState state{store.Problem(), store.Where(), store.BackupWhere(), store.LastError(), store.Writable()};
            return [this, use = std::move(use), state = std::move(state)] {
                state_ = state;
                if (use) use();
            };
        },
        App().Clock().TickMs());
    storeTimer_->SetEnabled(true);
}

void MainWindow::SetStoreCheck(std::shared_ptr<StoreCheck> check)
{
    check_ = std::move(check);
}

void MainWindow::FollowStoreCheck()
{
    if (!check_ || !check_->Done()) return;
    checkTimer_->SetEnabled(false);
    const bool damaged = check_->FoundDamage();
    check_.reset();
    // Damage found after the start: the window's store takes the verdict
    // when it is opened again, and the window tells it as at a start.
    if (damaged) {
        ReloadPatients(current_ ? current_->uid : std::string(), true);
        return;
    }
    // A sound store: the window's takes the verdict now (and notes the
    // patient chosen meanwhile).
    Ask([](ResultsStore& store) -> StoreWorker::Answer {
        store.LastUsedPatient();
        return {};
    });
}

void MainWindow::PollStore()
{
    // The panel and the history are left alone while a training is in front
    // (its end reads them again and asks anew); the answers wait, and
    // nothing polls for them meanwhile.
    if (training_) {
        storeTimer_->SetEnabled(false);
        return;
    }
    worker_->TakeAnswers();
    if (!worker_->Outstanding()) {
        storeTimer_->SetEnabled(false);
        stoppedWaiting_ = false;  // every answer awaited then has come
        // The whole check of the store begins once the window shows what it read.
        if (check_ && !check_->Started()) {
            check_->Start();
            checkTimer_->SetEnabled(true);
        }
    }
    const bool late = ShowsWaiting();
    if (stopWaitingButton_->Visible() != late) {
        stopWaitingButton_->SetVisible(late);
        ShowStoreStatus();
    }
}

bool MainWindow::ShowsWaiting() const
{
    if (stoppedWaiting_) return false;
    const auto since = worker_->OldestWaitingTick();
    return since && App().Clock().TickMs() - *since >= kWaitNoticeMs;
}

void MainWindow::StopWaiting()
{
    if (!worker_->Waiting()) return;
    stoppedWaiting_ = true;
    stopWaitingButton_->SetVisible(false);
    // The sender finds out whether the server answers; the window opens its
    // store again once it does (FollowSender).
    if (ResultsSender* sender = keeper_.Sender()) sender->CheckServer();
    ShowStoreStatus();
}

bool MainWindow::WaitForStore(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (worker_->Outstanding()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !worker_->WaitUntilAnswered(left)) return false;
        PollStore();
    }
    return true;
}

void MainWindow::Message(const std::string& utf8Text, unsigned flags)
{
    // Asked to end (a signal): no box would be answered; the text goes to
    // the standard error instead.
    if (App().QuitRequested()) {
        std::fprintf(stderr, "tarnilo-host: %s\n", utf8Text.c_str());
        return;
    }
    App().MessageBox(Pl(utf8Text), Pl(texts::kCaption), flags);
}

void MainWindow::TellStoreProblem()
{
    const char* text = nullptr;
    switch (state_.problem) {
    case StoreProblem::None: return;
    case StoreProblem::Unavailable: text = texts::kStoreUnavailable; break;
    case StoreProblem::Offline: text = texts::kStoreOffline; break;
    case StoreProblem::Damaged: text = texts::kStoreDamaged; break;
    case StoreProblem::Newer: text = texts::kStoreNewer; break;
    }
    const std::string message = Formatted(Formatted(Formatted(text, state_.where), keeper_.Journal().Path()),
                                          state_.backupWhere) +
                                Formatted(texts::kDetails, state_.lastError);
    Message(message, tk::MB_OK | tk::MB_ICONERROR);
}

std::optional<int64_t> MainWindow::CurrentPatient() const
{
    return current_ ? std::optional<int64_t>(current_->id) : std::nullopt;
}

bool MainWindow::StoreOffline() const
{
    return state_.problem == StoreProblem::Offline || stoppedWaiting_;
}

void MainWindow::ReloadPatients(std::string chooseUid, bool open)
{
    Ask([this, chooseUid = std::move(chooseUid), open](ResultsStore& store) -> StoreWorker::Answer {
        if (open) store.Open();
        std::vector<Patient> read = store.Patients();
        std::optional<int64_t> last;
        if (chooseUid.empty()) last = store.LastUsedPatient();
        return [this, read = std::move(read), last, chooseUid, open]() mutable {
            ShowPatients(std::move(read), last, std::move(chooseUid));
            if (open) TellStoreProblem();
        };
    });
}

void MainWindow::ShowPatients(std::vector<Patient> read, std::optional<int64_t> last, std::string chooseUid)
{
    if (StoreOffline()) {
        // The server does not answer: the patients as last read stay.
        read.clear();
        std::copy_if(patients_.begin(), patients_.end(), std::back_inserter(read),
                     [](const Patient& p) { return p.id != 0; });
    }
    patients_ = std::move(read);
    if (!showArchived_->Checked()) {
        std::erase_if(patients_, [](const Patient& p) { return p.archived; });
    }
    // Patients added while the store could not be written wait with their results.
    for (const PendingResult& entry : keeper_.Waiting()) {
        const bool known = std::any_of(patients_.begin(), patients_.end(), [&](const Patient& p) {
            return SamePatient({p.uid, p.name}, entry.patient);
        });
        if (!known) patients_.push_back({0, entry.patient.name, entry.patient.uid});
    }
    // Taken by value: the caller's text may live in the list replaced above.
    std::string wanted = std::move(chooseUid);
    if (wanted.empty() && last) {
        for (const Patient& p : patients_) {
            if (p.id == *last) wanted = p.uid;
        }
    }
    std::vector<std::string> items;
    int chosen = patients_.empty() ? -1 : 0;
    for (size_t i = 0; i < patients_.size(); ++i) {
        items.push_back(platform::Utf8ToCp1250(patients_[i].name) +
                        (patients_[i].archived ? Pl(texts::kArchivedMark) : std::string()));
        if (patients_[i].uid == wanted) chosen = static_cast<int>(i);
    }
    patientList_->SetItems(items);
    if (patients_.empty()) {
        patientList_->SetCaption("");
        current_.reset();
        patientList_->SetHint(Pl(texts::kNoPatients));
    }
    // On the first start the history's place says what to do first.
    table_->SetEmptyText(Pl(patients_.empty() ? texts::kAddPatientFirst : texts::kNoHistory));
    ChoosePatient(chosen);
}

void MainWindow::ChoosePatient(int index)
{
    if (index < 0 || index >= static_cast<int>(patients_.size())) {
        current_.reset();
        patientList_->SetItemIndex(-1);
        startButton_->SetEnabled(false);
        renameButton_->SetEnabled(false);
        archiveButton_->SetEnabled(false);
        reportButton_->SetEnabled(false);
        spreadsheetButton_->SetEnabled(false);
        ownWordsButton_->SetEnabled(false);
        SaveDetails();
        ShowDetails(std::nullopt);
        ShowHistory({}, true);
        return;
    }
    patientList_->SetItemIndex(index);
    const Patient& chosen = patients_[static_cast<size_t>(index)];
    const bool changed = !current_ || current_->uid != chosen.uid;
    current_ = chosen;
    startButton_->SetEnabled(moduleReady_);
    // A patient who waits to be stored cannot be renamed in the store yet;
    // the report is made from the rows the window shows.
    renameButton_->SetEnabled(chosen.id != 0);
    archiveButton_->SetEnabled(chosen.id != 0);
    archiveButton_->SetCaption(Pl(chosen.archived ? texts::kRestorePatient : texts::kArchivePatient));
    reportButton_->SetEnabled(true);
    spreadsheetButton_->SetEnabled(true);
    // Own words belong to a stored patient.
    ownWordsButton_->SetEnabled(chosen.id != 0);
    if (changed) {
        // What was typed about the patient before goes to that patient.
        SaveDetails();
        ShowDetails(std::nullopt);
    }
    // Until the store answers: what waits, and the history as last read
    // when it is this patient's.
    if (changed) ShowHistory({}, false);
    const std::optional<int64_t> id = chosen.id != 0 ? std::optional<int64_t>(chosen.id) : std::nullopt;
    const bool mark = changed && id && state_.writable;
    // What waits came after everything the store holds.
    const auto waitingProps = keeper_.WaitingSettings({chosen.uid, chosen.name});
    const bool withPanel = session_.Panel() != nullptr;
    // The identifier and note once per choice; a patient just stored (who
    // waited with none) gets theirs when the store has them.
    const bool readDetails = id && (changed || detailsOf_ != id);
    Ask([this, chosen, changed, id, mark, waitingProps, withPanel,
         readDetails](ResultsStore& store) -> StoreWorker::Answer {
        if (mark) store.MarkUsed(*id);
        std::optional<std::string> props = waitingProps;
        if (!props && id && withPanel) props = store.LastProps(*id);
        std::optional<PatientDetails> details;
        if (readDetails) details = store.ReadPatientDetails(*id);
        // The newest page and the count: a long history costs what a short one does.
        StoredHistory history;
        if (id) {
            const std::optional<int64_t> count = store.TrainingCount(*id);
            history.complete = store.LastReadComplete();
            TrainingPage newest;
            newest.limit = HistoryTable::kPageRows;
            history.newest = PageRows(store.TrainingsPage(*id, newest));
            history.complete = history.complete && store.LastReadComplete();
            history.count = count.value_or(static_cast<int64_t>(history.newest.size()));
        }
        return [this, chosen, changed, props, details, history = std::move(history)]() mutable {
            // Another patient chosen meanwhile has a request of their own.
            if (!current_ || current_->uid != chosen.uid) return;
            ApplySettings(changed, props);
            // Shown once: a later answer does not overwrite what is being typed.
            if (details && detailsOf_ != chosen.id) {
                ShowDetails(details);
                detailsOf_ = chosen.id;
            }
            ShowHistory(std::move(history), true);
        };
    });
}

void MainWindow::AskForPage(const TrainingPage& page, int64_t storedIndex)
{
    if (!current_ || current_->id == 0) return;
    const Patient patient = *current_;
    const uint64_t generation = table_->Generation();
    Ask([this, patient, page, storedIndex, generation](ResultsStore& store) -> StoreWorker::Answer {
        std::vector<HistoryRow> rows = PageRows(store.TrainingsPage(patient.id, page));
        return [this, patient, storedIndex, generation, rows = std::move(rows)]() mutable {
            if (!current_ || current_->uid != patient.uid || table_->Generation() != generation) return;
            table_->TakePage(storedIndex, std::move(rows));
        };
    });
}

void MainWindow::ApplySettings(bool changed, const std::optional<std::string>& props)
{
    if (session_.Panel() == nullptr) return;
    // The panel starts where this patient left off, from the panel as built
    // (a patient without trainings starts there); the stored text is
    // UTF-8, the controls hold CP1250. For the patient already chosen, only
    // settings newer than those shown (trained on another workstation)
    // are put back: the therapist's changes since stay otherwise.
    if (changed || (props && props != settingsShown_)) {
        patientPanel_.SwitchTo(*session_.Panel(),
                               props ? std::optional<std::string>(platform::Utf8ToCp1250(*props)) : std::nullopt);
        settingsShown_ = props;
        // Setting edits moves the focus through the panel; give it back.
        SetActiveControl(patientList_);
    }
}

std::optional<std::string> MainWindow::EnteredName()
{
    const NormalName name = NormaliseName(platform::Cp1250ToUtf8(nameField_->Text()));
    std::string why;
    switch (name.problem) {
    case NameProblem::None: return name.text;
    case NameProblem::Blank: why = texts::kNameNeeded; break;
    case NameProblem::TooLong: why = Formatted(texts::kNameTooLong, std::to_string(kMaxNameCharacters)); break;
    case NameProblem::ControlCharacter:
    case NameProblem::NotUtf8: why = texts::kNameControlCharacter; break;
    }
    Message(why, tk::MB_OK | tk::MB_ICONWARNING);
    return std::nullopt;
}

void MainWindow::AddPatient()
{
    const auto entered = EnteredName();
    if (!entered) return;
    const std::string& name = *entered;
    // A name that differs only in letter case is the same patient: chosen.
    for (const Patient& p : patients_) {
        if (NameKey(p.name) == NameKey(name)) {
            nameField_->SetText("");
            ReloadPatients(p.uid);
            return;
        }
    }
    Ask([this, name](ResultsStore& store) -> StoreWorker::Answer {
        store.AddPatient(name);
        // Found also when another program has just added that name. An
        // archived patient of that name has come back: restored.
        const auto stored = store.FindPatient(name);
        if (stored && stored->archived) store.SetArchived(stored->id, false);
        return [this, name, stored] {
            std::string uid;
            if (stored) {
                uid = stored->uid;
            } else {
                // The store cannot take the patient now: the journal keeps them.
                const PendingResult entry = PendingResult::PatientOnly({NewUid(), name});
                if (keeper_.Submit(entry) == KeptIn::Memory) {
                    Message(std::string(texts::kPatientNotAdded) + Formatted(texts::kDetails, keeper_.LastError()),
                            tk::MB_OK | tk::MB_ICONERROR);
                    return;
                }
                uid = entry.patient.uid;
            }
            nameField_->SetText("");
            ReloadPatients(uid);
        };
    });
}

void MainWindow::RenamePatient()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    const auto entered = EnteredName();
    if (!entered) return;
    const std::string name = *entered;
    const Patient patient = *current_;
    Ask([this, name, patient](ResultsStore& store) -> StoreWorker::Answer {
        const auto other = store.FindPatient(name);
        const bool taken = other && other->id != patient.id;
        const bool renamed = !taken && store.RenamePatient(patient.id, name);
        const std::string error = store.LastError();
        return [this, taken, renamed, error, patient] {
            if (taken) {
                Message(texts::kNameTaken, tk::MB_OK | tk::MB_ICONWARNING);
                return;
            }
            if (!renamed) {
                Message(std::string(texts::kPatientNotRenamed) + Formatted(texts::kDetails, error),
                        tk::MB_OK | tk::MB_ICONERROR);
                return;
            }
            nameField_->SetText("");
            ReloadPatients(patient.uid);
        };
    });
}

void MainWindow::ArchiveOrRestorePatient()
{
    if (!current_ || current_->id == 0) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    const Patient patient = *current_;
    const bool archive = !patient.archived;
    if (archive && App().MessageBox(Pl(Formatted(texts::kArchiveQuestion, patient.name)), Pl(texts::kCaption),
                                    tk::MB_YESNO | tk::MB_ICONQUESTION) != tk::IDYES) {
        return;
    }
    Ask([this, patient, archive](ResultsStore& store) -> StoreWorker::Answer {
        const bool done = store.SetArchived(patient.id, archive);
        const std::string error = store.LastError();
        return [this, done, error, patient, archive] {
            if (!done) {
                Message(std::string(texts::kPatientNotArchived) + Formatted(texts::kDetails, error),
                        tk::MB_OK | tk::MB_ICONERROR);
                return;
            }
            // An archived patient leaves the chooser (unless archived ones
            // are shown); the one last in use before them is chosen then.
            ReloadPatients(archive ? std::string() : patient.uid);
        };
    });
}

void MainWindow::ShowArchived(bool show)
{
    showArchived_->SetChecked(show);  // its click reads the patients again
}

const std::vector<std::string>& MainWindow::PatientItems() const
{
    return patientList_->Items();
}

void MainWindow::StartTraining()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    // The material as shown: standard while the patient's details are not
    // read (a server that does not answer), as the exercise never waits.
    const MaterialChoice material = Material();
    if (material == MaterialChoice::Standard || current_->id == 0) {
        if (material == MaterialChoice::Own) {
            Message(texts::kNoOwnWords, tk::MB_OK | tk::MB_ICONWARNING);
            return;
        }
        // Back to the standard material when the module has another.
        if (modulePath_ != programPath_ && !UseMaterial(programPath_)) return;
        Train(MaterialChoice::Standard);
        return;
    }
    // The patient's words, and the material composed from them, beside the
    // window: composing touches only the cache's files.
    const Patient patient = *current_;
    Ask([this, patient, material, programPath = programPath_](ResultsStore& store) -> StoreWorker::Answer {
        const std::vector<OwnWord> words = store.OwnWords(patient.id);
        const bool read = store.LastReadComplete();
        std::string error;
        std::optional<RunMaterial> run;
        if (read && !(words.empty() && material == MaterialChoice::Own)) {
            run = PrepareRunMaterial(words, patient.name, patient.uid, material, programPath, error);
        }
        return [this, patient, material, read, none = words.empty(), run, error] {
            if (!current_ || current_->uid != patient.uid) return;
            if (!read) {
                Message(texts::kOwnWordsUnread, tk::MB_OK | tk::MB_ICONERROR);
            } else if (none && material == MaterialChoice::Own) {
                Message(texts::kNoOwnWords, tk::MB_OK | tk::MB_ICONWARNING);
            } else if (!run) {
                Message(std::string(texts::kMaterialNotComposed) + Formatted(texts::kDetails, error),
                        tk::MB_OK | tk::MB_ICONERROR);
            } else if (run->programPath == modulePath_ || UseMaterial(run->programPath)) {
                Train(run->choice);
            }
        };
    });
}

void MainWindow::Train(MaterialChoice material)
{
    if (!current_ || !moduleReady_) return;
    // The two host values: the patient's number in the store and the number
    // of this training among the patient's trainings (those waiting too).
    const auto done = static_cast<size_t>(table_->RowCount());
    training_ = true;
    trainingMaterial_ = material;
    session_.Show(static_cast<int>(current_->id), static_cast<int>(done + 1));
    training_ = false;
    if (!storeFailure_.empty()) {
        const std::string why = storeFailure_;
        storeFailure_.clear();
        Message(why, tk::MB_OK | tk::MB_ICONERROR);
    }
    // The new result at once, the store's answer after it.
    ShowHistory({}, false);
    ReloadPatients(current_->uid);
}

bool MainWindow::UseMaterial(const std::string& programPath)
{
    // The settings as the therapist left them go into the new panel, as
    // after a patient switch.
    std::optional<std::string> states;
    if (const tk::Panel* panel = session_.Panel()) states = CurrentControlStates(*panel);
    session_.Finalize();
    // The module reads the archive beside the program path it is told of.
    App().SetExeName(programPath);
    modulePath_ = programPath;
    moduleReady_ = session_.Initialize(*panelHost_) == 0;
    if (session_.Panel() != nullptr) {
        patientPanel_.TakeDefaults(*session_.Panel());
        patientPanel_.SwitchTo(*session_.Panel(), states);
    }
    Layout();
    if (moduleReady_) return true;
    Message(texts::kModuleCannotRun, tk::MB_OK | tk::MB_ICONERROR);
    // A composed material the module cannot run: the standard one again.
    if (programPath != programPath_) UseMaterial(programPath_);
    return false;
}

MaterialChoice MainWindow::Material() const
{
    const int index = materialList_->ItemIndex();
    return index == static_cast<int>(MaterialChoice::Mixed) ? MaterialChoice::Mixed
           : index == static_cast<int>(MaterialChoice::Own) ? MaterialChoice::Own
                                                            : MaterialChoice::Standard;
}

void MainWindow::ChooseMaterial(MaterialChoice material)
{
    materialList_->Choose(static_cast<int>(material));
}

OwnWordsForm* MainWindow::MakeOwnWordsForm()
{
    if (!current_ || current_->id == 0) return nullptr;
    OwnWordsAccess access;
    access.patientId = current_->id;
    access.patientName = current_->name;
    if (session_.Panel() != nullptr) access.categories = PanelCategoryNames(*session_.Panel());
    access.ask = [this](StoreWorker::Request request) { Ask(std::move(request)); };
    return Make<OwnWordsForm>(std::move(access));
}

void MainWindow::OpenOwnWords()
{
    OwnWordsForm* form = MakeOwnWordsForm();
    if (form == nullptr) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    form->ShowModal();
    form->Free();
    SetActiveControl(ownWordsButton_);
}

void MainWindow::Quit()
{
    if (App().MessageBox(Pl(texts::kQuitQuestion), Pl(texts::kCaption), tk::MB_YESNO | tk::MB_ICONQUESTION) ==
        tk::IDYES) {
        Close();
    }
}

std::vector<HistoryRow> MainWindow::WaitingRowsOf(const Patient& patient)
{
    std::vector<HistoryRow> waiting;
    for (const PendingResult& entry : keeper_.Waiting()) {
        if (entry.record && SamePatient(entry.patient, {patient.uid, patient.name})) {
            waiting.push_back({*entry.record, true});
        }
    }
    return waiting;
}

void MainWindow::WriteReport()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    // The history is read whole for it, in one pass through the worker (a
    // long one summed up by weeks or months); what waits comes after it.
    SaveDetails();
    const Patient patient = *current_;
    const PatientDetails details = detailsOf_ == patient.id ? detailsShown_ : PatientDetails{};
    std::vector<HistoryRow> waiting = WaitingRowsOf(patient);
    Ask([this, patient, details, waiting = std::move(waiting)](ResultsStore& store) mutable -> StoreWorker::Answer {
        auto collected = std::make_shared<ReportCollector>();
        bool complete = true;
        if (patient.id != 0) {
            complete = store.EachTraining(patient.id, [&](StoredTraining& t) {
                collected->Add({std::move(t.record), false, t.id});
                return true;
            });
        }
        for (HistoryRow& row : waiting) collected->Add(std::move(row));
        return [this, patient, details, collected, complete] { SaveReport(patient, details, *collected, complete); };
    });
}

void MainWindow::SaveReport(const Patient& patient, const PatientDetails& details, ReportCollector& collected,
                            bool complete)
{
    // A report is handed on as the whole history: none from a part of it.
    if (!complete) {
        Message(texts::kReportIncomplete, tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    const SavedReport report = SaveReportInDocuments(patient.name, details, collected, session_.Info(),
                                                     App().Clock().Now());
    if (!report.saved) {
        Message(Formatted(texts::kReportFailed, report.error), tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    Message(Formatted(texts::kReportSaved, report.path), tk::MB_OK | tk::MB_ICONINFORMATION);
    if (openDocument_ && !openDocument_(report.path)) ShowNoViewerNotice(*this, report.path);
}

void MainWindow::WriteSpreadsheet()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    // As the report: the whole history read in one pass through the worker,
    // what waits after it.
    const Patient patient = *current_;
    std::vector<HistoryRow> waiting = WaitingRowsOf(patient);
    Ask([this, patient, waiting = std::move(waiting)](ResultsStore& store) mutable -> StoreWorker::Answer {
        auto rows = std::make_shared<std::vector<HistoryRow>>();
        bool complete = true;
        if (patient.id != 0) {
            complete = store.EachTraining(patient.id, [&](StoredTraining& t) {
                rows->push_back({std::move(t.record), false, t.id});
                return true;
            });
        }
        for (HistoryRow& row : waiting) rows->push_back(std::move(row));
        return [this, patient, rows, complete] { SaveSpreadsheet(patient, *rows, complete); };
    });
}

void MainWindow::SaveSpreadsheet(const Patient& patient, const std::vector<HistoryRow>& rows, bool complete)
{
    // Handed on as the whole history, none from a part of it.
    if (!complete) {
        Message(texts::kSpreadsheetIncomplete, tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    const SavedSpreadsheet sheet = SaveSpreadsheetInDocuments(patient.name, moduleId_, rows, App().Clock().Now());
    if (!sheet.saved) {
        Message(Formatted(texts::kSpreadsheetFailed, sheet.error), tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    Message(Formatted(texts::kSpreadsheetSaved, sheet.path), tk::MB_OK | tk::MB_ICONINFORMATION);
    if (openDocument_ && !openDocument_(sheet.path)) ShowFootNotice(*this, texts::kNoSpreadsheetViewer, sheet.path);
}

namespace {

/// A stored text as a field holds it: CP1250, as the toolkit draws, on one line.
std::string ShownInField(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return platform::Utf8ToCp1250(text);
}

}  // namespace

void MainWindow::ShowDetails(const std::optional<PatientDetails>& details)
{
    detailsShown_ = details.value_or(PatientDetails{});
    detailsOf_.reset();
    codeField_->SetCaption(ShownInField(detailsShown_.code));
    noteField_->SetCaption(ShownInField(detailsShown_.note));
    // Editable once they are known: a patient waiting to be stored has none yet.
    codeField_->SetReadOnly(!details);
    noteField_->SetReadOnly(!details);
    saveNoteButton_->SetEnabled(details.has_value());
    materialList_->SetItemIndex(static_cast<int>(detailsShown_.material));
    materialList_->SetEnabled(details.has_value());
}

void MainWindow::SaveDetails()
{
    if (!detailsOf_) return;
    // A field left as it was shown keeps the stored text: its lines, and
    // letters that CP1250 has not; the rest of the details as they were.
    PatientDetails entered = detailsShown_;
    entered.code = codeField_->Text() == ShownInField(detailsShown_.code) ? detailsShown_.code
                                                                          : platform::Cp1250ToUtf8(codeField_->Text());
    entered.note = noteField_->Text() == ShownInField(detailsShown_.note) ? detailsShown_.note
                                                                          : platform::Cp1250ToUtf8(noteField_->Text());
    entered.material = Material();
    if (entered == detailsShown_) return;
    const int64_t id = *detailsOf_;
    const bool notes = entered.code != detailsShown_.code || entered.note != detailsShown_.note;
    detailsShown_ = entered;
    Ask([this, id, entered, notes](ResultsStore& store) -> StoreWorker::Answer {
        if (store.WritePatientDetails(id, entered)) return [] {};
        const std::string why = store.LastError();
        return [this, why, notes] {
            Message(Formatted(notes ? texts::kNoteFailed : texts::kMaterialFailed, why), tk::MB_OK | tk::MB_ICONERROR);
        };
    });
}

void MainWindow::ReceiveResults(const TrainingRecord& record)
{
    if (!current_) {
        return;
    }
    settingsShown_ = record.Props;  // the panel as the training left it
    TrainingRecord noted = record;
    MarkMaterial(noted, trainingMaterial_);
    switch (keeper_.Submit(PendingResult::Of(noted, {current_->uid, current_->name}, moduleId_))) {
    case KeptIn::Store: return;
    case KeptIn::Journal:
        // With a sender the journal is the way to the server; the foot line
        // says when it does not answer.
        if (keeper_.Sender() != nullptr) return;
        storeFailure_ = Formatted(texts::kResultWaits, keeper_.Journal().Path());
        break;
    case KeptIn::Memory: storeFailure_ = Formatted(texts::kResultInMemory, keeper_.Journal().Path()); break;
    case KeptIn::Refused: storeFailure_ = Formatted(texts::kResultRefused, keeper_.RefusedFile().Path()); break;
    }
    // Told once the training's form is gone.
    storeFailure_ += Formatted(texts::kDetails, keeper_.LastError());
}

void MainWindow::Refresh()
{
    ReloadPatients(current_ ? current_->uid : std::string());
}

void MainWindow::FollowSender()
{
    ResultsSender* sender = keeper_.Sender();
    if (sender == nullptr) return;
    if (training_) {
        // The panel and the store are left alone until the training ends
        // (which refreshes them); the exercise never waits for the server.
        ShowStoreStatus();
        return;
    }
    const SenderState state = sender->State();
    bool reread = false;
    if (StoreOffline()) {
        const int64_t now = App().Clock().TickMs();
        if (!windowOffline_) {
            // Noticed by the window first: the sender finds out whether the
            // server answers, and the window opens its store again only once
            // the sender has reached it.
            windowOffline_ = true;
            contactsAtFailure_ = state.contacts;
            sender->CheckServer();
        } else if (state.online && state.contacts != contactsAtFailure_ && !reopening_ &&
                   (!lastOpenMs_ || now - *lastOpenMs_ >= kReopenMs)) {
            lastOpenMs_ = now;
            contactsAtFailure_ = state.contacts;
            reopening_ = true;
            Ask([this, stored = state.stored](ResultsStore& store) -> StoreWorker::Answer {
                const bool opened = store.Open();
                return [this, opened, stored] {
                    reopening_ = false;
                    if (!opened || state_.problem == StoreProblem::Offline) {
                        if (ResultsSender* s = keeper_.Sender()) s->CheckServer();
                        ShowStoreStatus();
                        return;
                    }
                    // What was awaited before it has been answered by now.
                    stoppedWaiting_ = false;
                    windowOffline_ = false;
                    storedSeen_ = stored;
                    Refresh();
                };
            });
        }
    } else if (windowOffline_) {
        windowOffline_ = false;
        reread = true;
    }
    // Results that reached the server come from the store now; patients
    // added while it did not answer have their numbers.
    if (!StoreOffline() && state.stored != storedSeen_) {
        storedSeen_ = state.stored;
        reread = true;
    }
    if (reread) {
        Refresh();
    } else {
        ShowStoreStatus();
    }
}

void MainWindow::RetryPending()
{
    if (keeper_.Sender() != nullptr) {
        keeper_.Retry();  // what waits in memory goes into the journal; the sender sends it
        ShowStoreStatus();
        return;
    }
    if (keeper_.Waiting().empty()) {
        return;
    }
    if (keeper_.Retry()) {
        ReloadPatients(current_ ? current_->uid : std::string());
        Message(texts::kStoreRecovered, tk::MB_OK | tk::MB_ICONINFORMATION);
    } else {
        ShowStoreStatus();
    }
}

std::string MainWindow::StoreStatus() const
{
    return platform::Cp1250ToUtf8(storeStatus_->Caption());
}

const std::string& MainWindow::HistoryTitle() const
{
    return historyTitle_->Caption();
}

void MainWindow::ShowStoreStatus()
{
    // Under the disabled start button on the first start: why it is disabled.
    std::string status = patients_.empty() ? std::string(texts::kAddPatientFirst) + " " : std::string();
    if (state_.problem == StoreProblem::Damaged) {
        status = Formatted(texts::kDamagedStatus, state_.where);
    }
    if (const ResultsSender* sender = keeper_.Sender();
        sender != nullptr && (StoreOffline() || !sender->State().online)) {
        status = Formatted(texts::kOfflineStatus, state_.where);
    }
    if (const size_t waiting = keeper_.Pending(); waiting > 0) {
        status += Formatted(Formatted(texts::kWaitingStatus, std::to_string(waiting)), keeper_.Journal().Path());
        if (keeper_.InMemory() > 0) status += Formatted(texts::kWaitingInMemory, std::to_string(keeper_.InMemory()));
    }
    // Results for other stores sharing the journal, and those set aside.
    auto add = [&status](const std::string& part) {
        if (!status.empty() && status.back() != ' ') status += ". ";
        status += part;
    };
    for (const WaitingElsewhere& w : keeper_.Elsewhere()) {
        add(Formatted(Formatted(texts::kElsewhereStatus, w.where), std::to_string(w.results)));
    }
    if (const size_t refused = keeper_.Refused(); refused > 0) {
        add(Formatted(Formatted(texts::kRefusedStatus, std::to_string(refused)), keeper_.RefusedFile().Path()));
    }
    // A request that takes long says so, and nothing else meanwhile.
    if (ShowsWaiting()) status = texts::kWaitingForServer;
    storeStatus_->SetCaption(Pl(status));
}

void MainWindow::ShowHistory(StoredHistory stored, bool read)
{
    std::vector<HistoryRow> waiting;
    bool fromTop = true;
    if (current_) {
        if (current_->id != 0) {
            if (read && !StoreOffline()) {
                storedHistory_ = stored;
                storedRowsOf_ = current_->uid;
            } else if (storedRowsOf_ == current_->uid) {
                // The server does not answer: the history as last read stays.
                stored = storedHistory_;
            }
        } else {
            stored = {};
        }
        for (const PendingResult& entry : keeper_.Waiting()) {
            if (entry.record && SamePatient(entry.patient, {current_->uid, current_->name})) {
                waiting.push_back({*entry.record, true});
            }
        }
        // The same patient's history read again stays where it was scrolled to.
        fromTop = historyShownOf_ != current_->uid;
        historyShownOf_ = current_->uid;
    } else {
        stored = {};
        historyShownOf_.clear();
    }
    historyTitle_->SetCaption(Pl(std::string(texts::kHistory) + (stored.complete ? "" : texts::kHistoryIncomplete)));
    // The chart: the newest trainings, oldest first.
    std::vector<HistoryRow> charted(stored.newest.rbegin(), stored.newest.rend());
    charted.insert(charted.end(), waiting.begin(), waiting.end());
    chart_->SetRows(charted);
    table_->SetHistory(stored.count, std::move(stored.newest), std::move(waiting), fromTop);
    ShowStoreStatus();
}

}  // namespace host
