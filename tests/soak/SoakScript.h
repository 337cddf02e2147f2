// The script of a soak: many trainings in one run of the scripted host, each
// with other settings (every mode and hint in turn) and random input (keys,
// clicks, pauses, Esc, waits of up to hours of virtual time), drawn from a
// fixed seed so that a failing run can be repeated exactly.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace soak {

struct SoakPlan {
    std::string script;
    /// The two host values each training is shown with, in order.
    std::vector<std::pair<int, int>> hostValues;
};

/// The script for `trainings` trainings from `seed`.
SoakPlan GenerateSoakScript(uint32_t seed, int trainings);

}  // namespace soak
