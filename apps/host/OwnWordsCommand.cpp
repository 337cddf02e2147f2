// A patient's own words from the command line.
#include "OwnWordsCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <variant>

#include "HostMain.h"
#include "common/AppDataFolder.h"
#include "common/Json.h"
#include "common/PatientIdentity.h"
#include "common/PatientName.h"
#include "module/PanelCategories.h"
#include "results/StoreHistory.h"
#include "words/AssociationSpeech.h"
#include "words/OwnWordCheck.h"
#include "words/PictureImport.h"
#include "words/RecordingImport.h"

namespace host {

namespace {

int Refuse(const std::string& why)
{
    std::cerr << "tarnilo-host: " << why << "\n";
    return 1;
}

/// The categories of the module's settings panel; nothing, with why in
/// `error`, when the module cannot be loaded or shows none.
std::optional<std::vector<std::string>> PanelCategories(const HostOptions& o, std::string& error)
{
    EnsureAppData();
    const auto module = LoadModule(o, error);
    if (!module) {
        error = "the categories are the module's, and it cannot be loaded: " + error;
        return std::nullopt;
    }
    std::vector<std::string> names = ModuleCategoryNames(*module, ReportedProgramPath(o));
    if (names.empty()) {
        error = "the module's settings panel has no category list";
        return std::nullopt;
    }
    return names;
}

std::string UnknownCategory(const std::string& given, const std::vector<std::string>& names)
{
    std::string text = "there is no category \"" + PrintableName(given) + "\"; give a number from 1 to " +
                       std::to_string(names.size()) + " or one of these names:";
    for (size_t i = 0; i < names.size(); ++i) text += "\n  " + std::to_string(i + 1) + " " + names[i];
    return text;
}

/// The word as `list` writes it.
std::string WordLine(const OwnWord& w, const std::vector<std::string>& categories)
{
    JsonObject line;
    line.Add("word", w.word).Add("level", w.level);
    if (w.category && *w.category >= 0 && *w.category < static_cast<int>(categories.size())) {
        line.Add("category", categories[*w.category]);
    } else {
        line.AddRaw("category", "null");
    }
    line.Add("association", w.association);
    line.AddRaw("picture", JsonObject()
                               .Add("width", w.pictureWidth)
                               .Add("height", w.pictureHeight)
                               .Add("bytes", static_cast<int64_t>(w.picture.size()))
                               .Str());
    if (w.recording.empty()) {
        line.AddRaw("recordingSeconds", "null");
    } else {
        line.Add("recordingSeconds", static_cast<double>(w.recordingMs) / 1000.0);
    }
    return line.Str();
}

/// The patient's word of that spelling, as the store tells words apart
/// (letter case aside: "Burek" and "burek" are one word).
const OwnWord* FindWord(const std::vector<OwnWord>& words, const std::string& word)
{
    for (const OwnWord& w : words) {
        if (NameKey(w.word) == NameKey(word)) return &w;
    }
    return nullptr;
}

/// The word as `add` stores it, or why not. Everything is read and checked
/// before the store is opened, so that a refusal leaves it untouched.
std::variant<OwnWord, std::string> PreparedWord(const HostOptions& o, std::vector<std::string>& categories)
{
    OwnWord w;
    w.word = *o.word;
    w.association = o.association;
    w.level = o.level;
    if (const auto refused = CheckOwnWord(w.word)) return refused->english;
    if (const auto refused = CheckAssociation(w.association)) return refused->english;
    if (!o.category.empty()) {
        std::string error;
        const auto names = PanelCategories(o, error);
        if (!names) return error;
        categories = *names;
        w.category = FindCategory(categories, o.category);
        if (!w.category) return UnknownCategory(o.category, categories);
    }
    if (const auto refused = CheckPlacement(w.level, w.category)) return refused->english;

    PictureImport picture = ImportPictureFile(o.picture);
    if (const auto* refused = std::get_if<Refusal>(&picture)) return o.picture + ": " + refused->english;
    auto& imported = std::get<ImportedPicture>(picture);
    w.picture = std::move(imported.jpeg);
    w.pictureWidth = imported.width;
    w.pictureHeight = imported.height;

    // Without a recording of its own, the association is spoken as the
    // sample material's are; a word without an association has no sound.
    if (!o.recording.empty() || !w.association.empty()) {
        RecordingImport recording = o.recording.empty() ? SpeakAssociation(w.association)
                                                        : ImportRecordingFile(o.recording);
        if (const auto* refused = std::get_if<Refusal>(&recording)) {
            return (o.recording.empty() ? std::string("the association cannot be spoken") : o.recording) + ": " +
                   refused->english;
        }
        auto& sound = std::get<ImportedRecording>(recording);
        w.recording = std::move(sound.wave);
        w.recordingMs = sound.durationMs;
    }
    return w;
}

/// The patient of `--patient`: the stored one (by the name's kept form or
/// as written), else, when `add` says so, a new one, as a scripted run adds
/// a patient. Nothing, after saying why, when there is none.
std::optional<Patient> CommandPatient(ResultsStore& store, const HostOptions& o, bool add)
{
    if (!add) return FindNamedPatient(store, *o.patient, o.patientAsGiven);
    auto patient = store.FindPatient(*o.patient);
    if (!patient && store.LastReadComplete() && o.patientAsGiven != *o.patient) {
        patient = store.FindPatient(o.patientAsGiven);
    }
    if (!patient && store.LastReadComplete()) patient = store.EnsurePatient({NewUid(), *o.patient});
    if (!patient) Refuse("the patient \"" + *o.patient + "\" cannot be had: " + store.LastError());
    return patient;
}

int AddWord(const HostOptions& o, ResultsStore& store, const Patient& patient, const OwnWord& w,
            const std::vector<std::string>& categories)
{
    const std::vector<OwnWord> words = store.OwnWords(patient.id);
    if (!store.LastReadComplete()) return Refuse("the own words cannot be read: " + store.LastError());
    if (const OwnWord* had = FindWord(words, w.word); had != nullptr && !o.replace) {
        return Refuse(patient.name + " has the word \"" + had->word +
                      "\" already: give --replace to put this one in its place, or remove it first");
    }
    if (!store.SaveOwnWord(patient.id, w)) {
        return Refuse("the word \"" + w.word + "\" was not stored: " + store.LastError());
    }
    std::cout << WordLine(w, categories) << "\n";
    return 0;
}

int ListWords(const HostOptions& o, ResultsStore& store, const Patient& patient)
{
    const std::vector<OwnWord> words = store.OwnWords(patient.id);
    if (!store.LastReadComplete()) return Refuse("the own words cannot be read: " + store.LastError());
    // The module is loaded for the categories' names only when a word has one.
    std::vector<std::string> categories;
    if (std::any_of(words.begin(), words.end(), [](const OwnWord& w) { return w.category.has_value(); })) {
        std::string error;
        const auto names = PanelCategories(o, error);
        if (!names) return Refuse(error);
        categories = *names;
    }
    for (const OwnWord& w : words) std::cout << WordLine(w, categories) << "\n";
    return 0;
}

int RemoveWord(const HostOptions& o, ResultsStore& store, const Patient& patient)
{
    const std::vector<OwnWord> words = store.OwnWords(patient.id);
    if (!store.LastReadComplete()) return Refuse("the own words cannot be read: " + store.LastError());
    if (FindWord(words, *o.word) == nullptr) {
        return Refuse(patient.name + " has no word \"" + PrintableName(*o.word) + "\"");
    }
    if (!store.RemoveOwnWord(patient.id, *o.word)) {
        return Refuse("the word \"" + PrintableName(*o.word) + "\" was not removed: " + store.LastError());
    }
    return 0;
}

}  // namespace

int RunOwnWords(const HostOptions& o)
{
    const bool add = o.ownWords == "add";
    OwnWord word;
    std::vector<std::string> categories;
    if (add) {
        auto prepared = PreparedWord(o, categories);
        if (const auto* why = std::get_if<std::string>(&prepared)) {
            return Refuse(*why);
        }
        word = std::move(std::get<OwnWord>(prepared));
    }

    const auto store = ChosenResultsStore(o);
    if (!store) return 1;
    if (o.ownWords == "list") {
        if (!OpenStoreForReading(*store, true)) return 1;
    } else if (!store->Open() || !store->Writable()) {
        return Refuse(store->LastError());
    }
    const auto patient = CommandPatient(*store, o, add);
    if (!patient) return 1;
    if (add) return AddWord(o, *store, *patient, word, categories);
    if (o.ownWords == "list") return ListWords(o, *store, *patient);
    return RemoveWord(o, *store, *patient);
}

}  // namespace host
