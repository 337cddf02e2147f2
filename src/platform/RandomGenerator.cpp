// Seeding the run-time library's generator from the clock.
#include "platform/RandomGenerator.h"

#include <cmath>

namespace platform {

void RandomGenerator::SeedFromTime(TDateTime now)
{
    // Whole seconds since 1 January 1970 (day 25569), cut to 32 bits as the
    // run-time library's time() value is when it seeds. Milliseconds are
    // rounded first so that an exact second is not lost to the fraction.
    const double ms = std::round((now - 25569.0) * MsPerDay);
    const int64_t wholeMs = std::isfinite(ms) && std::fabs(ms) < 9.0e18 ? static_cast<int64_t>(ms) : 0;
    const int64_t seconds = wholeMs >= 0 ? wholeMs / 1000 : -((-wholeMs + 999) / 1000);
    Srand(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

}  // namespace platform
