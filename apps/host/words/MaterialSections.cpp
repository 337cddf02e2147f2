// The module's section numbers, from its highest level H and its category
// count K.
#include "words/MaterialSections.h"

namespace host {

namespace {

constexpr int H = tarnilo::kHighestLevel;
constexpr int K = kCategoryCount;

}  // namespace

int SectionOfLevel(int level)
{
    const int index = level - 1;
    if (index < H - 24) return index;      // levels 1-19: sections 0-18
    if (index < H - 8) return index + 17;  // levels 20-35: sections 36-51
    return index - 16;                     // levels 36-43: sections 19-26
}

int SectionOfCategory(int category)
{
    return H - 16 + category;  // sections 27-53
}

LineForm FormOfSection(int section)
{
    if (section < H - 20) return LineForm::A1;
    if (section < H - 16) return LineForm::B;
    if (section < K + H - 34) return LineForm::A2;
    if (section < K + H - 18) return LineForm::C;
    if (section == K + H - 18) return LineForm::A2;
    return LineForm::B;
}

bool SectionReadsDashLines(int section)
{
    return section < H - 20;
}

}  // namespace host
