// The shared settings record: stepping the level and the set by one.
#include "settings/CBaseProperties.h"

namespace {

// Steps an index within 0 to count - 1; false at the edge, which stays.
bool StepUp(int32_t& index, int32_t count)
{
    if (index >= count - 1) return false;
    ++index;
    return true;
}

bool StepDown(int32_t& index)
{
    if (index <= 0) return false;
    --index;
    return true;
}

}  // namespace

bool CBaseProperties::NextLevel(int32_t count)
{
    return StepUp(Poziom, count);
}
bool CBaseProperties::PrevLevel()
{
    return StepDown(Poziom);
}
bool CBaseProperties::NextSet(int32_t count)
{
    return StepUp(Zestaw, count);
}
bool CBaseProperties::PrevSet()
{
    return StepDown(Zestaw);
}
