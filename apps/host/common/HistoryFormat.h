// How one training shows in the history: date and time, working time,
// levels, answers, score, as short texts (CP1250, as the toolkit draws).
#pragma once

#include <string>

#include "common/TrainingRecord.h"

namespace host {

/// "dd.mm.yyyy hh:mm".
std::string FormatWhen(double dateTime);
/// Minutes and seconds of a duration in days: "12:05"; hours when needed.
std::string FormatDuration(double days);
/// Between the start and the end level of a training, in UTF-8: written the
/// same way in the window and in the report.
inline constexpr const char* kLevelChange = " » ";

/// "3 » 5", or "–" when no task was recorded.
std::string FormatLevels(const TrainingRecord& r);
/// "4 / 2 / 6".
std::string FormatAnswers(const TrainingRecord& r);
/// The score with one decimal and a decimal comma: "33,3".
std::string FormatScore(float score);

}  // namespace host
