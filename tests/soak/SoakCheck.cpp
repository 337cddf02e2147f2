// Checking the events of a soak run.
#include "SoakCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace soak {

namespace {

// Judges a soak run from the host's output lines and the memory samples taken beside them. Event
// is fed the lines in order: a results line goes through CheckRecord and raises a counter, and the
// show line that follows closes the training and clears it. Problems gather in one list, and
// nothing stops at the first. Finish comes last, because it compares the trainings closed with
// those planned and needs all the memory samples.
double Number(const host::JsonValue& o, const std::string& key, bool& ok)
{
    const host::JsonValue* v = o.Find(key);
    // The flag is only ever lowered, so one flag can serve a whole row of calls. The 0 returned
    // with it is a filler that CheckRecord does not judge, since it returns first.
    if (v == nullptr || v->type != host::JsonValue::Type::Number || !std::isfinite(v->number)) {
        ok = false;
        return 0;
    }
    return v->number;
}

}  // namespace

std::vector<std::string> CheckRecord(const host::JsonValue& r)
{
    std::vector<std::string> p;
    bool ok = true;
    const double correct = Number(r, "Correct", ok), incorrect = Number(r, "Incorrect", ok);
    const double total = Number(r, "Total", ok), timeExp = Number(r, "TimeExp", ok);
    const double pauses = Number(r, "Pauses", ok), plays = Number(r, "SoundPlays", ok);
    const double corrections = Number(r, "Corrections", ok), score = Number(r, "Score", ok);
    const double minR = Number(r, "MinReaction", ok), maxR = Number(r, "MaxReaction", ok);
    const double meanR = Number(r, "MeanReaction", ok);
    const double levelStart = Number(r, "LevelStart", ok), levelStop = Number(r, "LevelStop", ok);
    const double work = Number(r, "CzasPracy", ok), pause = Number(r, "PauseTime", ok);
    const double percent = Number(r, "Percent", ok), usrBreak = Number(r, "UsrBreak", ok);
    // The value is dropped here: one record alone can only show that it is a number. Event
    // compares it with the record before.
    Number(r, "StartTime", ok);
    // One unreadable field ends the check, as the fillers would break further rules and bury the
    // real cause.
    if (!ok) {
        return {"a field is missing or not a finite number"};
    }
    const auto expect = [&p](bool condition, const std::string& what) {
        if (!condition) p.push_back(what);
    };
    // Exact comparison of doubles holds here because whole numbers of this size are stored without
    // rounding.
    expect(total == correct + incorrect, "Total is not Correct + Incorrect");
    expect(correct >= 0 && incorrect >= 0 && pauses >= 0 && plays >= 0 && corrections >= 0, "a count is negative");
    expect(timeExp >= 0 && timeExp <= total, "TimeExp is outside 0 to Total");
    // At most three corrections are allowed per task.
    expect(corrections <= 3 * total, "more corrections than three per task");
    // With 4 tasks, 12 corrections pass and 13 do not; without tasks even one is too many.
    expect(score >= -100 && score <= 100, "Score is outside -100 to 100");
    expect(minR <= 60, "MinReaction is above 60");
    expect(maxR >= 0, "MaxReaction is negative");
    // Each block's mean lies within its reactions, and blocks without a
    // correct task add 0 to the mean of the means.
    expect(meanR >= 0 && meanR <= std::max(maxR, 0.0) + 1e-3, "MeanReaction is outside 0 to MaxReaction");
    // An empty training has fixed values, such as level 100 at the start, which the range of 1 to
    // 43 below would refuse. So the two cases need separate rules.
    if (total == 0) {
        expect(levelStart == 100 && levelStop == 0, "a training without tasks has levels other than 100 and 0");
        expect(minR == 60 && maxR == 0 && meanR == 0, "a training without tasks has reaction times");
        expect(score == 0, "a training without tasks has a score");
    } else {
        expect(levelStart >= 1 && levelStart <= 43 && levelStop >= 1 && levelStop <= 43, "a level is outside 1 to 43");
        // The minimum is 1 when no task without a time-out came first.
        expect(minR >= 1 && (minR <= maxR || minR == 1), "MinReaction is above MaxReaction");
    }
    // SoakMain turns CzasPracy into minutes with 24 * 60, so these are days and the slack is about
    // 0.09 seconds.
    expect(work >= 0 && pause >= 0 && pause <= work + 1e-6, "PauseTime is outside 0 to CzasPracy");
    expect(percent == 0 || percent == 99, "Percent is neither 0 nor 99");
    expect(usrBreak == 0 || usrBreak == 1, "UsrBreak is neither 0 nor 1");
    const host::JsonValue* props = r.Find("Props");
    expect(props != nullptr && props->text.find("BrevantoEPoziom=") != std::string::npos,
           "Props lacks the settings panel");
    return p;
}

SoakCheck::SoakCheck(std::vector<std::pair<int, int>> hostValues) : hostValues_(std::move(hostValues)) {}

void SoakCheck::Problem(const std::string& text)
{
    // Trainings count from 1 in messages, while shows_ holds those already closed: with shows_ at
    // 0 the text says "training 1".
    problems_.push_back("training " + std::to_string(shows_ + 1) + ": " + text);
}

void SoakCheck::Event(const std::string& line)
{
    const auto parsed = host::ParseJson(line);
    const host::JsonValue* kind = parsed ? parsed->Find("event") : nullptr;
    // A line that fails here changes no counter, so a stray line does not disturb the count of
    // results.
    if (kind == nullptr || kind->type != host::JsonValue::Type::String) {
        Problem("an output line that is not an event: " + line.substr(0, 200));
        return;
    }
    if (kind->text == "error") {
        Problem("error event: " + line.substr(0, 300));
    } else if (kind->text == "results") {
        // Counted before the record is checked, so a broken record still counts as delivered.
        ++resultsInTraining_;
        for (const std::string& p : CheckRecord(*parsed)) Problem(p + " in " + line.substr(0, 400));
        const host::JsonValue* v1 = parsed->Find("HostValue1");
        const host::JsonValue* v2 = parsed->Find("HostValue2");
        // The size test guards the index when more trainings come than were planned; Finish then
        // reports the differing count.
        if (shows_ < hostValues_.size() &&
            (!v1 || !v2 || v1->Int() != hostValues_[shows_].first || v2->Int() != hostValues_[shows_].second)) {
            Problem("the record carries another training's host values");
        }
        const host::JsonValue* start = parsed->Find("StartTime");
        if (start != nullptr) {
            // Equal times pass. The newest value is kept even after a step back, so one bad record
            // is not reported again for those after it.
            if (start->number < lastStart_) Problem("StartTime goes back");
            lastStart_ = start->number;
        }
    } else if (kind->text == "show") {
        if (resultsInTraining_ != 1) {
            Problem(std::to_string(resultsInTraining_) + " results events instead of one");
        }
        const host::JsonValue* result = parsed->Find("result");
        if (result == nullptr || result->Int(-1) != 0) Problem("show did not answer 0");
        // Cleared even after a problem, so a doubled or absent record is charged to its own
        // training. The count of shows rises last, so that the messages above still carry this
        // training's number.
        resultsInTraining_ = 0;
        ++shows_;
    } else if (kind->text == "init") {
        const host::JsonValue* result = parsed->Find("result");
        if (result == nullptr || result->Int(-1) != 0) Problem("init did not answer 0 (is the material there?)");
    }
}

void SoakCheck::MemorySample(size_t training, long residentKb)
{
    memory_.emplace_back(training, residentKb);
}

void SoakCheck::Finish(int exitStatus, bool checkMemory)
{
    if (exitStatus != 0) {
        // Added without Problem, whose number would name a training after the last one closed.
        problems_.push_back("the host ended with status " + std::to_string(exitStatus));
    }
    if (resultsInTraining_ != 0) {
        problems_.push_back("results after the last training");
    }
    if (shows_ != hostValues_.size()) {
        problems_.push_back(std::to_string(shows_) + " of " + std::to_string(hostValues_.size()) +
                            " trainings completed");
    }
    if (!checkMemory) {
        return;
    }
    // Level memory: after a warm-up (the first quarter: fonts, pictures and
    // sounds met for the first time, the allocator's arenas), the largest
    // sample of the last quarter may exceed the largest of the second
    // quarter only by a small allowance.
    if (memory_.size() < 8) {
        problems_.push_back("too few memory samples (" + std::to_string(memory_.size()) + ")");
        return;
    }
    const size_t n = memory_.size();
    long early = 0, late = 0;
    for (size_t i = n / 4; i < n / 2; ++i) early = std::max(early, memory_[i].second);
    for (size_t i = n - n / 4; i < n; ++i) late = std::max(late, memory_[i].second);
    // Up to 81920 kB the fixed 4096 kB is the larger; above that 5 percent counts, so 100000 kB
    // allows 5000.
    const long allowance = std::max(4096L, early / 20);
    if (late > early + allowance) {
        problems_.push_back("memory grows: " + MemorySummary());
    }
}

std::string SoakCheck::MemorySummary() const
{
    // Past this line n is at least 1, so n / 4 and n / 2 are valid indexes; with one sample all
    // four figures are the same.
    if (memory_.empty()) return "no memory samples";
    std::ostringstream s;
    const size_t n = memory_.size();
    s << "resident " << memory_.front().second << " kB after training " << memory_.front().first + 1 << ", "
      << memory_[n / 4].second << " kB after " << memory_[n / 4].first + 1 << ", " << memory_[n / 2].second
      << " kB after " << memory_[n / 2].first + 1 << ", " << memory_.back().second << " kB after "
      << memory_.back().first + 1;
    return s.str();
}

}  // namespace soak
