// brevanto material ARCHIVE: the material as the module loads it, as one
// JSON object (sections in file order, strings in UTF-8).
#include <iostream>
#include <string>
#include <vector>

#include "Command.h"
#include "ToolOutput.h"
#include "material/CThisScenario.h"
#include "platform/Cp1250.h"
#include "platform/JsonObject.h"

namespace brevanto {

namespace {

using platform::JsonArray;
using platform::JsonObject;

// Prints an archive's material as one JSON object. MaterialJson builds it from the inside out,
// descriptions into nouns and nouns into sections, passing the strings through U because the
// material holds them in CP1250. RunMaterial loads the sections, prints the object whether or not
// the load succeeded, and takes the exit status from the load.
std::string U(const std::string& cp1250)
{
    return platform::Cp1250ToUtf8(cp1250);
}

std::string MaterialJson(bool loaded, const std::vector<CPoziom>& sections)
{
    std::vector<std::string> sectionsJson;
    for (const CPoziom& section : sections) {
        std::vector<std::string> nounsJson;
        for (const CRzeczownik& noun : section.nouns) {
            std::vector<std::string> descriptionsJson;
            for (const auto& description : noun.descriptions) {
                descriptionsJson.push_back(
                    JsonObject::Spaced().Add("text", U(description.text)).Add("sound", U(description.soundPath)).Str());
            }
            // The descriptions are finished JSON by now, hence AddRaw for them and Add for the
            // plain strings.
            nounsJson.push_back(JsonObject::Spaced()
                                    .Add("word", U(noun.word))
                                    .Add("picture", U(noun.pictureName))
                                    .AddRaw("descriptions", JsonArray(descriptionsJson, true))
                                    .Str());
        }
        sectionsJson.push_back(JsonObject::Spaced().AddRaw("nouns", JsonArray(nounsJson, true)).Str());
    }
    return JsonObject::Spaced().Add("loaded", loaded).AddRaw("sections", JsonArray(sectionsJson, true)).Str();
}

}  // namespace

int RunMaterial(const Args& args)
{
    if (args.size() != 1) return UsageError("material", "expects one ARCHIVE");
    RESDATFILE archive(args[0]);
    // Only reported, with no return: the run goes on so that stdout still gets an object whose
    // "loaded" tells the outcome.
    if (archive.Status() != 0) std::cerr << "brevanto: " << args[0] << ": " << archive.FailureReason() << '\n';
    std::vector<CPoziom> sections;
    const bool loaded = CThisScenario::ReadMaterial(archive, sections, nullptr);
    std::cout << MaterialJson(loaded, sections) << '\n';
    if (!std::cout.flush()) return ExitFailure;
    return loaded ? ExitOk : ExitFailure;
}

}  // namespace brevanto
