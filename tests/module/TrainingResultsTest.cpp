// Whole trainings through the exported functions: the record the host's
// callback receives at the end of a training ended by Esc, by the end of the
// material or by the training time, two trainings in a row, the two lines
// the closing writes to the training log, and a training that closes in the
// middle of a long stretch of time.
#include "log/Log.h"
#include "platform/Formatting.h"
#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

std::vector<std::pair<std::string, std::string>> Nouns(int count)
{
    const char* words[] = {"pies", "kot",  "dom",  "las",   "ryba",  "ptak",
                           "auto", "okno", "mama", "lampa", "szafa", "drzewo"};
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < count; ++i) out.emplace_back("opis", words[i]);
    return out;
}

class TrainingResults : public TrainingFixture {
protected:
    void AnswerRight()
    {
        TypeWord();
        Key(tk::VK_RETURN);
        Timeline();
    }
    const TRN_RESULTS& Last() const { return DeliveredRecords().back().record; }
};

TEST_F(TrainingResults, EscDuringTheOpening)
{
    Start(LevelOne(Nouns(3)));
    EXPECT_EQ(Run(
                  [&] {
                      Ticks(2);
                      Key(tk::VK_ESCAPE);
                      EXPECT_EQ(State(), 8);
                      TickUntilClosed();
                  },
                  11, -12),
              0);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    const TRN_RESULTS& r = Last();
    EXPECT_EQ(r.Total, 0);
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.LevelStop, 0);
    EXPECT_EQ(r.MinReaction, 60.0f);
    EXPECT_EQ(r.MaxReaction, 0.0f);
    EXPECT_EQ(r.Percent, 0.0);
    EXPECT_EQ(r.UsrBreak, 1);
    EXPECT_EQ(r.HostValue1, 11);
    EXPECT_EQ(r.HostValue2, -12);
    EXPECT_FALSE(DeliveredRecords()[0].props.empty());
    // After the callback the record is reset; Percent and UsrBreak stay.
    EXPECT_EQ(form->scenario.results.LevelStart, 100);
    EXPECT_EQ(form->scenario.results.UsrBreak, 1);
    EXPECT_FALSE(form->Visible());
}

TEST_F(TrainingResults, PercentDependsOnTheNumberOfTasks)
{
    const std::pair<int, double> cases[] = {{12, 99.0}, {2, 0.0}, {3, 99.0}};
    for (const auto& [tasks, percent] : cases) {
        SCOPED_TRACE(tasks);
        FinalizeScriptForms();
        DeliveredRecords().clear();
        Start(LevelOne(Nouns(tasks)));
        Run([&] {
            PassOpening();
            for (int t = 0; t < tasks && !Closing(); ++t) AnswerRight();
            EXPECT_EQ(State(), 8);  // the material is used up
            TickUntilClosed();
        });
        ASSERT_EQ(DeliveredRecords().size(), 1u);
        EXPECT_EQ(Last().Total, tasks);
        EXPECT_EQ(Last().Correct, tasks);
        EXPECT_EQ(Last().Percent, percent);
        EXPECT_EQ(Last().UsrBreak, 0);
        EXPECT_EQ(Last().LevelStart, 1);
        EXPECT_EQ(Last().LevelStop, 1);
    }
}

TEST_F(TrainingResults, TrainingTimeEndsTheTrainingAfterTheTaskUnderWay)
{
    Start(LevelOne(Nouns(6)));
    panel->ECzasTreningu->SetText("1");
    // An earlier training ended with Esc.
    Run([&] {
        PassOpening();
        Key(tk::VK_ESCAPE);
        Key(tk::VK_ESCAPE);
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(Last().UsrBreak, 1);

    Run([&] {
        PassOpening();
        AnswerRight();
        // The training time runs out while the second task is under way:
        // the task runs to its end and counts.
        Ticks(60);
        EXPECT_EQ(State(), 0);
        TypeWord();
        Key(tk::VK_RETURN);
        EXPECT_EQ(Timeline({12}), (Runs{{5, 2}, {2, 4}, {4, 1}}));
        EXPECT_EQ(Utf(form->messageLabel->Caption()), "MINĄŁ CZAS TRENINGU");
        EXPECT_EQ(Timeline({}), (Runs{{12, 8}}));
        EXPECT_TRUE(Closing());
    });
    ASSERT_EQ(DeliveredRecords().size(), 2u);
    EXPECT_EQ(Last().Total, 2);
    EXPECT_EQ(Last().Correct, 2);
    EXPECT_EQ(Last().UsrBreak, 0);

    // Esc while the message is shown closes at once.
    Run([&] {
        PassOpening();
        Ticks(60);
        TypeWord();
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(12));
        Key(tk::VK_ESCAPE);
        EXPECT_TRUE(Closing());
    });
    ASSERT_EQ(DeliveredRecords().size(), 3u);
    EXPECT_EQ(Last().UsrBreak, 1);
    EXPECT_EQ(Last().Total, 1);
}

// Esc in each state of a task: a task whose answer has been judged counts
// (its feedback, its correct answer, the blank after it, the level message);
// one still being answered, finished but not yet judged, being corrected or
// running out of time does not.
TEST_F(TrainingResults, EscCountsATaskOnceItsAnswerIsJudged)
{
    enum class Answer { Right, Wrong, None };
    struct Case {
        int state;
        Answer answer;
        bool analysis;
        int corrections;  // allowed; -1: switched off
        int total;
        int correct;
    };
    const Case cases[] = {
        {0, Answer::None, false, -1, 0, 0},  {5, Answer::Right, false, -1, 0, 0}, {2, Answer::Right, false, -1, 1, 1},
        {3, Answer::Right, true, -1, 1, 1},  {2, Answer::Wrong, false, 1, 1, 0},  {9, Answer::Wrong, false, 1, 0, 0},
        {6, Answer::Wrong, false, -1, 1, 0}, {4, Answer::Right, false, -1, 1, 1}, {7, Answer::None, false, -1, 0, 0},
    };
    Start(LevelOne(Nouns(6)));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Esc in state " << c.state);
        DeliveredRecords().clear();
        (c.analysis ? panel->RBAnaliza : panel->RBDetekcja)->SetChecked(true);
        panel->CkLiczbaPoprawek->SetChecked(c.corrections >= 0);
        if (c.corrections >= 0) panel->ELiczbaPoprawek->SetText(std::to_string(c.corrections));
        SetReactionMinutes(c.state == 7 ? std::optional<int>(1) : std::nullopt);
        Run([&] {
            PassOpening();
            if (c.answer == Answer::Right) TypeWord();
            if (c.answer == Answer::Wrong) Type(std::string(MissingLetters().size(), 'x'));
            if (c.answer != Answer::None) Key(tk::VK_RETURN);
            ASSERT_TRUE(TickUntil(c.state));
            Key(tk::VK_ESCAPE);
            EXPECT_EQ(State(), 8);
            TickUntilClosed();
        });
        ASSERT_EQ(DeliveredRecords().size(), 1u);
        EXPECT_EQ(Last().Total, c.total);
        EXPECT_EQ(Last().Correct, c.correct);
        EXPECT_EQ(Last().UsrBreak, 1);
    }
}

TEST_F(TrainingResults, EscDuringTheLevelMessageCountsTheTaskBeforeIt)
{
    Start("POZIOM\n1 szczeka pies\n1 mruczy kot\nPOZIOM\n1 mieszka dom\n1 szumi las\n");
    panel->CkInformacjaZmianyPoziomu->SetChecked(true);
    Run([&] {
        PassOpening();
        AnswerRight();
        AnswerRight();
        // The check after the second task moved the level up; the message
        // about it follows the third.
        TypeWord();
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(15));
        Key(tk::VK_ESCAPE);
        TickUntilClosed();
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(Last().Total, 3);
    EXPECT_EQ(Last().Correct, 3);
}

TEST_F(TrainingResults, TwoTrainingsInARowEachWithItsOwnRecord)
{
    Start(LevelOne(Nouns(6)));
    Run(
        [&] {
            PassOpening();
            AnswerRight();
            AnswerRight();
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        },
        1, 2);
    h.backend.Advance(60000);
    Run(
        [&] {
            PassOpening();
            AnswerRight();
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        },
        3, 4);
    ASSERT_EQ(DeliveredRecords().size(), 2u);
    const TRN_RESULTS& first = DeliveredRecords()[0].record;
    const TRN_RESULTS& second = DeliveredRecords()[1].record;
    EXPECT_EQ(first.Total, 2);
    EXPECT_EQ(second.Total, 1);
    EXPECT_EQ(second.Correct, 1);
    EXPECT_GT(second.StartTime, first.StartTime + first.CzasPracy);
    EXPECT_EQ(first.HostValue1, 1);
    EXPECT_EQ(first.HostValue2, 2);
    EXPECT_EQ(second.HostValue1, 3);
    EXPECT_EQ(second.HostValue2, 4);
}

TEST_F(TrainingResults, TheTwoClosingLogLines)
{
    Start(LevelOne(Nouns(6)));
    Run([&] {
        PassOpening();
        AnswerRight();
        Type("xx");
        Key(tk::VK_RETURN);
        Timeline();
        Key(tk::VK_ESCAPE);
        Key(tk::VK_ESCAPE);
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    const Delivered& d = DeliveredRecords()[0];
    const std::string stamp = platform::TimeToStr(app.Clock().Time(), app.Formats());
    std::string props = d.props;
    // The log writes "; " as ";" and leaves out the module identifier.
    for (size_t at = props.find("; "); at != std::string::npos; at = props.find("; ")) props.erase(at + 1, 1);
    for (size_t at = props.find("Brevanto"); at != std::string::npos; at = props.find("Brevanto")) props.erase(at, 8);
    const std::string closing = stamp + " > " + Cp("Zamknięcie: ") +
                                "Ekranow=1;CzasPracy=" + platform::TimeToStr(d.record.CzasPracy, app.Formats()) +
                                ";Percent=0;UsrBreak=1;Props=" + props + "Script=;\r\n";
    const std::string settings = stamp +
                                 " > Ustawienia: LevelStart=1;LevelStop=1;Correct=1;Incorrect=0;Total=1;TimeExp=0;\r\n";
    const std::string log = LogText();
    EXPECT_NE(log.find(closing + settings), std::string::npos) << Utf(log);
    // The task still being corrected was not recorded.
    EXPECT_EQ(d.record.Total, 1);
}

TEST_F(TrainingResults, ATrainingThatClosesDuringALongWaitEndsAtItsClose)
{
    // Esc, then five minutes asked for at once: the training closes after
    // the 8 ticks of its ending message and presents no task after that,
    // though the reaction time of one minute would otherwise run out again
    // and again.
    Start(LevelOne(Nouns(6)));
    SetReactionMinutes(1);
    int64_t escAt = 0;
    Run([&] {
        PassOpening();
        escAt = h.clock().TickMs();
        app.KeyDown(tk::VK_ESCAPE, 0);
        app.KeyUp(tk::VK_ESCAPE, 0);
        h.backend.Advance(300000);
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    const TRN_RESULTS& r = Last();
    EXPECT_EQ(r.Total, 0);
    EXPECT_EQ(r.TimeExp, 0);
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.UsrBreak, 1);
    const int64_t closedAt = escAt + 8000;
    EXPECT_NEAR(r.CzasPracy * 86400, closedAt / 1000.0, 0.001);
    // The closing lines carry the time of the close; the rest of the five
    // minutes passed after it.
    const std::string stamp = platform::TimeToStr(testsupport::DefaultStart() +
                                                      static_cast<double>(closedAt) / 86400000.0,
                                                  app.Formats());
    EXPECT_NE(LogText().find(stamp + " > " + Cp("Zamknięcie: ")), std::string::npos) << Utf(LogText());
    EXPECT_EQ(h.clock().TickMs(), escAt + 300000);
}

}  // namespace
