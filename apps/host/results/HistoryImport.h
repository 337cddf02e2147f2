// Moving a workstation's history into another store (the clinic's server):
// every patient with their identity and every training with its result's
// id, so that copying the same file again adds nothing.
#pragma once

#include <string>
#include <vector>

#include "results/ResultsStore.h"

namespace host {

struct ImportCounts {
    int patientsCopied = 0;
    int patientsThere = 0;  // found in the target by identity or by name
    int trainingsCopied = 0;
    int trainingsThere = 0;            // their result id was stored already
    int trainingsWithoutPatient = 0;   // left out: a result needs its patient
    int patientsSkipped = 0;           // refused by the target for good, with their trainings
    int trainingsSkipped = 0;          // refused by the target for good (theirs or their patient's)
    std::vector<std::string> skipped;  // what was skipped, and the target's reason
    bool complete = false;             // everything read was offered and taken or refused
    // Left out with their trainings: patients whose name cannot be kept
    // (each as `"NAME" (why)`, printable); renamed at the workstation,
    // a second run copies them.
    std::vector<std::string> namesRefused;
    int trainingsOfRefused = 0;
};

/// The id of a training stored before results had ids: the same for the
/// same row of the same history, so that a second copy finds it.
std::string DerivedResultId(const std::string& patientUid, const StoredTraining& training);

/// Copies every patient and training of `source` into `target`, names in
/// the form they are kept in (two names that are one in it are one patient,
/// as names that differ in letter case are). What the target refuses for
/// good is skipped and counted; the copy stops at the first failure that
/// may pass (what was copied stays, and a second run goes on).
ImportCounts ImportHistory(ResultsStore& source, ResultsStore& target, std::string& error);

}  // namespace host
