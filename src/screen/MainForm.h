// The exercise form: the full-screen, borderless form on which a training
// runs. It owns the scenario with its archive and material, the host's
// results callback, and the screen's widgets: the control bar, the letter
// cells, the letter panel, the picture, the message line and the summary.
// Its methods are grouped by concern over several files: lifecycle here and
// in MainForm.cpp, the presentation of a task, the answer input, the task
// flow on the two timers, and the closing with the delivery of the results.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "material/CThisScenario.h"
#include "screen/ScreenState.h"
#include "tarnilo/module.h"
#include "toolkit/Form.h"

class ControlPanel;
class InfoPanel;
class TBrevantoPanelForm;
class TKbdPanel;
class TLInfo;
class TMyImage;
namespace tk {
class Button;
class Label;
class Panel;
class Shape;
class Timer;
}  // namespace tk

class TBrevantoMainForm : public tk::Form {
public:
    /// The most letters a word can have on screen.
    static constexpr int CellCount = 15;

    /// Builds the form and its scenario in the owner's application.
    explicit TBrevantoMainForm(tk::Component& owner);
    ~TBrevantoMainForm() override;

    /// The archive did not open, or the material did not load.
    bool ArchiveFailed() const { return scenario.ArchiveStatus() != 0; }
    bool LoadFailed() const { return loadFailed; }

    /// The screen state and the current task as a UTF-8 JSON object, for
    /// tests and a scripted host's dump.
    std::string StateJson() const override;

    CThisScenario scenario;
    /// The host's callback for the results, or null.
    ResultsCallback resultsCallback = nullptr;
    /// The settings form whose controls a showing reads; not owned, may be
    /// null (the settings record then keeps its values).
    TBrevantoPanelForm* panelForm = nullptr;

    // Designed children.
    tk::Panel* PCenter = nullptr;
    tk::Panel* PParent = nullptr;
    tk::Shape* SWyraz = nullptr;
    tk::Label* LOpis1 = nullptr;
    tk::Button* BPressNotifier = nullptr;
    tk::Button* BEscapeNotifier = nullptr;
    tk::Button* BActiveNotifier = nullptr;
    tk::Timer* TimerSec = nullptr;
    tk::Timer* TimerOpoznienie = nullptr;

    // Widgets the form owns.
    InfoPanel* summaryPanel = nullptr;
    TLInfo* messageLabel = nullptr;
    TMyImage* picture = nullptr;
    /// Owned by the form's owner. Made by FormShow before anything uses it,
    /// freed by FormClose after the last use; the screen's event entries
    /// (keys, clicks, notices, timers) return at once without it, so the code
    /// under them uses the bar without checks.
    ControlPanel* controlBar = nullptr;
    std::array<tk::Shape*, CellCount> cellBoxes{};
    std::array<tk::Shape*, CellCount> cellMarkers{};
    std::array<tk::Label*, CellCount> cellLabels{};
    std::unique_ptr<TKbdPanel> letterPanel;

    // Form state.
    int32_t pace = 1;
    int32_t startLevel = 1;
    int32_t countdown = 0;
    platform::TDateTime showTime = 0;
    bool Shown() const { return shown; }
    bool TrainingOver() const { return trainingOver; }
    bool UserBreak() const { return userBreak; }

private:
    // --- lifecycle (MainForm.cpp) ---
    void BuildDesignedChildren();
    void FormShow();
    void FormResize();
    void FormClose();
    bool CreateCells();
    void DestroyCells();
    int W() const { return Width(); }
    int H() const { return Height(); }
    int CW() const { return ClientWidth(); }
    int CH() const { return ClientHeight(); }
    /// The smaller of CH/24 and CW/32: the size of the large messages.
    int MessageFontSize() const;
    /// A large message at a third of the height.
    void ShowMessage(const std::string& text);
    /// The bar exists: the training's screen is up.
    bool Running() const { return controlBar != nullptr; }
    ScreenState State() const { return static_cast<ScreenState>(scenario.currentTask.state); }
    void SetState(ScreenState state) { scenario.currentTask.state = static_cast<int32_t>(state); }

    // --- presentation (MainFormPresentation.cpp) ---
    void PresentNextTask();
    void ResetTaskScreen();
    void CreateLetterPanel();
    void LoadPicture();
    void LayOutWord();
    /// Moves the row of cells down when the letter panel above it would cover it.
    void KeepCellsBelowKeys();
    void ApplyHints();
    void WriteFirstLetter();
    void FillConsonants();
    void PlaySpokenAssociation();
    /// True while the spoken association may still be played in this task.
    bool ReplayLeft() const;
    /// Shows every control of the bar, except the speaker when no replay is
    /// left.
    void ShowAllBarControls();
    void PlayWordRecording(bool wait);
    /// Letters of the word that have a cell (at most CellCount).
    int Letters() const;
    /// Writes a letter into the task's record and shows it in its cell.
    void SetCell(int cell, const std::string& letter);
    /// The expected and the written letters of the cells of the word.
    std::vector<std::string> ExpectedLetters() const;
    std::vector<std::string> WrittenLetters() const;

    // --- input (MainFormInput.cpp) ---
    void FormKeyDown(tk::KeyEvent& e);
    void FormKeyUp(tk::KeyEvent& e);
    void CellMouseDown(tk::Control& sender, const tk::MouseEvent& e);
    void AnswerFinished(bool byEnter);
    void TakClicked();
    void NieClicked();
    void LetterChosen();
    void PanelLeft();
    void PanelActivated();
    void SpeakerClicked();
    void MakeCurrent(int cell, int key);
    bool PreviousFreeCell();
    bool NextFreeCell();
    void WriteLetter(const std::string& letter);
    bool LettersRemain() const;
    void Recolour();
    void ActivatePanel(bool on);
    bool PanelMode() const;
    void RefreshLetterList();
    /// The list text of the letters still to write; fills the task's list.
    std::string BuildLetterList();
    void UpKey();
    void Judge();
    void PrepareCorrection();

    // --- flow (MainFormFlow.cpp) ---
    void TimerSecTick();
    void TimerOpoznienieTick();
    void AnsweringTick();
    void AnswerFinishedEnd();
    void JudgedEnd();
    void CorrectionTick();
    void TimeOutStart();
    void TimeOutTick();
    void ShowCorrectAnswer();
    void GoAfterTask(int c, const std::string& text);
    void AfterTaskEnd();
    void RecordTask();
    /// The task on the screen has had its answer judged and is not yet
    /// recorded (its feedback, its correct answer or the level message).
    bool TaskJudged() const;
    void NoMoreTasks();
    void PauseKey();
    void EscKey();
    bool TrainingTimeOver() const;
    bool ReactionTimeOver() const;
    /// The training time limit the bar and the summary show.
    platform::TDateTime DisplayedTimeLimit() const;
    void HideCellsFrame();
    void PlayFeedback(const char* utf8Name);
    void ClockFractionFromTask();

    // --- closing (MainFormClosing.cpp) ---
    void DeliverResults();

    bool shown = false;
    bool loadFailed = false;
    bool trainingOver = false;
    bool userBreak = false;
    bool keyReleased = true;
    bool pleaseCorrectPending = false;
    float clockFraction = 1.0f;
    /// The cell the typed letters go to, or -1 before the first cursor.
    int cursorCell = -1;
    tk::Shape* currentMarker = nullptr;
};
