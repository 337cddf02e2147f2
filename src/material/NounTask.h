// Setting the current task from a noun of the material.
#pragma once

#include <string>

#include "engine/CAktualneCw.h"
#include "material/BrevantoClasses.h"

/// Fills the task from the noun's word, its description at the index and
/// the picture name (CAktualneCw::SetTask). False and no change when the
/// noun has no such description.
bool SetTaskFromNoun(CAktualneCw& task, const CRzeczownik& noun, int descriptionIndex, const std::string& picture,
                     platform::RandomGenerator& random, platform::TDateTime now);
