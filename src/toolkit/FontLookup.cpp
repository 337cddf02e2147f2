// The font lookup: kept answers first, fontconfig when they do not hold or
// do not have the family.
#include "toolkit/FontLookup.h"

#include <system_error>
#include <vector>

#include "toolkit/FontconfigLibrary.h"

namespace tk {

namespace {

void AddAll(const FontconfigLibrary& fc, FcStrList* list, std::vector<std::string>& paths)
{
    if (!list) return;
    while (const FcChar8* path = fc.strListNext(list)) paths.emplace_back(reinterpret_cast<const char*>(path));
    fc.strListDone(list);
}

/// What fontconfig read its configuration from (its files and folders, and
/// the folders these are in, where a new file would be read next time) and
/// the font folders it scanned, subfolders included.
std::vector<std::string> LoadedPaths(const FontconfigLibrary& fc)
{
    std::vector<std::string> configuration;
    AddAll(fc, fc.configGetConfigFiles(nullptr), configuration);
    std::vector<std::string> paths = configuration;
    for (const std::string& path : configuration) {
        paths.push_back(std::filesystem::path(path).parent_path().string());
    }
    AddAll(fc, fc.configGetFontDirs(nullptr), paths);
    return paths;
}

FontFile Match(const FontconfigLibrary& fc, const std::string& family, bool bold, bool italic)
{
    FontFile result;
    FcPattern* pattern = fc.patternCreate();
    if (!pattern) return result;
    fc.patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    fc.patternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc.patternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    fc.patternAddBool(pattern, FC_SCALABLE, FcTrue);
    fc.configSubstitute(nullptr, pattern, FcMatchPattern);
    fc.defaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    FcPattern* match = fc.fontMatch(nullptr, pattern, &res);
    if (match) {
        FcChar8* file = nullptr;
        if (fc.patternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result.path = reinterpret_cast<const char*>(file);
        int weight = FC_WEIGHT_REGULAR;
        if (fc.patternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
            result.boldFace = weight >= FC_WEIGHT_DEMIBOLD;
        int slant = FC_SLANT_ROMAN;
        if (fc.patternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch)
            result.italicFace = slant != FC_SLANT_ROMAN;
        fc.patternDestroy(match);
    }
    fc.patternDestroy(pattern);
    return result;
}

}  // namespace

FontLookup::FontconfigSetUp FontLookup::SetUpFontconfig()
{
    // fontconfig reads all of its configuration and scans its font folders
    // once per process: most of a start-up's font work.
    FontconfigSetUp setUp;
    setUp.library = FontconfigLibrary::Get();
    if (setUp.library && setUp.library->init()) setUp.stamp = FontconfigStamp::Take(LoadedPaths(*setUp.library));
    return setUp;
}

std::shared_future<FontLookup::FontconfigSetUp> FontLookup::StartFontconfig(std::launch policy)
{
    if (!fontconfig_.valid()) {
        try {
            fontconfig_ = std::async(policy, &FontLookup::SetUpFontconfig).share();
        } catch (const std::system_error&) {
            // No thread to spare: the first lookup that needs it sets it up.
            fontconfig_ = std::async(std::launch::deferred, &FontLookup::SetUpFontconfig).share();
        }
    }
    return fontconfig_;
}

void FontLookup::Prepare(const std::filesystem::path& answersFile)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (prepared_) return;
    prepared_ = true;
    answersFile_ = answersFile;
    if (fontconfig_.valid()) return;  // a lookup came first and set it up
    if (!answersFile.empty()) {
        if (std::optional<FontAnswers> kept = FontAnswersFile(answersFile).Read(); kept && kept->StillTrue()) {
            for (auto& [question, answer] : kept->answers) answers_.emplace(question, KeptAnswer{answer, true});
            fileStamp_ = std::move(kept->stamp);
            return;
        }
    }
    StartFontconfig(std::launch::async);
}

FontFile FontLookup::Find(const std::string& family, bool bold, bool italic)
{
    FontQuestion question{family, bold, italic};
    std::shared_future<FontconfigSetUp> fontconfig;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = answers_.find(question); it != answers_.end()) return it->second.answer.font;
        fontconfig = StartFontconfig(std::launch::deferred);
    }
    const FontconfigSetUp& setUp = fontconfig.get();
    KeptAnswer kept;
    if (setUp.library) kept.answer.font = Match(*setUp.library, family, bold, italic);
    kept.answer.file = PathState::Of(kept.answer.font.path);
    FontFile result;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto [it, added] = answers_.emplace(std::move(question), std::move(kept));
        if (!added) return it->second.answer.font;  // another thread asked the same meanwhile
        result = it->second.answer.font;
    }
    KeepAnswers(setUp);
    return result;
}

bool FontLookup::UsedFontconfig() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return fontconfig_.valid();
}

void FontLookup::KeepAnswers(const FontconfigSetUp& fontconfig)
{
    if (!fontconfig.stamp) return;
    const std::lock_guard<std::mutex> writing(writing_);
    FontAnswers answers{*fontconfig.stamp, {}};
    std::filesystem::path file;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (answersFile_.empty()) return;
        file = answersFile_;
        // The file's answers go on only when fontconfig's stamp is the one
        // they held under: something that changed since the start leaves
        // them to be asked again next time.
        const bool fileStillTrue = fileStamp_ == fontconfig.stamp;
        for (const auto& [question, kept] : answers_) {
            if (!kept.fromFile || fileStillTrue) answers.answers.emplace(question, kept.answer);
        }
    }
    FontAnswersFile(file).Write(answers);
}

}  // namespace tk
