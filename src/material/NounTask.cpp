// A task from a noun.
#include "material/NounTask.h"

// Checks the index before touching the task, so a noun without descriptions gives false even at
// index 0 and the task keeps its state.
bool SetTaskFromNoun(CAktualneCw& task, const CRzeczownik& noun, int descriptionIndex, const std::string& picture,
                     platform::RandomGenerator& random, platform::TDateTime now)
{
    if (descriptionIndex < 0 || noun.DescriptionCount() <= descriptionIndex) return false;
    task.SetTask(noun.word, noun.DescriptionText(descriptionIndex), noun.DescriptionSound(descriptionIndex), picture,
                 random, now);
    return true;
}
