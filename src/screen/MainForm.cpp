// The exercise form's life: creation with its scenario and widgets, the
// showing that builds the control bar and the letter cells for one training,
// the size change, the closing that tears them down again, and the state
// description for inspectors.
#include "screen/MainForm.h"

#include <algorithm>
#include <exception>

#include "log/Log.h"
#include "platform/Clock.h"
#include "platform/Cp1250.h"
#include "platform/PolishText.h"
#include "screen/ScreenColours.h"
#include "settings/PanelCont.h"
#include "settings/PropertiesFromForm.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "widgets/ControlPanel.h"
#include "widgets/InfoPanel.h"
#include "widgets/TKbdPanel.h"
#include "widgets/TLInfo.h"
#include "widgets/TMyImage.h"

using screen::MarkerYellow;
using platform::Pl;

namespace {

// Runs the form through objects of two lifetimes. The constructor makes the scenario, the holders,
// the notifier buttons and the timers, which last as long as the form; each FormShow adds the
// control bar and the cells, and FormClose removes them again. FormShow takes over the settings,
// lays out the bar, shows the opening prompt and starts TimerSec, whose ticks carry the training
// on from the Starting state. The flags shown and loadFailed tie these steps together: they keep
// FormResize from laying out controls that are not there, and let a form without material close as
// soon as it is shown.
constexpr tk::TColor FormColor = tk::RGB(125, 210, 164);
constexpr tk::TColor FrameColor = tk::RGB(121, 226, 169);
constexpr tk::TColor CellColor = tk::RGB(252, 255, 240);

tk::Font ArialFont()
{
    tk::Font font;
    font.name = "Arial";
    font.size = 8;
    return font;
}

}  // namespace

// The event handlers are set before the material is loaded, so a form whose loading failed still
// gets FormShow, which closes it. In that case the constructor returns early, and the summary
// panel, the message label and the picture are not made.
TBrevantoMainForm::TBrevantoMainForm(tk::Component& owner) : tk::Form(owner), scenario(owner.App())
{
    SetName("BrevantoMainForm");
    SetBorderStyle(tk::BorderStyle::None);
    SetWindowState(tk::WindowState::Maximized);
    SetColor(FormColor);
    SetFont(ArialFont());
    OnShow = [this](tk::Form&) { FormShow(); };
    OnResize = [this](tk::Control&) { FormResize(); };
    OnClose = [this](tk::Form&, tk::CloseAction&) { FormClose(); };
    OnKeyDown = [this](tk::Control&, tk::KeyEvent& e) { FormKeyDown(e); };
    OnKeyUp = [this](tk::Control&, tk::KeyEvent& e) { FormKeyUp(e); };

    // Must come before the rest: the code below uses PCenter and TimerSec.
    BuildDesignedChildren();
    showTime = 0;
    shown = false;
    loadFailed = false;
    if (!scenario.LoadMaterial()) {
        loadFailed = true;
        return;
    }
    App().Random().SeedFromTime(App().Clock().Now());

    summaryPanel = Make<InfoPanel>();
    summaryPanel->SetParent(this);
    summaryPanel->SetName("SummaryPanel");
    summaryPanel->Hide();

    PCenter->SetLeft(0);
    PCenter->SetTop(0);
    // A starting value; FormShow replaces it with the one from the settings.
    pace = 1;
    messageLabel = Make<TLInfo>();
    messageLabel->SetParent(this);
    messageLabel->SetName("MessageLabel");
    picture = PCenter->Make<TMyImage>();
    picture->SetName("Picture");

    scenario.ReportMissingResources();
    TimerSec->SetEnabled(false);
    letterPanel.reset();
}

TBrevantoMainForm::~TBrevantoMainForm()
{
    // The bar and the letter panel hang in controls of this form; they go
    // before the form's own children.
    letterPanel.reset();
    if (controlBar != nullptr) {
        // FormShow makes the bar through the form's owner, so it is freed here explicitly. The
        // member is cleared first, so that code reached during Free finds no bar instead of one
        // half destroyed.
        ControlPanel* bar = controlBar;
        controlBar = nullptr;
        bar->Free();
    }
    DestroyChildren();
}

// PCenter is made first because the word frame, the description label and the panel holder are
// both made by it and placed in it. The frame, the label and the notifiers start hidden and both
// timers start disabled, so nothing of a task shows or runs before a training begins.
void TBrevantoMainForm::BuildDesignedChildren()
{
    PCenter = Make<tk::Panel>();
    PCenter->SetParent(this);
    PCenter->SetName("PCenter");
    PCenter->SetBevelInner(tk::Bevel::None);
    PCenter->SetBevelOuter(tk::Bevel::None);
    PCenter->SetParentColor(true);
    PCenter->SetCaption("");

    PParent = PCenter->Make<tk::Panel>();
    PParent->SetParent(PCenter);
    PParent->SetName("PParent");
    PParent->SetBevelInner(tk::Bevel::None);
    PParent->SetBevelOuter(tk::Bevel::None);
    PParent->SetParentColor(true);
    PParent->SetCaption("");
    // The height a holder without letter panel gets.
    PParent->SetBounds(0, 0, 0, 3);

    SWyraz = PCenter->Make<tk::Shape>();
    SWyraz->SetParent(PCenter);
    SWyraz->SetName("SWyraz");
    SWyraz->SetBrushColor(FrameColor);
    SWyraz->Hide();

    LOpis1 = PCenter->Make<tk::Label>();
    LOpis1->SetParent(PCenter);
    LOpis1->SetName("LOpis1");
    LOpis1->SetAutoSize(false);
    LOpis1->SetTransparent(true);
    LOpis1->SetAlignment(tk::Alignment::Right);
    LOpis1->SetLayout(tk::TextLayout::Center);
    LOpis1->SetCaption("");
    LOpis1->Hide();

    // Makes a hidden button that serves as a signal, not as something to press: its OnClick, set
    // below, calls the form's method for a letter chosen, a panel left or a panel activated.
    // Without a tab stop it takes no part in moving the focus by Tab.
    const auto notifier = [this](const char* name, bool enabled) {
        tk::Button* b = Make<tk::Button>();
        b->SetParent(this);
        b->SetName(name);
        b->SetTabStop(false);
        b->Hide();
        b->SetEnabled(enabled);
        return b;
    };
    BPressNotifier = notifier("BPressNotifier", false);
    BEscapeNotifier = notifier("BEscapeNotifier", false);
    BActiveNotifier = notifier("BActiveNotifier", true);
    BPressNotifier->OnClick = [this](tk::Control&) { LetterChosen(); };
    BEscapeNotifier->OnClick = [this](tk::Control&) { PanelLeft(); };
    BActiveNotifier->OnClick = [this](tk::Control&) { PanelActivated(); };

    TimerSec = Make<tk::Timer>();
    TimerSec->SetName("TimerSec");
    TimerSec->SetEnabled(false);
    TimerSec->SetInterval(1000);
    TimerSec->OnTimer = [this](tk::Timer&) { TimerSecTick(); };
    TimerOpoznienie = Make<tk::Timer>();
    TimerOpoznienie->SetName("TimerOpoznienie");
    TimerOpoznienie->SetEnabled(false);
    // FormClose sets the same 15 again, so a changed interval does not carry over into the next
    // training.
    TimerOpoznienie->SetInterval(15);
    TimerOpoznienie->OnTimer = [this](tk::Timer&) { TimerOpoznienieTick(); };
}

// The tighter of the two limits wins: with CH() 1080 and CW() 1920 the candidates are 45 and 60,
// and the size is 45.
int TBrevantoMainForm::MessageFontSize() const
{
    return std::min(CH() / 24, CW() / 32);
}

// Place and font size are worked out afresh for each message, so they follow the form's present
// size. Bringing the label to the front matters because the cells are made later than it and could
// cover it. Without loaded material there is no label, and the call does nothing.
void TBrevantoMainForm::ShowMessage(const std::string& text)
{
    if (messageLabel == nullptr) return;
    messageLabel->SetTop(CH() / 3);
    tk::Font font = messageLabel->GetFont();
    font.size = MessageFontSize();
    messageLabel->SetFont(font);
    messageLabel->SetCaption(text);
    messageLabel->BringToFront();
}

// Makes a box, a marker and a label for each cell, all hidden and all found under the same index.
// The form makes them, but they are placed in PCenter, so their positions are relative to it. Each
// one is stored before the next is made, so if an exception stops the loop, DestroyCells can still
// free those already stored.
bool TBrevantoMainForm::CreateCells()
{
    for (int i = 0; i < CellCount; ++i) {
        const auto at = static_cast<size_t>(i);
        const std::string n = std::to_string(i);
        tk::Shape* box = Make<tk::Shape>();
        box->SetParent(PCenter);
        box->SetName("CellBox" + n);
        box->SetBrushColor(CellColor);
        box->SetPen(tk::Pen{tk::clGreen, 2, tk::PenStyle::Solid});
        box->Hide();
        cellBoxes[at] = box;

        tk::Shape* marker = Make<tk::Shape>();
        marker->SetParent(PCenter);
        marker->SetName("CellMarker" + n);
        marker->SetBrushColor(CellColor);
        marker->SetPen(tk::Pen{MarkerYellow, 8, tk::PenStyle::Solid});
        marker->Hide();
        cellMarkers[at] = marker;

        tk::Label* label = Make<tk::Label>();
        label->SetParent(PCenter);
        label->SetName("CellLabel" + n);
        label->SetTransparent(true);
        label->SetAutoSize(false);
        label->SetAlignment(tk::Alignment::Center);
        label->SetLayout(tk::TextLayout::Center);
        label->SetCaption("");
        label->Hide();
        label->OnMouseDown = [this](tk::Control& sender, const tk::MouseEvent& e) { CellMouseDown(sender, e); };
        cellLabels[at] = label;
    }
    return true;
}

// Works on a partly made set and may be called twice, since empty slots are skipped and freed ones
// are set to null. FormShow relies on this when making the cells fails.
void TBrevantoMainForm::DestroyCells()
{
    // The written letters go with their cells.
    scenario.currentTask.ClearWritten();
    for (size_t i = 0; i < static_cast<size_t>(CellCount); ++i) {
        for (tk::Control* c : {static_cast<tk::Control*>(cellBoxes[i]), static_cast<tk::Control*>(cellMarkers[i]),
                               static_cast<tk::Control*>(cellLabels[i])}) {
            if (c != nullptr) c->Free();
        }
        cellBoxes[i] = nullptr;
        cellMarkers[i] = nullptr;
        cellLabels[i] = nullptr;
    }
}

// The order matters: the bar and the cells come first, then the settings are read from the panel,
// and what follows depends on those settings. The timer is started last, when everything its tick
// may touch is ready.
void TBrevantoMainForm::FormShow()
{
    shown = true;
    if (loadFailed) {
        Close();
        return;
    }
    controlBar = Owner()->Make<ControlPanel>(CThisScenario::ArchivePath(App()));
    controlBar->SetParent(this);
    controlBar->SetName("ControlBar");

    bool cellsMade = false;
    try {
        cellsMade = CreateCells();
    } catch (const std::exception&) {
        cellsMade = false;
    }
    if (!cellsMade) {
        DestroyCells();
        App().MessageBox(Pl("kel_Brevanto - Błąd alokacji pamięci."), "kel_Brevanto", tk::MB_OK);
        Close();
        return;
    }
    // The full date-time, so that the elapsed time shown on the bar stays
    // right when a training runs across midnight.
    showTime = App().Clock().Now();
    // A window already maximised has no state change to make, so the layout is asked for directly.
    if (GetWindowState() == tk::WindowState::Maximized) {
        FormResize();
    } else {
        SetWindowState(tk::WindowState::Maximized);
    }

    // Without a panel form the settings already in the scenario are used. This has to precede
    // TrainingReset and the reads below, or the training would start from the earlier values.
    if (panelForm != nullptr) PropertiesFromForm(*panelForm, scenario.settings, Log(App()));
    scenario.TrainingReset();

    const CThisProperties& s = scenario.settings;
    // The bar takes the bottom eighth: with CH() 1080 it is 135 high and starts at 945.
    controlBar->SetBounds(0, CH() - CH() / 8, CW(), CH() / 8);
    controlBar->Hide();
    controlBar->SetInfoMode(s.InfoBarMode);
    const bool speaker = s.PrezDzwiek;
    const bool clock = s.ReactionTimeOn();
    // The area grows with what the bar has to hold: 30 with neither speaker nor clock, 40 with one
    // of them, 50 with both.
    const int area = speaker && clock ? 50 : (speaker || clock ? 40 : 30);
    controlBar->BuildLayout(speaker, clock, area, true, true);
    controlBar->SetCursors(GetCursor());
    controlBar->SetInfoText(ControlPanel::InfoRow::Module, "Trevolin");
    if (s.Ekran) App().GetScreen().SetCursor(tk::Cursor::None);
    controlBar->SetCaptionColors(tk::clRed);
    controlBar->SetButtonColor(tk::clWhite);
    controlBar->SetFrameWidths(3);
    controlBar->SetButtonHandler(ControlPanel::TakId, [this](tk::Control&) { TakClicked(); });
    controlBar->SetButtonHandler(ControlPanel::NieId, [this](tk::Control&) { NieClicked(); });
    // The setting is looked up at the click, not when the handler is set; with Mysz off the click
    // does nothing.
    controlBar->SetButtonHandler(ControlPanel::GotoweId, [this](tk::Control&) {
        if (scenario.settings.Mysz) AnswerFinished(false);
    });
    controlBar->SetButtonHandler(ControlPanel::SpeakerId, [this](tk::Control&) { SpeakerClicked(); });
    controlBar->ShowNotice(ControlPanel::NoticeNone);
    controlBar->Show();

    pace = s.Szybkosc;
    // One above the setting, so a Poziom of 0 starts at level 1.
    startLevel = s.Poziom + 1;
    // Both flags belong to one training: a training ended by its time would
    // otherwise leave the next one taking no keys, and an earlier Esc would
    // be reported by a training that ends before its first task.
    trainingOver = false;
    userBreak = false;

    ResetTaskScreen();
    PCenter->Hide();

    tk::Font font = messageLabel->GetFont();
    // The label dates from the constructor, so its font is fitted here to the size the form has
    // now.
    font.size = MessageFontSize();
    messageLabel->SetFont(font);
    messageLabel->SetTop(std::max({H() / 3, CH() / 3, ClientHeight() / 3}));
    messageLabel->SetCaption(Pl("Proszę wpisać brakujące litery."));
    messageLabel->BringToFront();
    // The recording has the same words as the caption. It is asked for asynchronously, so that the
    // countdown can begin while it plays.
    if (s.InformacjaSluchowa) scenario.archive.PlayWav(Pl("Proszę wpisać brakujące litery.wav"), SndAsync);

    // The count and the state are set before the timer is enabled, so that the first tick finds
    // both.
    countdown = 5;
    SetState(ScreenState::Starting);
    TimerSec->SetEnabled(true);
}

// Lays out again what depends on the form's size. The bar is used without a null check, so the
// guard must keep out calls that come before FormShow or after FormClose. PCenter gets the bar's
// top as its height and so, starting at 0, ends where the bar begins. The state goes back to
// Starting at the end, also when the size changes during a training.
void TBrevantoMainForm::FormResize()
{
    if (!shown || loadFailed || !Running()) return;
    controlBar->SetBounds(0, CH() - CH() / 8, CW(), CH() / 8);
    const int barTop = controlBar->Top();
    PCenter->SetBounds(PCenter->Left(), PCenter->Top(), W(), barTop);
    LOpis1->SetBounds(0, LOpis1->Top(), W() / 2, SWyraz->Height());
    if (picture != nullptr) picture->resize();
    if (messageLabel != nullptr) messageLabel->FitToParent();
    PParent->SetBounds(0, 0, W(), PParent->Height());
    SetState(ScreenState::Starting);
}

// Takes down what FormShow built, in an order that keeps late events harmless: clearing shown
// turns FormResize away, and the timers are stopped before the cells they could touch are freed.
// The results are delivered while the bar still exists.
void TBrevantoMainForm::FormClose()
{
    shown = false;
    TimerSec->SetEnabled(false);
    TimerOpoznienie->SetEnabled(false);
    TimerOpoznienie->SetInterval(15);
    if (letterPanel) {
        letterPanel.reset();
        // Back to the holder's height without a panel, as when a task drops
        // the panel; else a next training without letter aids would keep an
        // empty band of the old panel's height above the picture.
        PParent->SetHeight(3);
    }
    DestroyCells();
    DeliverResults();
    if (controlBar != nullptr) {
        ControlPanel* bar = controlBar;
        controlBar = nullptr;
        bar->Free();
    }
    // The cells are gone, so the cursor must not go on pointing at one; -1 stands for no cell.
    cursorCell = -1;
    currentMarker = nullptr;
}
