// Opening the server store's library when a server store is used.
#include "results/PgStoreLibrary.h"

#include <mutex>
#include <stdexcept>

#include "common/ProgramLibrary.h"

namespace host {

namespace {

struct Opened {
    const PgStoreCalls* calls = nullptr;
    std::string error;
};

Opened Open()
{
    Opened opened;
    const auto entry = reinterpret_cast<PgStoreEntryFn>(
        ProgramLibraryEntry(kPgStoreLibraryFile, "the server store's library", kPgStoreEntryPoint, opened.error));
    if (entry != nullptr) opened.calls = entry();
    return opened;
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
