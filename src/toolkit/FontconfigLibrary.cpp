// Opening libfontconfig by its soname and taking its calls by name.
#include "toolkit/FontconfigLibrary.h"

#include <optional>

#include "toolkit/LibraryCalls.h"

namespace tk {

namespace {

// All or nothing: the result is either a table with each listed call taken or nullopt, so Match
// and LoadedPaths call through it without testing single entries. fontconfig itself is not
// initialised here; SetUpFontconfig calls init afterwards.
std::optional<FontconfigLibrary> Open()
{
    // The soname the package depends on (libfontconfig1); kept loaded for
    // the rest of the process, as its configuration is.
    void* library = OpenLibraryForGood("libfontconfig.so.1");
    if (library == nullptr) return std::nullopt;
    FontconfigLibrary calls{};
    // The chain stops at the first name that cannot be taken. A member added to the struct needs
    // its own line here, or it stays empty while `complete` is still true.
    const bool complete = TakeCall(library, "FcInit", calls.init) &&
                          TakeCall(library, "FcConfigGetConfigFiles", calls.configGetConfigFiles) &&
                          TakeCall(library, "FcConfigGetFontDirs", calls.configGetFontDirs) &&
                          TakeCall(library, "FcStrListNext", calls.strListNext) &&
                          TakeCall(library, "FcStrListDone", calls.strListDone) &&
                          TakeCall(library, "FcPatternCreate", calls.patternCreate) &&
                          TakeCall(library, "FcPatternAddString", calls.patternAddString) &&
                          TakeCall(library, "FcPatternAddInteger", calls.patternAddInteger) &&
                          TakeCall(library, "FcPatternAddBool", calls.patternAddBool) &&
                          TakeCall(library, "FcConfigSubstitute", calls.configSubstitute) &&
                          TakeCall(library, "FcDefaultSubstitute", calls.defaultSubstitute) &&
                          TakeCall(library, "FcFontMatch", calls.fontMatch) &&
                          TakeCall(library, "FcPatternGetString", calls.patternGetString) &&
                          TakeCall(library, "FcPatternGetInteger", calls.patternGetInteger) &&
                          TakeCall(library, "FcPatternDestroy", calls.patternDestroy);
    if (!complete) return std::nullopt;
    return calls;
}

}  // namespace

const FontconfigLibrary* FontconfigLibrary::Get()
{
    // Opened on the first call, once even when several threads arrive together. A failure is kept
    // too: later calls return null without another try.
    static const std::optional<FontconfigLibrary> library = Open();
    // Points into the static, so FontconfigSetUp can hold it without owning it.
    return library ? &*library : nullptr;
}

}  // namespace tk
