// The task flow: the screen states driven by the one-second timer, their
// countdowns (divided by the pace where the flow is meant to speed up), the
// feedback texts and sounds, the time limits, the pause, the Esc key, the
// expiry animation on the 15 ms timer, and the recording of a task's result.
#include <algorithm>

#include "engine/CAktualneCw.h"
#include "engine/CWyniki.h"
#include "engine/MyTime.h"
#include "platform/Clock.h"
#include "platform/Formatting.h"
#include "platform/PolishText.h"
#include "screen/MainForm.h"
#include "screen/ScreenColours.h"
#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "widgets/ControlPanel.h"
#include "widgets/InfoPanel.h"
#include "widgets/TKbdPanel.h"
#include "widgets/TLInfo.h"

using screen::JudgedGreen;
using platform::Pl;

namespace {

/// The time value of a number of seconds, passed through a time of day as
/// the limits always were, which holds less than 24 hours.
platform::TDateTime DayTime(int32_t seconds)
{
    // The remainder is taken twice because % keeps the sign of the dividend in C++: -60 becomes
    // 86340 instead of staying negative, and 90000 wraps to 3600. The result is within 0 to 86399.
    constexpr int32_t Day = 86400;
    return engine::SecondsToTime(((seconds % Day) + Day) % Day);
}

}  // namespace

// The pauses move the deadline back, so paused time does not use up the training. The comparison
// is strict: at the exact moment of the limit the training still runs. AfterTaskEnd asks this once
// a task is over, so passing the limit does not cut off a task in progress.
bool TBrevantoMainForm::TrainingTimeOver() const
{
    return scenario.workStart + DayTime(scenario.settings.CzasTreningu * 60) + scenario.pauseTotal <
           App().Clock().Now();
}

bool TBrevantoMainForm::ReactionTimeOver() const
{
    const CAktualneCw& task = scenario.currentTask;
    // Date-times, not times of day: a task started before midnight still
    // runs out after it.
    return task.taskStart + DayTime(scenario.settings.CzasReakcji) + task.taskPauseTime < App().Clock().Now();
}

// Caps only what is shown: 45 gives 45 minutes, while 60 and 90 both give one hour.
// TrainingTimeOver works from the setting itself, so a change to this cap does not move the end of
// the training.
platform::TDateTime TBrevantoMainForm::DisplayedTimeLimit() const
{
    const int32_t minutes = scenario.settings.CzasTreningu;
    return minutes < 60 ? DayTime(minutes * 60) : DayTime(3600);
}

void TBrevantoMainForm::HideCellsFrame()
{
    SWyraz->Hide();
    for (tk::Shape* m : cellMarkers) {
        // The array starts out filled with null pointers, so the frame can be hidden even when no
        // cells have been made.
        if (m != nullptr) m->Hide();
    }
}

void TBrevantoMainForm::PlayFeedback(const char* utf8Name)
{
    scenario.archive.PlayWav(Pl(utf8Name), SndSync);
}

// Works in whole seconds and leaves out the task's pauses, so the clock goes on after a pause from
// where it stood. With a limit of 20 and 5 seconds used the fraction is 1 - 5/20 = 0.75.
void TBrevantoMainForm::ClockFractionFromTask()
{
    const CAktualneCw& task = scenario.currentTask;
    const int32_t s = engine::SecondsOf(App().Clock().Now() - task.taskStart - task.taskPauseTime);
    const float fraction = 1.0f - static_cast<float>(s) / static_cast<float>(scenario.settings.CzasReakcji);
    controlBar->SetClockFraction(fraction);
}

void TBrevantoMainForm::TimerSecTick()
{
    if (!Running()) return;
    // Decrements before it compares, so a countdown of n lasts n + 1 ticks: 3 ends on the fourth
    // tick and 0 on the very next one. Call it at most once per tick.
    const auto ended = [this] { return --countdown < 0; };
    switch (State()) {
    case ScreenState::Answering: AnsweringTick(); break;
    // Each paused tick hands over one second of pause. AnsweringTick does not run meanwhile, so
    // neither time limit is tested until the pause ends.
    case ScreenState::Paused: scenario.AddPause(engine::SecondsToTime(1)); break;
    case ScreenState::JudgedWhole:
    case ScreenState::JudgedLetters:
        if (ended()) JudgedEnd();
        break;
    case ScreenState::AfterTask:
        if (ended()) AfterTaskEnd();
        break;
    case ScreenState::AnswerFinished:
        if (ended()) AnswerFinishedEnd();
        break;
    case ScreenState::ShowingAnswer:
        if (ended()) {
            GoAfterTask(0, "");
            controlBar->HideNotice();
        }
        break;
    case ScreenState::TimeOut: TimeOutTick(); break;
    case ScreenState::Ending:
        PCenter->Hide();
        if (ended()) {
            SetState(ScreenState::Answering);
            Close();
        }
        break;
    case ScreenState::Correction: CorrectionTick(); break;
    case ScreenState::Starting:
        PCenter->Hide();
        if (ended()) {
            SetState(ScreenState::Answering);
            PCenter->Show();
            controlBar->ShowControls(false);
            PresentNextTask();
        }
        break;
    case ScreenState::TrainingTimeOver:
        PCenter->Hide();
        if (ended()) Close();
        break;
    case ScreenState::LevelChange:
        // The seconds for which the level message stands are booked as pause of the finished task,
        // which is still the current one and is recorded only when the message ends.
        scenario.currentTask.AddTaskPause(engine::SecondsToTime(1));
        PCenter->Hide();
        if (ended()) {
            SetState(ScreenState::Answering);
            PCenter->Show();
            // Recording reads the current task, so it has to come before the next one is
            // presented.
            RecordTask();
            PresentNextTask();
        }
        break;
    default: break;
    }
}

void TBrevantoMainForm::AnsweringTick()
{
    const CThisProperties& s = scenario.settings;
    ClockFractionFromTask();
    // Once the training time is over the reaction limit no longer starts the expiry: the task
    // stays open for an answer, and AfterTaskEnd then ends the training.
    if (!TrainingTimeOver() && ReactionTimeOver()) {
        ClockFractionFromTask();
        scenario.currentTask.timeExpired = 1;
        TimeOutStart();
        return;
    }
    const platform::RegionalFormats& formats = App().Formats();
    const platform::TDateTime elapsed = App().Clock().Now() - showTime - scenario.currentTask.taskPauseTime;
    controlBar->SetInfoText(ControlPanel::InfoRow::WorkTime, platform::TimeToStr(elapsed, formats));
    controlBar->SetInfoText(ControlPanel::InfoRow::TimeLeft,
                            platform::TimeToStr(DisplayedTimeLimit() - elapsed, formats));
    // Levels and categories are stored from zero and shown from one: Poziom 0 reads "1", Kategoria
    // 2 reads "Kat.3".
    const std::string level = s.Zestawy ? "Kat." + std::to_string(s.Kategoria + 1) : std::to_string(s.Poziom + 1);
    controlBar->SetInfoText(ControlPanel::InfoRow::Level, level);
    controlBar->SetInfoText(ControlPanel::InfoRow::LevelOnly, level);
    const CBaseScenario::AnswerCounts counts = scenario.CountAnswers();
    controlBar->SetInfoText(ControlPanel::InfoRow::Correct, std::to_string(counts.correct));
    controlBar->SetInfoText(ControlPanel::InfoRow::Incorrect, std::to_string(counts.incorrect));
}

// Runs one countdown after AnswerFinished. Judge must come first, because the sound, the notice
// and the hiding below all depend on the answerCorrect it sets. The countdown of 3 is not divided
// by the pace, so the feedback stands for four ticks at every pace.
void TBrevantoMainForm::AnswerFinishedEnd()
{
    const CThisProperties& s = scenario.settings;
    Judge();
    SetState(s.Detekcja ? ScreenState::JudgedWhole : ScreenState::JudgedLetters);
    countdown = 3;
    const bool correct = scenario.currentTask.answerCorrect;
    if (s.InformacjaSluchowa) PlayFeedback(correct ? "_ping_dobrze.wav" : "_ping_zle.wav");
    if (s.InformacjaWzrokowa) {
        controlBar->ShowNotice(correct ? ControlPanel::NoticeGood : ControlPanel::NoticeWrong);
    }
    if (correct) {
        controlBar->HideClock();
        if (letterPanel) PParent->Hide();
        controlBar->HideSpeaker();
        if (s.PrezDzwiek) PlayWordRecording(false);
    }
}

void TBrevantoMainForm::JudgedEnd()
{
    CAktualneCw& task = scenario.currentTask;
    SetState(ScreenState::Answering);
    HideCellsFrame();
    if (task.answerCorrect) {
        GoAfterTask(0, "");
        return;
    }
    ++task.correctionsUsed;
    // The counter is raised before the comparison, so LiczbaPoprawek is the number of extra
    // attempts: with 2, the first and second wrong answers lead to a correction and the third
    // shows the answer; with 0, the first wrong answer already does.
    if (task.correctionsUsed <= scenario.settings.LiczbaPoprawek) {
        pleaseCorrectPending = true;
        PrepareCorrection();
        countdown = 3 / pace;
        SetState(ScreenState::Correction);
        controlBar->ShowNotice(ControlPanel::NoticeCorrect);
        // The deadline is taskStart plus limit plus taskPauseTime, so the pauses already booked
        // are subtracted here to give the new attempt a full limit. At 10:05:00 with 20 seconds of
        // pause the start becomes 10:04:40, and a limit of 30 seconds ends at 10:05:30.
        task.taskStart = App().Clock().Now() - task.taskPauseTime;
        controlBar->SetClockFraction(1.0f);
    } else {
        ShowCorrectAnswer();
    }
}

void TBrevantoMainForm::CorrectionTick()
{
    // JudgedEnd only raises the flag and the first tick of the correction plays the sound;
    // clearing it keeps the later ticks silent.
    if (scenario.settings.InformacjaSluchowa && pleaseCorrectPending) {
        PlayFeedback("proszę poprawić.wav");
        pleaseCorrectPending = false;
    }
    if (--countdown >= 0) return;
    controlBar->SetClockFraction(1.0f);
    // Key and cell input is refused in every state but Answering, so this line is what opens the
    // correction attempt.
    SetState(ScreenState::Answering);
    PCenter->Show();
    ShowAllBarControls();
    Recolour();
}

// Borrows the key-repeat timer for the clock's run-down, at 20 ms instead of 15. The two uses do
// not meet, because FormKeyDown returns before the guard outside Answering. TimeOutTick has to
// stop the timer and restore its interval.
void TBrevantoMainForm::TimeOutStart()
{
    SetState(ScreenState::TimeOut);
    countdown = 1 / pace;
    clockFraction = 1.0f;
    messageLabel->SetCaption("");
    TimerOpoznienie->SetInterval(20);
    TimerOpoznienie->SetEnabled(true);
    countdown = 3 / pace;
    controlBar->ShowNotice(ControlPanel::NoticeTimeOut);
    controlBar->ShowClock();
}

void TBrevantoMainForm::TimeOutTick()
{
    --countdown;
    if (countdown < 0) {
        PCenter->Show();
        TimerOpoznienie->SetEnabled(false);
        TimerOpoznienie->SetInterval(15);
        controlBar->HideClock();
        ShowCorrectAnswer();
        return;
    }
    controlBar->HideClock();
    if (scenario.settings.InformacjaSluchowa && countdown == 2) PlayFeedback("minął czas.wav");
    // With the decrement above, the countdown rises by one per tick until it passes 4 and is set
    // to 0, which makes the next tick the last. From 3 it goes to 2 (the sound plays) and on to 4,
    // then to 3, 5 and 0, then to -1, the end.
    countdown += 2;
    if (countdown > 4) countdown = 0;
}

void TBrevantoMainForm::TimerOpoznienieTick()
{
    if (!Running()) return;
    if (State() != ScreenState::TimeOut) {
        // Outside the expiry this tick only ends the key-repeat guard.
        TimerOpoznienie->SetEnabled(false);
        return;
    }
    controlBar->HideClock();
    CAktualneCw& task = scenario.currentTask;
    ++task.clockTicks;
    // Fifty steps of 0.02 take the clock from full to empty in about a second. The next tick sets
    // exactly 0, which the summed fractions may miss by rounding, and stops the timer.
    if (task.clockTicks <= 50) {
        clockFraction -= 0.02f;
        controlBar->SetClockFraction(clockFraction);
    } else {
        controlBar->SetClockFraction(0.0f);
        TimerOpoznienie->SetEnabled(false);
    }
}

void TBrevantoMainForm::ShowCorrectAnswer()
{
    const CThisProperties& s = scenario.settings;
    CAktualneCw& task = scenario.currentTask;
    SetState(ScreenState::ShowingAnswer);
    countdown = 6;
    HideCellsFrame();
    controlBar->ShowNotice(ControlPanel::NoticeAnswer);
    controlBar->HideSpeaker();
    controlBar->HideClock();
    if (s.InformacjaSluchowa) PlayFeedback("prawidłowe wykonanie.wav");
    if (s.PrezDzwiek) {
        scenario.archive.PlayWav("_silence_1_0.wav", SndSync);
        PlayWordRecording(true);
    }
    if (letterPanel) PParent->Hide();
    // This overwrites the patient's letters in the task's record, so the answer can't be judged
    // again afterwards.
    for (int i = 0; i < Letters(); ++i) SetCell(i, task.LetterAt(i));
    SWyraz->SetPenColor(JudgedGreen);
    SWyraz->Show();
}

// Does not go on directly but leaves that to the second timer: with c = 0 the next tick calls
// AfterTaskEnd.
void TBrevantoMainForm::GoAfterTask(int c, const std::string& text)
{
    PCenter->Hide();
    controlBar->ShowNotice(ControlPanel::NoticeNone);
    messageLabel->SetCaption(text);
    SetState(ScreenState::AfterTask);
    countdown = c / pace;
}

// Each way out records the task exactly once: at the end of the training, directly before the next
// task, or, when a level message comes first, from the LevelChange branch of TimerSecTick. The
// training time is tested first, so an ended training shows no level message.
void TBrevantoMainForm::AfterTaskEnd()
{
    const CThisProperties& s = scenario.settings;
    if (TrainingTimeOver()) {
        // The task whose feedback just ended was answered and judged: it
        // counts, although the training ends here.
        RecordTask();
        countdown = 7 / pace;
        SetState(ScreenState::TrainingTimeOver);
        PCenter->Hide();
        controlBar->ShowNotice(ControlPanel::NoticeNone);
        messageLabel->SetCaption(Pl("MINĄŁ CZAS TRENINGU"));
        messageLabel->BringToFront();
        trainingOver = true;
        return;
    }
    SetState(ScreenState::Answering);
    PCenter->Show();
    if (s.InformacjaZmianyPoziomu && scenario.progressionLetter != 0) {
        PCenter->Hide();
        countdown = 7 / pace;
        SetState(ScreenState::LevelChange);
        const char letter = scenario.progressionLetter;
        ShowMessage(letter == 'N'   ? Pl("Następne zadania będą trudniejsze.")
                    : letter == 'P' ? Pl("Następne zadania będą łatwiejsze.")
                                    : Pl("Proszę poćwiczyć podobne zadania."));
        // Cleared once shown, so that the same change is not announced again after the next task.
        scenario.progressionLetter = 0;
        return;
    }
    RecordTask();
    PresentNextTask();
}

void TBrevantoMainForm::RecordTask()
{
    scenario.AddTaskResult(CWyniki::FromTask(scenario.currentTask, scenario.settings.LiczbaPoprawek,
                                             scenario.settings.Poziom, App().Clock().Now()));
}

void TBrevantoMainForm::NoMoreTasks()
{
    ShowMessage(Pl("KONIEC TRENINGU"));
    PCenter->Hide();
    controlBar->ShowNotice(ControlPanel::NoticeNone);
    SetState(ScreenState::Ending);
    countdown = 7 / pace;
}

// One key both pauses and resumes. A pause can start only while answering, so the saved state
// leads back there. The summary is a copy, and setting its LevelStart leaves the scenario's
// results alone.
void TBrevantoMainForm::PauseKey()
{
    CAktualneCw& task = scenario.currentTask;
    if (State() == ScreenState::Paused) {
        summaryPanel->Hide();
        SetState(static_cast<ScreenState>(task.savedState));
        countdown = task.savedCountdown / pace;
        PCenter->Show();
        // The pause message goes with the pause.
        messageLabel->SetCaption("");
        controlBar->ShowControls(false);
        return;
    }
    if (State() != ScreenState::Answering) return;
    TRN_RESULTS summary = scenario.SummariseBlock();
    summary.LevelStart = startLevel;
    summaryPanel->ShowSummary(summary, DisplayedTimeLimit());
    summaryPanel->BringToFront();
    ++task.pauseCount;
    task.savedState = static_cast<int32_t>(State());
    task.savedCountdown = countdown;
    SetState(ScreenState::Paused);
    PCenter->Hide();
    ShowMessage("PAUZA");
    controlBar->ShowNotice(ControlPanel::NoticeNone);
}

// The first Esc shows the closing message and starts its countdown; another one during it, or
// after the training time has run out, closes the form at once. The recording has to precede
// SetState(Ending), because TaskJudged decides by the state.
void TBrevantoMainForm::EscKey()
{
    userBreak = true;
    if (summaryPanel != nullptr) summaryPanel->Hide();
    if (State() == ScreenState::Ending || trainingOver) {
        Close();
        return;
    }
    // A task whose answer has already been judged counts, although the
    // patient ends the training before its feedback is over; one still being
    // answered (or corrected, or running out of time) does not.
    if (TaskJudged()) RecordTask();
    controlBar->ShowNotice(ControlPanel::NoticeNone);
    ShowMessage(Pl("KONIEC TRENINGU"));
    PCenter->Hide();
    SetState(ScreenState::Ending);
    countdown = 7 / pace;
}

bool TBrevantoMainForm::TaskJudged() const
{
    // AnswerFinished is left out because Judge has not run yet, and TrainingTimeOver because
    // AfterTaskEnd has already recorded the task; listing it would count the task twice.
    switch (State()) {
    case ScreenState::JudgedWhole:
    case ScreenState::JudgedLetters:
    case ScreenState::ShowingAnswer:
    case ScreenState::AfterTask:
    case ScreenState::LevelChange: return true;
    default: return false;
    }
}
