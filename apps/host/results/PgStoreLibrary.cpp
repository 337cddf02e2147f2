// Opening the server store's library when a server store is used.
#include "results/PgStoreLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

#include "platform/Environment.h"

namespace host {

namespace {

struct Opened {
    const PgStoreCalls* calls = nullptr;
    std::string error;
};

Opened Open()
{
    const std::string path = platform::FolderOf(platform::ExecutablePath()) + "/" + kPgStoreLibraryFile;
    // Kept loaded for good: its stores may live until the program ends, and
    // libpq's TLS libraries do not expect to be unloaded.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = dlerror();
        return {nullptr, "the server store's library could not be loaded (" + std::string(why != nullptr ? why : path) +
                             "); the program's installation is incomplete"};
    }
    const auto entry = reinterpret_cast<PgStoreEntryFn>(dlsym(library, kPgStoreEntryPoint));
    if (entry == nullptr) {
        return {nullptr, "the server store's library " + path + " is of another version of the program (it has no " +
                             kPgStoreEntryPoint + ")"};
    }
    return {entry(), {}};
}

}  // namespace

const PgStoreCalls* PgStoreLibrary(std::string& error)
{
    // Opened once, by whichever thread asks first (the sender and the
    // window's check make stores of their own).
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = Open(); });
    if (opened.calls == nullptr) error = opened.error;
    return opened.calls;
}

std::unique_ptr<ResultsStore> MakePgResultsStore(const std::string& conninfo)
{
    std::string error;
    const PgStoreCalls* calls = PgStoreLibrary(error);
    if (calls == nullptr) throw std::runtime_error(error);
    std::unique_ptr<ResultsStore> store(calls->make(&conninfo, &error));
    if (store == nullptr) throw std::runtime_error(error);
    return store;
}

}  // namespace host
