/*
 * Works out the program path a run reports, so that the archive beside that path holds the chosen
 * material. The overload with a store reads the patient's words and hands them to the overload
 * with a word list, which has the archive composed and swaps the folder of the path while keeping
 * its file name. The choice in the result can differ from the one asked for, so it is the result's
 * choice that belongs in WithMaterial(), whose handler marks a record before passing it on.
 */
#include "words/RunMaterial.h"

#include "platform/Environment.h"
#include "platform/Files.h"
#include "words/OwnMaterial.h"

namespace host {

namespace {

/// The file name of a path (the last part after a separator).
std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string StandardArchiveOf(const std::string& programPath)
{
    return platform::JoinPath(platform::FolderOf(programPath), kArchiveFileName);
}

std::optional<RunMaterial> PrepareRunMaterial(ResultsStore& store, const Patient& patient, MaterialChoice choice,
                                              const std::string& programPath, std::string& error)
{
    if (choice == MaterialChoice::Standard) return RunMaterial{MaterialChoice::Standard, programPath, 0};
    const std::vector<OwnWord> words = store.OwnWords(patient.id);
    // An empty list could also come from a failed read; without this check Mixed would quietly
    // fall back to the standard material.
    if (!store.LastReadComplete()) {
        error = "the own words of " + patient.name + " cannot be read: " + store.LastError();
        return std::nullopt;
    }
    return PrepareRunMaterial(words, patient.name, patient.uid, choice, programPath, error);
}

std::optional<RunMaterial> PrepareRunMaterial(const std::vector<OwnWord>& words, const std::string& patientName,
                                              const std::string& patientUid, MaterialChoice choice,
                                              const std::string& programPath, std::string& error)
{
    RunMaterial material{MaterialChoice::Standard, programPath, 0};
    if (choice == MaterialChoice::Standard) return material;
    if (words.empty()) {
        if (choice == MaterialChoice::Own) {
            error = patientName + " has no own words to train with";
            return std::nullopt;
        }
        // Mixed without own words is the standard material, and said so.
        return material;
    }
    const auto folder = PrepareOwnMaterial(StandardArchiveOf(programPath), words, choice, patientUid, error);
    if (!folder) {
        // The right side is evaluated before the assignment, so the reason left by
        // PrepareOwnMaterial() ends up behind the prefix.
        error = "the material of " + patientName + " cannot be prepared: " + error;
        return std::nullopt;
    }
    material.choice = choice;
    material.programPath = platform::JoinPath(*folder, FileNameOf(programPath));
    material.ownWords = words.size();
    return material;
}

void MarkMaterial(TrainingRecord& record, MaterialChoice material)
{
    record.Material = MaterialName(material);
}

ModuleSession::ResultsHandler WithMaterial(MaterialChoice material, ModuleSession::ResultsHandler next)
{
    return [material, next = std::move(next)](const TrainingRecord& record) {
        // The record arrives const, so the mark goes on a copy and the caller's record stays
        // unchanged.
        TrainingRecord marked = record;
        MarkMaterial(marked, material);
        next(marked);
    };
}

}  // namespace host
