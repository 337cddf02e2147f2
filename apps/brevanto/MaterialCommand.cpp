// brevanto material ARCHIVE: the material as the module loads it, as one
// JSON object (sections in file order, strings in UTF-8).
#include <iostream>
#include <string>
#include <vector>

#include "Command.h"
#include "ToolOutput.h"
#include "material/CThisScenario.h"
#include "platform/Cp1250.h"

namespace brevanto {

namespace {

// A CP1250 text as a JSON string in UTF-8.
std::string Json(const std::string& cp1250)
{
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : platform::Cp1250ToUtf8(cp1250)) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += hex[u >> 4];
                    out += hex[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string MaterialJson(bool loaded, const std::vector<CPoziom>& sections)
{
    std::string out = std::string("{\"loaded\": ") + (loaded ? "true" : "false") + ", \"sections\": [";
    for (size_t s = 0; s < sections.size(); ++s) {
        out += s ? ", {\"nouns\": [" : "{\"nouns\": [";
        const std::vector<CRzeczownik>& nouns = sections[s].nouns;
        for (size_t k = 0; k < nouns.size(); ++k) {
            const CRzeczownik& noun = nouns[k];
            if (k) out += ", ";
            out += "{\"word\": " + Json(noun.word) + ", \"picture\": " + Json(noun.pictureName) +
                   ", \"descriptions\": [";
            for (size_t d = 0; d < noun.descriptions.size(); ++d) {
                if (d) out += ", ";
                out += "{\"text\": " + Json(noun.descriptions[d].text) + ", \"sound\": " +
                       Json(noun.descriptions[d].soundPath) + "}";
            }
            out += "]}";
        }
        out += "]}";
    }
    return out + "]}";
}

}  // namespace

int RunMaterial(const Args& args)
{
    if (args.size() != 1) return UsageError("material", "expects one ARCHIVE");
    RESDATFILE archive(args[0]);
    if (archive.Status() != 0) std::cerr << "brevanto: " << args[0] << ": " << archive.FailureReason() << '\n';
    std::vector<CPoziom> sections;
    const bool loaded = CThisScenario::ReadMaterial(archive, sections, nullptr);
    std::cout << MaterialJson(loaded, sections) << '\n';
    if (!std::cout.flush()) return ExitFailure;
    return loaded ? ExitOk : ExitFailure;
}

}  // namespace brevanto
