// InfoPanel: size and place from the display, the fixed texts, and the
// figures of ShowSummary: times, levels, counts and shares (2/1/0 and none),
// regional separators and an overrun of the planned time.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/DateTime.h"
#include "support/HeadlessApp.h"
#include "toolkit/Application.h"
#include "widgets/InfoPanel.h"
#include "widgets/WidgetFixture.h"

namespace {

using widgettest::Cp;

// Turns a results record into a filled summary panel and compares the captions with exact strings.
// A record builder supplies known counts, times and levels, and a fixture creates a new panel in a
// headless application for each test. Data runs one way: the record and the planned time go into
// ShowSummary, and the labels are read back. The layout test needs no record and checks the panel
// as constructed.
TRN_RESULTS Record(int correct, int incorrect, int late)
{
    // Value-initialised, so a field not set below is zero and the figures repeat from run to run.
    TRN_RESULTS r{};
    r.StartTime = platform::EncodeDate(2026, 3, 2) + platform::EncodeTime(9, 30, 15, 0);
    r.CzasPracy = platform::EncodeTime(0, 10, 0, 0);
    r.LevelStart = 3;
    r.LevelStop = 5;
    r.Correct = correct;
    r.Incorrect = incorrect;
    r.Total = correct + incorrect;
    // Late answers stay out of Total, so a 1/1/1 record has a Total of 2 and three answers to
    // share out.
    r.TimeExp = late;
    r.SoundPlays = 9;
    r.Corrections = 2;
    return r;
}

class SummaryTest : public ::testing::Test {
protected:
    SummaryTest()
    {
        // Fixed formats keep the expected strings independent of the regional settings of the
        // machine.
        h.app->SetFormats(platform::RegionalFormats{});  // M/d/yy, hh:nn:ss, '.' and ','
        panel = h.app->Make<InfoPanel>();
    }

    testsupport::HeadlessApp h;
    InfoPanel* panel = nullptr;
};

TEST_F(SummaryTest, FixedLayout)
{
    EXPECT_EQ(panel->BoundsRect(), (tk::Rect{283, 438, 740, 668}));
    EXPECT_EQ(panel->FindComponent("GroupPoziom") != nullptr, true);
    auto* answers = static_cast<tk::Control*>(panel->FindComponent("GroupOdpowiedzi"));
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(answers->BoundsRect(), (tk::Rect{232, 88, 437, 193}));
    EXPECT_EQ(answers->Caption(), "Odpowiedzi");
    EXPECT_EQ(panel->Share(1).Parent(), answers);
    EXPECT_EQ(panel->Share(1).Left(), 126);
    EXPECT_EQ(panel->Share(1).Top(), 32);
    EXPECT_EQ(panel->SoundPlays().Left(), 260);
    EXPECT_EQ(panel->SoundPlays().Top(), 208);
    EXPECT_EQ(panel->StopTime().Caption(), "Data");
    EXPECT_TRUE(panel->StopTime().GetFont().bold);
    EXPECT_EQ(panel->StopTime().GetFont().name, "MS Sans Serif");
    EXPECT_EQ(panel->StopTime().GetFont().PixelHeight(), 11);
    auto* title = static_cast<tk::Label*>(panel->FindComponent("LabelTytul"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Caption(), "Trening - podsumowanie");
    EXPECT_TRUE(title->GetFont().bold);

    // The fixed texts, each once.
    std::vector<std::string> texts;
    // The cast is unchecked, so it relies on the panel's components being controls. A non-visual
    // component added to the panel would break this loop.
    for (size_t i = 0; i < panel->ComponentCount(); ++i) {
        auto* c = static_cast<tk::Control*>(panel->ComponentAt(i));
        texts.push_back(c->Caption());
    }
    for (const char* t : {"Zatrzymanie", "Czas treningu", "Czas do końca", "Poziom", "początkowy", "aktualny",
                          "prawidłowe", "błędne", "opóźnione", "Poprawek", "Liczba prezentacji dźwiękowych"}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Cp(t)), 1) << t;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "("), 3);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "%)"), 3);
}

TEST_F(SummaryTest, FiguresOfTheRecord)
{
    // Hidden first, so the check below proves that ShowSummary itself makes the panel visible.
    panel->Hide();
    panel->ShowSummary(Record(2, 1, 0), platform::EncodeTime(1, 0, 0, 0));
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->StopTime().Caption(), "3/2/26 09:30:15");
    EXPECT_EQ(panel->WorkTime().Caption(), "00:10:00");
    // Planned time less working time: 01:00:00 - 00:10:00 = 00:50:00.
    EXPECT_EQ(panel->TimeLeft().Caption(), "00:50:00");
    EXPECT_EQ(panel->LevelStart().Caption(), "3");
    EXPECT_EQ(panel->LevelStop().Caption(), "5");
    EXPECT_EQ(panel->SoundPlays().Caption(), "9");
    EXPECT_EQ(panel->Corrections().Caption(), "2");
    EXPECT_EQ(panel->Count(0).Caption(), "2");
    EXPECT_EQ(panel->Count(1).Caption(), "1");
    EXPECT_EQ(panel->Count(2).Caption(), "0");
}

TEST_F(SummaryTest, Shares)
{
    struct Case {
        int correct, incorrect, late;
        char decimal;
        const char* shares[3];
    };
    // A share is the count over correct + incorrect + late, not over Total: 1/1/1 gives 1 / 3 =
    // 33.33, where Total would give 50.00. With no answers the divisor is zero and the shares must
    // still read 0.00.
    const Case cases[] = {
        {2, 1, 0, '.', {"66.67", "33.33", "0.00"}}, {0, 0, 0, '.', {"0.00", "0.00", "0.00"}},
        {2, 1, 0, ',', {"66,67", "33,33", "0,00"}}, {1, 1, 1, '.', {"33.33", "33.33", "33.33"}},
        {5, 0, 0, '.', {"100.00", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        platform::RegionalFormats formats;
        formats.decimalSeparator = c.decimal;
        // The thousands separator moves out of the way so that it never equals the decimal one.
        formats.thousandSeparator = c.decimal == ',' ? ' ' : ',';
        h.app->SetFormats(formats);
        panel->ShowSummary(Record(c.correct, c.incorrect, c.late), platform::EncodeTime(1, 0, 0, 0));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel->Share(i).Caption(), c.shares[i]) << c.correct << "/" << c.incorrect << "/" << c.late;
        }
    }
}

TEST_F(SummaryTest, OverrunOfThePlannedTimeShowsAMinus)
{
    TRN_RESULTS r = Record(1, 0, 0);
    // Five minutes over the plan: 01:00:00 - 01:05:00 is negative, and the caption must carry the
    // sign in front of the plain duration.
    r.CzasPracy = platform::EncodeTime(1, 5, 0, 0);
    panel->ShowSummary(r, platform::EncodeTime(1, 0, 0, 0));
    EXPECT_EQ(panel->WorkTime().Caption(), "01:05:00");
    EXPECT_EQ(panel->TimeLeft().Caption(), "-00:05:00");
}

}  // namespace
