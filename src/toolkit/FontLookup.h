// Family names resolved to font files: from the answers kept by an earlier
// run while they still hold, else through fontconfig, set up once (on a
// thread of its own when asked early) and only when an answer needs it. Each
// answer is looked up once and kept.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "toolkit/FontAnswersFile.h"
#include "toolkit/FontFile.h"
#include "toolkit/FontconfigStamp.h"

namespace tk {

struct FontconfigLibrary;

class FontLookup {
public:
    FontLookup() = default;
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    /// Takes the answers kept in `answersFile` when they still hold (then
    /// fontconfig is not loaded for them), else begins fontconfig's set-up
    /// on a thread of its own; new answers are kept in the file from then
    /// on. An empty path keeps nothing. Only the first call counts.
    void Prepare(const std::filesystem::path& answersFile);

    /// The file for the family (with fontconfig's default sans face when the
    /// family is unknown to it). Safe to call from any thread.
    FontFile Find(const std::string& family, bool bold, bool italic);

    /// True once this lookup has needed fontconfig (opened it and read its
    /// configuration, or begun to).
    bool UsedFontconfig() const;

private:
    /// fontconfig ready to answer, with the stamp of what it read.
    struct FontconfigSetUp {
        const FontconfigLibrary* library = nullptr;  // null: not on this machine
        std::optional<FontconfigStamp> stamp;        // none when it could not be set up
    };
    struct KeptAnswer {
        FontAnswer answer;
        bool fromFile = false;  // read from the answers file at Prepare
    };

    static FontconfigSetUp SetUpFontconfig();
    std::shared_future<FontconfigSetUp> StartFontconfig(std::launch policy);  // with mutex_ held
    void KeepAnswers(const FontconfigSetUp& fontconfig);

    mutable std::mutex mutex_;
    bool prepared_ = false;
    std::filesystem::path answersFile_;         // empty: nothing kept
    std::optional<FontconfigStamp> fileStamp_;  // the stamp the file's answers held under
    std::map<FontQuestion, KeptAnswer> answers_;
    std::shared_future<FontconfigSetUp> fontconfig_;
    std::mutex writing_;  // one rewrite of the file at a time
};

}  // namespace tk
