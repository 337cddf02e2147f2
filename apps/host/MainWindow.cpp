// The therapist's window.
#include "MainWindow.h"

#include <cstdio>

#include "ControlStateRestore.h"
#include "DesktopOpener.h"
#include "HistoryChart.h"
#include "HistoryTable.h"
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

std::string Formatted(const char* pattern, const std::string& value)
{
    std::string out = pattern;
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

    // Results the store could not take are tried again every minute.
    retryTimer_ = Make<tk::Timer>();
    retryTimer_->SetInterval(60000);
    retryTimer_->OnTimer = [this](tk::Timer&) { RetryPending(); };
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
    ReloadPatients(std::nullopt);
    if (!moduleReady_) {
        Message(texts::kModuleCannotRun, tk::MB_OK | tk::MB_ICONERROR);
    }
    return result;
}

void MainWindow::Message(const std::string& utf8Text, unsigned flags)
{
    App().MessageBox(Pl(utf8Text), Pl(texts::kCaption), flags);
}

void MainWindow::ReloadPatients(std::optional<int64_t> choose)
{
    patients_ = store_.Patients();
    std::vector<std::string> items;
    int chosen = patients_.empty() ? -1 : 0;
    for (size_t i = 0; i < patients_.size(); ++i) {
        items.push_back(platform::Utf8ToCp1250(patients_[i].name));
        if (choose && patients_[i].id == *choose) chosen = static_cast<int>(i);
    }
    patientList_->SetItems(items);
    if (patients_.empty()) {
        patientList_->SetCaption("");
        current_.reset();
        patientList_->SetHint(Pl(texts::kNoPatients));
    }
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
    const bool changed = current_ != patients_[static_cast<size_t>(index)].id;
    current_ = patients_[static_cast<size_t>(index)].id;
    startButton_->SetEnabled(moduleReady_);
    renameButton_->SetEnabled(true);
    reportButton_->SetEnabled(true);
    if (changed && session_.Panel() != nullptr) {
        // The panel starts where this patient left off; the stored text is
        // UTF-8, the controls hold CP1250.
        // A patient without trainings starts from the panel as built.
        const auto props = store_.LastProps(*current_);
        RestoreControlStates(*session_.Panel(), props ? platform::Utf8ToCp1250(*props) : defaultSettings_);
        // Setting edits moves the focus through the panel; give it back.
        SetActiveControl(patientList_);
    }
    RefreshHistory();
}

void MainWindow::AddPatient()
{
    const std::string name = platform::Cp1250ToUtf8(nameField_->Text());
    if (name.find_first_not_of(' ') == std::string::npos) {
        Message(texts::kNameNeeded, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    if (store_.FindPatient(name)) {
        Message(texts::kNameTaken, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    const auto id = store_.AddPatient(name);
    if (!id) {
        Message(Formatted(texts::kStoreFailed, store_.LastError()), tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    nameField_->SetText("");
    ReloadPatients(id);
}

void MainWindow::RenamePatient()
{
    const std::string name = platform::Cp1250ToUtf8(nameField_->Text());
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    if (name.find_first_not_of(' ') == std::string::npos) {
        Message(texts::kNameNeeded, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    if (const auto other = store_.FindPatient(name); other && other->id != *current_) {
        Message(texts::kNameTaken, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    if (!store_.RenamePatient(*current_, name)) {
        Message(Formatted(texts::kStoreFailed, store_.LastError()), tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    nameField_->SetText("");
    ReloadPatients(current_);
}

void MainWindow::StartTraining()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    // The two host values: the patient's number in the store and the number
    // of this training among the patient's trainings.
    const auto done = store_.Trainings(current_).size();
    session_.Show(static_cast<int>(*current_), static_cast<int>(done + 1));
    if (!storeFailure_.empty()) {
        const std::string why = storeFailure_;
        storeFailure_.clear();
        Message(Formatted(texts::kStoreFailed, why), tk::MB_OK | tk::MB_ICONERROR);
    }
    RefreshHistory();
}

void MainWindow::WriteReport()
{
    if (!current_) {
        Message(texts::kChoosePatient, tk::MB_OK | tk::MB_ICONWARNING);
        return;
    }
    std::string name;
    for (const Patient& p : patients_) {
        if (p.id == *current_) name = p.name;
    }
    const SavedReport report = SaveReportInDocuments(name, table_->Rows(), session_.Info(), App().Clock().Now());
    if (!report.saved) {
        Message(Formatted(texts::kReportFailed, report.error), tk::MB_OK | tk::MB_ICONERROR);
        return;
    }
    Message(Formatted(texts::kReportSaved, report.path), tk::MB_OK | tk::MB_ICONINFORMATION);
    if (openDocument_) openDocument_(report.path);
}

void MainWindow::ReceiveResults(const TrainingRecord& record)
{
    if (!keeper_.Submit(record, current_, moduleId_)) {
        // Told once the training's form is gone; the record stays in memory.
        unsaved_.emplace_back(current_, record);
        storeFailure_ = keeper_.LastError();
    } else {
        unsaved_.clear();
    }
}

void MainWindow::RetryPending()
{
    if (keeper_.Pending() == 0) {
        return;
    }
    if (keeper_.Retry()) {
        unsaved_.clear();
        RefreshHistory();
        Message(texts::kStoreRecovered, tk::MB_OK | tk::MB_ICONINFORMATION);
    }
}

void MainWindow::RefreshHistory()
{
    std::vector<HistoryRow> rows;
    if (current_) {
        for (StoredTraining& t : store_.Trainings(current_)) {
            rows.push_back({std::move(t.record), false});
        }
        for (const auto& [patient, r] : unsaved_) {
            if (patient == current_) rows.push_back({r, true});
        }
    }
    table_->SetRows(rows);
    chart_->SetRows(rows);
}

}  // namespace host
