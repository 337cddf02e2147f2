// The current task: reset, filling from a noun, and the hint positions.
#include "engine/CAktualneCw.h"

#include <algorithm>

#include "platform/RandomGenerator.h"

void CAktualneCw::Reset(platform::TDateTime now)
{
    BaseReset(now);
    currentCell = 0;
    timeExpired = 0;
    countdown = 0;
    answerCorrect = false;
    letterPanelActive = false;
    targetWord = CLiterowanyWyraz();
    descriptionText.clear();
    descriptionSound.clear();
    pictureName.clear();
    givenPositions.clear();
    remainingLetters.clear();
    written.clear();
    correctionsUsed = 0;
    soundPlays = 0;
    clockTicks = 0;
}

// Replaces only the word, its description and the picture. Given positions, written letters and
// counters stay as they are until Reset clears them.
void CAktualneCw::SetTask(const std::string& word, const std::string& description,
                          const std::string& descriptionRecording, const std::string& picture,
                          platform::RandomGenerator& random, platform::TDateTime now)
{
    random.SeedFromTime(now);
    targetWord = CLiterowanyWyraz(word);
    descriptionText = description;
    descriptionSound = descriptionRecording;
    pictureName = picture;
}

void CAktualneCw::AddGiven(int32_t position)
{
    if (!IsGiven(position)) givenPositions.push_back(position);
}

bool CAktualneCw::IsGiven(int32_t position) const
{
    return std::find(givenPositions.begin(), givenPositions.end(), position) != givenPositions.end();
}

const std::string& CAktualneCw::WrittenAt(int cell) const
{
    // Static, so the returned reference stays valid after the call. A reference to a written
    // letter lasts only until Write grows the list or it is cleared.
    static const std::string empty;
    return cell >= 0 && cell < static_cast<int>(written.size()) ? written[static_cast<size_t>(cell)] : empty;
}

void CAktualneCw::Write(int cell, const std::string& letter)
{
    if (cell < 0) return;
    // Cells skipped over become empty strings: writing cell 3 into an empty list makes four cells,
    // with 0 to 2 empty. The list does not shrink when a letter is emptied.
    if (cell >= static_cast<int>(written.size())) written.resize(static_cast<size_t>(cell) + 1);
    written[static_cast<size_t>(cell)] = letter;
}
