/*
 * Turns a material choice into its name and back; parsing compares with the names MaterialName
 * gives, so both directions share one set of spellings, matched exactly.
 */
#include "common/OwnWord.h"

namespace host {

const char* MaterialName(MaterialChoice choice)
{
    switch (choice) {
    case MaterialChoice::Mixed: return "mixed";
    case MaterialChoice::Own: return "own";
    case MaterialChoice::Standard: break;
    }
    return "standard";
}

std::optional<MaterialChoice> ParseMaterial(std::string_view name)
{
    for (const MaterialChoice c : {MaterialChoice::Standard, MaterialChoice::Mixed, MaterialChoice::Own}) {
        if (name == MaterialName(c)) return c;
    }
    return std::nullopt;
}

}  // namespace host
