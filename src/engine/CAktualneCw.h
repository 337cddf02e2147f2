// The task on the screen: the noun to write split into letters, its
// association and picture, the letter positions the hints fill in, the
// letter tiles still offered, the letters written so far, and the counters
// of the task.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/CBaseAktualneCw.h"
#include "engine/CLiterowanyWyraz.h"
#include "platform/DateTime.h"

namespace platform {
class RandomGenerator;
}

class CAktualneCw : public CBaseAktualneCw {
public:
    /// Every counter and flag 0, every text and list empty, the task starting
    /// at the given date-time.
    void Reset(platform::TDateTime now);
    /// Fills the task from a word, one of its descriptions (its text and
    /// recording) and the picture name, after reseeding the generator with
    /// `now` in whole seconds. (SetTaskFromNoun takes them from a noun.)
    void SetTask(const std::string& word, const std::string& description, const std::string& descriptionRecording,
                 const std::string& picture, platform::RandomGenerator& random, platform::TDateTime now);

    int LetterCount() const { return targetWord.LetterCount(); }
    const std::string& LetterAt(int position) const { return targetWord.LetterAt(position); }
    /// Appends the position unless it is given already.
    void AddGiven(int32_t position);
    bool IsGiven(int32_t position) const;
    void AddRemainingLetter(const std::string& letter) { remainingLetters.push_back(letter); }
    int RemainingCount() const { return static_cast<int>(remainingLetters.size()); }
    void ClearRemainingLetters() { remainingLetters.clear(); }
    /// The letter written in a cell; empty for an empty cell.
    const std::string& WrittenAt(int cell) const;
    /// Writes a letter into a cell ("" empties it).
    void Write(int cell, const std::string& letter);
    void ClearWritten() { written.clear(); }

    /// The letter cell that takes the next letter.
    int32_t currentCell = 0;
    /// 1 when the reaction time ran out.
    int32_t timeExpired = 0;
    /// Seconds left of the reaction time.
    int32_t countdown = 0;
    bool answerCorrect = false;
    /// The on-screen letter panel has the input focus.
    bool letterPanelActive = false;
    CLiterowanyWyraz targetWord;
    /// The association hint and its recording (the noun's first description).
    std::string descriptionText;
    std::string descriptionSound;
    std::string pictureName;
    /// Positions filled in by the hints, without repetition.
    std::vector<int32_t> givenPositions;
    /// One entry per tile the scrambled-letters hint still offers.
    std::vector<std::string> remainingLetters;
    /// The letters the patient wrote or a hint filled in, one per cell from
    /// the first; a cell past the end is empty. The letter cells show it.
    std::vector<std::string> written;
    int32_t correctionsUsed = 0;
    /// Presentations of the association recording.
    int32_t soundPlays = 0;
    /// Animation ticks of the clock after expiry.
    int32_t clockTicks = 0;
};
