// Naming the material a training used.
#include "report/MaterialInWords.h"

#include "common/OwnWord.h"

namespace host {

// Parses the recorded name and gives the Polish wording for its choice; a name that ParseMaterial
// does not recognise comes back unchanged.
std::string MaterialInWords(const std::string& recorded)
{
    const auto choice = ParseMaterial(recorded);
    if (!choice) return recorded;
    switch (*choice) {
    case MaterialChoice::Mixed: return "z własnymi słowami";
    case MaterialChoice::Own: return "tylko własne słowa";
    case MaterialChoice::Standard: break;
    }
    return "materiał standardowy";
}

}  // namespace host
