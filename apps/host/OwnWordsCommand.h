// `tarnilo-host --own-words add|list|remove --patient NAME ...`: a patient's
// own words from the command line, for scripts and for clinics that prepare
// words in bulk.
#pragma once

#include "HostOptions.h"

namespace host {

/// `add`: checks the word, its association, its level and category, the
/// picture and the recording (or speaks the association), then stores the
/// word in one step; the patient is added when the store has none of that
/// name. `list`: one JSON object per word. `remove`: takes the word away.
/// 0 when done; 1, with "tarnilo-host: " and the reason on standard error
/// and nothing stored, when refused or the store cannot take it.
int RunOwnWords(const HostOptions& options);

}  // namespace host
