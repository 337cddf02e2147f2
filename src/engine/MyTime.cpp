// Durations as whole seconds and as "hh:mm:ss" texts.
#include "engine/MyTime.h"

#include "platform/DateTime.h"

namespace engine {

int32_t SecondsOf(double duration)
{
    const platform::TimeParts t = platform::DecodeTime(duration);
    return t.hour * 3600 + t.minute * 60 + t.second;
}

std::string FormatSeconds(int32_t seconds)
{
    const auto part = [](int32_t value) {
        if (value == 0) return std::string("00");
        if (value >= 1 && value <= 9) return "0" + std::to_string(value);
        return std::to_string(value);
    };
    return part(seconds / 3600) + ":" + part(seconds % 3600 / 60) + ":" + part(seconds % 60);
}

double SecondsToTime(int32_t seconds)
{
    // The value of the time of day that FormatSeconds writes, which is the
    // exact fraction of a day for whole seconds.
    return platform::EncodeTime(seconds / 3600, seconds % 3600 / 60, seconds % 60, 0);
}

}  // namespace engine
