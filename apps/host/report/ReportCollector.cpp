// Gathering a report's trainings.
#include "report/ReportCollector.h"

#include <cmath>

namespace host {

namespace {

/// The Monday that begins the week of the day (day 0, 30 December 1899, was a Saturday).
int64_t WeekOf(platform::TDateTime when)
{
    // Rounds down, where the cast alone would cut towards zero: -0.25 gives day -1, not day 0.
    const auto day = static_cast<int64_t>(std::floor(when));
    // Day 2 was a Monday: (2 + 5) % 7 is 0. Day 1, a Sunday, gives 6, so its week begins on day
    // -5. The second + 7 and % 7 keep the result within 0..6 for negative days.
    const int64_t fromMonday = ((day + 5) % 7 + 7) % 7;
    return day - fromMonday;
}

// Numbers the months in one run, so that the map keeps them in time order and Into can split the
// key again: March 2026 is 2026 * 12 + 2 = 24314, and 24314 % 12 + 1 is 3.
int64_t MonthOf(platform::TDateTime when)
{
    const platform::DateParts d = platform::DecodeDate(when);
    return int64_t{d.year} * 12 + (d.month - 1);
}

}  // namespace

// Adds the training to the row of its key, which the map creates zeroed on first use. The levels
// depend on trainings arriving oldest first.
void ReportCollector::AddTo(std::map<int64_t, ReportPeriodRow>& periods, int64_t key, const TrainingRecord& r)
{
    ReportPeriodRow& p = periods[key];
    ++p.trainings;
    p.workDays += r.CzasPracy;
    if (r.Total > 0) {
        if (p.withTasks == 0) p.levelStart = r.LevelStart;
        p.levelStop = r.LevelStop;
        // A running mean that needs no list of scores: 60 and then 90 give 60, then 60 + (90 - 60)
        // / 2 = 75. It raises withTasks, so the test for the first training must come before it.
        p.meanScore += (r.Score - p.meanScore) / static_cast<double>(++p.withTasks);
        p.correct += r.Correct;
        p.answered += r.Total;
    }
}

// Fills the weeks and the months alike, because only Into knows which of them the report needs.
void ReportCollector::Add(HistoryRow row)
{
    const TrainingRecord& r = row.record;
    ++count_;
    summary_.Add(r);
    AddTo(weeks_, WeekOf(r.StartTime), r);
    AddTo(months_, MonthOf(r.StartTime), r);
    // Only the last training's settings are shown.
    if (!listed_.empty()) listed_.back().record.Props.clear();
    if (edges_.size() == 2) {
        // The first training stays in front; each later one replaces the second entry.
        edges_.back() = row;
    } else {
        edges_.push_back(row);
    }
    if (edges_.size() == 2) edges_.front().record.Props.clear();
    if (count_ <= kListLimit) {
        // The move comes last, since r refers to row and edges_ has to copy it whole.
        listed_.push_back(std::move(row));
    } else {
        // The count only grows, so once past the limit the list stays empty.
        listed_.clear();
    }
}

// Moves the gathered rows out, so the collector cannot serve a second call.
void ReportCollector::Into(ReportInput& input)
{
    if (count_ <= kListLimit) {
        input.trainings = std::move(listed_);
        return;
    }
    input.summary = summary_.Result();
    input.trainings = std::move(edges_);
    input.monthly = weeks_.size() > kListLimit;
    input.periods.clear();
    for (auto& [key, period] : input.monthly ? months_ : weeks_) {
        if (input.monthly) {
            const int year = static_cast<int>(key / 12), month = static_cast<int>(key % 12) + 1;
            period.from = platform::EncodeDate(year, month, 1);
            period.to = platform::EncodeDate(year, month, platform::DaysInMonth(year, month));
        } else {
            period.from = static_cast<platform::TDateTime>(key);
            period.to = period.from + 6;
        }
        input.periods.push_back(period);
    }
}

}  // namespace host
