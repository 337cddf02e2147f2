// Placeholder until the word check is built.
#include "words/OwnWordCheck.h"

namespace host {

std::optional<Refusal> CheckOwnWord(std::string_view)
{
    return Refusal{"Niedostępne.", "not available"};
}
std::optional<Refusal> CheckAssociation(std::string_view)
{
    return Refusal{"Niedostępne.", "not available"};
}
std::optional<Refusal> CheckPlacement(int, std::optional<int>)
{
    return Refusal{"Niedostępne.", "not available"};
}

}  // namespace host
