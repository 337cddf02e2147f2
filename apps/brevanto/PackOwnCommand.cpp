// brevanto pack-own --patient NAME [--data DIR | --store STORE] [--archive
// ARCHIVE] -o FILE: a patient's own words, read from the results store the
// host uses, written as an archive of their own to share the word set.
#include <stdexcept>

#include "Command.h"
#include "ToolOutput.h"
#include "common/PatientName.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreLocation.h"
#include "words/OwnMaterial.h"

namespace brevanto {

namespace {

struct PackOwnOptions {
    std::string patient;         // as the store compares names
    std::string patientAsGiven;  // as written (an older version stored names untidied)
    std::optional<std::string> store;
    std::string dataDir;
    bool dataGiven = false;
    std::string archive;  // the standard archive, for the screen's entries
    std::string output;
};

// The options, or a usage error's text.
std::string ReadOptions(const Args& args, PackOwnOptions& o)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string* target = a == "--store"                 ? &o.store.emplace()
                              : a == "--data"                ? &o.dataDir
                              : a == "--archive"             ? &o.archive
                              : a == "-o" || a == "--output" ? &o.output
                              : a == "--patient"             ? &o.patientAsGiven
                                                             : nullptr;
        if (!target) return "unknown option " + a;
        if (i + 1 == args.size()) return a + " needs a value";
        *target = args[++i];
        o.dataGiven = o.dataGiven || a == "--data";
    }
    if (!o.patientAsGiven.empty()) {
        const host::NormalName name = host::NormaliseName(o.patientAsGiven);
        if (!name.Accepted())
            return "--patient \"" + host::PrintableName(o.patientAsGiven) +
                   "\": " + host::NameProblemText(name.problem);
        o.patient = name.text;
    }
    if (o.patient.empty()) return "--patient NAME is needed";
    if (o.output.empty()) return "-o FILE is needed";
    return "";
}

}  // namespace

int RunPackOwn(const Args& args)
{
    PackOwnOptions o;
    if (const std::string why = ReadOptions(args, o); !why.empty()) return UsageError("pack-own", why);
    if (o.archive.empty())
        o.archive = platform::JoinPath(platform::FolderOf(platform::ExecutablePath()), "kel_Brevanto.dat");

    // The store the host would use with the same options.
    host::StoreLocation location;
    try {
        location = host::ChooseStoreLocation(o.store,
                                             o.dataDir.empty() ? host::SqliteResultsStore::DefaultDataDir() : o.dataDir,
                                             o.dataGiven);
    } catch (const std::invalid_argument& e) {
        return Fail(e.what());
    }
    const auto store = host::MakeResultsStore(location);
    if (!store->Exists()) return Fail("there is no store at " + store->Where());
    if (!store->Open() && !store->IsOpen()) return Fail("the store cannot be read: " + store->LastError());

    auto patient = store->FindPatient(o.patient);
    if (!patient && store->LastReadComplete() && o.patientAsGiven != o.patient)
        patient = store->FindPatient(o.patientAsGiven);
    if (!patient) {
        if (!store->LastReadComplete()) return Fail("the store cannot be read: " + store->LastError());
        return Fail("there is no patient \"" + host::PrintableName(o.patient) + "\"");
    }
    const std::vector<host::OwnWord> words = store->OwnWords(patient->id);
    if (!store->LastReadComplete()) return Fail("the own words cannot be read: " + store->LastError());
    if (words.empty()) return Fail("the patient \"" + host::PrintableName(patient->name) + "\" has no own words");

    std::string error;
    if (!host::ComposeWordSet(o.archive, words, o.output, error)) return Fail(error);
    return ExitOk;
}

}  // namespace brevanto
