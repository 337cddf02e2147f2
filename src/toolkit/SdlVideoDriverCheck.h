// Whether SDL found a display. Without one, SDL quietly starts a video
// driver that shows nothing ("offscreen", "dummy"): a window program would
// then run invisibly. Such a driver is only right when it was asked for by
// name (SDL_VIDEODRIVER), as tests and benchmarks do.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace tk {

/// Thrown when SDL video runs on a driver that shows nothing, unasked.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The reason the driver `current` shows nothing although `requested` (the
/// SDL_VIDEODRIVER value, a comma-separated list, may be null) did not name
/// it; nothing when the driver is a real one or was asked for.
std::optional<std::string> DisplaylessDriverProblem(const char* current, const char* requested);

/// Checks the driver SDL video started with; throws NoDisplayError.
void CheckVideoDriver();

}  // namespace tk
