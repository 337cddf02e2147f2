// Formatting: FormatDateTime letters, the regional short date and long time,
// the shortest decimal text of a double, number pictures such as "#,##0.00".
#include <gtest/gtest.h>

#include <limits>

#include "platform/Formatting.h"

namespace {

using namespace platform;

// Checks the text made from date-times and numbers, mostly through tables of a format, a value and
// the exact expected text. Every regional setting travels in a RegionalFormats argument, so the
// process locale plays no part and the results are the same on any machine. Polish and CLocale
// change only the fields they name and leave the others at their defaults, which other tests use
// unaltered.
RegionalFormats Polish()
{
    RegionalFormats f;
    f.shortDateFormat = "dd.mm.yyyy";
    f.dateSeparator = '.';
    f.longTimeFormat = "hh:nn:ss";
    f.decimalSeparator = ',';
    f.thousandSeparator = '\xA0';
    return f;
}

RegionalFormats CLocale()
{
    RegionalFormats f;
    f.shortDateFormat = "mm/dd/yy";
    return f;
}

TEST(FormatDateTime, WritesEachLetter)
{
    // Monday 14 March 2011, 15:05:07.042
    const double v = EncodeDate(2011, 3, 14) + EncodeTime(15, 5, 7, 42);
    const RegionalFormats f;
    struct Case {
        const char* format;
        const char* text;
    };
    // "mm" means minutes straight after an hour, even across quoted text, and the month elsewhere,
    // as "yyyy-mm-dd" shows. An am/pm mark turns the hour written before it into the twelve-hour
    // form, so the whole format must be known before "h" is written: 15 becomes 3.
    const Case cases[] = {
        {"d/m/yy", "14/3/11"},
        {"dd.mm.yyyy", "14.03.2011"},
        {"ddd dddd", "Mon Monday"},
        {"mmm mmmm", "Mar March"},
        {"h:n:s.z", "15:5:7.42"},
        {"hh:nn:ss.zzz", "15:05:07.042"},
        {"hh:mm", "15:05"},  // "m" after an hour means minutes
        {"h 'hours' mm", "15 hours 05"},
        {"\"dd\" dd", "dd 14"},  // quoted letters stay as they are
        {"h:nn am/pm", "3:05 pm"},
        {"h:nn AM/PM", "3:05 PM"},
        {"h a/p", "3 p"},
        {"hh ampm", "03 PM"},
        {"yyyy-mm-dd", "2011-03-14"},
        {"c", "3/14/11 15:05:07"},
        {"ddddd", "3/14/11"},
        {"tt", "15:05:07"},
        {"t", "15:05"},
        {"y", "11"},
        {"#q", "#q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateTime(c.format, v, f), c.text) << c.format;
    }
}

TEST(FormatDateTime, TwelveHourClockAtMidnightAndNoon)
{
    const RegionalFormats f;
    // The twelve-hour clock has no hour 0: both 0 and 12 are written as 12, and 23 becomes 11.
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(0, 30, 0, 0), f), "12 am");
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(12, 30, 0, 0), f), "12 pm");
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(23, 0, 0, 0), f), "11 pm");
}

TEST(FormatDateTime, GeneralFormatLeavesOutMidnight)
{
    const RegionalFormats f = Polish();
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2011, 3, 14), f), "14.03.2011");
    // An empty format acts as "c". The added 0.5 is noon, so the time appears here, unlike in the
    // line above.
    EXPECT_EQ(FormatDateTime("", EncodeDate(2011, 3, 14) + 0.5, f), "14.03.2011 12:00:00");
}

TEST(FormatDateTime, SeparatorsComeFromTheRegionalFormats)
{
    RegionalFormats f;
    f.dateSeparator = '-';
    f.timeSeparator = '.';
    // The slash and the colon in a format are placeholders, replaced by the regional separators.
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", EncodeDate(2011, 3, 14) + EncodeTime(10, 15, 0, 0), f),
              "2011-03-14 10.15");
}

TEST(FormatDateTime, RegionalFormatsThatNameEachOtherStop)
{
    RegionalFormats f;
    f.shortDateFormat = "c";
    f.longTimeFormat = "tt";
    // Each of the two formats expands to itself, so without a limit on the nesting the call would
    // never come back; returning at all is what counts.
    EXPECT_NO_FATAL_FAILURE(FormatDateTime("c", 1.5, f));
}

TEST(DateToStr, ShortDateOfPolishAndCLocales)
{
    const double day = EncodeDate(2011, 3, 14) + EncodeTime(10, 15, 30, 0);
    EXPECT_EQ(DateToStr(day, Polish()), "14.03.2011");
    EXPECT_EQ(DateToStr(day, CLocale()), "03/14/11");
    RegionalFormats us;
    // The capital "M" must be read like the small one and give the month.
    us.shortDateFormat = "M/d/yyyy";
    EXPECT_EQ(DateToStr(day, us), "3/14/2011");
    EXPECT_EQ(TimeToStr(day, Polish()), "10:15:30");
    // Milliseconds are cut off, not rounded: 07:05:03.999 stays at second 03.
    EXPECT_EQ(TimeToStr(EncodeTime(7, 5, 3, 999), CLocale()), "07:05:03");
}

TEST(TimeToStr, DurationsAndNegativeDifferences)
{
    const RegionalFormats f;
    // Whole days are not part of the time of day; a negative difference
    // shows its size.
    EXPECT_EQ(TimeToStr(1.0 + EncodeTime(0, 0, 5, 0), f), "00:00:05");
    // 01:00 minus 01:10 is minus ten minutes, and the text carries no sign.
    EXPECT_EQ(TimeToStr(EncodeTime(1, 0, 0, 0) - EncodeTime(1, 10, 0, 0), f), "00:10:00");
}

TEST(FloatToStr, ShortestTextUpToFifteenDigits)
{
    const RegionalFormats f;
    struct Case {
        double value;
        const char* text;
    };
    // The sum 0.1 + 0.2 is stored as 0.30000000000000004; at fifteen significant digits only zeros
    // follow the 3, and they are dropped. 1e15 would need sixteen digits and so turns to an
    // exponent. Negative zero loses its sign.
    const Case cases[] = {
        {99.0, "99"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {100.0 / 3.0, "33.3333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1234567.0, "1234567"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00001234, "0.00001234"},
        {1e15, "1E15"},
        {1.5e-7, "1.5E-7"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToStr(c.value, f), c.text) << c.text;
    }
    EXPECT_EQ(FloatToStr(66.5, Polish()), "66,5");
}

TEST(FormatFloat, Pictures)
{
    const RegionalFormats f;
    struct Case {
        const char* picture;
        double value;
        const char* text;
    };
    // 1.005 is stored slightly below its decimal value, so rounding the binary number would give
    // 1.00; rounding its decimal digits gives 1.01. Rounding comes before the sign and the section
    // are chosen: -0.001 becomes 0.00 without a minus, and 0.0001 takes the third section. In
    // 999.995 the carry adds a digit and with it a separator. The second section brings its own
    // mark for negatives, so no minus is added.
    const Case cases[] = {
        {"#,##0.00", 2.0 * 100 / 3, "66.67"},
        {"#,##0.00", 1.0 * 100 / 3, "33.33"},
        {"#,##0.00", 0.0, "0.00"},
        {"#,##0.00", 100.0, "100.00"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 999.995, "1,000.00"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#,##0.00", -0.001, "0.00"},
        {"#,##0.00", 1.005, "1.01"},  // the decimal digits round half away from zero
        {"#,##0.00", 2.675, "2.68"},
        {"0.00", 0.125, "0.13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"000", 7.0, "007"},
        {"#.##", 0.5, ".5"},
        {"0.0#", 1.0, "1.0"},
        {"0.0#", 1.256, "1.26"},
        {"#,##0", 1234.4, "1,234"},
        {"0.00 '%'", 12.345, "12.35 %"},
        {"0.00;(0.00)", -3.5, "(3.50)"},
        {"0.00;(0.00);'zero'", 0.0001, "zero"},
        {"", 99.0, "99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFloat(c.picture, c.value, f), c.text) << c.picture << " " << c.value;
    }
}

TEST(FormatFloat, RegionalSeparators)
{
    // The literal is split because a hex escape takes in all hex digits after it; "\xA0234" would
    // be read as one number.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, Polish()),
              "1\xA0"
              "234\xA0"
              "567,89");
    EXPECT_EQ(FormatFloat("#,##0.00", 200.0 / 3, Polish()), "66,67");
}

}  // namespace
