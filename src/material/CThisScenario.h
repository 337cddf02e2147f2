// The exercise scenario of this module: it owns the archive, the material,
// the settings record, the current task and the draw state. Construction
// opens the archive beside the host program and prepares the training log;
// LoadMaterial reads the definition file into the sections, and
// ReportMissingResources logs the pictures and recordings the archive lacks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/CAktualneCw.h"
#include "material/BrevantoClasses.h"
#include "material/CBaseScenario.h"
#include "material/DefinitionParser.h"
#include "material/ResDatFile.h"
#include "settings/CThisProperties.h"

class Log;
namespace tk {
class Application;
}

class CThisScenario : public CBaseScenario {
public:
    /// Name of the archive in the host program folder.
    static constexpr const char* ArchiveName = "kel_Brevanto.dat";
    /// Name of the definition file inside the archive.
    static constexpr const char* DefinitionName = "kel_Brevanto.txt";
    /// The highest level and the number of categories of the settings panel;
    /// the section kinds of the definition file follow from them.
    static constexpr int HighestLevel = DefinitionParser::HighestLevel;
    static constexpr int CategoryCount = DefinitionParser::CategoryCount;
    /// Draw flags kept for a section (the most nouns a section is meant to hold).
    static constexpr size_t UsedFlagCount = 200;

    /// Opens the archive (never fails: see ArchiveStatus), resets the
    /// scenario and prepares the log folders, deleting old log files.
    explicit CThisScenario(tk::Application& app);

    /// Reads the definition file into `sections`; false when it is absent or
    /// reading failed. Logs the start and the outcome.
    bool LoadMaterial();
    /// Writes one log line listing every picture and recording that the
    /// material names and the archive lacks.
    void ReportMissingResources();

    /// Reads the definition file of an archive into `sections` as
    /// LoadMaterial does, logging through `log` when it is given; the
    /// observer sees every line's outcome.
    static bool ReadMaterial(RESDATFILE& archive, std::vector<CPoziom>& sections, const Log* log,
                             const DefinitionParser::Observer& observer = {});
    /// Calls `resource` for every picture and recording of the material, in
    /// material order, with the section and noun positions (from 0), the
    /// name the archive holds it under (the fallback name when neither) and
    /// its archive index (-1 when the archive holds neither name).
    using ResourceHandler = std::function<void(size_t section, int noun, const std::string& name, int index)>;
    static void ForEachResource(const RESDATFILE& archive, const std::vector<CPoziom>& sections,
                                const ResourceHandler& resource);
    /// Calls `missing` for every picture and recording of the material that
    /// the archive holds under neither of its names, in material order, with
    /// the section and noun positions (from 0) and the fallback name.
    using MissingHandler = std::function<void(size_t section, int noun, const std::string& name)>;
    static void FindMissingResources(const RESDATFILE& archive, const std::vector<CPoziom>& sections,
                                     const MissingHandler& missing);
    /// The text of the missing-resource log line (CP1250) for a material and
    /// the archive it comes from.
    static std::string MissingResourcesText(const RESDATFILE& archive, const std::vector<CPoziom>& sections);

    /// The base reset, the results record reset, no noun drawn yet.
    void ScenarioReset();
    /// Each showing of the exercise form: work time from now, no pause, no
    /// progression yet, results record reset, draw state cleared; the task
    /// results and closed blocks stay.
    void TrainingReset();

    /// 0 when the archive opened, -1 when it did not.
    int ArchiveStatus() const;
    /// Whether LoadMaterial has run and succeeded.
    bool MaterialLoaded() const { return materialLoaded; }
    tk::Application& App() const { return app; }

    /// Host program folder + "kel_Brevanto.dat", as a native path.
    static std::string ArchivePath(const tk::Application& app);

    RESDATFILE archive;
    CAktualneCw currentTask;
    CThisProperties settings;
    /// The material, in the order of the definition file; index = section index.
    std::vector<CPoziom> sections;
    /// Index, within its section, of the noun drawn last.
    int32_t currentNounIndex = 0;
    /// Which nouns of the current section were drawn since it was last used
    /// up; at least UsedFlagCount entries.
    std::vector<uint8_t> usedFlags;

    // --- task selection (engine) ---
    /// The section of the material for the settings as they are now: by
    /// category in sets mode, else by level.
    int SectionForLevel() const;
    /// Draws the next noun of the section of `settings.Poziom` (or of the
    /// category) into the current task, running the progression check first
    /// when the section is used up; false when the training has to end.
    bool NextTask();
    CBaseAktualneCw* CurrentBaseTask() override { return &currentTask; }

    /// Where the reached level, category and pace are shown; not owned, may
    /// be null (then nothing is shown and the association switches stay).
    class IPanelWriteBack* panelWriteBack = nullptr;
    // --- end of task selection (engine) ---

private:
    tk::Application& app;
    bool materialLoaded = false;
};
