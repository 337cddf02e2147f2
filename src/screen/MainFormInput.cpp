// The answer input: keys, clicks on the cells and on the control bar's
// buttons, the notices of the letter panel, the cursor over the letter
// cells, the list of letters the scrambled-letters panel offers, the
// judgement of an answer and the preparation of a correction attempt.
#include <algorithm>

#include "engine/CAktualneCw.h"
#include "platform/Cp1250.h"
#include "platform/PolishText.h"
#include "screen/MainForm.h"
#include "screen/ScreenColours.h"
#include "screen/WordRules.h"
#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualKeys.h"
#include "widgets/AskPace.h"
#include "widgets/ControlPanel.h"
#include "widgets/TKbdPanel.h"

using screen::JudgedGreen;
using screen::MarkerOlive;
using screen::MarkerYellow;
using platform::Pl;

namespace {

/// The Polish letter that Alt with a key writes, or empty.
std::string AltLetter(uint16_t key)
{
    // Z and X share the two accented forms of z: Alt+Z writes ż and Alt+X writes ź. For other keys
    // the empty result tells FormKeyDown to write nothing.
    switch (key) {
    case 'A': return Pl("ą");
    case 'C': return Pl("ć");
    case 'E': return Pl("ę");
    case 'O': return Pl("ó");
    case 'N': return Pl("ń");
    case 'S': return Pl("ś");
    case 'Z': return Pl("ż");
    case 'X': return Pl("ź");
    case 'L': return Pl("ł");
    default: return {};
    }
}

bool IsArrow(uint16_t key)
{
    // Relies on the four arrow codes being consecutive: left, up, right, down.
    return key >= tk::VK_LEFT && key <= tk::VK_DOWN;
}

std::string Small(const std::string& text)
{
    return platform::LowerCaseCp1250(text);
}

}  // namespace

// Counts given cells, not filled ones: a cell with a typed letter still counts as open until the
// letter is judged right. The comparison by number relies on each position being entered only
// once.
bool TBrevantoMainForm::LettersRemain() const
{
    return static_cast<int>(scenario.currentTask.givenPositions.size()) != Letters();
}

bool TBrevantoMainForm::PanelMode() const
{
    const CThisProperties& s = scenario.settings;
    return s.Litery || s.Samogloski || s.Rozsypanka;
}

// Changes only the panel's look. Whether keys go to the panel is decided by the task's
// letterPanelActive, which callers have to set themselves to keep the two in step.
void TBrevantoMainForm::ActivatePanel(bool on)
{
    if (letterPanel) letterPanel->SetPressedLook(on);
}

// The marker's colour shows where input goes: olive while the panel looks pressed, yellow while
// the cells take the letters. Without a panel the colour stays as it is.
void TBrevantoMainForm::Recolour()
{
    if (!letterPanel || currentMarker == nullptr) return;
    currentMarker->SetPenColor(letterPanel->PressedLook() ? MarkerOlive : MarkerYellow);
}

// Moves currentCell, cursorCell and the visible marker together. An index outside the cells, such
// as -1 before the first cursor, changes nothing. The cells must exist.
void TBrevantoMainForm::MakeCurrent(int cell, int key)
{
    if (cell < 0 || cell >= CellCount) return;
    const auto at = static_cast<size_t>(cell);
    scenario.currentTask.currentCell = cell;
    if (currentMarker != nullptr) currentMarker->Hide();
    cursorCell = cell;
    currentMarker = cellMarkers[at];
    // The order sets the stacking: marker at the back, box over it, label on top, so the letter
    // stays readable.
    cellMarkers[at]->BringToFront();
    cellBoxes[at]->BringToFront();
    cellLabels[at]->BringToFront();
    cellMarkers[at]->Show();
    // The letter list depends on the expected and written letters, not on the cursor, so plain
    // moves skip the refresh. Callers pass 0 to get it.
    if (key != tk::VK_LEFT && key != tk::VK_RIGHT && key != tk::VK_DOWN) RefreshLetterList();
}

// Moves only currentCell; the caller follows with MakeCurrent to bring cursorCell and the marker
// along. From cell 4 with 2 and 3 given it stops at 1. When nothing is free it returns false and
// leaves the cell unchanged.
bool TBrevantoMainForm::PreviousFreeCell()
{
    CAktualneCw& task = scenario.currentTask;
    for (int i = task.currentCell - 1; i >= 0; --i) {
        if (!task.IsGiven(i)) {
            task.currentCell = i;
            return true;
        }
    }
    return false;
}

bool TBrevantoMainForm::NextFreeCell()
{
    CAktualneCw& task = scenario.currentTask;
    for (int i = task.currentCell + 1; i < Letters(); ++i) {
        if (!task.IsGiven(i)) {
            task.currentCell = i;
            return true;
        }
    }
    ActivatePanel(false);
    return false;
}

void TBrevantoMainForm::WriteLetter(const std::string& letter)
{
    if (!LettersRemain() || cursorCell < 0) return;
    SetCell(cursorCell, letter);
    // After the last free cell the cursor stays where it is, so another letter replaces the one
    // just written. The list is still refreshed below, because the written letters have changed.
    if (NextFreeCell()) MakeCurrent(scenario.currentTask.currentCell, 0);
    RefreshLetterList();
}

void TBrevantoMainForm::FormKeyDown(tk::KeyEvent& e)
{
    const uint16_t key = e.key;
    const tk::ShiftState shift = e.shift;
    // The form takes every key itself: none goes on to a focused control or
    // to the dialog keys.
    e.key = 0;
    if (!Running()) return;
    CAktualneCw& task = scenario.currentTask;

    // There is no return here: a first Esc leaves the state at Ending, and the test for Answering
    // below stops the key.
    if (key == tk::VK_ESCAPE) EscKey();
    if (trainingOver) return;
    // Handled ahead of the test for Answering, since the key that ends a pause arrives in the
    // Paused state.
    if (key == tk::VK_PAUSE) {
        PauseKey();
        return;
    }
    if (State() != ScreenState::Answering) return;
    if (IsArrow(key) && LettersRemain() && task.letterPanelActive && letterPanel) letterPanel->KeyDown(key);
    if (key == tk::VK_RETURN) {
        AnswerFinished(true);
        return;
    }
    if (key == tk::VK_SPACE) {
        PlaySpokenAssociation();
        return;
    }
    if (task.letterPanelActive && LettersRemain() && letterPanel) {
        letterPanel->KeyDown(key);
        if (key == tk::VK_DOWN && scenario.settings.Rozsypanka) SetCell(cursorCell, "");
        Recolour();
        return;
    }
    // The 15 ms expiry timer is also the key-repeat guard: a key starts it,
    // its first tick outside the expiry state stops it, and keys in between
    // (a held key's repeats) are dropped.
    if (TimerOpoznienie->Enabled()) return;
    // Ctrl and Alt do not start the guard; otherwise the letter of a quick Alt combination could
    // be dropped as a repeat.
    if (key != tk::VK_CONTROL && key != tk::VK_MENU) TimerOpoznienie->SetEnabled(true);

    // A held letter is written once: the flag is set again only by a key release. Letter key codes
    // equal the capital letters, so the key C gives "c", and with Alt "ć".
    if (key >= 'A' && key <= 'Z' && keyReleased) {
        keyReleased = false;
        if ((shift & tk::ssAlt) != 0) {
            const std::string letter = AltLetter(key);
            if (!letter.empty()) WriteLetter(letter);
        } else {
            WriteLetter(std::string(1, static_cast<char>(key - 'A' + 'a')));
        }
    }

    switch (key) {
    case tk::VK_BACK:
        // Empties the cursor's cell first and then steps back over given cells: from cell 3 with 2
        // given, cell 3 is cleared and the cursor goes to 1. In the first free cell it only
        // clears.
        if (task.currentCell >= 0 && LettersRemain()) {
            SetCell(cursorCell, "");
            if (PreviousFreeCell()) MakeCurrent(task.currentCell, tk::VK_BACK);
            RefreshLetterList();
            return;
        }
        break;
    case tk::VK_LEFT:
    case tk::VK_OEM_COMMA:
        if (LettersRemain()) {
            if (!PreviousFreeCell()) return;
            MakeCurrent(task.currentCell, key);
        }
        break;
    case tk::VK_RIGHT:
    case tk::VK_OEM_PERIOD:
        if (LettersRemain() && NextFreeCell()) MakeCurrent(task.currentCell, key);
        break;
    case tk::VK_UP: UpKey(); break;
    case tk::VK_DELETE:
        if (LettersRemain()) SetCell(cursorCell, "");
        RefreshLetterList();
        break;
    case tk::VK_MULTIPLY: {
        const int chosen = AskPace(*this, pace);
        // A dialog closed with no pace chosen keeps the pace: every
        // countdown divides by it.
        if (chosen >= 1 && chosen <= 3) {
            pace = chosen;
            scenario.settings.Szybkosc = chosen;
        }
        break;
    }
    case tk::VK_ADD: PresentNextTask(); break;
    default: break;
    }
    Recolour();
}

// Switches the letter panel on or off for input. In the scrambled mode a list text shorter than
// two characters leaves no choice to make, so the panel stays off and the letter is typed in the
// cell.
void TBrevantoMainForm::UpKey()
{
    CAktualneCw& task = scenario.currentTask;
    const bool scrambled = scenario.settings.Rozsypanka;
    if (!PanelMode()) return;
    task.letterPanelActive = !task.letterPanelActive;
    if (scrambled && BuildLetterList().size() < 2) task.letterPanelActive = false;
    if (task.letterPanelActive && LettersRemain() && letterPanel) {
        ActivatePanel(true);
        std::string letters;
        if (scrambled) {
            letters = BuildLetterList();
            if (letters.size() < 2) {
                ActivatePanel(false);
                task.letterPanelActive = false;
            }
        } else if (scenario.settings.Samogloski) {
            // The vowel panel keeps offering the vowels: an empty list here
            // would put the whole alphabet on it in a mode that asks only
            // for vowels. Only the panel of letters on screen goes back to
            // the whole alphabet.
            letters = TKbdPanel::VowelList();
        }
        letterPanel->SetLetters(letters, false);
        RefreshLetterList();
    }
}

void TBrevantoMainForm::FormKeyUp(tk::KeyEvent& e)
{
    if (!Running()) return;
    const uint16_t key = e.key;
    CAktualneCw& task = scenario.currentTask;
    keyReleased = true;
    // Toggled on release rather than on press, so the repeats of a held Tab do not switch the
    // panel back and forth.
    if (key == tk::VK_TAB && PanelMode()) {
        task.letterPanelActive = !task.letterPanelActive;
        if (scenario.settings.Rozsypanka && BuildLetterList().size() < 2) task.letterPanelActive = false;
        ActivatePanel(task.letterPanelActive);
    }
    if (IsArrow(key) && letterPanel) letterPanel->KeyUp(key);
    Recolour();
}

// A click on another cell, with the panel inactive, only moves the cursor there; a right click
// empties a cell only if it is already the current one or the panel is active. Given cells do not
// react.
void TBrevantoMainForm::CellMouseDown(tk::Control& sender, const tk::MouseEvent& e)
{
    if (!Running() || !scenario.settings.Mysz || State() != ScreenState::Answering) return;
    CAktualneCw& task = scenario.currentTask;
    int cell = -1;
    for (int i = 0; i < Letters(); ++i) {
        if (cellLabels[static_cast<size_t>(i)] == &sender) cell = i;
    }
    if (cell < 0 || task.IsGiven(cell)) return;
    // Kept before currentCell is overwritten, to tell a click on the current cell from a move.
    const int old = task.currentCell;
    task.currentCell = cell;
    cursorCell = cell;
    if (cell == old || task.letterPanelActive) {
        if (e.button == tk::MouseButton::Right) SetCell(cursorCell, "");
        if (task.letterPanelActive && letterPanel) letterPanel->KeyDown(tk::VK_INSERT);
        // Comes after the panel has had its key, so the cursor ends on the clicked cell whatever
        // the panel did with it.
        MakeCurrent(cell, 0);
    } else {
        ActivatePanel(false);
        task.letterPanelActive = false;
        MakeCurrent(cell, 0);
        Recolour();
    }
}

// Only closes the input; AnswerFinishedEnd judges when the countdown is over, after two ticks at
// pace 1 and one tick at pace 2 or 3. The state test makes a second Enter or click harmless. The
// buttons hidden here come back with ShowAllBarControls.
void TBrevantoMainForm::AnswerFinished(bool byEnter)
{
    if (State() != ScreenState::Answering) return;
    controlBar->SetButtonVisible(false, "PTak");
    controlBar->SetButtonVisible(false, "PNie");
    controlBar->SetButtonVisible(false, "PGotowe");
    if (LettersRemain() && currentMarker != nullptr) currentMarker->Hide();
    if (letterPanel) {
        scenario.currentTask.letterPanelActive = false;
        ActivatePanel(false);
        if (byEnter) RefreshLetterList();
    }
    SetState(ScreenState::AnswerFinished);
    countdown = 1 / pace;
    Recolour();
}

void TBrevantoMainForm::TakClicked()
{
    if (!scenario.settings.Mysz || !scenario.currentTask.letterPanelActive || !LettersRemain()) return;
    if (letterPanel) letterPanel->KeyDown(tk::VK_NUMPAD0);
    Recolour();
}

// The counterpart of TakClicked: that one acts only while the panel is active, this one only while
// it is not. It empties the cursor's cell and, with PlynneKasowanie, steps back to the previous
// free one.
void TBrevantoMainForm::NieClicked()
{
    const CAktualneCw& task = scenario.currentTask;
    if (!scenario.settings.Mysz || task.letterPanelActive || task.currentCell < 0 || !LettersRemain()) return;
    SetCell(cursorCell, "");
    if (scenario.settings.PlynneKasowanie && PreviousFreeCell()) MakeCurrent(task.currentCell, 0);
    RefreshLetterList();
    Recolour();
}

void TBrevantoMainForm::LetterChosen()
{
    if (!Running() || State() != ScreenState::Answering) return;
    // Read before WriteLetter, which may put a new list of letters on the panel.
    const std::string letter = letterPanel ? Small(letterPanel->CurrentLetter()) : std::string();
    WriteLetter(letter);
    ActivatePanel(false);
    scenario.currentTask.letterPanelActive = false;
    Recolour();
}

void TBrevantoMainForm::PanelLeft()
{
    if (!Running()) return;
    ActivatePanel(false);
    scenario.currentTask.letterPanelActive = false;
    // VK_DOWN is passed so that MakeCurrent leaves the panel's letters as they are.
    MakeCurrent(scenario.currentTask.currentCell, tk::VK_DOWN);
    Recolour();
}

void TBrevantoMainForm::PanelActivated()
{
    if (!Running() || State() != ScreenState::Answering || !letterPanel) return;
    ActivatePanel(true);
    scenario.currentTask.letterPanelActive = true;
    Recolour();
}

// Also fills the task's remainingLetters, so calls that only test the length of the text update
// that list too.
std::string TBrevantoMainForm::BuildLetterList()
{
    std::string text;
    screen::LetterListText(ExpectedLetters(), WrittenLetters(), text, scenario.currentTask.remainingLetters);
    return text;
}

void TBrevantoMainForm::RefreshLetterList()
{
    if (!scenario.settings.Rozsypanka || !letterPanel) return;
    const std::string text = BuildLetterList();
    letterPanel->SetLetters(text, false);

    // Needs the list built above, since RemainingCount reads what it stored.
    const int b = letterPanel->RunWidth(scenario.currentTask.RemainingCount());
    const int x = cellBoxes[0]->Left();
    // Neighbouring cells overlap by 2 pixels: five cells 40 wide span 5 * 38 + 2 = 192. With the
    // first cell at 100 and a key row of 240, the row starts at 100 + 96 - 120 = 76, centred under
    // or over the word.
    const int d = Letters() * (cellBoxes[0]->Width() - 2) + 2;
    int left = x + d / 2 - b / 2;
    if (left < 20) left = 20;
    // A row that would reach past one key's room from the right edge moves
    // left until it ends there, never past the left edge, so that a patient
    // with mouse or touch reaches every key; one that fits stays.
    const int e = letterPanel->RunWidth(1);
    // With W() = 340 and one key 50 wide, a row of 240 starting at 76 would end at 316, beyond
    // 290, so it moves to 50. This may go below the margin of 20 but not below 0.
    if (W() - e < b + left) left = std::max(0, W() - e - b);
    PParent->SetLeft(left);
}

void TBrevantoMainForm::Judge()
{
    CAktualneCw& task = scenario.currentTask;
    const bool wholeWord = scenario.settings.Detekcja;
    const screen::AnswerJudgement judgement = screen::JudgeAnswer(ExpectedLetters(), WrittenLetters(), wholeWord);
    if (!wholeWord) {
        // Letter by letter: each wrong letter gets a red frame, each right
        // one becomes given; the word's frame shows only a right answer.
        for (int cell : judgement.wrongCells) {
            const auto at = static_cast<size_t>(cell);
            cellMarkers[at]->SetPenColor(tk::clRed);
            cellMarkers[at]->BringToFront();
            cellLabels[at]->BringToFront();
            cellMarkers[at]->Show();
        }
        // Given cells are skipped by the cursor and refuse clicks, so a correction attempt reaches
        // only the letters that were wrong. In whole-word mode nothing becomes given, and every
        // open letter can be changed again.
        for (int cell : judgement.rightCells) task.AddGiven(cell);
        if (judgement.correct) {
            SWyraz->SetPenColor(JudgedGreen);
            SWyraz->Show();
        }
    } else {
        SWyraz->SetPenColor(judgement.correct ? JudgedGreen : tk::clRed);
        SWyraz->Show();
    }
    task.answerCorrect = judgement.correct;
}

// Runs while input is still closed; CorrectionTick opens it later. In whole-word mode the written
// letters stay and the cursor goes to the first open cell. Otherwise only wrong letters are
// emptied: "kat" for "kot" clears cell 1 and puts the cursor there.
void TBrevantoMainForm::PrepareCorrection()
{
    CAktualneCw& task = scenario.currentTask;
    const int n = Letters();
    if (scenario.settings.Detekcja) {
        RefreshLetterList();
        for (int i = 0; i < n; ++i) {
            if (!task.IsGiven(i)) {
                MakeCurrent(i, 0);
                break;
            }
        }
        ShowAllBarControls();
        return;
    }
    int first = -1;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<size_t>(i);
        cellMarkers[at]->SetPenColor(MarkerYellow);
        cellMarkers[at]->Hide();
        // Compared as the judgement compares, without case: a letter judged
        // right is now given and can no longer be written again.
        if (!screen::SameLetter(task.WrittenAt(i), task.LetterAt(i))) {
            SetCell(i, "");
            if (first < 0) first = i;
        }
    }
    // These write after the emptying, so their letters survive it, and before the refresh, so the
    // panel's list takes them into account.
    if (scenario.settings.Samogloski) FillConsonants();
    if (scenario.settings.PierwszaLit) WriteFirstLetter();
    RefreshLetterList();
    if (first >= 0) {
        task.currentCell = first;
        MakeCurrent(first, 0);
    }
    ShowAllBarControls();
}
