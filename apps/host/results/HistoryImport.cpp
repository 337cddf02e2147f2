// Copying a history from one store into another.
#include "results/HistoryImport.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "HostMain.h"
#include "common/PatientName.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreLocation.h"

namespace host {

namespace {

uint64_t Fnv1a(const std::string& text, uint64_t hash)
{
    // Bytes are taken as unsigned so that characters above 127 are not sign-extended into the
    // upper bits. The multiplication wraps modulo 2^64, which the hash relies on.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string Hex(uint64_t v)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the last digit backwards, four bits at a time, so small values keep their leading
    // zeros: 0x2f gives fourteen zeros and then "2f".
    for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<size_t>(i)] = kHex[v & 0xF];
    return out;
}

}  // namespace

std::string DerivedResultId(const std::string& patientUid, const StoredTraining& training)
{
    // The row's number keeps two identical trainings of one patient apart;
    // the content and the patient make an id no result of another history
    // has. Two differently seeded hashes give the 32 digits of a result id.
    const std::string key = patientUid + '\n' + std::to_string(training.id) + '\n' + training.moduleId + '\n' +
                            training.record.ToJson();
    // Both halves hash the same key and differ only in their seed. Changing a seed, the key's
    // layout or the JSON text of a record changes the ids, and trainings copied earlier would no
    // longer be recognised.
    return Hex(Fnv1a(key, 0xcbf29ce484222325ULL)) + Hex(Fnv1a(key, 0x84222325cbf29ce4ULL));
}

ImportCounts ImportHistory(ResultsStore& source, ResultsStore& target, std::string& error)
{
    ImportCounts counts;
    // Keyed by the patient's row number in the source, because that is what a training's patientId
    // refers to.
    std::map<int64_t, PatientIdentity> patients;
    // Source patients whose name was not accepted, kept so that their trainings can be told apart
    // from those that belong to no patient.
    std::set<int64_t> refused;
    for (const Patient& p : source.Patients()) {
        const NormalName name = NormaliseName(p.name);
        if (name.Accepted()) {
            patients[p.id] = {p.uid.empty() ? NewUid() : p.uid, name.text};
        } else {
            counts.namesRefused.push_back('"' + PrintableName(p.name) + "\" (" + NameProblemText(name.problem) + ")");
            refused.insert(p.id);
        }
    }
    // Both lists are read before the first write, so a history that cannot be read in full leaves
    // the target as it was.
    const std::vector<StoredTraining> trainings = source.Trainings(std::nullopt);
    if (!source.LastReadComplete()) {
        error = "cannot read the whole history of " + source.Where() + ": " + source.LastError();
        return counts;
    }
    // Patients the target itself turned down, unlike the set above, which holds those rejected for
    // their name before the target was asked.
    std::set<int64_t> refusedPatients;
    for (const auto& [id, identity] : patients) {
        // This has to be asked before Store, after which a new patient would be found as well. A
        // lookup that did not complete counts as a failure below, since its empty answer does not
        // prove the patient absent.
        const bool there = target.FindPatientByUid(identity.uid) || target.FindPatient(identity.name);
        const StoreOutcome outcome = target.LastReadComplete() ? target.Store(PendingResult::PatientOnly(identity))
                                                               : StoreOutcome::Failed;
        if (outcome == StoreOutcome::Failed) {
            error = "cannot copy the patient \"" + identity.name + "\": " + target.LastError();
            return counts;
        }
        // A refusal concerns this patient alone, so the loop goes on; a failure ends the whole
        // copy.
        if (outcome == StoreOutcome::Refused) {
            ++counts.patientsSkipped;
            counts.skipped.push_back("the patient \"" + identity.name +
                                     "\" and their trainings: " + target.LastError());
            refusedPatients.insert(id);
            continue;
        }
        ++(there ? counts.patientsThere : counts.patientsCopied);
    }
    for (const StoredTraining& t : trainings) {
        // A training without a patientId and one whose patient is not in the map both end up at
        // end(), which must be ruled out before the iterator is used.
        const auto patient = t.patientId ? patients.find(*t.patientId) : patients.end();
        if (patient == patients.end()) {
            ++(t.patientId && refused.count(*t.patientId) != 0 ? counts.trainingsOfRefused
                                                               : counts.trainingsWithoutPatient);
            continue;
        }
        // Only counted, without a line of its own in the skipped list: the patient's entry already
        // speaks for their trainings.
        if (refusedPatients.count(patient->first) != 0) {
            ++counts.trainingsSkipped;
            continue;
        }
        PendingResult result;
        // An id the source already holds is passed on unchanged, which lets the target recognise
        // the training in a later run. Only rows without one get a derived id.
        result.resultId = t.resultId.empty() ? DerivedResultId(patient->second.uid, t) : t.resultId;
        result.patient = patient->second;
        result.moduleId = t.moduleId;
        result.record = t.record;
        switch (target.Store(result)) {
        case StoreOutcome::Stored: ++counts.trainingsCopied; break;
        case StoreOutcome::AlreadyStored: ++counts.trainingsThere; break;
        // Returning here leaves complete false, and the counts tell how far the copy got.
        case StoreOutcome::Failed:
            error = "cannot copy a training of \"" + patient->second.name + "\": " + target.LastError();
            return counts;
        case StoreOutcome::Refused:
            ++counts.trainingsSkipped;
            counts.skipped.push_back("a training of \"" + patient->second.name + "\": " + target.LastError());
            break;
        }
    }
    // Reached only when both loops ran to their end. Refused and left-out entries do not clear it,
    // so callers must look at the counts as well.
    counts.complete = true;
    return counts;
}

// Returns 0 when nothing was refused, 1 when the copy could not start or stopped early, and 3 when
// it ran to the end but left out refused patients or trainings.
int RunImport(const HostOptions& o)
{
    const auto location = ChosenStore(o);
    if (!location) return 1;
    SqliteResultsStore source(o.importSqlite);
    if (!source.Exists()) {
        std::cerr << "tarnilo-host: there is no store at " << o.importSqlite << "\n";
        return 1;
    }
    // A damaged file is not copied in part: its backup is restored first.
    if (!source.Open() || !source.CheckWhole()) {
        std::cerr << "tarnilo-host: " << source.LastError() << "\n";
        return 1;
    }
    // Into itself, the rows from before result ids would be added again.
    std::error_code ec;
    // Compares the files themselves and not the spelling of the paths, so a relative path or a
    // symbolic link to the same store is caught too. With the error code passed in, a failed
    // comparison yields false instead of throwing, and the run goes on to open the target.
    if (location->kind == StoreLocation::Kind::Sqlite &&
        std::filesystem::equivalent(o.importSqlite, location->target, ec)) {
        std::cerr << "tarnilo-host: " << o.importSqlite << " is the store it would be copied into\n";
        return 1;
    }
    // The target is opened only after the source has passed its checks.
    const auto target = MakeResultsStore(*location);
    if (!target->Open()) {
        std::cerr << "tarnilo-host: " << target->LastError() << "\n";
        return 1;
    }
    std::string error;
    const ImportCounts c = ImportHistory(source, *target, error);
    // Printed even when the copy stopped early; the numbers then cover what was done up to that
    // point.
    std::cout << "copied " << c.patientsCopied << " patient(s) and " << c.trainingsCopied << " training(s) from "
              << source.Where() << " into " << target->Where() << "; already there: " << c.patientsThere
              << " patient(s) and " << c.trainingsThere << " training(s)\n";
    // Trainings without a patient are reported but do not change the exit status.
    if (c.trainingsWithoutPatient > 0) {
        std::cout << "left out " << c.trainingsWithoutPatient << " training(s) that belong to no patient\n";
    }
    for (const std::string& name : c.namesRefused) {
        std::cerr << "tarnilo-host: left out the patient " << name << "\n";
    }
    if (!c.namesRefused.empty()) {
        std::cerr << "tarnilo-host: left out " << c.namesRefused.size() << " patient(s) and their "
                  << c.trainingsOfRefused << " training(s); rename them in the window at the workstation of "
                  << source.Where() << " and run it again to copy them\n";
    }
    if (c.patientsSkipped > 0 || c.trainingsSkipped > 0) {
        std::cout << "skipped " << c.patientsSkipped << " patient(s) and " << c.trainingsSkipped << " training(s) that "
                  << target->Where() << " refused\n";
        for (const std::string& what : c.skipped) std::cerr << "tarnilo-host: skipped " << what << "\n";
    }
    // Tested before the final status, so a copy that stopped returns 1 even if something had also
    // been refused.
    if (!c.complete) {
        std::cerr << "tarnilo-host: the copy stopped: " << error << " (run it again to go on)\n";
        return 1;
    }
    // Running it again would leave out the same (unless the names are
    // changed at the source): the rest is copied, and the status says that
    // not everything is.
    return c.patientsSkipped > 0 || c.trainingsSkipped > 0 || !c.namesRefused.empty() ? 3 : 0;
}

}  // namespace host
