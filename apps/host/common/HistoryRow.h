// One training as the window shows it: the record, and whether it is still
// waiting to be written to the store.
#pragma once

#include <cstdint>

#include "common/TrainingRecord.h"

namespace host {

struct HistoryRow {
    TrainingRecord record;
    bool unsaved = false;
    int64_t storedId = 0;  // its id in the store, once stored
};

}  // namespace host
