// Regional formats: strftime formats translated to the toolkit's letters,
// the formats of the C locale, a day's log file name from the short date.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Environment.h"
#include "platform/Formatting.h"
#include "platform/RegionalFormats.h"

namespace {

using namespace platform;

// Switches the process locale for one test and puts the old one back.
class LocaleGuard {
public:
    // A null name only asks for the current locale. The answer is copied because a later setlocale
    // may overwrite the string it points to.
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
    // A copy would restore the locale a second time, at a moment nobody expects.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    // When the locale is not installed, setlocale returns null and leaves the current one in
    // force.
    bool Use(const char* name) { return std::setlocale(LC_ALL, name) != nullptr; }

private:
    std::string saved_;
};

std::string LogDateNameOf(double day, const RegionalFormats& f)
{
    std::string name = DateToStr(day, f);
    // A slash would split the file name into folders, so 03/14/11 becomes 03-14-11.
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

// Sets LC_ALL in the environment for one test and puts the old value back.
class LcAllGuard {
public:
    // The member initializer runs before the body, so the old value is read before setenv replaces
    // it.
    explicit LcAllGuard(const char* value) : saved_(platform::GetEnv("LC_ALL")) { setenv("LC_ALL", value, 1); }
    ~LcAllGuard()
    {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            // A variable that was missing must be removed again; setting it to an empty text would
            // leave it defined.
            unsetenv("LC_ALL");
        }
    }
    LcAllGuard(const LcAllGuard&) = delete;
    LcAllGuard& operator=(const LcAllGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

void ExpectCFormats(const RegionalFormats& f)
{
    EXPECT_EQ(f.shortDateFormat, "mm/dd/yy");
    EXPECT_EQ(f.dateSeparator, '/');
    EXPECT_EQ(f.longTimeFormat, "hh:nn:ss");
    EXPECT_EQ(f.shortTimeFormat, "hh:nn");
    EXPECT_EQ(f.timeSeparator, ':');
    EXPECT_EQ(f.decimalSeparator, '.');
    EXPECT_EQ(f.thousandSeparator, ',');
    // Months count from 0 for January and days from 0 for Sunday, so index 2 is March.
    EXPECT_EQ(f.longMonthNames[2], "March");
    EXPECT_EQ(f.shortDayNames[0], "Sun");
}

void ExpectPolishFormats(const RegionalFormats& f)
{
    EXPECT_EQ(f.shortDateFormat, "dd.mm.yyyy");
    EXPECT_EQ(f.dateSeparator, '.');
    EXPECT_EQ(f.longTimeFormat, "hh:nn:ss");
    EXPECT_EQ(f.decimalSeparator, ',');
    // Names arrive as CP1250 bytes: October's name has z-acute, 0x9F.
    EXPECT_NE(f.longMonthNames[9].find('\x9F'), std::string::npos) << f.longMonthNames[9];
    EXPECT_EQ(LogDateNameOf(EncodeDate(2011, 3, 14), f), "14.03.2011");
    EXPECT_EQ(FormatFloat("#,##0.00", 200.0 / 3, f), "66,67");
}

TEST(RegionalFormats, TranslatesStrftimeFormats)
{
    struct Case {
        const char* strftime;
        const char* toolkit;
    };
    // Short forms such as "%T", "%D" and "%F" are spelled out, and the modifiers E and O are
    // skipped. Minutes become "nn", which leaves "mm" for the month. "%I" gives the same "hh" as
    // "%H"; the "ampm" made from "%p" is what selects the twelve-hour clock. Plain letters are
    // quoted, while characters such as "年" pass through bare. A lone "%" at the end gives nothing.
    const Case cases[] = {
        {"%m/%d/%y", "mm/dd/yy"},
        {"%d.%m.%Y", "dd.mm.yyyy"},
        {"%Y-%m-%d", "yyyy-mm-dd"},
        {"%-d.%-m.%Y", "d.m.yyyy"},
        {"%e/%m/%Y", "d/mm/yyyy"},
        {"%H:%M:%S", "hh:nn:ss"},
        {"%T", "hh:nn:ss"},
        {"%I:%M:%S %p", "hh:nn:ss ampm"},
        {"%r", "hh:nn:ss ampm"},
        {"%D", "mm/dd/yy"},
        {"%F", "yyyy-mm-dd"},
        {"%a %d %b %Y", "ddd dd mmm yyyy"},
        {"%Od.%Om.%EY", "dd.mm.yyyy"},
        {"%d. %B %Y", "dd. mmmm yyyy"},
        {"%Y年%m月%d日", "yyyy年mm月dd日"},
        {"%H h %M", "hh \"h\" nn"},  // literal letters are quoted
        {"100%%", "100%"},
        {"%Z %H", " hh"},  // no letter for the time zone
        {"%", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegionalFormats::FromStrftime(c.strftime), c.toolkit) << c.strftime;
    }
}

TEST(RegionalFormats, QuotedLettersStayLiteralWhenFormatted)
{
    RegionalFormats f;
    f.longTimeFormat = RegionalFormats::FromStrftime("%H h %M");
    // Without the quotes the middle "h" would be taken for the hour and written as 9.
    EXPECT_EQ(TimeToStr(EncodeTime(9, 5, 0, 0), f), "09 h 05");
}

TEST(RegionalFormats, CLocaleIsMonthDayTwoDigitYearAndTwentyFourHours)
{
    // Declared outside the loop, so one guard restores the original locale after both names have
    // been tried.
    LocaleGuard guard;
    for (const char* name : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(name);
        // A name the system lacks is passed over, not counted as a failure.
        if (!guard.Use(name)) {
            continue;
        }
        const RegionalFormats f = RegionalFormats::FromLocale();
        ExpectCFormats(f);

        const double day = EncodeDate(2011, 3, 14) + EncodeTime(10, 15, 30, 0);
        EXPECT_EQ(LogDateNameOf(day, f) + ".log", "03-14-11.log");
        EXPECT_EQ(TimeToStr(day, f), "10:15:30");
        EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, f), "1,234.50");
    }
}

TEST(RegionalFormats, DottedDateNamesTheLogFileUnchanged)
{
    RegionalFormats f;
    f.shortDateFormat = RegionalFormats::FromStrftime("%d.%m.%Y");
    EXPECT_EQ(LogDateNameOf(EncodeDate(2011, 3, 14), f), "14.03.2011");
    f.shortDateFormat = RegionalFormats::FromStrftime("%Y-%m-%d");
    EXPECT_EQ(LogDateNameOf(EncodeDate(2011, 3, 14), f), "2011-03-14");
}

TEST(RegionalFormats, PolishLocaleWhenInstalled)
{
    LocaleGuard guard;
    if (!guard.Use("pl_PL.UTF-8")) {
        GTEST_SKIP() << "no Polish locale on this machine";
    }
    ExpectPolishFormats(RegionalFormats::FromLocale());
}

TEST(RegionalFormats, UserLocaleIsReadWithoutChangingTheProcessLocale)
{
    // Kept as a string of its own, since the calls below may reuse setlocale's buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    {
        const LcAllGuard env("C");
        ExpectCFormats(RegionalFormats::FromUserLocale());
    }
    {
        const LcAllGuard env("no_SUCH.locale");
        // An unknown locale name falls back to the formats of the C locale.
        ExpectCFormats(RegionalFormats::FromUserLocale());
    }
    {
        LocaleGuard probe;
        // Switching to the Polish locale is the way to learn whether it is installed.
        const bool polish = probe.Use("pl_PL.UTF-8");
        const LcAllGuard env("pl_PL.UTF-8");
        if (polish) {
            // Puts the process back before the reading; otherwise the Polish formats could come
            // from the process locale and not from LC_ALL.
            probe.Use(before.c_str());
            ExpectPolishFormats(RegionalFormats::FromUserLocale());
        }
    }
    // The first two blocks have no LocaleGuard, so a locale changed there by FromUserLocale would
    // still show here.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
