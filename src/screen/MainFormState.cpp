// The exercise form's state as an inspector sees it: the screen state, the
// countdown and the current task, as one UTF-8 JSON object.
#include <string>
#include <vector>

#include "platform/Cp1250.h"
#include "platform/JsonText.h"
#include "screen/MainForm.h"

namespace {

/// A CP1250 text as a JSON string in UTF-8.
std::string Quoted(const std::string& cp1250) { return platform::JsonQuote(platform::Cp1250ToUtf8(cp1250)); }

std::string Flag(bool v) { return v ? "true" : "false"; }

}  // namespace

std::string TBrevantoMainForm::StateJson() const
{
    const CAktualneCw& task = scenario.currentTask;
    std::string given = "[";
    for (size_t i = 0; i < task.givenPositions.size(); ++i) {
        given += (i != 0 ? "," : "") + std::to_string(task.givenPositions[i]);
    }
    given += "]";
    std::string remaining;
    for (const std::string& l : task.remainingLetters) remaining += l;
    // The letters written in the cells of the word.
    std::string letters = "[";
    for (int i = 0; i < Letters(); ++i) letters += (i != 0 ? "," : "") + Quoted(task.WrittenAt(i));
    letters += "]";

    return "{\"state\":" + std::to_string(task.state) + ",\"countdown\":" + std::to_string(countdown) +
           ",\"task\":{\"word\":" + Quoted(task.targetWord.word) + ",\"picture\":" + Quoted(task.pictureName) +
           ",\"association\":" + Quoted(task.descriptionText) + ",\"sound\":" + Quoted(task.descriptionSound) +
           ",\"given\":" + given + ",\"remaining\":" + Quoted(remaining) +
           ",\"corrections\":" + std::to_string(task.correctionsUsed) + ",\"plays\":" + std::to_string(task.soundPlays) +
           ",\"timeExpired\":" + Flag(task.timeExpired != 0) + ",\"answerCorrect\":" + Flag(task.answerCorrect) +
           ",\"letters\":" + letters + ",\"currentCell\":" + std::to_string(task.currentCell) + "}}";
}
