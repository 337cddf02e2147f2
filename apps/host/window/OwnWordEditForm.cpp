// The form of one own word.
#include "window/OwnWordEditForm.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/PatientIdentity.h"
#include "platform/Cp1250.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/FileChooser.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/UpDown.h"
#include "window/FormParts.h"
#include "window/LevelMeter.h"
#include "window/OwnWordFormParts.h"
#include "window/OwnWordTexts.h"
#include "words/AssociationSpeech.h"
#include "words/OwnWordCheck.h"

namespace host {

using ownwords::FormFont;
using platform::Pl;

namespace {

// The sizes are in pixels. The form has two columns: the word's texts and recording in 370 pixels
// from the left at 20, the photo from 410. A photo of 360 × 270 sits in a frame 4 pixels larger
// each way, so that the frame's edge stays visible around it.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
constexpr int kPictureWidth = 360;
constexpr int kPictureHeight = 270;
// The level meter and the seconds shown while recording are renewed at this interval, about 20
// times a second. The limit on a recording's length is checked on the same ticks.
constexpr int kMeterMs = 50;

// Compares without regard to the letter case of `text`, which is a copy made lower case here;
// `end` must be given in lower case already. "NAGRANIE.WAV" matches ".wav". The size is compared
// first because the subtraction after it would wrap round for a text shorter than the ending. The
// bytes go to tolower as unsigned char, since a negative char is undefined there.
bool EndsWith(std::string text, const std::string& end)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Edits a working copy, `word_`, which collects the photo and the recording as they are imported;
// the text, level and category stay in their controls until Save reads them. Without a `word` the
// form is for a new one and `replacing_` stays empty. Otherwise `replacing_` keeps the word as it
// was when the form opened, so that the store is told which one is replaced even when its spelling
// is changed.
OwnWordEditForm::OwnWordEditForm(tk::Component& owner, OwnWordEditing editing, std::optional<OwnWord> word)
    : tk::Form(owner), editing_(std::move(editing))
{
    if (word) {
        word_ = std::move(*word);
        replacing_ = word_.word;
    }
    SetName("FSlowoPacjenta");
    SetCaption(Pl(replacing_.empty() ? texts::kNewWordTitle : texts::kEditWordTitle));
    SetBorderStyle(tk::BorderStyle::Dialog);
    SetPosition(tk::FormPosition::ScreenCenter);
    SetColor(kWindowBackground);
    SetFont(FormFont(11));
    SetAccelerators(true);
    SetClientSize(kClientWidth, kClientHeight);
    // Build comes before ShowWord, which fills the controls it makes. ShowRecordingState touches
    // nearly all the buttons, so nothing may call it before Build has finished.
    Build();
    ShowWord();
    // A photo (or a WAV file) dropped onto the form is taken as if chosen.
    OnFileDropped = [this](const std::string& path) {
        // Whatever does not end in ".wav" goes to the picture import, which answers with a refusal
        // to show when it cannot take the file.
        if (EndsWith(path, ".wav")) {
            TakeWaveFile(path);
        } else {
            TakePictureFile(path);
        }
    };
    // A recording running when the form closes is stopped.
    OnClose = [this](tk::Form&, tk::CloseAction&) {
        // Stopping here also hands the samples to `soundWork_`, as the button does, and clears
        // `recording_`, so the destructor then has nothing left to stop.
        if (recording_) StopRecording();
    };
}

OwnWordEditForm::~OwnWordEditForm()
{
    // For a form destroyed while still recording, without having been closed. Only the microphone
    // is stopped: StopRecording would start new work and write to the controls of a form that is
    // going away.
    if (recording_) {
        if (platform::SoundRecorder* mic = App().Microphone()) mic->Stop();
    }
}

void OwnWordEditForm::Build()
{
    auto label = [this](const char* name, const char* text, int left, int top, int width) {
        auto* l = Add<tk::Label>(*this, *this, name);
        l->SetCaption(Pl(text));
        l->SetBounds(left, top, width, 22);
        return l;
    };
    const int left = 20, colWidth = 370, right = 410;

    label("LSlowo", texts::kWordLabel, left, 16, colWidth);
    wordField_ = Add<tk::Edit>(*this, *this, "ESlowo");
    wordField_->SetFont(FormFont(14, true));
    wordField_->SetBounds(left, 40, colWidth, 36);
    // Room beyond the longest word, so that a longer one is refused with
    // its reason rather than cut.
    wordField_->SetMaxLength(64);

    label("LSkojarzenie", texts::kAssociationLabel, left, 88, colWidth);
    associationField_ = Add<tk::Edit>(*this, *this, "ESkojarzenie");
    associationField_->SetFont(FormFont(12));
    associationField_->SetBounds(left, 112, colWidth, 34);
    associationField_->SetMaxLength(400);
    // The line about a missing recording depends on whether there is an association to speak, so
    // it is renewed as the text changes.
    associationField_->OnChange = [this](tk::Control&) { ShowRecordingState(); };

    label("LPoziom", texts::kLevelLabel, left, 158, 140);
    levelField_ = Add<tk::Edit>(*this, *this, "EPoziom");
    levelField_->SetFont(FormFont(12));
    levelField_->SetBounds(left, 182, 80, 34);
    levelField_->SetMaxLength(3);
    levelUpDown_ = Add<tk::UpDown>(*this, *this, "UDPoziom");
    levelUpDown_->SetMin(1);
    // The range 1 to 43 stands also in ShowWord, which clamps to it, and in Save, which refuses a
    // typed level outside it. The three must be changed together.
    levelUpDown_->SetMax(43);
    levelUpDown_->SetBounds(left + 80, 182, 24, 34);
    levelUpDown_->SetAssociate(levelField_);

    label("LKategoria", texts::kCategoryLabel, left + 130, 158, 240);
    categoryList_ = Add<tk::ComboBox>(*this, *this, "CBKategoriaSlowa");
    categoryList_->SetStyle(tk::ComboStyle::DropDownList);
    categoryList_->SetFont(FormFont(11));
    categoryList_->SetBounds(left + 130, 182, colWidth - 130, 34);
    // "None" takes item 0, so category n of the word is item n + 1 in the list. ShowWord and Save
    // convert between the two.
    std::vector<std::string> categories{Pl(texts::kCategoryNone)};
    for (const std::string& name : editing_.categories) categories.push_back(platform::Utf8ToCp1250(name));
    categoryList_->SetItems(categories);

    // The recording of the association.
    label("LNagranie", texts::kRecordingLabel, left, 232, colWidth);
    recordButton_ = Add<tk::Button>(*this, *this, "BNagraj");
    recordButton_->SetBounds(left, 258, 180, 42);
    recordButton_->OnClick = [this](tk::Control&) { RecordOrStop(); };
    listenButton_ = Add<tk::Button>(*this, *this, "BOdsluchajNagranie");
    listenButton_->SetCaption(Pl(texts::kListenRecording));
    listenButton_->SetBounds(left + 190, 258, 180, 42);
    listenButton_->OnClick = [this](tk::Control&) { Listen(); };
    againButton_ = Add<tk::Button>(*this, *this, "BNagrajPonownie");
    againButton_->SetCaption(Pl(texts::kRecordAgain));
    againButton_->SetBounds(left, 308, 180, 42);
    againButton_->OnClick = [this](tk::Control&) { RecordAgain(); };
    waveButton_ = Add<tk::Button>(*this, *this, "BWczytajWav");
    waveButton_->SetCaption(Pl(texts::kLoadWave));
    waveButton_->SetBounds(left + 190, 308, 180, 42);
    waveButton_->OnClick = [this](tk::Control&) { ChooseWave(); };
    meter_ = Add<LevelMeter>(*this, *this, "MPoziomDzwieku");
    meter_->SetBounds(left, 360, colWidth, 14);
    recordingState_ = Add<tk::Label>(*this, *this, "LStanNagrania");
    recordingState_->SetFont(FormFont(10));
    recordingState_->SetWordWrap(true);
    recordingState_->SetBounds(left, 380, colWidth, 40);

    // The photo.
    label("LZdjecie", texts::kPictureLabel, right, 16, kPictureWidth);
    auto* frame = Add<tk::Panel>(*this, *this, "PZdjecie");
    frame->SetBevelOuter(tk::Bevel::Lowered);
    frame->SetColor(tk::RGB(250, 250, 250));
    frame->SetBounds(right, 40, kPictureWidth + 4, kPictureHeight + 4);
    pictureState_ = Add<tk::Label>(*this, *frame, "LStanZdjecia");
    pictureState_->SetFont(FormFont(11));
    pictureState_->SetBounds(12, kPictureHeight / 2 - 10, kPictureWidth - 20, 22);
    pictureState_->SetAlignment(tk::Alignment::Center);
    picture_ = Add<tk::Image>(*this, *frame, "IZdjecie");
    picture_->SetBounds(2, 2, kPictureWidth, kPictureHeight);
    picture_->SetCenter(true);
    chooseButton_ = Add<tk::Button>(*this, *this, "BWybierzZdjecie");
    chooseButton_->SetCaption(Pl(texts::kChoosePicture));
    chooseButton_->SetBounds(right, 324, 220, 42);
    chooseButton_->OnClick = [this](tk::Control&) { ChoosePicture(); };
    auto* hint = label("LPrzeciagnij", texts::kDropHint, right, 374, kPictureWidth + 4);
    hint->SetWordWrap(true);
    hint->SetFont(FormFont(9));
    hint->SetHeight(40);

    // Why the word was not taken.
    refusal_ = Add<tk::Label>(*this, *this, "LOdmowa");
    tk::Font refusalFont = FormFont(11, true);
    refusalFont.color = tk::clMaroon;
    refusal_->SetFont(refusalFont);
    refusal_->SetWordWrap(true);
    refusal_->SetBounds(left, 440, kClientWidth - 2 * left, 66);

    saveButton_ = Add<tk::Button>(*this, *this, "BZapiszSlowo");
    saveButton_->SetCaption(Pl(texts::kSave));
    saveButton_->SetFont(FormFont(12, true));
    // Save and Cancel stand in the bottom right corner, 20 pixels from the edges and 12 apart:
    // Save from 800 - 20 - 340 - 12 = 428 to 598, Cancel from 610 to 780. Both begin at 600 - 20 -
    // 48 = 532, below the refusal, which ends at 506.
    saveButton_->SetBounds(kClientWidth - 20 - 2 * 170 - 12, kClientHeight - 20 - 48, 170, 48);
    saveButton_->SetDefault(true);
    saveButton_->OnClick = [this](tk::Control&) { Save(); };
    cancelButton_ = Add<tk::Button>(*this, *this, "BAnuluj");
    cancelButton_->SetCaption(Pl(texts::kCancel));
    cancelButton_->SetFont(FormFont(12));
    cancelButton_->SetBounds(kClientWidth - 20 - 170, kClientHeight - 20 - 48, 170, 48);
    cancelButton_->SetCancel(true);
    cancelButton_->SetModalResult(tk::mrCancel);

    meterTimer_ = Make<tk::Timer>();
    meterTimer_->SetInterval(kMeterMs);
    // Off until StartRecording turns it on; StopRecording turns it off again.
    meterTimer_->SetEnabled(false);
    meterTimer_->OnTimer = [this](tk::Timer&) { FollowRecording(); };
}

void OwnWordEditForm::ShowWord()
{
    wordField_->SetText(platform::Utf8ToCp1250(word_.word));
    associationField_->SetText(platform::Utf8ToCp1250(word_.association));
    // A stored level outside the range is shown as the nearest one allowed: 0 becomes 1, 50
    // becomes 43.
    levelUpDown_->SetPosition(std::clamp(word_.level, 1, 43));
    levelField_->SetText(std::to_string(std::clamp(word_.level, 1, 43)));
    // No category gives -1 + 1 = 0, the "none" item; category 2 gives item 3. A category beyond
    // the end of the list is shown as "none" too, and saving then stores the word without one.
    const int category = word_.category.value_or(-1) + 1;
    categoryList_->SetItemIndex(category < static_cast<int>(categoryList_->Items().size()) ? category : 0);
    ShowPicture();
    ShowRecordingState();
}

void OwnWordEditForm::ShowPicture()
{
    // Decoded once, at the size of its place.
    tk::Bitmap shown = ownwords::DecodedWithin(word_.picture, kPictureWidth, kPictureHeight);
    picture_->SetPicture(std::move(shown));
    // The image fills the frame in which the state label also stands, so it is hidden while there
    // is no picture to show and the label can be read.
    picture_->SetVisible(!picture_->Picture().Empty());
    pictureState_->SetCaption(Pl(pictureWork_.Busy() ? texts::kReadingPicture : texts::kNoPicture));
}

bool OwnWordEditForm::MicrophoneAvailable() const
{
    return App().Microphone() != nullptr;
}

// Derives the recording buttons, the save button and the state line from the form's current state.
// Whatever changes `recording_`, `saving_`, `soundState_`, the recording or the work in progress
// has to call this afterwards, or the buttons keep their old state.
void OwnWordEditForm::ShowRecordingState()
{
    const bool mic = MicrophoneAvailable();
    const bool busy = soundWork_.Busy();
    const bool has = !word_.recording.empty();
    recordButton_->SetCaption(Pl(recording_ ? texts::kStopRecording : texts::kRecord));
    // This button starts the first recording and stops any running one. Once a recording is kept,
    // a new one can be started only with the "again" button, and this one is enabled just long
    // enough to stop it.
    recordButton_->SetEnabled(mic && !busy && (recording_ || !has));
    againButton_->SetEnabled(mic && !busy && !recording_ && has);
    listenButton_->SetEnabled(!busy && !recording_ && has);
    waveButton_->SetEnabled(!busy && !recording_);
    // Not disabled while a photo or a sound is still being read: Save remembers such a press and
    // carries it out when the reading is done.
    saveButton_->SetEnabled(!saving_ && !recording_);
    std::string line;
    if (recording_) {
        line = Formatted(texts::kRecordingNow, ownwords::Seconds(App().Clock().TickMs() - recordingSince_));
    } else if (busy) {
        line = texts::kPreparingRecording;
    } else if (has) {
        line = Formatted(texts::kRecordingLength, ownwords::Seconds(word_.recordingMs));
    } else {
        // The two texts differ because a word with an association but no recording has its
        // association spoken when it is saved, while one without an association has nothing to
        // speak.
        line = associationField_->Text().empty() ? texts::kNoRecordingNoText : texts::kNoRecording;
    }
    if (!mic) line = std::string(texts::kNoMicrophone) + " " + line;
    // The reason the last recording or WAV file failed replaces the whole line, the note about the
    // microphone included. A running recording takes precedence over it.
    if (!soundState_.empty() && !recording_) line = soundState_;
    recordingState_->SetCaption(Pl(line));
}

void OwnWordEditForm::Refuse(const std::string& utf8)
{
    refusal_->SetCaption(Pl(utf8));
}

// Gives back whatever the refusal label shows, converted to UTF-8. That includes the "saving"
// text, which Save puts into the same label.
std::string OwnWordEditForm::Refusal() const
{
    return platform::Cp1250ToUtf8(refusal_->Caption());
}

std::string OwnWordEditForm::RecordingLine() const
{
    return platform::Cp1250ToUtf8(recordingState_->Caption());
}

void OwnWordEditForm::ChoosePicture()
{
    tk::FileChooserOptions options;
    options.caption = Pl(texts::kChoosePictureCaption);
    options.extensions = {".jpg", ".jpeg", ".png"};
    options.previewPictures = true;
    if (const auto path = tk::ChooseFile(App(), options)) TakePictureFile(*path);
}

// Hands the import to `pictureWork_` and takes its result in the second function. A refusal leaves
// the photo the word had; a success replaces the JPEG and its two dimensions together, so they
// keep describing the same picture.
void OwnWordEditForm::TakePictureFile(const std::string& path)
{
    const bool started = pictureWork_.Start([path] { return ImportPictureFile(path); },
                                            [this](PictureImport imported) {
                                                if (auto* refusal = std::get_if<host::Refusal>(&imported)) {
                                                    Refuse(refusal->polish);
                                                } else {
                                                    auto& picture = std::get<ImportedPicture>(imported);
                                                    word_.picture = std::move(picture.jpeg);
                                                    word_.pictureWidth = picture.width;
                                                    word_.pictureHeight = picture.height;
                                                    Refuse({});
                                                }
                                                chooseButton_->SetEnabled(true);
                                                ShowPicture();
                                                // A save pressed while the photo was being read is
                                                // carried out now, after the new photo has been put
                                                // into `word_`.
                                                SaveIfAsked();
                                            });
    if (!started) return;  // one photo at a time
    // Disabled only once the import has started, since its completion is what enables the button
    // again. Files dropped onto the form do not pass through the button, which is why Start's
    // answer is checked as well.
    chooseButton_->SetEnabled(false);
    ShowPicture();
}

void OwnWordEditForm::RecordOrStop()
{
    if (recording_) {
        StopRecording();
    } else if (word_.recording.empty()) {
        StartRecording();
    }
}

void OwnWordEditForm::RecordAgain()
{
    // The recording kept stays until the new one is taken.
    if (!recording_) StartRecording();
}

void OwnWordEditForm::StartRecording()
{
    platform::SoundRecorder* mic = App().Microphone();
    // `soundWork_` serves imported WAV files, finished recordings and spoken associations alike.
    // Refusing to record while it is busy leaves it free for the samples when the recording stops.
    if (mic == nullptr || soundWork_.Busy()) return;
    std::string error;
    soundState_.clear();
    if (!mic->Start(error)) {
        // `recording_` is still false here, so the line shows the recorder's error and the buttons
        // return to their resting state.
        soundState_ = error;
        ShowRecordingState();
        return;
    }
    // Set only after the microphone has started, together with the start time from which both the
    // seconds shown and the length limit are counted.
    recording_ = true;
    recordingSince_ = App().Clock().TickMs();
    meterTimer_->SetEnabled(true);
    ShowRecordingState();
}

void OwnWordEditForm::FollowRecording()
{
    platform::SoundRecorder* mic = App().Microphone();
    if (!recording_ || mic == nullptr) {
        meterTimer_->SetEnabled(false);
        return;
    }
    meter_->SetLevel(mic->Level());
    // Stopped at the longest a recording may be.
    if (App().Clock().TickMs() - recordingSince_ >= kMaxOwnRecordingMs) {
        StopRecording();
        return;
    }
    ShowRecordingState();
}

// Ends a recording for the button, the time limit and the closing form. The samples become a
// recording in `soundWork_`, and until TakeRecording gets the result the word keeps the recording
// it had.
void OwnWordEditForm::StopRecording()
{
    platform::SoundRecorder* mic = App().Microphone();
    // Cleared before anything else, so that this method's own ShowRecordingState call and the
    // timer see the recording as over.
    recording_ = false;
    meterTimer_->SetEnabled(false);
    meter_->SetLevel(0);
    if (mic == nullptr) return;
    // The microphone is stopped before its samples are read, so that they hold the whole
    // recording. The work then gets a vector of its own, independent of what the recorder does
    // next.
    mic->Stop();
    std::vector<int16_t> samples = mic->Samples();
    const int rate = mic->SampleRate();
    soundWork_.Start([samples = std::move(samples), rate] { return RecordingFromSamples(samples, rate); },
                     [this](RecordingImport made) { TakeRecording(std::move(made)); });
    ShowRecordingState();
}

// Both ways to a recording, the microphone and a WAV file, end here. On a refusal the word keeps
// its earlier recording and the reason goes to the state line; on success the wave and its length
// are replaced together and an earlier reason is cleared.
void OwnWordEditForm::TakeRecording(RecordingImport made)
{
    if (auto* refusal = std::get_if<host::Refusal>(&made)) {
        soundState_ = refusal->polish;
    } else {
        auto& recording = std::get<ImportedRecording>(made);
        word_.recording = std::move(recording.wave);
        word_.recordingMs = recording.durationMs;
        soundState_.clear();
    }
    ShowRecordingState();
    SaveIfAsked();
}

void OwnWordEditForm::SaveIfAsked()
{
    // Called after each finished import, but waits for the other one too: with a photo and a
    // recording both being read, the first to finish returns here and the second one saves.
    if (!saveWhenReady_ || pictureWork_.Busy() || soundWork_.Busy()) return;
    // Cleared before Save, so that one press leads to one save; if Save refuses the word, a later
    // import does not try again by itself.
    saveWhenReady_ = false;
    Save();
}

void OwnWordEditForm::Listen()
{
    if (word_.recording.empty()) return;
    App().Sound().Play(word_.recording.data(), word_.recording.size(), platform::SoundWait::NoWait);
}

void OwnWordEditForm::ChooseWave()
{
    tk::FileChooserOptions options;
    options.caption = Pl(texts::kChooseWaveCaption);
    options.extensions = {".wav"};
    if (const auto path = tk::ChooseFile(App(), options)) TakeWaveFile(*path);
}

void OwnWordEditForm::TakeWaveFile(const std::string& path)
{
    if (recording_) return;
    soundState_.clear();
    soundWork_.Start([path] { return ImportRecordingFile(path); },
                     [this](RecordingImport made) { TakeRecording(std::move(made)); });
    ShowRecordingState();
}

// Checks the fields in order and shows the first refusal, then has a missing recording spoken if
// there is an association, and passes the word to Store. It works on a copy of `word_`, so neither
// a refusal nor a failed save changes what the form holds.
void OwnWordEditForm::Save()
{
    if (saving_ || recording_) return;
    // A photo or a recording still being read: saved once it is there.
    if (pictureWork_.Busy() || soundWork_.Busy()) {
        saveWhenReady_ = true;
        return;
    }
    OwnWord word = word_;
    word.word = platform::Cp1250ToUtf8(wordField_->Text());
    word.association = platform::Cp1250ToUtf8(associationField_->Text());
    const std::string& levelText = levelField_->Text();
    int level = 0;
    const auto [end, error] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    // The whole text must be a number: "12" passes, while "12a" stops before its end, an empty
    // field is an error, and " 5" fails because from_chars skips no spaces. "0" and "44" are read
    // but lie outside the range.
    if (error != std::errc() || end != levelText.data() + levelText.size() || level < 1 || level > 43) {
        Refuse(texts::kLevelNeeded);
        return;
    }
    word.level = level;
    // The reverse of ShowWord: item 3 is category 2, while item 0, or no item at all, is no
    // category.
    const int category = categoryList_->ItemIndex();
    word.category = category > 0 ? std::optional<int>(category - 1) : std::nullopt;
    std::optional<host::Refusal> refusal = CheckOwnWord(word.word);
    // Each check runs only if those before it passed, so the therapist is told one reason at a
    // time.
    if (!refusal) refusal = CheckAssociation(word.association);
    if (!refusal) refusal = CheckPlacement(word.level, word.category);
    if (refusal) {
        Refuse(refusal->polish);
        return;
    }
    // The store holds a word whatever its letter case: "Burek" is "burek".
    const bool taken = std::any_of(editing_.otherWords.begin(), editing_.otherWords.end(),
                                   [&](const std::string& other) { return NameKey(other) == NameKey(word.word); });
    if (taken) {
        Refuse(Formatted(texts::kWordTaken, word.word));
        return;
    }
    // The photo is required, unlike the recording, which can be spoken from the association or
    // left out.
    if (word.picture.empty()) {
        Refuse(texts::kPictureNeeded);
        return;
    }
    Refuse({});
    // Set before any work starts, so that a second press returns at the top of Save. Only Store's
    // answer clears it, and it covers the speaking of the association as well as the writing.
    saving_ = true;
    refusal_->SetCaption(Pl(texts::kSaving));
    ShowRecordingState();
    if (!word.association.empty() && word.recording.empty()) {
        // Spoken now, for this text; the form keeps no recording of it, so
        // that a changed association is spoken anew.
        const std::string text = word.association;
        // The work has its own copy of the text because the word itself is moved into the function
        // that takes the result. That function is mutable so that it can complete the word and
        // move it on to Store.
        soundWork_.Start([text] { return SpeakAssociation(text); },
                         [this, word = std::move(word)](RecordingImport spoken) mutable {
                             // Without a synthesiser the word is kept without
                             // a recording: the exercise shows the association
                             // as text then.
                             if (auto* made = std::get_if<ImportedRecording>(&spoken)) {
                                 word.recording = std::move(made->wave);
                                 word.recordingMs = made->durationMs;
                             }
                             Store(std::move(word));
                         });
        return;
    }
    Store(std::move(word));
}

void OwnWordEditForm::Store(OwnWord word)
{
    // The answer may come after the form has been destroyed. The weak pointer is captured beside
    // `this` and tested before any member is touched; using a member first would reach into freed
    // memory.
    std::weak_ptr<bool> alive = alive_;
    editing_.store(word, replacing_, [this, alive](std::optional<std::string> failure) {
        if (alive.expired()) return;  // the form has gone meanwhile
        // Cleared on failure as on success. After a failure the form stays open with everything
        // entered, the reason is shown, and ShowRecordingState enables the save button for another
        // try.
        saving_ = false;
        if (failure) {
            Refuse(Formatted(texts::kSaveFailed, *failure));
            ShowRecordingState();
            return;
        }
        Refuse({});
        saved_ = true;
        // Only a modal form is closed by its result; for one shown otherwise, `saved_` is what
        // tells that the word was stored.
        if (IsModal()) SetModalResult(tk::mrOk);
    });
}

bool OwnWordEditForm::WaitForWork(std::chrono::milliseconds limit)
{
    // The photo's work is waited for first, then the sound's, each with the full limit, so a limit
    // of 10 seconds can take up to 20. If the first wait fails, the second is not begun. The
    // store's answer is not part of the wait.
    return pictureWork_.Wait(limit) && soundWork_.Wait(limit);
}

}  // namespace host
