// The therapist's window.
#include "MainWindow.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "ControlStateRestore.h"
#include "DesktopOpener.h"
#include "FootNotice.h"
#include "HistoryChart.h"
#include "HistoryTable.h"
#include "PatientName.h"
#include "StoreTexts.h"
#include "WindowReport.h"
#include "WindowTexts.h"
#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace host {

namespace {

constexpr tk::TColor kBackground = tk::RGB(236, 240, 246);
constexpr int kMargin = 16;
constexpr int kPanelWidth = 607;
constexpr int kPanelHeight = 365;

std::string Formatted(std::string pattern, const std::string& value)
{
    std::string out = std::move(pattern);
    const size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

template <class T>
T* Add(tk::Form& form, tk::Control& parent, const char* name, int left, int top, int width, int height)
{
    T* c = form.Make<T>();
    c->SetName(name);
    c->SetParent(&parent);
    c->SetBounds(left, top, width, height);
    return c;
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

MainWindow::MainWindow(tk::Component& owner, ModuleSession& session, ResultsStore& store, ResultsKeeper& keeper)
    : tk::Form(owner), session_(session), store_(store), keeper_(keeper), openDocument_(OpenInDesktopViewer)
{
    SetName("TarniloMainWindow");
    SetCaption(Pl(texts::kWindowTitle));
    SetBorderStyle(tk::BorderStyle::Single);
    SetColor(kBackground);
    SetFont(WindowFont(9));
    SetBounds(0, 0, kWidth, kHeight);
    SetClientWidth(kWidth);
    SetClientHeight(kHeight);
    SetPosition(tk::FormPosition::ScreenCenter);
    Build();
}

void MainWindow::Build()
{
    const int rightLeft = kMargin * 2 + kPanelWidth;
    const int rightWidth = kWidth - rightLeft - kMargin;

    title_ = Add<tk::Label>(*this, *this, "LTytul", kMargin, 10, 600, 30);
    title_->SetFont(WindowFont(16, true));
    subtitle_ = Add<tk::Label>(*this, *this, "LModul", kMargin, 42, 600, 20);
    subtitle_->SetFont(WindowFont(10));

    // The patient chooser.
    auto* patientLabel = Add<tk::Label>(*this, *this, "LPacjent", kMargin, 78, 80, 20);
    patientLabel->SetCaption(Pl(texts::kPatient));
    patientList_ = Add<tk::ComboBox>(*this, *this, "CBPacjent", kMargin + 90, 74, kPanelWidth - 90, 24);
    patientList_->SetStyle(tk::ComboStyle::DropDownList);
    patientList_->OnChange = [this](tk::Control&) { ChoosePatient(patientList_->ItemIndex()); };

    auto* nameLabel = Add<tk::Label>(*this, *this, "LNazwa", kMargin, 112, 120, 20);
    nameLabel->SetCaption(Pl(texts::kNewName));
    nameField_ = Add<tk::Edit>(*this, *this, "ENazwaPacjenta", kMargin + 130, 108, 200, 24);
    nameField_->SetMaxLength(60);
    addButton_ = Add<tk::Button>(*this, *this, "BDodajPacjenta", kMargin + 340, 107, 130, 26);
    addButton_->SetCaption(Pl(texts::kAddPatient));
    addButton_->OnClick = [this](tk::Control&) { AddPatient(); };
    renameButton_ = Add<tk::Button>(*this, *this, "BZmienNazwe", kMargin + 477, 107, 130, 26);
    renameButton_->SetCaption(Pl(texts::kRenamePatient));
    renameButton_->OnClick = [this](tk::Control&) { RenamePatient(); };

    // Where the module's panel goes.
    panelHost_ = Add<tk::Panel>(*this, *this, "PUstawienia", kMargin, 146, kPanelWidth, kPanelHeight);
    panelHost_->SetBevelOuter(tk::Bevel::None);
    panelHost_->SetColor(kBackground);

    startButton_ = Add<tk::Button>(*this, *this, "BRozpocznij", kMargin, 146 + kPanelHeight + 16, kPanelWidth, 48);
    startButton_->SetCaption(Pl(texts::kStart));
    startButton_->SetFont(WindowFont(14, true));
    startButton_->SetDefault(true);
    startButton_->OnClick = [this](tk::Control&) { StartTraining(); };

    // History and chart on the right.
    historyTitle_ = Add<tk::Label>(*this, *this, "LHistoria", rightLeft, 78, rightWidth, 20);
    historyTitle_->SetCaption(Pl(texts::kHistory));
    historyTitle_->SetFont(WindowFont(10, true));
    historyTitle_->SetWidth(rightWidth - 130);
    reportButton_ = Add<tk::Button>(*this, *this, "BRaportPdf", rightLeft + rightWidth - 120, 71, 120, 27);
    reportButton_->SetCaption(Pl(texts::kReport));
    reportButton_->OnClick = [this](tk::Control&) { WriteReport(); };
    table_ = Add<HistoryTable>(*this, *this, "Historia", rightLeft, 102, rightWidth, 230);
    chartTitle_ = Add<tk::Label>(*this, *this, "LWykres", rightLeft, 346, rightWidth, 20);
    chartTitle_->SetCaption(Pl(texts::kChart));
    chartTitle_->SetFont(WindowFont(10, true));
    chart_ = Add<HistoryChart>(*this, *this, "Wykres", rightLeft, 370, rightWidth, 146 + kPanelHeight + 16 + 48 - 370);

    // What waits to be stored, and where.
    storeStatus_ = Add<tk::Label>(*this, *this, "LZapis", kMargin, 146 + kPanelHeight + 16 + 48 + 4,
                                  kWidth - 2 * kMargin, 18);
    tk::Font statusFont = WindowFont(9, true);
    statusFont.color = tk::clMaroon;
    storeStatus_->SetFont(statusFont);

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
    const int result = session_.Initialize(*panelHost_);
    moduleReady_ = result == 0;
    if (session_.Panel() != nullptr) {
        defaultSettings_ = CurrentControlStates(*session_.Panel());
    }
    ReloadPatients({});
    if (!moduleReady_) {
        Message(texts::kModuleCannotRun, tk::MB_OK | tk::MB_ICONERROR);
    }
    TellStoreProblem();
    return result;
}

void MainWindow::Message(const std::string& utf8Text, unsigned flags)
{
    App().MessageBox(Pl(utf8Text), Pl(texts::kCaption), flags);
}

void MainWindow::TellStoreProblem()
{
    const char* text = nullptr;
    switch (store_.Problem()) {
    case StoreProblem::None: return;
    case StoreProblem::Unavailable: text = texts::kStoreUnavailable; break;
    case StoreProblem::Offline: text = texts::kStoreOffline; break;
    case StoreProblem::Damaged: text = texts::kStoreDamaged; break;
    case StoreProblem::Newer: text = texts::kStoreNewer; break;
    }
    const std::string message = Formatted(Formatted(Formatted(text, store_.Where()), keeper_.Journal().Path()),
                                          store_.BackupWhere()) +
                                Formatted(texts::kDetails, store_.LastError());
    Message(message, tk::MB_OK | tk::MB_ICONERROR);
}

std::optional<int64_t> MainWindow::CurrentPatient() const
{
    return current_ ? std::optional<int64_t>(current_->id) : std::nullopt;
}

bool MainWindow::StoreOffline() const
{
    return store_.Problem() == StoreProblem::Offline;
}

void MainWindow::ReloadPatients(std::string chooseUid)
{
    std::vector<Patient> read = store_.Patients();
    if (StoreOffline()) {
        // The server does not answer: the patients as last read stay.
        read.clear();
        std::copy_if(patients_.begin(), patients_.end(), std::back_inserter(read),
                     [](const Patient& p) { return p.id != 0; });
    }
    patients_ = std::move(read);
    // Patients added while the store could not be written wait with their results.
    for (const PendingResult& entry : keeper_.Waiting()) {
        const bool known = std::any_of(patients_.begin(), patients_.end(), [&](const Patient& p) {
            return SamePatient({p.uid, p.name}, entry.patient);
        });
        if (!known) patients_.push_back({0, entry.patient.name, entry.patient.uid});
    }
    // Taken by value: the caller's text may live in the list replaced above.
    std::string wanted = std::move(chooseUid);
    if (wanted.empty()) {
        if (const auto last = store_.LastUsedPatient()) {
            for (const Patient& p : patients_) {
                if (p.id == *last) wanted = p.uid;
            }
        }
    }
    std::vector<std::string> items;
    int chosen = patients_.empty() ? -1 : 0;
    for (size_t i = 0; i < patients_.size(); ++i) {
        items.push_back(platform::Utf8ToCp1250(patients_[i].name));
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
        reportButton_->SetEnabled(false);
        RefreshHistory();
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
    reportButton_->SetEnabled(true);
    if (changed && chosen.id != 0 && store_.Writable()) {
        store_.MarkUsed(chosen.id);
    }
    if (session_.Panel() != nullptr) {
        // The panel starts where this patient left off; the stored text is
        // UTF-8, the controls hold CP1250. A patient without trainings starts
        // from the panel as built. For the patient already chosen, only
        // settings newer than those shown (trained on another workstation)
        // are put back: the therapist's changes since stay otherwise.
        const auto props = keeper_.LastSettings({chosen.uid, chosen.name},
                                                chosen.id != 0 ? std::optional<int64_t>(chosen.id) : std::nullopt);
        if (changed || (props && props != settingsShown_)) {
            RestoreControlStates(*session_.Panel(), props ? platform::Utf8ToCp1250(*props) : defaultSettings_);
            settingsShown_ = props;
            // Setting edits moves the focus through the panel; give it back.
            SetActiveControl(patientList_);
        }
    }
    RefreshHistory();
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
    std::string uid;
    store_.AddPatient(name);
    // Found also when another program has just added that name.
    if (const auto stored = store_.FindPatient(name)) {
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
}

void MainWindow::RenamePatient()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    const auto entered = EnteredName();
    if (!entered) return;
    const std::string& name = *entered;
    if (const auto other = store_.FindPatient(name); other && other->id != current_->id) {
        Message(texts::kNameTaken, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    if (!store_.RenamePatient(current_->id, name)) {
        Message(std::string(texts::kPatientNotRenamed) + Formatted(texts::kDetails, store_.LastError()),
                tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    nameField_->SetText("");
    ReloadPatients(current_->uid);
}

void MainWindow::StartTraining()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    // The two host values: the patient's number in the store and the number
    // of this training among the patient's trainings (those waiting too).
    const size_t done = table_->Rows().size();
    training_ = true;
    session_.Show(static_cast<int>(current_->id), static_cast<int>(done + 1));
    training_ = false;
    if (!storeFailure_.empty()) {
        const std::string why = storeFailure_;
        storeFailure_.clear();
        Message(why, tk::MB_OK | tk::MB_ICONERROR);
    }
    ReloadPatients(current_->uid);
}

void MainWindow::WriteReport()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    // A report is handed on as the whole history: none from a part of it.
    if (!historyComplete_) {
        Message(texts::kReportIncomplete, tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    const SavedReport report = SaveReportInDocuments(current_->name, table_->Rows(), session_.Info(),
                                                     App().Clock().Now());
    if (!report.saved) {
        Message(Formatted(texts::kReportFailed, report.error), tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    Message(Formatted(texts::kReportSaved, report.path), tk::MB_OK | tk::MB_ICONINFORMATION);
    if (openDocument_ && !openDocument_(report.path)) ShowNoViewerNotice(*this, report.path);
}

void MainWindow::ReceiveResults(const TrainingRecord& record)
{
    if (!current_) {
        return;
    }
    settingsShown_ = record.Props;  // the panel as the training left it
    switch (keeper_.Submit(PendingResult::Of(record, {current_->uid, current_->name}, moduleId_))) {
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
        } else if (state.online && state.contacts != contactsAtFailure_ &&
                   (!lastOpenMs_ || now - *lastOpenMs_ >= kReopenMs)) {
            lastOpenMs_ = now;
            contactsAtFailure_ = state.contacts;
            if (!store_.Open()) sender->CheckServer();
        }
        if (!StoreOffline()) {
            windowOffline_ = false;
            reread = true;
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
    if (store_.Problem() == StoreProblem::Damaged) {
        status = Formatted(texts::kDamagedStatus, store_.Where());
    }
    if (const ResultsSender* sender = keeper_.Sender();
        sender != nullptr && (StoreOffline() || !sender->State().online)) {
        status = Formatted(texts::kOfflineStatus, store_.Where());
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
    storeStatus_->SetCaption(Pl(status));
}

void MainWindow::RefreshHistory()
{
    std::vector<HistoryRow> rows;
    bool complete = true;
    if (current_) {
        if (current_->id != 0) {
            for (StoredTraining& t : store_.Trainings(current_->id)) {
                rows.push_back({std::move(t.record), false});
            }
            complete = store_.LastReadComplete();
            if (!StoreOffline()) {
                storedRows_ = rows;
                storedRowsOf_ = current_->uid;
                storedRowsComplete_ = complete;
            } else if (storedRowsOf_ == current_->uid) {
                // The server does not answer: the history as last read stays.
                rows = storedRows_;
                complete = storedRowsComplete_;
            }
        }
        for (const PendingResult& entry : keeper_.Waiting()) {
            if (entry.record && SamePatient(entry.patient, {current_->uid, current_->name})) {
                rows.push_back({*entry.record, true});
            }
        }
    }
    historyComplete_ = complete;
    historyTitle_->SetCaption(Pl(std::string(texts::kHistory) + (complete ? "" : texts::kHistoryIncomplete)));
    table_->SetRows(rows);
    chart_->SetRows(rows);
    ShowStoreStatus();
}

}  // namespace host
