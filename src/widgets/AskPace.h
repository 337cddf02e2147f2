// The modal pace dialog of the control bar: three radio buttons for the pace
// of the tasks and an OK button.
#pragma once

#include "toolkit/Component.h"

/// Shows the dialog modally with the radio button of `currentPace` (1, 2 or
/// 3; any other value selects none) and returns the pace selected when it
/// closed, however it was closed: 1, 2, 3, or 0 when none is selected.
int AskPace(tk::Component& owner, int currentPace);
