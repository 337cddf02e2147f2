// The states of the exercise screen. The numbers are kept in the task's
// record and shown by the state dump (a script waits for them with
// `until-state N`), so each keeps its number.
#pragma once

#include <cstdint>

enum class ScreenState : int32_t {
    Answering = 0,       ///< the task is on screen and the patient writes the answer
    Paused = 1,          ///< the pause summary is shown; the training's time stands still
    JudgedWhole = 2,     ///< the answer was judged as a whole word; its feedback is shown
    JudgedLetters = 3,   ///< the answer was judged letter by letter; its feedback is shown
    AfterTask = 4,       ///< the task is over; the next one comes after the countdown
    AnswerFinished = 5,  ///< the answer is finished and is judged after the countdown
    ShowingAnswer = 6,   ///< the correct answer is shown after the last failed attempt
    TimeOut = 7,         ///< the reaction time ran out; the clock runs down
    Ending = 8,          ///< "KONIEC TRENINGU" is shown; the form closes after the countdown
    Correction = 9,      ///< a correction attempt is announced; answering resumes after it
    Starting = 10,       ///< the opening prompt, before the first task (also after a resize)
    // 11 is not used.
    TrainingTimeOver = 12,  ///< "MINĄŁ CZAS TRENINGU" is shown; the form closes after the countdown
    // 13 and 14 are not used.
    LevelChange = 15,  ///< the message about the next tasks' level; the next task follows
};
