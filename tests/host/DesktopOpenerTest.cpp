// Opening a report in the desktop's viewer, with stand-ins for xdg-open and
// xdg-mime on PATH: nothing is opened (and false is returned) without
// xdg-open or when xdg-mime names no program for the file's type; xdg-open
// is started with the file when a program is named or when xdg-mime cannot
// tell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Environment.h"
#include "platform/Files.h"
#include "support/TempDir.h"
#include "window/DesktopOpener.h"

namespace {

class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPath = platform::GetEnv("PATH");
        platform::SetEnv("PATH", dir.Path());
        std::ofstream(dir / "report.pdf") << "%PDF-1.4\n";
    }
    void TearDown() override
    {
        if (savedPath) platform::SetEnv("PATH", *savedPath);
    }
    void Script(const std::string& name, const std::string& body)
    {
        std::ofstream(dir / name) << "#!/bin/sh\n" << body;
        chmod((dir / name).c_str(), 0755);
    }
    /// The stand-in for xdg-open writes what it was given into opened.txt.
    void AnOpener()
    {
        const std::string written = dir / "opened.tmp";
        Script("xdg-open",
               "printf '%s' \"$1\" > '" + written + "'\n/bin/mv '" + written + "' '" + (dir / "opened.txt") + "'\n");
    }
    /// What the stand-in was given, once it ran (it runs detached).
    std::string Opened()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!platform::FileExists(dir / "opened.txt") && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto text = platform::ReadWholeFile(dir / "opened.txt");
        return text ? std::string(text->begin(), text->end()) : std::string();
    }

    testsupport::TempDir dir;
    std::optional<std::string> savedPath;
};

TEST_F(DesktopOpener, WithoutXdgOpenNothingOpensTheReport)
{
    EXPECT_FALSE(host::OpenInDesktopViewer(dir / "report.pdf"));
}

TEST_F(DesktopOpener, NothingIsStartedWhenNoProgramOpensTheFilesType)
{
    AnOpener();
    Script("xdg-mime", "[ \"$2\" = filetype ] && echo application/pdf\nexit 0\n");
    EXPECT_FALSE(host::OpenInDesktopViewer(dir / "report.pdf"));
    EXPECT_FALSE(platform::FileExists(dir / "opened.txt"));
}

TEST_F(DesktopOpener, XdgOpenGetsTheFileWhenAProgramIsNamedOrXdgMimeCannotTell)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a program for PDF files", "[ \"$2\" = filetype ] && echo application/pdf || echo org.gnome.Evince.desktop\n"},
        {"xdg-mime fails", "exit 4\n"},
        {"no xdg-mime", ""},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        std::remove((dir / "opened.txt").c_str());
        std::remove((dir / "xdg-mime").c_str());
        if (!body.empty()) Script("xdg-mime", body);
        AnOpener();
        EXPECT_TRUE(host::OpenInDesktopViewer(dir / "report.pdf"));
        EXPECT_EQ(Opened(), dir / "report.pdf");
    }
}

}  // namespace
