/*
 * Fills in the first "%s" of a text; a pattern without one comes back unchanged.
 */
#include "window/FormParts.h"

namespace host {

std::string Formatted(std::string pattern, const std::string& value)
{
    const size_t at = pattern.find("%s");
    if (at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

}  // namespace host
