// Family names resolved through fontconfig: set up once per process (on a
// thread of its own when asked early), each answer looked up once and kept.
#include "toolkit/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <tuple>

namespace tk {

namespace {

/// fontconfig reads all of its configuration once per process, most of a
/// start-up's font work; every lookup waits for it first.
struct FontconfigState {
    std::mutex mutex;
    std::shared_future<void> ready;
    std::map<std::tuple<std::string, bool, bool>, FontFile> answers;
};

FontconfigState& TheState()
{
    static FontconfigState state;
    return state;
}

void WaitForFontconfig()
{
    FontconfigState& state = TheState();
    std::shared_future<void> ready;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        ready = state.ready;
    }
    if (ready.valid()) ready.wait();
}

FontFile Match(const std::string& family, bool bold, bool italic)
{
    FontFile result;
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                                        reinterpret_cast<const FcChar8*>(family.c_str()), FC_WEIGHT, FcTypeInteger,
                                        bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                                        italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN, FC_SCALABLE, FcTypeBool, FcTrue,
                                        static_cast<char*>(nullptr));
    if (!pattern) return result;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result.path = reinterpret_cast<const char*>(file);
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
            result.boldFace = weight >= FC_WEIGHT_DEMIBOLD;
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch)
            result.italicFace = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

}  // namespace

FontFile FontFinder::Find(const std::string& family, bool bold, bool italic)
{
    FontconfigState& state = TheState();
    const auto key = std::make_tuple(family, bold, italic);
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (auto it = state.answers.find(key); it != state.answers.end()) return it->second;
    }
    WaitForFontconfig();
    FontFile result = Match(family, bold, italic);
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.answers.emplace(key, std::move(result)).first->second;
}

void FontFinder::Prepare()
{
    FontconfigState& state = TheState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.ready.valid()) return;
    try {
        state.ready = std::async(std::launch::async, [] { FcInit(); }).share();
    } catch (const std::system_error&) {
        // No thread to spare: the first lookup sets fontconfig up.
    }
}

}  // namespace tk
