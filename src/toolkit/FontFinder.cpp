// The process's finder: one lookup, whose answers every caller shares.
#include "toolkit/FontFinder.h"

#include "toolkit/FontLookup.h"

namespace tk {

namespace {

FontLookup& ProcessLookup()
{
    static FontLookup lookup;
    return lookup;
}

}  // namespace

FontFile FontFinder::Find(const std::string& family, bool bold, bool italic)
{
    return ProcessLookup().Find(family, bold, italic);
}

void FontFinder::Prepare(const std::filesystem::path& answersFile)
{
    ProcessLookup().Prepare(answersFile);
}

}  // namespace tk
