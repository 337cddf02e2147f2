// The host calling the module back while a training runs: ShowExerForm again
// (from the results callback, or from a timer during the training),
// FinalizeScriptForms from the callback or during the training,
// InitializeScriptForms during it, and a callback that takes long on the
// clock. Nothing crashes or hangs, the training under way delivers exactly
// one record, and the module can be used again afterwards.
#include <functional>

#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

/// What the test's callback does after it has kept a copy of the record.
std::function<void(TRN_RESULTS&)>& AfterCapture()
{
    static std::function<void(TRN_RESULTS&)> hook;
    return hook;
}

void HookedCallback(TRN_RESULTS& results)
{
    CaptureResults(results);
    if (AfterCapture()) AfterCapture()(results);
}

std::vector<std::pair<std::string, std::string>> Nouns()
{
    return {{"szczeka", "pies"}, {"miauczy", "kot"}, {"stoi", "dom"},   {"rosnie", "las"},
            {"plywa", "ryba"},   {"lata", "ptak"},   {"jedzie", "auto"}};
}

class RunningReentry : public TrainingFixture {
protected:
    void SetUp() override
    {
        Start(LevelOne(Nouns()));
        SetCallbackFunction(&HookedCallback);
    }
    void TearDown() override { AfterCapture() = nullptr; }

    /// One task answered right, then Esc twice; `whileTheTaskIsUp` runs as
    /// soon as the task is on the screen.
    void OneTaskThenEsc(const std::function<void()>& whileTheTaskIsUp = {})
    {
        PassOpening();
        if (whileTheTaskIsUp) whileTheTaskIsUp();
        TypeWord();
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(0));
        Key(tk::VK_ESCAPE);
        Key(tk::VK_ESCAPE);
    }
};

TEST_F(RunningReentry, ShowFromTheCallbackIsRefusedAndTheRecordStaysWhole)
{
    int nested = 99;
    TRN_RESULTS seenAfter{};
    AfterCapture() = [&](TRN_RESULTS& r) {
        nested = ShowExerForm(7, 8);
        seenAfter = r;
    };
    EXPECT_EQ(Run([&] { OneTaskThenEsc(); }, 1, 2), 0);
    // A training cannot start inside the closing of another: its record
    // would be reset under it as soon as the callback returns.
    EXPECT_EQ(nested, -1);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(seenAfter.Total, 1);
    EXPECT_EQ(seenAfter.HostValue1, 1);
    EXPECT_EQ(seenAfter.HostValue2, 2);
    EXPECT_FALSE(form->Visible());

    // The next training runs as usual.
    AfterCapture() = nullptr;
    EXPECT_EQ(Run([&] { OneTaskThenEsc(); }, 3, 4), 0);
    ASSERT_EQ(DeliveredRecords().size(), 2u);
    EXPECT_EQ(DeliveredRecords()[1].record.Total, 1);
    EXPECT_EQ(DeliveredRecords()[1].record.HostValue1, 3);
}

TEST_F(RunningReentry, ShowDuringATrainingIsRefusedAndChangesNothing)
{
    // From a timer of the host's, as a host's own clock might fire it.
    tk::Timer* hostTimer = app.Make<tk::Timer>();
    hostTimer->SetInterval(2500);
    std::vector<int> answers;
    hostTimer->OnTimer = [&](tk::Timer&) { answers.push_back(ShowExerForm(5, 6)); };
    EXPECT_EQ(Run(
                  [&] {
                      hostTimer->SetEnabled(true);
                      PassOpening();
                      const std::string word = Word();
                      const int state = State();
                      answers.push_back(ShowExerForm(5, 6));  // and from inside a step
                      EXPECT_EQ(Word(), word);
                      EXPECT_EQ(State(), state);
                      TypeWord();
                      Key(tk::VK_RETURN);
                      ASSERT_TRUE(TickUntil(0));
                      hostTimer->SetEnabled(false);
                      Key(tk::VK_ESCAPE);
                      Key(tk::VK_ESCAPE);
                  },
                  1, 2),
              0);
    ASSERT_FALSE(answers.empty());
    for (const int a : answers) EXPECT_EQ(a, -1);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    const TRN_RESULTS& r = DeliveredRecords()[0].record;
    EXPECT_EQ(r.Total, 1);
    EXPECT_EQ(r.Correct, 1);
    EXPECT_EQ(r.HostValue1, 1);
    EXPECT_EQ(r.HostValue2, 2);
}

TEST_F(RunningReentry, FinalizeFromTheCallbackEndsCleanly)
{
    AfterCapture() = [](TRN_RESULTS&) { FinalizeScriptForms(); };
    EXPECT_EQ(Run([&] { OneTaskThenEsc(); }), 0);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 1);
    EXPECT_EQ(GetExerFormAddress(), nullptr);
    EXPECT_EQ(GetPanelAddress(), nullptr);
    EXPECT_EQ(ShowExerForm(1, 2), -1);
    app.ProcessMessages();
    EXPECT_EQ(app.ComponentCount(), 0u);
    form = nullptr;
    panel = nullptr;
    // The module starts afresh.
    AfterCapture() = nullptr;
    EXPECT_EQ(Init(), 0);
    EXPECT_EQ(Run([&] { OneTaskThenEsc(); }), 0);
    EXPECT_EQ(DeliveredRecords().size(), 2u);
}

TEST_F(RunningReentry, FinalizeDuringATrainingDeliversItsRecordFirst)
{
    EXPECT_EQ(Run([&] {
                  PassOpening();
                  TypeWord();
                  Key(tk::VK_RETURN);
                  ASSERT_TRUE(TickUntil(0));
                  FinalizeScriptForms();
                  // The forms are no longer the module's, at once.
                  EXPECT_EQ(GetExerFormAddress(), nullptr);
                  EXPECT_EQ(GetPanelAddress(), nullptr);
                  Ticks(3);
                  Key(tk::VK_ESCAPE);
              }),
              0);
    // The training ended with its record, the task done before the call in it.
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 1);
    EXPECT_FALSE(DeliveredRecords()[0].props.empty());
    app.ProcessMessages();
    EXPECT_EQ(app.ComponentCount(), 0u);
    form = nullptr;
    panel = nullptr;
    EXPECT_EQ(Init(), 0);
}

TEST_F(RunningReentry, InitialiseDuringATrainingKeepsItsForms)
{
    int during = 99;
    tk::Form* const before = GetExerFormAddress();
    EXPECT_EQ(Run([&] {
                  OneTaskThenEsc([&] {
                      during = InitializeScriptForms(&app, &app.GetScreen());
                      EXPECT_EQ(GetExerFormAddress(), before);
                  });
              }),
              0);
    EXPECT_EQ(during, 0);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 1);
}

TEST_F(RunningReentry, ACallbackThatTakesLong)
{
    // An hour asked for inside the callback (a host saving to a slow disk, a
    // message box left open): the training's clock stands at its close until
    // the loop has ended, and the hour passes after it, outside the training.
    AfterCapture() = [&](TRN_RESULTS&) { h.backend.Advance(3600 * 1000); };
    EXPECT_EQ(Run([&] { OneTaskThenEsc(); }, 1, 2), 0);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->TimerSec->Enabled());
    // The next training starts afresh after that hour.
    AfterCapture() = nullptr;
    const double before = app.Clock().Now();
    EXPECT_GT(before, DeliveredRecords()[0].record.StartTime + 1.0 / 24);
    EXPECT_EQ(Run([&] { OneTaskThenEsc(); }, 3, 4), 0);
    ASSERT_EQ(DeliveredRecords().size(), 2u);
    const TRN_RESULTS& second = DeliveredRecords()[1].record;
    EXPECT_GE(second.StartTime, before);
    EXPECT_EQ(second.Total, 1);
    EXPECT_LT(second.CzasPracy, 120.0 / 86400);
}

TEST_F(RunningReentry, CallbackChangedDuringATraining)
{
    // Unregistered during the training: the record is finalised and reset
    // all the same, and the next training with a callback gets only its own.
    EXPECT_EQ(Run([&] { OneTaskThenEsc([] { SetCallbackFunction(nullptr); }); }), 0);
    EXPECT_TRUE(DeliveredRecords().empty());
    SetCallbackFunction(&HookedCallback);
    EXPECT_EQ(Run([&] {
                  PassOpening();
                  Key(tk::VK_ESCAPE);
                  Key(tk::VK_ESCAPE);
              }),
              0);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 0);
}

}  // namespace
