// The module-information record the host asks for: fixed texts, zero-padded.
#pragma once

#include "tarnilo/module.h"

/// The module's one constant record.
const SCRIPT_INIT& ModuleScriptInfo();
