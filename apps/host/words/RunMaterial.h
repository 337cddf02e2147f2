// The material a run of the module trains with. The module reads its
// archive, "kel_Brevanto.dat", beside the program path the host reports to
// it, once, when it is initialised; a patient's own material is composed
// into a folder of its own, and the run reports a program path in that
// folder. The scripted mode and the window both prepare a run this way,
// and both mark each result with the material it was trained with.
//
//     std::string error;
//     const auto material = PrepareRunMaterial(store, patient, choice, programPath, error);
//     if (!material) { /* tell `error`; do not start the module */ }
//     app.SetExeName(material->programPath);  // before InitializeScriptForms
//     session.SetResultsHandler(WithMaterial(material->choice, handler));
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/OwnWord.h"
#include "common/TrainingRecord.h"
#include "module/ModuleSession.h"
#include "results/ResultsStore.h"

namespace host {

/// The archive's file name, beside the reported program path.
inline constexpr const char* kArchiveFileName = "kel_Brevanto.dat";

struct RunMaterial {
    /// What the run trains with: the choice, or Standard when Mixed was
    /// chosen for a patient who has no own words yet.
    MaterialChoice choice = MaterialChoice::Standard;
    /// The program path to report to the module (tk::Application::SetExeName)
    /// before its initialisation: `programPath` itself for the standard
    /// material, else one in the folder of the patient's composed archive.
    std::string programPath;
    /// The patient's own words in the material.
    size_t ownWords = 0;
};

/// Prepares the material `choice` of `patient` (a stored patient of
/// `store`) for a run of the program at `programPath`, whose standard
/// archive is beside it. Standard reads nothing. Nothing, with the reason
/// in `error` (English), when the own words cannot be read, Own is chosen
/// for a patient without own words, or the archive cannot be composed.
std::optional<RunMaterial> PrepareRunMaterial(ResultsStore& store, const Patient& patient, MaterialChoice choice,
                                              const std::string& programPath, std::string& error);
/// The same with the patient's own words already read (the window reads
/// them on its store worker): `words` of the patient named `patientName`
/// whose stable identity is `patientUid`.
std::optional<RunMaterial> PrepareRunMaterial(const std::vector<OwnWord>& words, const std::string& patientName,
                                              const std::string& patientUid, MaterialChoice choice,
                                              const std::string& programPath, std::string& error);

/// The standard archive of the program at `programPath`.
std::string StandardArchiveOf(const std::string& programPath);

/// Writes the material's name into the record's `Material` field.
void MarkMaterial(TrainingRecord& record, MaterialChoice material);

/// A results handler that hands `next` each record marked with `material`.
ModuleSession::ResultsHandler WithMaterial(MaterialChoice material, ModuleSession::ResultsHandler next);

}  // namespace host
