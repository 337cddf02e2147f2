// Durations as whole seconds and as "hh:mm:ss" texts.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Whole seconds of the time of day of a duration (days): milliseconds are
/// dropped and whole days ignored.
int32_t SecondsOf(double duration);
/// Hours, minutes and seconds of n >= 0 seconds, two digits each at least,
/// joined by ":" (3725 gives "01:02:05").
std::string FormatSeconds(int32_t seconds);
/// The duration (days) of 0 <= n < 86400 seconds.
double SecondsToTime(int32_t seconds);

}  // namespace engine
