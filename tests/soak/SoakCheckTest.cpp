// The soak's checks catch what they are there for: records that break their
// own rules, a training without a record or with two, a record carrying
// another training's host values, an error event, and memory that grows.
#include <gtest/gtest.h>

#include <string>

#include "SoakCheck.h"

namespace {

// Two consistent record bodies, one with tasks and one without, are the base of the record tests.
// With changes one field, Results wraps the body into an event line, and Check parses it and
// returns what CheckRecord finds. The run tests feed such lines, or made-up memory samples, to a
// fresh SoakCheck and look at its problems after Finish.
const std::string kGood =
    R"("StartTime":46083.375,"CzasPracy":0.01,"PauseTime":0.001,"HostValue1":1,"HostValue2":5,)"
    R"("LevelStart":3,"LevelStop":4,"Correct":3,"Incorrect":1,"Total":4,"TimeExp":1,"Pauses":1,)"
    R"("SoundPlays":2,"Corrections":1,"Score":25.5,"MinReaction":2,"MaxReaction":9,"MeanReaction":5,)"
    R"("Script":"","Props":"BrevantoEPoziom=3; ","Percent":99,"UsrBreak":1)";
const std::string kEmpty =
    R"("StartTime":46083.375,"CzasPracy":0.01,"PauseTime":0,"HostValue1":1,"HostValue2":5,)"
    R"("LevelStart":100,"LevelStop":0,"Correct":0,"Incorrect":0,"Total":0,"TimeExp":0,"Pauses":0,)"
    R"("SoundPlays":0,"Corrections":0,"Score":0,"MinReaction":60,"MaxReaction":0,"MeanReaction":0,)"
    R"("Script":"","Props":"BrevantoEPoziom=1; ","Percent":0,"UsrBreak":0)";

std::string With(std::string record, const std::string& field, const std::string& value)
{
    // The quotes and the colon belong to the key, so "Correct" does not match "Corrections". The
    // field must be in the record.
    const std::string key = "\"" + field + "\":";
    const size_t at = record.find(key) + key.size();
    // A value may hold no comma or brace, or it would be cut there. For the last field, UsrBreak,
    // nothing is found and replace then runs to the end of the text.
    const size_t end = record.find_first_of(",}", at);
    return record.replace(at, end - at, value);
}

std::string Results(const std::string& body)
{
    return R"({"event":"results",)" + body + "}";
}

std::vector<std::string> Check(const std::string& body)
{
    const auto parsed = host::ParseJson(Results(body));
    EXPECT_TRUE(parsed.has_value());
    // The filler keeps a test that expects an empty list from passing on unparsed text.
    return parsed ? soak::CheckRecord(*parsed) : std::vector<std::string>{"unparsed"};
}

TEST(SoakRecordCheck, ConsistentRecordsPass)
{
    EXPECT_TRUE(Check(kGood).empty());
    EXPECT_TRUE(Check(kEmpty).empty());
    // Every task timed out: the minimum is 1 and the maximum 0.
    EXPECT_TRUE(Check(With(With(With(kGood, "MinReaction", "1"), "MaxReaction", "0"), "MeanReaction", "0")).empty());
}

TEST(SoakRecordCheck, BrokenRecordsAreCaught)
{
    // Each case changes one field of kGood and may break several rules at once; the test asks for
    // at least one problem. Score as null takes the early return for a field that is not a number.
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        {"Total", "5"},        {"Correct", "-1"},     {"TimeExp", "5"},       {"Corrections", "13"},
        {"Score", "100.5"},    {"Score", "-101"},     {"MinReaction", "61"},  {"MinReaction", "0"},
        {"MinReaction", "10"}, {"MaxReaction", "-1"}, {"MeanReaction", "10"}, {"MeanReaction", "-1"},
        {"LevelStart", "100"}, {"LevelStop", "0"},    {"PauseTime", "0.5"},   {"Percent", "50"},
        {"UsrBreak", "2"},     {"Props", "\"\""},     {"Score", "null"},
    };
    for (const auto& c : cases) {
        // The cases share one assertion, so the trace tells which one failed.
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        EXPECT_FALSE(Check(With(kGood, c.field, c.value)).empty());
    }
    // 59 is within the general limit of 60, so only the rule for trainings without tasks can catch
    // it.
    EXPECT_FALSE(Check(With(kEmpty, "MinReaction", "59")).empty());
    EXPECT_FALSE(Check(With(kEmpty, "LevelStart", "1")).empty());
}

TEST(SoakRunCheck, OneRecordPerTrainingWithItsOwnHostValues)
{
    const std::string show = R"({"event":"show","result":0})";
    const auto run = [&](const std::vector<std::string>& lines, int status = 0) {
        // Memory is left out through the false given to Finish, as these runs take no samples.
        soak::SoakCheck check({{1, 5}, {2, 5}});
        for (const std::string& l : lines) check.Event(l);
        check.Finish(status, false);
        return check.Problems();
    };
    const std::string first = Results(kGood);
    // StartTime stays the same as in the first record, which passes because only a smaller one is
    // a step back.
    const std::string second = Results(With(kGood, "HostValue1", "2"));
    EXPECT_TRUE(run({first, show, second, show}).empty());
    EXPECT_FALSE(run({first, show, show}).empty());                 // the second delivered nothing
    EXPECT_FALSE(run({first, first, show, second, show}).empty());  // the first delivered twice
    EXPECT_FALSE(run({first, show, first, show}).empty());          // a stale record
    EXPECT_FALSE(run({first, show}).empty());                       // the run stopped early
    EXPECT_FALSE(run({first, show, second, show}, 134).empty());    // the host crashed at the end
    EXPECT_FALSE(run({first, show, R"({"event":"error","text":"x"})", second, show}).empty());
}

TEST(SoakRunCheck, GrowingMemoryIsCaught)
{
    const auto run = [](long growthPerTraining) {
        // No trainings are planned and none are shown, so the counts agree and memory alone can
        // cause a problem.
        soak::SoakCheck check({});
        for (size_t t = 0; t < 40; ++t) check.MemorySample(t, 60000 + static_cast<long>(t) * growthPerTraining);
        check.Finish(0, true);
        return check.Problems();
    };
    EXPECT_TRUE(run(0).empty());
    // The largest samples are 60950 and 61950 kB, 1000 apart with 4096 allowed. At 400 per
    // training they are 67600 and 75600, and 8000 is too much.
    EXPECT_TRUE(run(50).empty());    // 1 MB over the run: within the allowance
    EXPECT_FALSE(run(400).empty());  // 8 MB
}

}  // namespace
