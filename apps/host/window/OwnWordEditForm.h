// Adding or changing one of the patient's own words: the word, its
// association, its level and category, its photo (chosen from a file or
// dropped onto the form, shown at once) and its recording (made with the
// microphone, with a level meter, or read from a WAV file). Saving checks
// everything first and says in the form why something cannot be taken;
// nothing is stored then. An association without a recording is spoken by
// the speech synthesiser when the word is saved. Reading a photo or a
// recording and speaking run beside the form, which stays responsive.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OwnWord.h"
#include "toolkit/Form.h"
#include "window/BackgroundWork.h"
#include "words/PictureImport.h"
#include "words/RecordingImport.h"

namespace tk {
class Button;
class ComboBox;
class Edit;
class Image;
class Label;
class UpDown;
}  // namespace tk

namespace host {

class LevelMeter;

/// What the form needs of its list.
struct OwnWordEditing {
    std::vector<std::string> categories;  // UTF-8, the panel's order
    std::vector<std::string> otherWords;  // the patient's words but the one changed
    /// Stores the word in place of `replacing` (empty: a new word); `done`
    /// gets nothing when it was stored, otherwise why not (UTF-8).
    std::function<void(const OwnWord& word, const std::string& replacing,
                       std::function<void(std::optional<std::string> failure)> done)>
        store;
};

class OwnWordEditForm : public tk::Form {
public:
    /// A new word, or a change of `word`.
    OwnWordEditForm(tk::Component& owner, OwnWordEditing editing, std::optional<OwnWord> word);
    ~OwnWordEditForm() override;

    tk::Edit& WordField() { return *wordField_; }
    tk::Edit& AssociationField() { return *associationField_; }
    tk::Edit& LevelField() { return *levelField_; }
    tk::ComboBox& CategoryList() { return *categoryList_; }

    /// The photo from the chooser (JPEG or PNG, with a preview).
    void ChoosePicture();
    /// A photo from a file (chosen or dropped): read beside the form.
    void TakePictureFile(const std::string& path);
    /// The recording button: starts a recording, or stops the one running.
    void RecordOrStop();
    void RecordAgain();
    void Listen();
    /// A WAV file from the chooser, or this one.
    void ChooseWave();
    void TakeWaveFile(const std::string& path);
    /// Checks and stores the word; the form closes once it is stored.
    void Save();

    /// The word as it stands (picture and recording as taken so far).
    const OwnWord& Word() const { return word_; }
    /// Why the word was not taken, as shown (UTF-8; empty: nothing shown).
    std::string Refusal() const;
    bool Saved() const { return saved_; }
    /// What the line under the recording buttons says (UTF-8).
    std::string RecordingLine() const;
    bool MicrophoneAvailable() const;
    /// Waits for the work beside the form (a photo, a recording, speech)
    /// and hands on its results. For tests, which drive no frames.
    bool WaitForWork(std::chrono::milliseconds limit = std::chrono::seconds(30));

private:
    void Build();
    void ShowWord();
    void ShowPicture();
    void ShowRecordingState();
    void FollowRecording();
    void StartRecording();
    void StopRecording();
    void TakeRecording(RecordingImport made);
    void Refuse(const std::string& utf8);
    void Store(OwnWord word);
    /// Saves when saving was asked for while a photo or a recording was read.
    void SaveIfAsked();

    OwnWordEditing editing_;
    std::string replacing_;  // the word's spelling as stored; empty for a new one
    OwnWord word_;
    bool saved_ = false;
    bool saving_ = false;
    bool saveWhenReady_ = false;
    bool recording_ = false;
    int64_t recordingSince_ = 0;
    std::string soundState_;  // what the recording line says besides the state
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    tk::Edit* wordField_ = nullptr;
    tk::Edit* associationField_ = nullptr;
    tk::Edit* levelField_ = nullptr;
    tk::UpDown* levelUpDown_ = nullptr;
    tk::ComboBox* categoryList_ = nullptr;
    tk::Image* picture_ = nullptr;
    tk::Label* pictureState_ = nullptr;
    tk::Button* chooseButton_ = nullptr;
    tk::Button* recordButton_ = nullptr;
    tk::Button* listenButton_ = nullptr;
    tk::Button* againButton_ = nullptr;
    tk::Button* waveButton_ = nullptr;
    LevelMeter* meter_ = nullptr;
    tk::Label* recordingState_ = nullptr;
    tk::Label* refusal_ = nullptr;
    tk::Button* saveButton_ = nullptr;
    tk::Button* cancelButton_ = nullptr;
    tk::Timer* meterTimer_ = nullptr;
    BackgroundWork<PictureImport> pictureWork_{*this};
    BackgroundWork<RecordingImport> soundWork_{*this};
};

}  // namespace host
