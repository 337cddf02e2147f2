// Taking a library's calls by name from a library opened with dlopen: for
// the libraries a program opens only when it first needs them.
#pragma once

#include <dlfcn.h>

namespace tk {

/// Sets `call` to the library's function of that name; false when it lacks it.
template <typename Call>
bool TakeCall(void* library, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

}  // namespace tk
