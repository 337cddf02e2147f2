// Formatting the history's cells.
#include "common/HistoryFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/DateTime.h"
#include "platform/PolishText.h"

namespace host {

// Turns the raw numbers of a training record into the short texts of a history table. The
// functions share no state and can be called in any order. Dates and durations arrive as fractions
// of days and are rounded to the shown unit before being split into parts, so a carry reaches the
// larger units.
std::string FormatWhen(double dateTime)
{
    // Rounded to the minute first, so that 09:59:59.6 does not show 09:59
    // on one day and the next minute elsewhere.
    const double rounded = std::floor(dateTime * 1440.0 + 0.5) / 1440.0;
    const platform::DateParts d = platform::DecodeDate(rounded);
    const platform::TimeParts t = platform::DecodeTime(rounded);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d", d.day, d.month, d.year, t.hour, t.minute);
    return buf;
}

std::string FormatDuration(double days)
{
    // Rounding to whole seconds comes before the choice of form: 3599.6 s becomes 3600 and shows
    // as 1:00:00, not 60:00. A negative duration shows as 0:00.
    const long total = std::lround(std::max(0.0, days) * 86400.0);
    char buf[32];
    if (total >= 3600) {
        std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%ld:%02ld", total / 60, total % 60);
    }
    return buf;
}

std::string FormatLevels(const TrainingRecord& r)
{
    if (r.Total == 0 || r.LevelStart >= 100) {
        return platform::Pl("–");
    }
    // The separator is UTF-8 and has to be converted; the digits are the same in both encodings.
    return std::to_string(r.LevelStart) + platform::Pl(kLevelChange) + std::to_string(r.LevelStop);
}

std::string FormatAnswers(const TrainingRecord& r)
{
    return std::to_string(r.Correct) + " / " + std::to_string(r.Incorrect) + " / " + std::to_string(r.Total);
}

std::string FormatScore(float score)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(score));
    std::string s = buf;
    // With 33.33 the buffer holds 33.3 and becomes 33,3; a comma already put there by the C locale
    // stays as it is.
    for (char& c : s) {
        if (c == '.') c = ',';
    }
    return s;
}

}  // namespace host
