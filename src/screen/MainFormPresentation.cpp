// The presentation of a task: clearing the task screen, drawing the next
// noun, the picture, the row of letter cells with the association beside
// it, the letter panel's place, the hints that pre-fill letters, and the two
// recordings of a task (the spoken association and the word itself).
#include <algorithm>
#include <exception>

#include "engine/CAktualneCw.h"
#include "platform/Cp1250.h"
#include "platform/PolishText.h"
#include "screen/MainForm.h"
#include "screen/ScreenColours.h"
#include "screen/WordRules.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "widgets/ControlPanel.h"
#include "widgets/TKbdPanel.h"
#include "widgets/TLInfo.h"
#include "widgets/TMyImage.h"

using screen::MarkerYellow;
using platform::Pl;

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, as an empty one matches everywhere and the loop
// would never end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// Capped at CellCount, so an index below this value is valid for the cell arrays even when the
// word is longer than the row.
int TBrevantoMainForm::Letters() const
{
    return std::min(scenario.currentTask.LetterCount(), CellCount);
}

// Keeps the task's record and the visible label in step; writing only one of them would let the
// screen differ from what WrittenLetters() returns. A position outside the row is ignored.
void TBrevantoMainForm::SetCell(int cell, const std::string& letter)
{
    if (cell < 0 || cell >= CellCount) return;
    scenario.currentTask.Write(cell, letter);
    tk::Label* label = cellLabels[static_cast<size_t>(cell)];
    if (label != nullptr) label->SetCaption(letter);
}

std::vector<std::string> TBrevantoMainForm::ExpectedLetters() const
{
    std::vector<std::string> letters;
    for (int i = 0; i < Letters(); ++i) letters.push_back(scenario.currentTask.LetterAt(i));
    return letters;
}

// Runs parallel to ExpectedLetters(): same length, same positions. A cell not yet filled keeps its
// place as an empty string.
std::vector<std::string> TBrevantoMainForm::WrittenLetters() const
{
    std::vector<std::string> letters;
    for (int i = 0; i < Letters(); ++i) letters.push_back(scenario.currentTask.WrittenAt(i));
    return letters;
}

// PCenter stays hidden while the controls are moved and filled, and is shown again once the task
// is complete. The order matters: the reset sets the picture's size and the panel's place, and
// LayOutWord() measures from both.
void TBrevantoMainForm::PresentNextTask()
{
    PCenter->Hide();
    messageLabel->SetCaption("");
    ResetTaskScreen();
    if (!scenario.NextTask()) {
        NoMoreTasks();
        return;
    }
    if (letterPanel) letterPanel->Reset();
    LoadPicture();
    LayOutWord();

    const CThisProperties& s = scenario.settings;
    controlBar->SetClockFraction(1.0f);
    if (!s.ReactionTimeOn()) {
        controlBar->HideClock();
    } else {
        controlBar->ShowClock();
    }
    if (s.PrezDzwiek) {
        controlBar->ShowSpeaker();
        PlaySpokenAssociation();
    } else {
        controlBar->HideSpeaker();
    }
    // LayOutWord() has already filled position 0 through the given positions; this call adds the
    // second letter of a two-letter unit.
    if (s.PierwszaLit) WriteFirstLetter();

    // Answering starts at the first cell the hints left empty: with "sz" pre-filled that is cell
    // 2. If no cell is empty, no cell is made current here.
    const int n = Letters();
    for (int i = 0; i < n; ++i) {
        if (scenario.currentTask.WrittenAt(i).empty()) {
            MakeCurrent(i, 0);
            break;
        }
    }

    PCenter->Show();
    TimerSec->SetEnabled(true);
    ShowAllBarControls();
    keyReleased = true;
    userBreak = false;
}

// A unit such as "sz" counts as one first letter, so "szafa" starts with two cells filled. Only
// position 1 is recorded as given here, because ApplyHints() records position 0 under the same
// setting.
void TBrevantoMainForm::WriteFirstLetter()
{
    CAktualneCw& task = scenario.currentTask;
    if (Letters() == 0) return;
    SetCell(0, task.LetterAt(0));
    if (Letters() > 1 && screen::IsTwoLetterUnit(task.LetterAt(0), task.LetterAt(1))) {
        SetCell(1, task.LetterAt(1));
        task.AddGiven(1);
    }
}

// Works on the settings and the window size alone, because it runs before the next task is drawn.
// The letter panel is created or dropped here, so afterwards it exists only if one of its three
// settings is on and its creation succeeded.
void TBrevantoMainForm::ResetTaskScreen()
{
    const CThisProperties& s = scenario.settings;
    SWyraz->Hide();
    for (tk::Shape* m : cellMarkers) {
        if (m != nullptr) m->Hide();
    }
    PParent->Show();
    PParent->SetBounds(0, PParent->Top(), PCenter->Width(), PParent->Height());
    LOpis1->Hide();
    LOpis1->SetCaption("");
    tk::Font font = LOpis1->GetFont();
    font.size = std::min(CH() / 18, CW() / 26);
    LOpis1->SetFont(font);
    controlBar->HideClock();
    controlBar->HideSpeaker();
    const bool panelWanted = s.Samogloski || s.Rozsypanka || s.Litery;
    // The holder shrinks before the picture is placed, since the picture's top is computed from
    // the holder's height.
    if (letterPanel && !panelWanted) {
        letterPanel.reset();
        PParent->SetHeight(3);
    }
    picture->setWidth(H() * 6 / 16);
    picture->setHeight(picture->getWidth());
    picture->setTop(H() * 4 / 100 + PParent->Height());

    if (panelWanted && !letterPanel) CreateLetterPanel();

    // Creating the panel may have changed the holder's height, so each branch sets the picture's
    // top again. Samogloski takes precedence over Rozsypanka; both put the keys 30 pixels below
    // the picture, while with Litery alone they stand above it.
    if (letterPanel) {
        if (s.Samogloski) {
            picture->setTop(H() * 4 / 100);
            PParent->SetBounds((W() - letterPanel->RunWidth(9)) / 2, picture->getTop() + picture->getHeight() + 30,
                               static_cast<int>(W() * 1.4), H() / 10);
        } else if (s.Rozsypanka) {
            picture->setTop(H() * 4 / 100);
            PParent->SetBounds(W() / 2 - W() / 5, picture->getTop() + picture->getHeight() + 30,
                               static_cast<int>(W() * 1.4), H() / 10);
            letterPanel->Relayout();
        } else {
            PParent->SetBounds(PParent->Left(), 0, W(), PParent->Height());
            picture->setTop(H() * 4 / 100 + PParent->Height());
        }
    }

    scenario.currentTask.ClearWritten();
    for (size_t i = 0; i < static_cast<size_t>(CellCount); ++i) {
        // Only the marker is tested, so the code relies on a cell's label and box existing
        // wherever its marker does.
        if (cellMarkers[i] == nullptr) continue;
        cellMarkers[i]->Hide();
        cellMarkers[i]->SetPen(tk::Pen{MarkerYellow, 8, tk::PenStyle::Solid});
        cellLabels[i]->SetCaption("");
        cellLabels[i]->Hide();
        cellBoxes[i]->Hide();
    }
    if (letterPanel) {
        scenario.currentTask.letterPanelActive = false;
        letterPanel->SetPressedLook(false);
    }
}

// The panel is built in a low holder, asked for its preferred height and laid out again once the
// holder has that height. On failure the pointer is left null, which the other methods test before
// they use the panel.
void TBrevantoMainForm::CreateLetterPanel()
{
    const CThisProperties& s = scenario.settings;
    try {
        PParent->SetHeight(8);
        letterPanel = std::make_unique<TKbdPanel>(*PParent, *BPressNotifier, *BActiveNotifier, *BEscapeNotifier);
        PParent->SetHeight(static_cast<int>(letterPanel->PreferredHeight()));
        letterPanel->Relayout();
        if (s.Samogloski) letterPanel->SetLetters(TKbdPanel::VowelList(), true);
    } catch (const std::exception&) {
        letterPanel.reset();
        App().MessageBox(Pl("kel_Brevanto - Błąd inicjalizacji KbdPanel."), "kel_Brevanto", tk::MB_OK);
    }
}

// A result of 0 from the first path leads to a second try in another folder: "v:\kot.jpg" becomes
// "fot\kot.jpg". The second result is not checked.
void TBrevantoMainForm::LoadPicture()
{
    const std::string& name = scenario.currentTask.pictureName;
    const std::string path = "v:\\" + name + ".jpg";
    if (picture->LoadJpgFromResDat(path, scenario.archive) == 0) {
        picture->LoadJpgFromResDat(ReplaceAll(path, "v:\\", "fot\\"), scenario.archive);
    }
}

// Centres the association, a gap and the row of cells as one block. With a width of 1400 and five
// letters, c and g are 100 and total is 500; an association 200 wide gives w = 800, a0 = 300 and
// x0 = 600, so the block runs from 300 to 1100.
void TBrevantoMainForm::LayOutWord()
{
    CThisProperties& s = scenario.settings;
    const CAktualneCw& task = scenario.currentTask;
    const int n = Letters();
    const int w0 = W();

    LOpis1->SetCaption(task.descriptionText);
    LOpis1->Show();
    int c = w0 / 14;
    int g = c;
    int total = n * c;

    const int categories = CThisScenario::CategoryCount;
    const int levels = CThisScenario::HighestLevel;
    // This changes the settings themselves, not a local copy, and nothing in this method switches
    // the association off again.
    if ((!s.Zestawy && s.Poziom >= 19) || (s.Zestawy && s.Kategoria >= categories - 2)) s.Skojarzenie = true;

    int w = 0;
    int x0 = 0;
    int a0 = 0;
    if (s.Skojarzenie) {
        w = LOpis1->Width() + g + total;
        x0 = w0 / 2 + LOpis1->Width() + g - w / 2;
        a0 = w0 / 2 - w / 2;
    } else {
        LOpis1->Hide();
        w = total;
        x0 = w0 / 2 - total / 2;
        // Not used while the association is hidden; kept where it would stand.
        a0 = w0 / 2 - w / 2;
    }
    // Tries smaller fonts and new cell sizes until the block fits in 19/20 of the width. At a
    // width of 1400 the cells are 127 for k = 1, 100 for k = 4 and 93 for k = 5. The test on c
    // ends the loop if the cells shrink to nothing.
    for (int k = 1; w0 * 19 / 20 < w && c > 0; ++k) {
        tk::Font font = LOpis1->GetFont();
        font.size = std::min(CH() / (k + 18), CW() / (k + 26));
        LOpis1->SetFont(font);
        c = g = w0 / (k + 10);
        total = n * c;
        w = LOpis1->Width() + c + total;
        x0 = w0 / 2 + LOpis1->Width() + g - w / 2;
        a0 = w0 / 2 - w / 2;
    }

    // With these two aids the keys' holder lies between the picture and the cells, so its height
    // is added to the row's top.
    const int e = (s.Samogloski || s.Rozsypanka) ? PParent->Height() : 0;
    if ((!s.Zestawy && s.Poziom > levels - 5) || (s.Zestawy && s.Kategoria == categories - 1)) {
        // Swaps the sides within the same span: in the example above the cells start at 300 and
        // the association at 900. x0 must take the old a0 before a0 moves.
        x0 = a0;
        a0 = a0 + total + g;
    }

    const int boxTop = picture->getTop() + picture->getHeight() + e + g;
    for (int j = 0; j < n; ++j) {
        const auto at = static_cast<size_t>(j);
        tk::Shape* box = cellBoxes[at];
        // Neighbouring boxes overlap by 2 pixels so that their borders meet: with c = 100 they
        // start at 600, 698 and 796.
        box->SetBounds(x0 + j * (c - 2), boxTop, c, c);
        box->Show();
        box->BringToFront();
        tk::Label* label = cellLabels[at];
        tk::Font font = LOpis1->GetFont();
        label->SetFont(font);
        label->SetBounds(box->Left() + 2, box->Top() + 2, c - 4, c - 4);
        label->Show();
        label->BringToFront();
        tk::Shape* marker = cellMarkers[at];
        marker->SetPen(tk::Pen{MarkerYellow, 8, tk::PenStyle::Solid});
        marker->SetBounds(box->Left() - 8, box->Top() - 8, c + 16, c + 16);
    }

    // An empty word has no first or last cell to measure from, so this part is skipped for it.
    if (n > 0) {
        LOpis1->SetBounds(a0, cellLabels[0]->Top(), LOpis1->Width(), c);
        const tk::Label& first = *cellLabels[0];
        const tk::Label& last = *cellLabels[static_cast<size_t>(n - 1)];
        // Centres the picture over the row of cells, not over the window, then keeps it within
        // margins of 1/20 of the width. In the example the labels span 602 to 1090, so a picture
        // 300 wide starts at 696.
        int left = (first.Left() + last.Left() + first.Width() - picture->getWidth()) / 2;
        left = std::max(left, w0 / 20);
        if (left + picture->getWidth() > w0 * 19 / 20) left = w0 * 19 / 20 - picture->getWidth();
        picture->setLeft(left);

        SWyraz->SetPen(tk::Pen{SWyraz->GetPen().color, 8, tk::PenStyle::Solid});
        SWyraz->SetBounds(cellBoxes[0]->Left() - 8, cellMarkers[0]->Top(), n * (c - 2) + 17, cellMarkers[0]->Height());
    }
    SWyraz->Hide();

    // ApplyHints() records some positions without writing them, so the loop after it fills those
    // cells. The letter list is refreshed only when the hints stand in the cells.
    ApplyHints();
    for (int32_t given : scenario.currentTask.givenPositions) {
        if (given >= 0 && given < n) SetCell(given, task.LetterAt(given));
    }
    RefreshLetterList();
    KeepCellsBelowKeys();
}

void TBrevantoMainForm::KeepCellsBelowKeys()
{
    const CThisProperties& s = scenario.settings;
    const int n = Letters();
    if (!letterPanel || !(s.Samogloski || s.Rozsypanka) || n == 0) return;
    // With these aids the keys' holder stands 30 pixels below the picture,
    // but the cells leave only the holder's height and one cell's width
    // below the picture: the small cells of a long word then come up under
    // the keys, where they can be neither read nor clicked. Only then the
    // row (with its frames and the association) moves down, just far enough
    // that the frames start below the lowest key; elsewhere it keeps its
    // place. The keys' rows follow the letter list, so this runs after it.
    const int dy = PParent->Top() + letterPanel->KeysBottom() - cellMarkers[0]->Top();
    // With the holder at 380, the lowest key ending 120 below that and the frames at 460, dy is
    // 40. Zero or less means the row is already clear of the keys.
    if (dy <= 0) return;
    auto lower = [dy](tk::Control& c) { c.SetTop(c.Top() + dy); };
    for (size_t j = 0; j < static_cast<size_t>(n); ++j) {
        lower(*cellBoxes[j]);
        lower(*cellLabels[j]);
        lower(*cellMarkers[j]);
    }
    lower(*LOpis1);
    lower(*SWyraz);
}

// The hints add up: each setting that is on extends the same list of given positions. The first
// letter and the randomly drawn ones are only recorded here; LayOutWord() writes them.
void TBrevantoMainForm::ApplyHints()
{
    const CThisProperties& s = scenario.settings;
    CAktualneCw& task = scenario.currentTask;
    const int n = Letters();
    if (n == 0) return;
    if (s.PierwszaLit) task.AddGiven(0);
    if (s.PierwszaSyl) {
        // The syllable is measured on the whole word, which may be longer than the row, hence the
        // cap at n.
        const int m = std::min(screen::FirstSyllableLength(task.targetWord.letters), n);
        for (int i = 0; i < m; ++i) {
            task.AddGiven(i);
            SetCell(i, task.LetterAt(i));
        }
    }
    if (s.Samogloski) FillConsonants();
    if (s.BrakujaceLitery) {
        // With 40 percent missing and seven letters the target is 60 * 7 / 100 = 4, rounded down.
        // Positions given by the hints above count towards it, and drawing stops at n - 1 entries.
        const int target = (100 - s.ProcentBrakujacych) * n / 100;
        while (static_cast<int>(task.givenPositions.size()) < target) {
            if (static_cast<int>(task.givenPositions.size()) == n - 1) break;
            task.AddGiven(App().Random().Rand() % n);
        }
    }
}

// Whatever IsVowel() rejects is filled in, so only the vowels are left for the patient to write.
void TBrevantoMainForm::FillConsonants()
{
    CAktualneCw& task = scenario.currentTask;
    for (int i = 0; i < Letters(); ++i) {
        if (!screen::IsVowel(task.LetterAt(i))) {
            task.AddGiven(i);
            SetCell(i, task.LetterAt(i));
        }
    }
}

// Does nothing when no presentation is left or the screen is not in the answering state, so
// callers need not check. Each start counts as one presentation, and the speaker disappears with
// the last one.
void TBrevantoMainForm::PlaySpokenAssociation()
{
    CAktualneCw& task = scenario.currentTask;
    if (!ReplayLeft() || State() != ScreenState::Answering) return;
    std::string path = task.descriptionSound;
    if (scenario.archive.FindEntry(path) < 0) path = ReplaceAll(path, "w:\\", "wav\\");
    scenario.archive.PlayWav(path, SndAsync);
    ++task.soundPlays;
    if (ReplayLeft()) {
        controlBar->ShowSpeaker();
    } else {
        controlBar->HideSpeaker();
    }
}

// With a limit of 2 this holds for play counts 0 and 1 and fails at 2. It also fails whenever the
// spoken association is switched off.
bool TBrevantoMainForm::ReplayLeft() const
{
    const CThisProperties& s = scenario.settings;
    return s.PrezDzwiek && scenario.currentTask.soundPlays < s.LiczbaPowtorzen;
}

void TBrevantoMainForm::ShowAllBarControls()
{
    controlBar->ShowControls(true);
    // Showing all would bring back a speaker that can play nothing more (the
    // last presentation used, or the spoken association off): it stays
    // hidden until the next task has presentations again.
    if (!ReplayLeft()) controlBar->HideSpeaker();
}

void TBrevantoMainForm::SpeakerClicked()
{
    if (scenario.settings.Mysz) PlaySpokenAssociation();
}

// Looks in the folder of inflected nouns first, then in the general one, and stays silent if
// neither has the word. The wait flag chooses synchronous playback, which returns only after the
// recording ends.
void TBrevantoMainForm::PlayWordRecording(bool wait)
{
    const std::string& word = scenario.currentTask.targetWord.word;
    std::string name = "wav\\_odmiana_rzeczownikow\\" + word + ".wav";
    if (scenario.archive.FindEntry(name) < 0) name = "wav\\" + word + ".wav";
    if (scenario.archive.FindEntry(name) < 0) return;
    scenario.archive.PlayWav(name, wait ? SndSync : SndAsync);
}
