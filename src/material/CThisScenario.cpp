// The exercise scenario: construction, resets, loading the material from the
// definition file and the report of missing pictures and recordings.
#include "material/CThisScenario.h"

#include <algorithm>
#include <exception>

#include "engine/ResetResults.h"
#include "log/Log.h"
#include "material/MemIStream.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/PolishText.h"
#include "toolkit/Application.h"

using platform::Pl;

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text,
// such as CR LF for LF, is not matched again without end. The searched text must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

}  // namespace

CThisScenario::CThisScenario(tk::Application& app)
    : CBaseScenario(app.Clock()), archive(ArchivePath(app), &app.Sound()), usedFlags(UsedFlagCount, 0), app(app)
{
    // usedFlags already has its 200 entries here; the reset overwrites existing entries and does
    // not resize.
    ScenarioReset();
    const Log log(app);
    log.SetUp();
    log.RemoveOld();
}

std::string CThisScenario::ArchivePath(const tk::Application& app)
{
    return platform::JoinPath(app.ExeFolder(), ArchiveName);
}

int CThisScenario::ArchiveStatus() const
{
    return archive.Status();
}

void CThisScenario::ScenarioReset()
{
    BaseReset();
    // BaseReset does not touch the host's record, so it is reset here.
    ResetResults(results, clock.Now());
    currentNounIndex = 0;
    std::fill(usedFlags.begin(), usedFlags.end(), 0);
}

// Repeats the three assignments of BaseReset instead of calling it, because that would also empty
// taskResults and closedBlocks.
void CThisScenario::TrainingReset()
{
    workStart = clock.Now();
    pauseTotal = 0;
    progressionLetter = 0;
    ResetResults(results, clock.Now());
    currentNounIndex = 0;
    std::fill(usedFlags.begin(), usedFlags.end(), 0);
}

bool CThisScenario::LoadMaterial()
{
    const Log log(app);
    // After a failed load the flag is false, although sections may hold what was read before the
    // failure.
    materialLoaded = ReadMaterial(archive, sections, &log);
    return materialLoaded;
}

bool CThisScenario::ReadMaterial(RESDATFILE& archive, std::vector<CPoziom>& sections, const Log* log,
                                 const DefinitionParser::Observer& observer)
{
    // The log takes CP1250, so the UTF-8 literals go through Pl first; with a null log nothing is
    // written.
    const auto write = [log](std::string_view utf8) {
        if (log) log->Write(Pl(utf8));
    };
    // Checked before the start is logged, so an absent definition file leaves one error line and
    // untouched sections.
    if (archive.FindEntry(DefinitionName) < 0) {
        write("Wystąpił błąd przy ładowaniu zasobów.");
        return false;
    }
    write("Rozpoczęcie ładowania zasobów.");
    try {
        // Opening the entry lies inside the try as well, so a std::exception from it or from the
        // parser ends as a logged false.
        memistream text(archive, DefinitionName);
        DefinitionParser(sections).ReadAll(text.Stream(), observer);
    } catch (const std::exception&) {
        // The sections read so far stay.
        write("Wystąpił błąd przy ładowaniu zasobów.");
        return false;
    }
    write("Ładowanie zasobów zakończone pomyślnie.");
    return true;
}

void CThisScenario::ForEachResource(const RESDATFILE& archive, const std::vector<CPoziom>& sections,
                                    const ResourceHandler& resource)
{
    const auto either = [&](size_t s, int k, const std::string& name, std::string_view from, std::string_view to) {
        const int index = archive.FindEntry(name);
        if (index >= 0) return resource(s, k, name, index);
        const std::string fallback = ReplaceAll(name, from, to);
        resource(s, k, fallback, archive.FindEntry(fallback));
    };
    for (size_t s = 0; s < sections.size(); ++s) {
        const CPoziom& section = sections[s];
        for (int k = 0; k < section.NounCount(); ++k) {
            const CRzeczownik noun = section.GetNoun(k);
            either(s, k, "v:\\" + noun.pictureName + ".jpg", "v:\\", "fot\\");
            for (int d = 0; d < noun.DescriptionCount(); ++d) either(s, k, noun.DescriptionSound(d), "w:\\", "wav\\");
        }
    }
}

void CThisScenario::FindMissingResources(const RESDATFILE& archive, const std::vector<CPoziom>& sections,
                                         const MissingHandler& missing)
{
    ForEachResource(archive, sections, [&missing](size_t s, int k, const std::string& name, int index) {
        if (index < 0) missing(s, k, name);
    });
}

std::string CThisScenario::MissingResourcesText(const RESDATFILE& archive, const std::vector<CPoziom>& sections)
{
    // The heading is there even when nothing is missing, so the report is never empty.
    std::string report = Pl("Lista brakujących zasobów:");
    FindMissingResources(archive, sections, [&report](size_t s, int k, const std::string& name) {
        // Positions count from 0 but are shown from 1: section 0, noun 4 is listed as 1 and 5.
        report += "\nPoziom: " + std::to_string(s + 1) + "\t" + std::to_string(k + 1) + ":\t" + name;
    });
    return report;
}

// The whole report goes out in one Write, so only its heading line carries a time stamp.
void CThisScenario::ReportMissingResources()
{
    // The log is a Windows text file: CR LF between the entry's lines as well
    // as at its end, as a file written in text mode gets them.
    Log(app).Write(ReplaceAll(MissingResourcesText(archive, sections), "\n", "\r\n"));
}
