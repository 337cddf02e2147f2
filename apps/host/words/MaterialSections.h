// Where the module's material puts a level or a category: the sections of
// its definition file and the form a noun line takes in each. The host
// composes definition files without the module's code, so the module's
// numbers are written here once; they must stay the module's (its task
// selection maps levels and categories to sections this way, and its
// definition reader chooses each line's form by the section).
#pragma once

#include "tarnilo/module.h"

namespace host {

/// The categories of the settings panel.
inline constexpr int kCategoryCount = 27;
/// The sections the module draws from: one per category after the level
/// sections, 54 in all.
inline constexpr int kDrawnSections = 2 * kCategoryCount;
/// The most nouns a section may hold (the module's draw state).
inline constexpr int kMaxSectionNouns = 199;

/// The section a level (1 to 43) draws from.
int SectionOfLevel(int level);
/// The section a category (0-based, 0 to 26) draws from in set mode.
int SectionOfCategory(int category);

/// How a noun line of a section is read: which token is the word and how
/// the tokens before it make the descriptions.
enum class LineForm {
    A1,  // the word last; the tokens before it are one description
    A2,  // the word last; each token before it is a description of its own
    B,   // the word before the last token, which is its one description
    C,   // the word last, its picture in brackets behind it; one description
};

/// The form of a noun line (one without a dash) in a section.
LineForm FormOfSection(int section);
/// Whether a dash line ("… WORD - PLURAL") is read in a section; elsewhere
/// it is ignored.
bool SectionReadsDashLines(int section);

}  // namespace host
