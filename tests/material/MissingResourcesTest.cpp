// The missing-resource report: the fallback folders, one entry per missing
// picture and recording in material order, section numbers counted from 1,
// the empty material, and the log line byte for byte.
#include <gtest/gtest.h>

#include "log/Log.h"
#include "material/ScenarioFixture.h"
#include "platform/Files.h"

namespace {

using testsupport::Cp;

class MissingResources : public testsupport::ScenarioFixture {};

TEST_F(MissingResources, ListsWhatNeitherFolderHolds)
{
    std::string text =
        "POZIOM\n"
        "1 szczeka pies\n"  // picture and recording only under fot\ and wav\ .
        "1 mruczy kot\n"    // picture and recording only under v:\ and w:\ .
        "1 lis\n";          // nothing; its description has the sound path "w:\.wav"
    for (int i = 1; i < 28; ++i) text += "POZIOM\n";
    text += "1 a b c dom\n";  // section 27: three descriptions, one recording present
    const auto scenario = Load(text, {{"fot\\pies.jpg", "j"},
                                      {"wav\\szczeka.wav", "w"},
                                      {"V:\\Kot.jpg", "j"},
                                      {"w:\\mruczy.wav", "w"},
                                      {"wav\\b.wav", "w"}});
    ASSERT_TRUE(loaded);
    const std::string expected = Cp("Lista brakujących zasobów:") +
                                 "\nPoziom: 1\t3:\tfot\\lis.jpg"
                                 "\nPoziom: 1\t3:\twav\\.wav"
                                 "\nPoziom: 28\t1:\tfot\\dom.jpg"
                                 "\nPoziom: 28\t1:\twav\\a.wav"
                                 "\nPoziom: 28\t1:\twav\\c.wav";
    EXPECT_EQ(CThisScenario::MissingResourcesText(scenario->archive, scenario->sections), expected);

    const std::string logFile = Log(app).DayFile();
    platform::DeleteFile(logFile);
    scenario->ReportMissingResources();
    const auto bytes = platform::ReadWholeFile(logFile);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "09:00:00 > " + Cp("Lista brakujących zasobów:") +
                                                             "\r\nPoziom: 1\t3:\tfot\\lis.jpg"
                                                             "\r\nPoziom: 1\t3:\twav\\.wav"
                                                             "\r\nPoziom: 28\t1:\tfot\\dom.jpg"
                                                             "\r\nPoziom: 28\t1:\twav\\a.wav"
                                                             "\r\nPoziom: 28\t1:\twav\\c.wav\r\n");
}

TEST_F(MissingResources, SharedRecordingIsListedForEachNoun)
{
    const auto scenario = Load("POZIOM\n1 miauczy kot\nPOZIOM\n1 miauczy kocur\n",
                               {{"fot\\kot.jpg", "j"}, {"fot\\kocur.jpg", "j"}});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CThisScenario::MissingResourcesText(scenario->archive, scenario->sections),
              Cp("Lista brakujących zasobów:") + "\nPoziom: 1\t1:\twav\\miauczy.wav\nPoziom: 2\t1:\twav\\miauczy.wav");
}

TEST_F(MissingResources, NoSectionsGiveTheHeadingAlone)
{
    const auto scenario = Load("\n");
    ASSERT_TRUE(loaded);
    const std::string logFile = Log(app).DayFile();
    platform::DeleteFile(logFile);
    scenario->ReportMissingResources();
    const auto bytes = platform::ReadWholeFile(logFile);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "09:00:00 > " + Cp("Lista brakujących zasobów:") + "\r\n");
}

}  // namespace
