// The training log: the day's file under APPDATA for both date formats, the
// fallback to the program folder, the line format with CR LF, the "; " and
// module-identifier rules, the 92/93-day boundary of old files, and the
// failures that drop a line silently; links are never cleaned or appended
// through.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "log/LastWrite.h"
#include "log/Log.h"
#include "platform/Clock.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

std::string Read(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

class LogTest : public ::testing::Test {
protected:
    LogTest()
        : headless(platform::EncodeDate(2011, 3, 14) + platform::EncodeTime(10, 15, 30, 0)), app(*headless.app),
          saved(platform::GetEnv("APPDATA"))
    {
        platform::RegionalFormats formats;
        formats.shortDateFormat = "yyyy-MM-dd";
        formats.dateSeparator = '-';
        formats.longTimeFormat = "hh:nn:ss";
        app.SetFormats(formats);
        app.SetExeName(dir / "program/tarnilo-host");
        platform::CreateFolder(dir / "program");
        platform::CreateFolder(dir / "Roaming");
        platform::CreateFolder(dir / "Roaming/Velmor");
        platform::CreateFolder(dir / "Roaming/Velmor/Tarnilo");
        platform::SetEnv("APPDATA", dir / "Roaming");
    }
    ~LogTest() override
    {
        if (saved) {
            platform::SetEnv("APPDATA", *saved);
        } else {
            ::unsetenv("APPDATA");
        }
    }

    std::string Folder() const { return dir / "Roaming/Velmor/Tarnilo/Log/kel_Brevanto"; }

    TempDir dir;
    testsupport::HeadlessApp headless;
    tk::Application& app;
    std::optional<std::string> saved;
};

TEST_F(LogTest, LineGoesToTheDayFileUnderAppData)
{
    const Log log(app);
    log.SetUp();
    EXPECT_EQ(log.DayFile(), Folder() + "/2011-03-14.log");
    log.Write("text");
    headless.clock().Advance(2000);
    log.Write(platform::Utf8ToCp1250("Rozpoczęcie"));
    EXPECT_EQ(Read(Folder() + "/2011-03-14.log"),
              "10:15:30 > text\r\n10:15:32 > " + platform::Utf8ToCp1250("Rozpoczęcie") + "\r\n");
}

TEST_F(LogTest, SlashesOfTheShortDateBecomeDashes)
{
    platform::RegionalFormats formats = app.Formats();
    formats.shortDateFormat = "M/d/yyyy";
    formats.dateSeparator = '/';
    app.SetFormats(formats);
    EXPECT_EQ(Log(app).DayFile(), Folder() + "/3-14-2011.log");
    formats.shortDateFormat = "dd.MM.yyyy";
    formats.dateSeparator = '.';
    app.SetFormats(formats);
    EXPECT_EQ(Log(app).DayFile(), Folder() + "/14.03.2011.log");
}

TEST_F(LogTest, WithoutAppDataTheProgramFolderIsTheBase)
{
    for (bool set : {false, true}) {
        if (set) {
            platform::SetEnv("APPDATA", "");
        } else {
            ::unsetenv("APPDATA");
        }
        const Log log(app);
        EXPECT_EQ(log.BaseFolder(), dir / "program");
        log.SetUp();
        log.Write("x");
        EXPECT_EQ(Read(dir / "program/Log/kel_Brevanto/2011-03-14.log"),
                  set ? "10:15:30 > x\r\n10:15:30 > x\r\n" : "10:15:30 > x\r\n");
    }
}

TEST_F(LogTest, TextTransformations)
{
    const struct {
        std::string in, out;
    } cases[] = {
        {"a; b; c", "a;b;c"},
        {"a;b ;  c", "a;b ; c"},
        {"kel_Brevanto start", "kel_ start"},
        {"BREVANTO i brevanto i BreVanto", " i  i "},
        {"Brevant", "Brevant"},
        {"x; Brevanto; y", "x;;y"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Transform(c.in), c.out) << c.in;

    const Log log(app);
    log.SetUp();
    log.Write("Lista:\nPoziom: 1; BREVANTO");
    EXPECT_EQ(Read(log.DayFile()), "10:15:30 > Lista:\nPoziom: 1;\r\n");
}

TEST_F(LogTest, OldFilesGoAfter92Days)
{
    const Log log(app);
    log.SetUp();
    const platform::TDateTime today = app.Clock().Date();
    const struct {
        std::string name;
        double daysBefore;
        bool kept;
    } files[] = {
        {"a.log", 93, false},   {"b.log", 92, true},
        {"c.log", 92.5, true},  // exactly 92.0 days before today, midnight
        {"d.log", 93.5, false}, {"e.txt", 200, true},
    };
    for (const auto& f : files) {
        ASSERT_TRUE(platform::WriteWholeFile(Folder() + "/" + f.name, {'x'}));
        ASSERT_TRUE(testsupport::SetLastWrite(Folder() + "/" + f.name, today - f.daysBefore + 0.5));
    }
    log.RemoveOld();
    for (const auto& f : files) EXPECT_EQ(platform::FileExists(Folder() + "/" + f.name), f.kept) << f.name;
}

TEST_F(LogTest, FailuresAreSilent)
{
    // Without Velmor/Tarnilo nothing is created and nothing is written.
    platform::SetEnv("APPDATA", dir / "Nowhere");
    const Log missing(app);
    missing.SetUp();
    missing.Write("x");
    missing.RemoveOld();
    EXPECT_FALSE(platform::FolderExists(dir / "Nowhere"));

    // A day file that cannot be opened for appending loses the line only.
    platform::SetEnv("APPDATA", dir / "Roaming");
    const Log log(app);
    log.SetUp();
    ASSERT_TRUE(platform::CreateFolder(log.DayFile()));
    log.Write("lost");
    EXPECT_TRUE(platform::FolderExists(log.DayFile()));
    headless.clock().Advance(24 * 3600 * 1000);
    log.Write("kept");
    EXPECT_EQ(Read(Folder() + "/2011-03-15.log"), "10:15:30 > kept\r\n");
}

}  // namespace

TEST_F(LogTest, LinksAreNeitherCleanedThroughNorAppendedThrough)
{
    const Log log(app);
    log.SetUp();
    const platform::TDateTime old = app.Clock().Date() - 200;
    // Another program's files, old enough to go if they were ours.
    platform::CreateFolder(dir / "other");
    for (const char* name : {"x.log", "y.log"}) {
        ASSERT_TRUE(platform::WriteWholeFile(dir / "other" + "/" + name, {'o'}));
        ASSERT_TRUE(testsupport::SetLastWrite(dir / "other" + "/" + name, old));
    }

    // A link among our files is left, and so is what it points to.
    ASSERT_EQ(::symlink((dir / "other/x.log").c_str(), (Folder() + "/link.log").c_str()), 0);
    log.RemoveOld();
    EXPECT_TRUE(platform::IsSymbolicLink(Folder() + "/link.log"));
    EXPECT_TRUE(platform::FileExists(dir / "other/x.log"));

    // A link in place of the day's file gets no line.
    ASSERT_EQ(::symlink((dir / "other/y.log").c_str(), log.DayFile().c_str()), 0);
    log.Write("not through the link");
    EXPECT_EQ(Read(dir / "other/y.log"), "o");

    // A link in place of the module folder: nothing is deleted in its target.
    ASSERT_EQ(::unlink((Folder() + "/link.log").c_str()), 0);
    ASSERT_EQ(::unlink(log.DayFile().c_str()), 0);
    ASSERT_EQ(::rmdir(Folder().c_str()), 0);
    ASSERT_EQ(::symlink((dir / "other").c_str(), Folder().c_str()), 0);
    log.RemoveOld();
    EXPECT_TRUE(platform::FileExists(dir / "other/x.log"));
    EXPECT_TRUE(platform::FileExists(dir / "other/y.log"));
}
