// Timers on the virtual clock:
// - a 1000 ms and a 15 ms timer fire in order with the right counts;
// - a sound played with waiting in a handler delays both timers by its length;
// - enabling restarts the countdown, re-enabling an enabled timer does not;
// - equal deadlines fire in enabling order;
// - a handler may disable or free its own timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

namespace {

// A PCM WAVE image of 8-bit mono samples at 1000 Hz: one byte per millisecond.
std::vector<uint8_t> Wave(int ms)
{
    std::vector<uint8_t> w(44 + static_cast<size_t>(ms), 0x80);
    size_t at = 0;
    auto bytes = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(t[i]);
    };
    auto le = [&](uint32_t x, int n) {
        for (int i = 0; i < n; ++i) w[at++] = static_cast<uint8_t>(x >> (8 * i));
    };
    bytes("RIFF");
    le(36u + static_cast<uint32_t>(ms), 4);
    bytes("WAVE");
    bytes("fmt ");
    le(16, 4);
    le(1, 2);     // PCM
    le(1, 2);     // mono
    le(1000, 4);  // samples per second
    le(1000, 4);  // bytes per second
    le(1, 2);     // block align
    le(8, 2);     // bits per sample
    bytes("data");
    le(static_cast<uint32_t>(ms), 4);
    return w;
}

struct TimersTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    std::vector<std::string> log;

    tk::Timer* MakeTimer(const std::string& name, int interval)
    {
        auto* t = form->Make<tk::Timer>();
        t->SetInterval(interval);
        t->OnTimer = [this, name](tk::Timer&) { log.push_back(name + "@" + std::to_string(h.clock().TickMs())); };
        return t;
    }
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const auto& entry : log) n += entry.rfind(name + "@", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(TimersTest, SlowAndFastTimersFireInDeadlineOrderWithTheRightCounts)
{
    MakeTimer("sec", 1000);
    MakeTimer("fast", 15);
    h.backend.Advance(2000);
    EXPECT_EQ(Count("sec"), 2);
    EXPECT_EQ(Count("fast"), 133);  // 2000 / 15
    // Every run happened at its own deadline, in time order.
    EXPECT_EQ(log.front(), "fast@15");
    int64_t previous = 0;
    for (const auto& entry : log) {
        const int64_t at = std::stoll(entry.substr(entry.find('@') + 1));
        EXPECT_GE(at, previous);
        previous = at;
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "sec@1000"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "sec@2000"), log.end());
    EXPECT_EQ(h.clock().TickMs(), 2000);
}

TEST_F(TimersTest, SoundPlayedWithWaitingInAHandlerDelaysBothTimers)
{
    const std::vector<uint8_t> sound = Wave(300);
    auto* sec = MakeTimer("sec", 1000);
    MakeTimer("fast", 100);
    sec->OnTimer = [&](tk::Timer&) {
        log.push_back("sec@" + std::to_string(h.clock().TickMs()));
        if (Count("sec") == 1) {
            h.app->Sound().Play(sound.data(), sound.size(), platform::SoundWait::Wait);
        }
    };
    h.backend.Advance(2500);
    ASSERT_EQ(h.sound().Plays().size(), 1u);
    EXPECT_EQ(h.sound().Plays()[0].durationMs, 300);
    // The slow timer's next run counts from the end of the sound.
    EXPECT_NE(std::find(log.begin(), log.end(), "sec@2300"), log.end());
    // The fast timer was held up: it ran late once, right after the sound,
    // and from there on its rhythm is 300 ms later than it would have been.
    EXPECT_NE(std::find(log.begin(), log.end(), "fast@1300"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "fast@1100"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "fast@1400"), log.end());
    EXPECT_EQ(Count("fast"), 9 + 13);  // 100..900, then 1300..2500
}

TEST_F(TimersTest, EnablingRestartsTheCountdownButReEnablingDoesNot)
{
    auto* t = MakeTimer("t", 100);
    h.backend.Advance(60);
    t->SetEnabled(false);
    h.backend.Advance(100);
    EXPECT_EQ(Count("t"), 0);
    t->SetEnabled(true);  // at 160: next at 260
    h.backend.Advance(50);
    t->SetEnabled(true);  // already enabled: still 260
    h.backend.Advance(50);
    EXPECT_EQ(log, std::vector<std::string>{"t@260"});
    t->SetInterval(40);  // at 260: next at 300
    h.backend.Advance(45);
    EXPECT_EQ(log.back(), "t@300");
    t->SetInterval(0);  // never runs
    h.backend.Advance(500);
    EXPECT_EQ(Count("t"), 2);
}

TEST_F(TimersTest, EqualDeadlinesFireInEnablingOrder)
{
    auto* b = MakeTimer("b", 50);
    b->SetEnabled(false);
    MakeTimer("a", 50);
    b->SetEnabled(true);
    h.backend.Advance(50);
    EXPECT_EQ(log, (std::vector<std::string>{"a@50", "b@50"}));
}

TEST_F(TimersTest, AHandlerMayDisableOrFreeItsTimer)
{
    auto* once = MakeTimer("once", 10);
    once->OnTimer = [&](tk::Timer& t) {
        log.push_back("once");
        t.SetEnabled(false);
    };
    auto* gone = MakeTimer("gone", 10);
    gone->OnTimer = [&](tk::Timer& t) {
        log.push_back("gone");
        h.app->DeferFree(&t);
    };
    auto* direct = MakeTimer("direct", 10);
    direct->OnTimer = [&](tk::Timer& t) {
        log.push_back("direct");
        t.Free();  // even freed at once, inside its own handler
    };
    h.backend.Advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"once", "gone", "direct"}));
    EXPECT_EQ(form->ComponentCount(), 1u);  // only "once" is left
    EXPECT_EQ(h.app->Timers().Count(), 0u);
}

}  // namespace
