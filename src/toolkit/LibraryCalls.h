// Libraries that the toolkit opens the first time they are needed, so that a
// program that never needs them does not map them: opened by soname, kept
// loaded for the rest of the process, their calls taken by name.
#pragma once

#include <dlfcn.h>

namespace tk {

/// The library, kept loaded for the rest of the process; null when it cannot
/// be opened.
inline void* OpenLibraryForGood(const char* soname)
{
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

/// Takes the library's call by name; false when it lacks it.
template <typename Call>
bool TakeCall(void* library, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

}  // namespace tk
