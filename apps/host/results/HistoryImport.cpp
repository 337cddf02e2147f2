// Copying a history from one store into another.
#include "results/HistoryImport.h"

#include <cstdint>
#include <map>
#include <set>

#include "common/PatientName.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreLocation.h"

namespace host {

namespace {

uint64_t Fnv1a(const std::string& text, uint64_t hash)
{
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
    return Hex(Fnv1a(key, 0xcbf29ce484222325ULL)) + Hex(Fnv1a(key, 0x84222325cbf29ce4ULL));
}

ImportCounts ImportHistory(ResultsStore& source, ResultsStore& target, std::string& error)
{
    ImportCounts counts;
    std::map<int64_t, PatientIdentity> patients;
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
    const std::vector<StoredTraining> trainings = source.Trainings(std::nullopt);
    if (!source.LastReadComplete()) {
        error = "cannot read the whole history of " + source.Where() + ": " + source.LastError();
        return counts;
    }
    std::set<int64_t> refusedPatients;
    for (const auto& [id, identity] : patients) {
        const bool there = target.FindPatientByUid(identity.uid) || target.FindPatient(identity.name);
        const StoreOutcome outcome = target.LastReadComplete() ? target.Store(PendingResult::PatientOnly(identity))
                                                               : StoreOutcome::Failed;
        if (outcome == StoreOutcome::Failed) {
            error = "cannot copy the patient \"" + identity.name + "\": " + target.LastError();
            return counts;
        }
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
        const auto patient = t.patientId ? patients.find(*t.patientId) : patients.end();
        if (patient == patients.end()) {
            ++(t.patientId && refused.count(*t.patientId) != 0 ? counts.trainingsOfRefused
                                                               : counts.trainingsWithoutPatient);
            continue;
        }
        if (refusedPatients.count(patient->first) != 0) {
            ++counts.trainingsSkipped;
            continue;
        }
        PendingResult result;
        result.resultId = t.resultId.empty() ? DerivedResultId(patient->second.uid, t) : t.resultId;
        result.patient = patient->second;
        result.moduleId = t.moduleId;
        result.record = t.record;
        switch (target.Store(result)) {
        case StoreOutcome::Stored: ++counts.trainingsCopied; break;
        case StoreOutcome::AlreadyStored: ++counts.trainingsThere; break;
        case StoreOutcome::Failed:
            error = "cannot copy a training of \"" + patient->second.name + "\": " + target.LastError();
            return counts;
        case StoreOutcome::Refused:
            ++counts.trainingsSkipped;
            counts.skipped.push_back("a training of \"" + patient->second.name + "\": " + target.LastError());
            break;
        }
    }
    counts.complete = true;
    return counts;
}

}  // namespace host
