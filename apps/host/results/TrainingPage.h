// A page of one patient's history, read by its place in the order of the
// trainings (start time, then id), newest first: the newest trainings, those
// older or newer than a training already shown (the page's edge), or, for a
// jump to a place far from what is shown, those from a position counted from
// the newest. Pages by an edge cost the same wherever they are in a long
// history; a jump costs a walk along the index up to its position.
#pragma once

#include <cstdint>

namespace host {

/// Where a training stands in the history's order.
struct TrainingKey {
    double startTime = 0;
    int64_t id = 0;

    bool operator==(const TrainingKey&) const = default;
};

struct TrainingPage {
    enum class From { Newest, OlderThan, NewerThan, Position };
    From from = From::Newest;
    TrainingKey edge;      // OlderThan, NewerThan
    int64_t position = 0;  // Position: 0 is the newest training
    int64_t limit = 50;
};

}  // namespace host
