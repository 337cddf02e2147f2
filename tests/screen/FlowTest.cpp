// The task flow: the time lines of a task in ticks of the one-second timer
// at every pace, the sounds played in each state and whether they wait, the
// pause and the Esc key, and a task that runs across midnight.
#include <cmath>

#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

const std::vector<std::pair<std::string, std::string>> Nouns = {{"szczeka", "pies"}, {"mruczy", "kot"},
                                                                {"mieszka", "dom"},  {"świeci", "lampa"},
                                                                {"pływa", "ryba"},   {"rośnie", "drzewo"},
                                                                {"leci", "ptak"},    {"jedzie", "auto"}};

/// The recordings of every noun: its association and the word itself.
std::vector<std::pair<std::string, std::string>> Recordings()
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [association, word] : Nouns) {
        out.emplace_back("wav\\" + association + ".wav", archivetest::Wave(100));
        out.emplace_back("wav\\" + word + ".wav", archivetest::Wave(100));
    }
    return out;
}

class Flow : public TrainingFixture {
protected:
    void SetUp() override
    {
        Start(LevelOne(Nouns), Recordings());
        panel->CkInformacjaSluchowa->SetChecked(true);
    }
    /// Writes letters that are all wrong into the free cells and finishes.
    void AnswerWrong()
    {
        Type(std::string(MissingLetters().size(), 'x'));
        Key(tk::VK_RETURN);
    }
    void AnswerRight()
    {
        TypeWord();
        Key(tk::VK_RETURN);
    }
    std::string WordSound() const { return "wav\\" + Utf(Word()) + ".wav"; }
};

enum class Act { Correct, Wrong, WrongLast, TimeOut, Esc };

struct TimelineCase {
    int pace;
    Act act;
    Runs runs;
    int endState;  // the state after the last run; -1: the form closed
};

TEST_F(Flow, TimeLinesInTicksAtEveryPace)
{
    const TimelineCase cases[] = {
        // Pace 1: correct 2 + 4 + 1; wrong with a correction left 2 + 4, then
        // 4 in state 9; wrong with none left 2 + 4 + 7 + 1; time-out 3 + 7 + 1.
        {1, Act::Correct, {{5, 2}, {2, 4}, {4, 1}}, 0},
        {1, Act::Wrong, {{5, 2}, {2, 4}, {9, 4}}, 0},
        {1, Act::WrongLast, {{5, 2}, {2, 4}, {6, 7}, {4, 1}}, 0},
        {1, Act::TimeOut, {{7, 3}, {6, 7}, {4, 1}}, 0},
        {1, Act::Esc, {{8, 8}}, -1},
        // Pace 2: the correction message 3 / 2 lasts 2 ticks, the time-out 5.
        {2, Act::Wrong, {{5, 1}, {2, 4}, {9, 2}}, 0},
        {2, Act::TimeOut, {{7, 5}, {6, 7}, {4, 1}}, 0},
        // Pace 3: the ending 7 / 3 lasts 3 ticks; the judged states and the
        // answer keep their lengths.
        {3, Act::Esc, {{8, 3}}, -1},
        {3, Act::WrongLast, {{5, 1}, {2, 4}, {6, 7}, {4, 1}}, 0},
        {3, Act::Correct, {{5, 1}, {2, 4}, {4, 1}}, 0},
    };
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pace " << c.pace << " act " << static_cast<int>(c.act));
        SetPace(c.pace);
        panel->CkLiczbaPoprawek->SetChecked(c.act != Act::WrongLast);
        SetReactionMinutes(c.act == Act::TimeOut ? std::optional<int>(1) : std::nullopt);
        Run([&] {
            // The opening keeps its 6 ticks at every pace.
            EXPECT_EQ(Timeline({0}), (Runs{{10, 6}}));
            switch (c.act) {
            case Act::Correct: AnswerRight(); break;
            case Act::Wrong:
            case Act::WrongLast: AnswerWrong(); break;
            case Act::TimeOut: ASSERT_TRUE(TickUntil(7, 100)); break;
            case Act::Esc: Key(tk::VK_ESCAPE); break;
            }
            EXPECT_EQ(c.act == Act::Esc ? Timeline({}) : Timeline(), c.runs);
            EXPECT_EQ(Closing() ? -1 : State(), c.endState);
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

TEST_F(Flow, FeedbackSoundsAndWhetherTheyWait)
{
    panel->CkSkojarzenie->SetChecked(true);
    panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(true);
    SetReactionMinutes(1);
    panel->CkLiczbaPoprawek->SetChecked(true);
    panel->ELiczbaPoprawek->SetText("1");
    Run([&] {
        EXPECT_EQ(Sounds(), (std::vector<Played>{{"proszę wpisać brakujące litery.wav", false}}));
        PassOpening();
        // The association is spoken at the presentation, without waiting.
        ASSERT_EQ(Sounds().size(), 2u);
        EXPECT_EQ(Sounds()[1].name, "wav\\" + Utf(Task().descriptionText) + ".wav");
        EXPECT_FALSE(Sounds()[1].wait);

        ForgetSounds();
        AnswerRight();
        Timeline();
        ASSERT_GE(Sounds().size(), 2u);
        EXPECT_EQ(Sounds()[0], (Played{"_ping_dobrze.wav", true}));
        EXPECT_FALSE(Sounds()[1].wait);  // the word's recording after a correct answer

        ForgetSounds();
        const std::string word = WordSound();
        AnswerWrong();
        Timeline();  // to the correction
        EXPECT_EQ(Sounds(), (std::vector<Played>{{"_ping_zle.wav", true}, {"proszę poprawić.wav", true}}));
        ForgetSounds();
        AnswerWrong();
        Timeline();  // no correction left: the answer is shown
        const std::vector<Played> shown = {{"_ping_zle.wav", true},
                                           {"prawidłowe wykonanie.wav", true},
                                           {"_silence_1_0.wav", true},
                                           {word, true}};
        const std::vector<Played> played = Sounds();
        ASSERT_EQ(played.size(), 5u);  // and the next task's association
        EXPECT_EQ(std::vector<Played>(played.begin(), played.begin() + 4), shown);
        EXPECT_FALSE(played[4].wait);

        ASSERT_TRUE(TickUntil(7, 100));
        ForgetSounds();
        Timeline();
        ASSERT_GE(Sounds().size(), 2u);
        EXPECT_EQ(Sounds()[0], (Played{"minął czas.wav", true}));
        EXPECT_EQ(Sounds()[1], (Played{"prawidłowe wykonanie.wav", true}));
        EXPECT_EQ(form->scenario.taskResults.back().timeExpired, 1);
    });
}

TEST_F(Flow, WithoutAuditoryFeedbackOnlyTheRecordingsOfTheTaskPlay)
{
    panel->CkInformacjaSluchowa->SetChecked(false);
    panel->CkSkojarzenie->SetChecked(true);
    panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(true);
    panel->CkLiczbaPoprawek->SetChecked(false);
    SetReactionMinutes(1);
    Run([&] {
        PassOpening();
        ForgetSounds();
        const std::string word = WordSound();
        AnswerWrong();
        Timeline();
        // States 5, 6 and 9 stay silent; the answer display still speaks the word.
        ASSERT_EQ(Sounds().size(), 3u);
        EXPECT_EQ(Sounds()[0], (Played{"_silence_1_0.wav", true}));
        EXPECT_EQ(Sounds()[1], (Played{word, true}));
        EXPECT_FALSE(Sounds()[2].wait);  // the next task's association

        ASSERT_TRUE(TickUntil(7, 100));
        ForgetSounds();
        EXPECT_EQ(Timeline(), (Runs{{7, 3}, {6, 7}, {4, 1}}));
        ASSERT_EQ(Sounds().size(), 3u);
        EXPECT_EQ(Sounds()[0].name, "_silence_1_0.wav");
    });
}

/// A control by name anywhere under `parent`.
const tk::Control* Find(const tk::Control& parent, const std::string& name)
{
    for (const tk::Control* c : parent.Children()) {
        if (c->Name() == name) return c;
        if (const tk::Control* inner = Find(*c, name)) return inner;
    }
    return nullptr;
}

TEST_F(Flow, AnsweringTicksFillTheBarsRows)
{
    panel->CBInfoPanel->SetItemIndex(2);
    Run([&] {
        PassOpening();
        AnswerRight();
        Timeline();
        Ticks(3);
        const auto row = [&](const char* name) {
            const tk::Control* label = Find(*form->controlBar, name);
            return label != nullptr ? label->Caption() : std::string("?");
        };
        EXPECT_EQ(row("LabelCorrect"), "1");
        EXPECT_EQ(row("LabelFailed"), "0");
        EXPECT_EQ(row("LabelLevel"), "1");
        EXPECT_EQ(row("LabelLevelNumber"), "1");
        // Elapsed: from the showing, 6 + 7 + 3 ticks and the typing.
        EXPECT_EQ(row("LabelTimeExpired"), "00:00:16");
        EXPECT_EQ(row("LabelTimeLeft"), "00:29:43");
    });
}

TEST_F(Flow, TheClockRunsDownInASecondAfterTheReactionTimeRanOut)
{
    SetReactionMinutes(1);
    Run([&] {
        PassOpening();
        Ticks(30);
        EXPECT_NEAR(form->controlBar->Clock()->Fraction(), 0.5f, 0.02f);
        ASSERT_TRUE(TickUntil(7, 100));
        EXPECT_EQ(Task().timeExpired, 1);
        EXPECT_EQ(form->TimerOpoznienie->Interval(), 20);
        // 50 steps of 0.02 every 20 ms, then 0 and the timer stops.
        for (int i = 0; i < 200 && form->TimerOpoznienie->Enabled(); ++i) h.backend.Advance(20);
        EXPECT_FALSE(form->TimerOpoznienie->Enabled());
        EXPECT_EQ(Task().clockTicks, 51);
        EXPECT_EQ(form->controlBar->Clock()->Fraction(), 0.0f);
        ASSERT_TRUE(TickUntil(6));
        EXPECT_EQ(form->TimerOpoznienie->Interval(), 15);
        EXPECT_EQ(Written(), Utf(Word()));
        EXPECT_TRUE(form->SWyraz->Visible());
    });
}

TEST_F(Flow, AcrossMidnightTheReactionTimeAndItsLimitHold)
{
    // On to the next time the clock shows that time of day.
    const auto moveClockTo = [&](int hour, int minute, int second) {
        const double now = app.Clock().Now();
        double target = std::floor(now) + platform::EncodeTime(hour, minute, second, 0);
        if (target <= now) target += 1;
        h.backend.Advance(std::llround((target - now) * 86400000.0));
    };
    // Shown at 23:59:52: the task comes at 23:59:58 and is answered at once;
    // its reaction, taken when it is recorded after midnight, is a few seconds.
    moveClockTo(23, 59, 52);
    Run([&] {
        PassOpening();
        Ticks(4);
        // The bar's elapsed time counts on past midnight instead of going
        // below zero.
        const tk::Control* elapsed = Find(*form->controlBar, "LabelTimeExpired");
        ASSERT_NE(elapsed, nullptr);
        EXPECT_EQ(elapsed->Caption().substr(0, 6), "00:00:") << elapsed->Caption();
        AnswerRight();
        ASSERT_TRUE(TickUntil(0));
        Key(tk::VK_ESCAPE);
        Key(tk::VK_ESCAPE);
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    const TRN_RESULTS& r = DeliveredRecords()[0].record;
    EXPECT_EQ(r.Total, 1);
    EXPECT_GE(r.MinReaction, 1.0f);
    EXPECT_LE(r.MaxReaction, 15.0f);
    EXPECT_EQ(r.MinReaction, r.MaxReaction);

    // A one-minute limit for a task that comes at 23:59:06 runs out after
    // midnight.
    moveClockTo(23, 59, 0);
    SetReactionMinutes(1);
    Run([&] {
        PassOpening();
        EXPECT_TRUE(TickUntil(7, 70));
        EXPECT_EQ(Task().timeExpired, 1);
        Key(tk::VK_ESCAPE);
        Key(tk::VK_ESCAPE);
    });
}

TEST_F(Flow, ReactionTimeSwitchedOffNeverRunsOut)
{
    SetReactionMinutes(std::nullopt);
    Run([&] {
        PassOpening();
        Ticks(200);
        EXPECT_EQ(State(), 0);
        EXPECT_EQ(Task().timeExpired, 0);
    });
}

TEST_F(Flow, PauseShowsTheSummaryAndStopsTheTaskTime)
{
    Run([&] {
        PassOpening();
        AnswerRight();
        Timeline();
        Ticks(2);
        Key(tk::VK_PAUSE);
        EXPECT_EQ(State(), 1);
        EXPECT_TRUE(form->summaryPanel->Visible());
        EXPECT_EQ(form->summaryPanel->Count(0).Caption(), "1");
        EXPECT_EQ(form->summaryPanel->LevelStart().Caption(), "1");
        EXPECT_EQ(form->messageLabel->Caption(), "PAUZA");
        EXPECT_FALSE(form->PCenter->Visible());
        Ticks(3);
        EXPECT_EQ(engine::SecondsOf(Task().taskPauseTime), 3);
        EXPECT_EQ(engine::SecondsOf(form->scenario.pauseTotal), 3);
        Key(tk::VK_PAUSE);
        EXPECT_EQ(State(), 0);
        EXPECT_FALSE(form->summaryPanel->Visible());
        EXPECT_TRUE(form->PCenter->Visible());
        EXPECT_EQ(Task().pauseCount, 1);

        // Outside answering and pausing the key does nothing.
        AnswerRight();
        EXPECT_EQ(State(), 5);
        Key(tk::VK_PAUSE);
        EXPECT_EQ(State(), 5);
        EXPECT_FALSE(form->summaryPanel->Visible());
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(engine::SecondsOf(DeliveredRecords()[0].record.PauseTime), 3);
}

TEST_F(Flow, EscDuringAPauseEndsTheTrainingAndASecondEscClosesAtOnce)
{
    Run([&] {
        PassOpening();
        Key(tk::VK_PAUSE);
        Key(tk::VK_ESCAPE);
        EXPECT_EQ(State(), 8);
        EXPECT_FALSE(form->summaryPanel->Visible());
        EXPECT_EQ(form->messageLabel->Caption(), "KONIEC TRENINGU");
        Tick();
        EXPECT_FALSE(Closing());
        Key(tk::VK_ESCAPE);
        EXPECT_TRUE(Closing());
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.UsrBreak, 1);
}

}  // namespace

namespace {

using namespace screentest;

class FlowOwnMaterial : public TrainingFixture {};

TEST_F(FlowOwnMaterial, AChangeOfLevelIsAnnouncedAfterTheTaskThatFollowsTheCheck)
{
    Start("POZIOM\n1 szczeka pies\n1 mruczy kot\nPOZIOM\n1 mieszka dom\n1 szumi las\n");
    panel->CkInformacjaZmianyPoziomu->SetChecked(true);
    Run([&] {
        PassOpening();
        for (int task = 0; task < 2; ++task) {
            TypeWord();
            Key(tk::VK_RETURN);
            EXPECT_EQ(Timeline(), (Runs{{5, 2}, {2, 4}, {4, 1}}));
        }
        // Both right: the check moved the level up when the third task was drawn.
        EXPECT_EQ(form->scenario.settings.Poziom, 1);
        TypeWord();
        Key(tk::VK_RETURN);
        EXPECT_EQ(Timeline({15}), (Runs{{5, 2}, {2, 4}, {4, 1}}));
        EXPECT_EQ(Utf(form->messageLabel->Caption()), "Następne zadania będą trudniejsze.");
        EXPECT_EQ(form->messageLabel->Top(), 768 / 3);
        EXPECT_FALSE(form->PCenter->Visible());
        EXPECT_EQ(Timeline({0}), (Runs{{15, 8}}));
        EXPECT_EQ(form->scenario.progressionLetter, 0);
        // The task before the message is recorded when the message ends.
        EXPECT_EQ(form->scenario.taskResults.size(), 1u);
    });
}

TEST_F(FlowOwnMaterial, TheEndOfTheMaterialEndsTheTraining)
{
    Start(LevelOne({{"szczeka", "pies"}}));
    Run([&] {
        PassOpening();
        TypeWord();
        Key(tk::VK_RETURN);
        EXPECT_EQ(Timeline({8}), (Runs{{5, 2}, {2, 4}, {4, 1}}));
        EXPECT_EQ(form->messageLabel->Caption(), "KONIEC TRENINGU");
        EXPECT_EQ(Timeline({}), (Runs{{8, 8}}));
        EXPECT_TRUE(Closing());
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 1);
    EXPECT_EQ(DeliveredRecords()[0].record.UsrBreak, 0);
}

}  // namespace
