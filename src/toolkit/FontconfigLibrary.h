// libfontconfig, opened the first time a font lookup needs it: a start that
// finds its answers kept from an earlier run does not map it, nor read its
// configuration (268 kB of library, its cache files, a few hundred kB of
// heap and 2-3 ms of parsing).
#pragma once

#include <fontconfig/fontconfig.h>

namespace tk {

/// The fontconfig calls the font lookup makes.
struct FontconfigLibrary {
    decltype(&FcInit) init;
    decltype(&FcConfigGetConfigFiles) configGetConfigFiles;
    decltype(&FcConfigGetFontDirs) configGetFontDirs;
    decltype(&FcStrListNext) strListNext;
    decltype(&FcStrListDone) strListDone;
    decltype(&FcPatternCreate) patternCreate;
    decltype(&FcPatternAddString) patternAddString;
    decltype(&FcPatternAddInteger) patternAddInteger;
    decltype(&FcPatternAddBool) patternAddBool;
    decltype(&FcConfigSubstitute) configSubstitute;
    decltype(&FcDefaultSubstitute) defaultSubstitute;
    decltype(&FcFontMatch) fontMatch;
    decltype(&FcPatternGetString) patternGetString;
    decltype(&FcPatternGetInteger) patternGetInteger;
    decltype(&FcPatternDestroy) patternDestroy;

    /// The library, opened once per process; null when it cannot be opened
    /// or lacks one of the calls (then no family comes to a file).
    static const FontconfigLibrary* Get();
};

}  // namespace tk
