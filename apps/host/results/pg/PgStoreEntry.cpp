// The server store library's entry point: the one symbol it exports.
#include <exception>

#include "results/PgResultsStore.h"
#include "results/PgStoreLibrary.h"

namespace {

// Nothing may escape into the host as an exception across dlopen's
// boundary; a failure is a reason in `error`.
host::ResultsStore* Make(const std::string* conninfo, std::string* error)
{
    try {
        return new host::PgResultsStore(*conninfo);
    } catch (const std::exception& e) {
        *error = e.what();
    }
    return nullptr;
}

int SetsPassword(const std::string* conninfo, std::string* error)
{
    try {
        const auto sets = host::PgResultsStore::SetsPassword(*conninfo, *error);
        if (!sets) return -1;
        return *sets ? 1 : 0;
    } catch (const std::exception& e) {
        *error = e.what();
    }
    return -1;
}

constexpr host::PgStoreCalls kCalls{Make, SetsPassword};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::PgStoreCalls* tarnilo_pgstore_2()
{
    return &kCalls;
}
