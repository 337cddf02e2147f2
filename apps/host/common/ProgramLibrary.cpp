// Opening a library beside the program and finding its entry point.
#include "common/ProgramLibrary.h"

#include <dlfcn.h>

#include "platform/Environment.h"

namespace host {

void* ProgramLibraryEntry(const char* fileName, const std::string& what, const char* entryPoint, std::string& error)
{
    const std::string path = platform::FolderOf(platform::ExecutablePath()) + "/" + fileName;
    // Kept loaded for good: what the libraries bring (libpq's TLS, cairo and
    // Pango) does not expect to be unloaded, and the next use finds it open.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = dlerror();
        error = what + " could not be loaded (" + std::string(why != nullptr ? why : path) +
                "); the program's installation is incomplete";
        return nullptr;
    }
    void* entry = dlsym(library, entryPoint);
    if (entry == nullptr) {
        error = what + " " + path + " is of another version of the program (it has no " + entryPoint + ")";
    }
    return entry;
}

}  // namespace host
