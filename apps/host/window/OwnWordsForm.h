// The chosen patient's own words: a list with their photos, and buttons
// that add one, change the one chosen, let it be heard, remove it (after a
// question) and close the form. The words are read from the store and
// written to it through the window's store worker, one word a request; the
// list is read again after every change.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "results/StoreWorker.h"
#include "toolkit/Form.h"
#include "window/BackgroundWork.h"
#include "words/RecordingImport.h"

namespace tk {
class Button;
class Label;
}  // namespace tk

namespace host {

class OwnWordEditForm;
class OwnWordList;
struct OwnWordRow;

/// What the form needs of the window.
struct OwnWordsAccess {
    int64_t patientId = 0;
    std::string patientName;              // UTF-8
    std::vector<std::string> categories;  // UTF-8, the panel's order
    /// Hands a request to the window's store worker.
    std::function<void(StoreWorker::Request)> ask;
};

class OwnWordsForm : public tk::Form {
public:
    OwnWordsForm(tk::Component& owner, OwnWordsAccess access);

    /// Reads the words again and chooses `chooseWord` among them.
    void Reload(const std::string& chooseWord = {});
    /// The buttons: each opens its form or asks its question modally.
    void AddWord();
    void ChangeWord();
    void Listen();
    void RemoveWord();

    /// The form that adds a word (`row` null) or changes one, not shown yet;
    /// storing from it reads the list again.
    OwnWordEditForm* MakeEditForm(const OwnWordRow* row);
    OwnWordList& List() { return *list_; }
    /// Waits for speech made for listening. For tests, which drive no frames.
    bool WaitForWork(std::chrono::milliseconds limit = std::chrono::seconds(30)) { return speech_.Wait(limit); }

private:
    void Build();
    /// The window's worker, the answer dropped when the form has gone.
    void Ask(StoreWorker::Request request);
    void ShowButtons();
    void Message(const std::string& utf8Text, unsigned flags);

    OwnWordsAccess access_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    OwnWordList* list_ = nullptr;
    tk::Button* addButton_ = nullptr;
    tk::Button* changeButton_ = nullptr;
    tk::Button* listenButton_ = nullptr;
    tk::Button* removeButton_ = nullptr;
    tk::Button* closeButton_ = nullptr;
    BackgroundWork<RecordingImport> speech_{*this};
};

}  // namespace host
