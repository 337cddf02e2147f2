// Copying the settings form's controls into the settings record of a
// training, and logging the resulting settings line.
#pragma once

class CThisProperties;
class Log;
class TBrevantoPanelForm;

/// Reads the controls of `form` into `props`. The edits' texts are converted
/// in one block (level, training time, reaction time, corrections, minimum
/// tasks when the panel has that row, upper and lower threshold, missing
/// letters); at the first text that is no integer the block stops, a message
/// box says so, and that field and the ones after it keep their values. The
/// switch-offs and the flags and list choices are read in every case.
void ReadPropertiesFromForm(const TBrevantoPanelForm& form, CThisProperties& props);

/// ReadPropertiesFromForm, then the settings line of `props` to `log`.
void PropertiesFromForm(const TBrevantoPanelForm& form, CThisProperties& props, const Log& log);
