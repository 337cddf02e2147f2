// The list of the patient's own words.
#include "window/OwnWordsForm.h"

#include "platform/Cp1250.h"
#include "platform/SoundPlayer.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "window/FormParts.h"
#include "window/OwnWordEditForm.h"
#include "window/OwnWordFormParts.h"
#include "window/OwnWordList.h"
#include "window/OwnWordTexts.h"
#include "window/WindowTexts.h"
#include "words/AssociationSpeech.h"

namespace host {

using ownwords::FormFont;

namespace {

// Shows one patient's own words and passes reading, saving and removing to the store worker. A
// request works on the store with copied values and returns an answer, which touches the form only
// while the form still exists. Reload fills the list this way, and a save that succeeds or a
// removal that was confirmed ends in another Reload. The selected row decides which buttons are
// enabled; speech made for listening runs apart, in speech_.
constexpr int kClientWidth = 860;
constexpr int kClientHeight = 620;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 48;

}  // namespace

OwnWordsForm::OwnWordsForm(tk::Component& owner, OwnWordsAccess access) : tk::Form(owner), access_(std::move(access))
{
    SetName("FSlowaPacjenta");
    SetCaption(Pl(Formatted(texts::kOwnWordsTitle, access_.patientName)));
    SetBorderStyle(tk::BorderStyle::Dialog);
    SetPosition(tk::FormPosition::ScreenCenter);
    SetColor(kWindowBackground);
    SetFont(FormFont(11));
    SetAccelerators(true);
    SetClientSize(kClientWidth, kClientHeight);
    // Build comes first, because the answer to Reload fills the list that Build makes.
    Build();
    Reload();
}

void OwnWordsForm::Build()
{
    auto* title = Add<tk::Label>(*this, *this, "LSlowaPacjenta");
    title->SetFont(FormFont(15, true));
    title->SetCaption(Pl(Formatted(texts::kOwnWordsTitle, access_.patientName)));
    title->SetBounds(20, 14, kClientWidth - 40, 28);
    auto* hint = Add<tk::Label>(*this, *this, "LOpis");
    hint->SetFont(FormFont(9));
    hint->SetCaption(Pl(texts::kOwnWordsHint));
    hint->SetBounds(20, 46, kClientWidth - 40, 20);

    // Three margins of 20 and the button column leave 860 - 60 - 180 = 620 for the list, so the
    // buttons start at 660 and end 20 short of the right edge.
    const int listWidth = kClientWidth - 3 * 20 - kButtonWidth;
    list_ = Add<OwnWordList>(*this, *this, "LSlowa");
    list_->SetBounds(20, 76, listWidth, kClientHeight - 76 - 20);
    list_->OnSelect = [this] { ShowButtons(); };
    list_->OnActivate = [this] { ChangeWord(); };

    const int left = 20 + listWidth + 20;
    auto button = [&](const char* name, const char* text, int top, std::function<void()> click) {
        auto* b = Add<tk::Button>(*this, *this, name);
        b->SetCaption(Pl(text));
        b->SetFont(FormFont(12));
        b->SetBounds(left, top, kButtonWidth, kButtonHeight);
        b->OnClick = [click = std::move(click)](tk::Control&) { click(); };
        return b;
    };
    addButton_ = button("BDodajSlowo", texts::kAddWord, 76, [this] { AddWord(); });
    changeButton_ = button("BZmienSlowo", texts::kChangeWord, 76 + 60, [this] { ChangeWord(); });
    listenButton_ = button("BOdsluchaj", texts::kListen, 76 + 120, [this] { Listen(); });
    removeButton_ = button("BUsunSlowo", texts::kRemoveWord, 76 + 180, [this] { RemoveWord(); });
    closeButton_ = button("BZamknij", texts::kClose, kClientHeight - 20 - kButtonHeight, [this] { Close(); });
    closeButton_->SetCancel(true);
    // Comes last, since it dereferences the list and three of the buttons.
    ShowButtons();
}

void OwnWordsForm::Ask(StoreWorker::Request request)
{
    // A weak pointer, because a shared one would keep the flag alive and the check below would
    // never see that the form has gone. The request itself still runs then, so it must not use the
    // form; only its answer may.
    std::weak_ptr<bool> alive = alive_;
    access_.ask([alive, request = std::move(request)](ResultsStore& store) -> StoreWorker::Answer {
        StoreWorker::Answer use = request(store);
        return [alive, use = std::move(use)] {
            if (!alive.expired() && use) use();
        };
    });
}

void OwnWordsForm::Reload(const std::string& chooseWord)
{
    // Copied so that the request reads nothing through this, which it captures only to pass on to
    // the answer.
    const int64_t patient = access_.patientId;
    const std::vector<std::string> categories = access_.categories;
    Ask([this, patient, categories, chooseWord](ResultsStore& store) -> StoreWorker::Answer {
        std::vector<OwnWord> words = store.OwnWords(patient);
        const bool complete = store.LastReadComplete();
        const std::string error = store.LastError();
        // The thumbnails are made here, once per word, beside the window.
        std::vector<OwnWordRow> rows;
        rows.reserve(words.size());
        for (OwnWord& word : words) {
            OwnWordRow row;
            row.thumbnail = OwnWordList::Thumbnail(word.picture);
            // With three categories, the indexes 0 to 2 get a name; -1, 3 or no category leave the
            // row's category as it was made.
            if (word.category && *word.category >= 0 && *word.category < static_cast<int>(categories.size())) {
                row.category = categories[static_cast<size_t>(*word.category)];
            }
            // Moved only now, since the thumbnail and the category are read from the word first.
            row.word = std::move(word);
            rows.push_back(std::move(row));
        }
        // mutable lets the rows be moved out instead of copied, so the answer can deliver them
        // only once.
        return [this, rows = std::move(rows), complete, error, chooseWord]() mutable {
            list_->SetRows(std::move(rows), chooseWord);
            if (!complete) Message(Formatted(texts::kWordsUnread, error), tk::MB_OK | tk::MB_ICONERROR);
        };
    });
}

void OwnWordsForm::ShowButtons()
{
    const bool chosen = list_->SelectedRow() != nullptr;
    changeButton_->SetEnabled(chosen);
    // Off while speech is being made, so that the button cannot start a second one meanwhile.
    listenButton_->SetEnabled(chosen && !speech_.Busy());
    removeButton_->SetEnabled(chosen);
}

void OwnWordsForm::Message(const std::string& utf8Text, unsigned flags)
{
    App().MessageBox(Pl(utf8Text), Pl(texts::kCaption), flags);
}

OwnWordEditForm* OwnWordsForm::MakeEditForm(const OwnWordRow* row)
{
    OwnWordEditing editing;
    editing.categories = access_.categories;
    // Changing b among a, b and c leaves a and c here; adding a word leaves all three.
    for (const OwnWordRow& r : list_->Rows()) {
        if (row == nullptr || r.word.word != row->word.word) editing.otherWords.push_back(r.word.word);
    }
    const int64_t patient = access_.patientId;
    editing.store = [this, patient](const OwnWord& word, const std::string& replacing,
                                    std::function<void(std::optional<std::string>)> done) {
        Ask([this, patient, word, replacing, done = std::move(done)](ResultsStore& store) -> StoreWorker::Answer {
            const bool saved = store.SaveOwnWord(patient, word, replacing);
            const std::string error = store.LastError();
            return [this, saved, error, done, chosen = word.word] {
                // No value means saved; otherwise done gets the store's error. Only a success
                // reads the list again, choosing the word as it was saved, which may differ from
                // the one it replaces.
                done(saved ? std::nullopt : std::optional<std::string>(error));
                if (saved) Reload(chosen);
            };
        });
    };
    // The word is copied, so the edit form does not hold on to a row that a Reload may replace.
    return Make<OwnWordEditForm>(std::move(editing), row ? std::optional<OwnWord>(row->word) : std::nullopt);
}

void OwnWordsForm::AddWord()
{
    OwnWordEditForm* form = MakeEditForm(nullptr);
    form->ShowModal();
    form->Free();
}

void OwnWordsForm::ChangeWord()
{
    const OwnWordRow* row = list_->SelectedRow();
    if (row == nullptr) return;
    OwnWordEditForm* form = MakeEditForm(row);
    form->ShowModal();
    form->Free();
}

void OwnWordsForm::Listen()
{
    const OwnWordRow* row = list_->SelectedRow();
    if (row == nullptr) return;
    const OwnWord& word = row->word;
    if (!word.recording.empty()) {
        App().Sound().Play(word.recording.data(), word.recording.size(), platform::SoundWait::NoWait);
        return;
    }
    if (word.association.empty()) {
        Message(texts::kNothingToHear, tk::MB_OK | tk::MB_ICONINFORMATION);
        return;
    }
    // No recording: the association as the synthesiser speaks it.
    const std::string text = word.association;
    // The work captures its own copy of the text, so it needs neither the row nor the form while
    // it runs.
    speech_.Start([text] { return SpeakAssociation(text); },
                  [this](RecordingImport spoken) {
                      ShowButtons();
                      // The result is either a refusal or a recording; returning here keeps
                      // std::get below from throwing on a refusal.
                      if (auto* refusal = std::get_if<Refusal>(&spoken)) {
                          Message(Formatted(texts::kCannotHear, refusal->polish), tk::MB_OK | tk::MB_ICONWARNING);
                          return;
                      }
                      const auto& made = std::get<ImportedRecording>(spoken);
                      App().Sound().Play(made.wave.data(), made.wave.size(), platform::SoundWait::NoWait);
                  });
    ShowButtons();
}

void OwnWordsForm::RemoveWord()
{
    const OwnWordRow* row = list_->SelectedRow();
    if (row == nullptr) return;
    // Copied before the question, so that neither the question's answer nor the request depends on
    // the row still being there.
    const std::string word = row->word.word;
    if (App().MessageBox(Pl(Formatted(texts::kRemoveQuestion, word)), Pl(texts::kCaption),
                         tk::MB_YESNO | tk::MB_ICONQUESTION) != tk::IDYES) {
        return;
    }
    const int64_t patient = access_.patientId;
    Ask([this, patient, word](ResultsStore& store) -> StoreWorker::Answer {
        const bool removed = store.RemoveOwnWord(patient, word);
        const std::string error = store.LastError();
        return [this, removed, error] {
            if (!removed) Message(Formatted(texts::kRemoveFailed, error), tk::MB_OK | tk::MB_ICONERROR);
            // Runs after a failure too, so the list shows what the store holds.
            Reload();
        };
    });
}

}  // namespace host
