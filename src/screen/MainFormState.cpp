// The exercise form's state as an inspector sees it: the screen state, the
// countdown and the current task, as one UTF-8 JSON object.
#include <string>
#include <vector>

#include "platform/Cp1250.h"
#include "platform/JsonObject.h"
#include "screen/MainForm.h"

std::string TBrevantoMainForm::StateJson() const
{
    const CAktualneCw& task = scenario.currentTask;
    const auto utf8 = [](const std::string& cp1250) { return platform::Cp1250ToUtf8(cp1250); };
    std::vector<std::string> given;
    for (int32_t position : task.givenPositions) given.push_back(std::to_string(position));
    std::string remaining;
    for (const std::string& l : task.remainingLetters) remaining += l;
    // The letters written in the cells of the word.
    std::vector<std::string> letters;
    for (int i = 0; i < Letters(); ++i) letters.push_back(platform::JsonQuote(utf8(task.WrittenAt(i))));

    platform::JsonObject taskJson;
    taskJson.Add("word", utf8(task.targetWord.word))
        .Add("picture", utf8(task.pictureName))
        .Add("association", utf8(task.descriptionText))
        .Add("sound", utf8(task.descriptionSound))
        .AddRaw("given", platform::JsonArray(given))
        .Add("remaining", utf8(remaining))
        .Add("corrections", task.correctionsUsed)
        .Add("plays", task.soundPlays)
        .Add("timeExpired", task.timeExpired != 0)
        .Add("answerCorrect", task.answerCorrect)
        .AddRaw("letters", platform::JsonArray(letters))
        .Add("currentCell", task.currentCell);
    return platform::JsonObject()
        .Add("state", task.state)
        .Add("countdown", countdown)
        .AddRaw("task", taskJson.Str())
        .Str();
}
