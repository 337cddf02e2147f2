// One training as the window shows it: the record, and whether it is still
// waiting to be written to the store.
#pragma once

#include "common/TrainingRecord.h"

namespace host {

struct HistoryRow {
    TrainingRecord record;
    bool unsaved = false;
};

}  // namespace host
