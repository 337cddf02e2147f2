// Opening libfontconfig by its soname and taking its calls by name.
#include "toolkit/FontconfigLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace tk {

namespace {

template <typename Call>
bool Take(void* library, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

std::optional<FontconfigLibrary> Open()
{
    // The soname the package depends on (libfontconfig1); kept loaded for
    // the rest of the process, as its configuration is.
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) return std::nullopt;
    FontconfigLibrary calls{};
    const bool complete = Take(library, "FcInit", calls.init) &&
                          Take(library, "FcConfigGetConfigFiles", calls.configGetConfigFiles) &&
                          Take(library, "FcConfigGetFontDirs", calls.configGetFontDirs) &&
                          Take(library, "FcStrListNext", calls.strListNext) &&
                          Take(library, "FcStrListDone", calls.strListDone) &&
                          Take(library, "FcPatternCreate", calls.patternCreate) &&
                          Take(library, "FcPatternAddString", calls.patternAddString) &&
                          Take(library, "FcPatternAddInteger", calls.patternAddInteger) &&
                          Take(library, "FcPatternAddBool", calls.patternAddBool) &&
                          Take(library, "FcConfigSubstitute", calls.configSubstitute) &&
                          Take(library, "FcDefaultSubstitute", calls.defaultSubstitute) &&
                          Take(library, "FcFontMatch", calls.fontMatch) &&
                          Take(library, "FcPatternGetString", calls.patternGetString) &&
                          Take(library, "FcPatternGetInteger", calls.patternGetInteger) &&
                          Take(library, "FcPatternDestroy", calls.patternDestroy);
    if (!complete) return std::nullopt;
    return calls;
}

}  // namespace

const FontconfigLibrary* FontconfigLibrary::Get()
{
    static const std::optional<FontconfigLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace tk
