// Placeholder until the composition is built.
#include "words/OwnMaterial.h"

namespace host {

bool ComposeOwnArchive(const std::string&, const std::vector<OwnWord>&, MaterialChoice, const std::string&,
                       std::string& error)
{
    error = "not available";
    return false;
}

std::optional<std::string> PrepareOwnMaterial(const std::string&, const std::vector<OwnWord>&, MaterialChoice,
                                              const std::string&, std::string& error)
{
    error = "not available";
    return std::nullopt;
}

}  // namespace host
