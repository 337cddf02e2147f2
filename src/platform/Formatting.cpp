// Text forms of date-time values and numbers with the toolkit's format
// letters and number pictures.
#include "platform/Formatting.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

char Lower(char c)
{
    // Only ASCII letters change, whatever the locale; the bytes of UTF-8 text pass through
    // untouched.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Only the text is lowered, so `what` must be given in lower case. `at` must not lie beyond the
// end of the text, or the unsigned subtraction wraps around.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view what)
{
    if (text.size() - at < what.size()) {
        return false;
    }
    for (size_t i = 0; i < what.size(); ++i) {
        if (Lower(text[at + i]) != what[i]) {
            return false;
        }
    }
    return true;
}

// The width is a minimum: 5 with width 2 gives "05", while 123 with width 2 stays "123".
std::string Padded(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// Writes a date-time value with a format; nested formats (the regional
// ones) are written by the same object.
class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const RegionalFormats& formats)
        : formats_(formats), date_(DecodeDate(value)), time_(DecodeTime(value)), dayOfWeek_(DayOfWeek(value))
    {}

    void Write(std::string_view format, int depth)
    {
        // The regional formats could name each other ("c" inside the short
        // date); two levels are all that sensible formats need.
        if (depth > 2) {
            return;
        }
        // Found out before the loop, because the hours usually stand before the am/pm letters.
        // Each nested format decides this for itself.
        const bool twelveHour = HasAmPm(format);
        bool afterHour = false;
        size_t i = 0;
        while (i < format.size()) {
            const char c = format[i];
            const char l = Lower(c);
            if (c == '"' || c == '\'') {
                const size_t end = format.find(c, i + 1);
                // A quote that is never closed runs to the end of the format.
                const size_t stop = end == std::string_view::npos ? format.size() : end;
                out_.append(format.substr(i + 1, stop - i - 1));
                i = stop == format.size() ? stop : stop + 1;
                continue;
            }
            if (l == 'a') {
                i += WriteAmPm(format, i);
                continue;
            }
            size_t count = 1;
            // A run of one letter in either case is one item, so "Mm" counts as two. Other
            // characters are taken one at a time.
            if (std::string_view("dmyhnszt").find(l) != std::string_view::npos) {
                while (i + count < format.size() && Lower(format[i + count]) == l) {
                    ++count;
                }
            }
            bool wasHour = false;
            switch (l) {
            case 'd': WriteDay(count, depth); break;
            case 'm':
                // Up to two letters after an hour are minutes; "mmm" and longer stay month names
                // even there.
                if (afterHour && count <= 2) {
                    out_ += count == 1 ? std::to_string(time_.minute) : Padded(time_.minute, 2);
                } else {
                    WriteMonth(count);
                }
                break;
            // One or two letters give the last two digits, more give four: 2005 is "05" or "2005".
            case 'y': out_ += count <= 2 ? Padded(date_.year % 100, 2) : Padded(date_.year, 4); break;
            case 'h': {
                int hour = time_.hour;
                if (twelveHour) {
                    // Midnight and noon both become 12, and 13 becomes 1.
                    hour = hour % 12 == 0 ? 12 : hour % 12;
                }
                out_ += count == 1 ? std::to_string(hour) : Padded(hour, 2);
                wasHour = true;
                break;
            }
            case 'n': out_ += count == 1 ? std::to_string(time_.minute) : Padded(time_.minute, 2); break;
            case 's': out_ += count == 1 ? std::to_string(time_.second) : Padded(time_.second, 2); break;
            case 'z': out_ += count == 1 ? std::to_string(time_.millisecond) : Padded(time_.millisecond, 3); break;
            // The depth grows with each nested format, which ends a short time format that itself
            // contains "t".
            case 't': Write(count == 1 ? formats_.shortTimeFormat : formats_.longTimeFormat, depth + 1); break;
            case 'c':
                // The time is left out at midnight exactly, as the toolkit does.
                Write(formats_.shortDateFormat, depth + 1);
                if (time_.hour != 0 || time_.minute != 0 || time_.second != 0 || time_.millisecond != 0) {
                    out_ += ' ';
                    Write(formats_.longTimeFormat, depth + 1);
                }
                break;
            default:
                if (c == '/') {
                    out_ += formats_.dateSeparator;
                } else if (c == ':') {
                    out_ += formats_.timeSeparator;
                } else {
                    out_ += c;
                }
                // Separators and literal text between hours and minutes
                // ("hh:mm") keep the minute meaning of the "m".
                wasHour = afterHour;
                break;
            }
            // Any other format letter ends the minute meaning: in "hh:nn mm" the "mm" is the
            // month. Quoted text and am/pm marks continue the loop before this line and so leave
            // the state as it was.
            afterHour = wasHour;
            i += count;
        }
    }

    // Moves the text out, so this is the last call on a writer.
    std::string Take() { return std::move(out_); }

private:
    // Takes the same marks as WriteAmPm but skips quoted text, so a literal "a/p" does not switch
    // the hours to 12.
    static bool HasAmPm(std::string_view format)
    {
        // Holds the quote that opened the literal; the other kind of quote inside it is plain
        // text.
        char quote = 0;
        for (size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
                       StartsWithNoCase(format, i, "ampm")) {
                return true;
            }
        }
        return false;
    }

    // "am/pm" and "a/p" are written in the case of the format; "ampm" gives
    // the regional texts. Returns the length used.
    size_t WriteAmPm(std::string_view format, size_t at)
    {
        const bool pm = time_.hour >= 12;
        if (StartsWithNoCase(format, at, "am/pm")) {
            // Copies two characters of the format itself, which keeps their case: for "AM/PM" in
            // the afternoon, those from offset 3, "PM".
            out_.append(format.substr(pm ? at + 3 : at, 2));
            return 5;
        }
        if (StartsWithNoCase(format, at, "a/p")) {
            out_ += format[pm ? at + 2 : at];
            return 3;
        }
        if (StartsWithNoCase(format, at, "ampm")) {
            out_ += pm ? formats_.timePmString : formats_.timeAmString;
            return 4;
        }
        // An "a" that starts none of the marks is literal. Returning 1 keeps the loop in Write
        // moving.
        out_ += format[at];
        return 1;
    }

    void WriteDay(size_t count, int depth)
    {
        switch (count) {
        case 1: out_ += std::to_string(date_.day); break;
        case 2: out_ += Padded(date_.day, 2); break;
        // dayOfWeek_ counts from 1, the name list from 0.
        case 3: out_ += formats_.shortDayNames[static_cast<size_t>(dayOfWeek_ - 1)]; break;
        case 4: out_ += formats_.longDayNames[static_cast<size_t>(dayOfWeek_ - 1)]; break;
        default: Write(formats_.shortDateFormat, depth + 1); break;  // there is no long date format
        }
    }

    void WriteMonth(size_t count)
    {
        const auto index = static_cast<size_t>(date_.month - 1);
        switch (count) {
        case 1: out_ += std::to_string(date_.month); break;
        case 2: out_ += Padded(date_.month, 2); break;
        case 3: out_ += formats_.shortMonthNames[index]; break;
        default: out_ += formats_.longMonthNames[index]; break;
        }
    }

    // Only a reference, so the formats must outlive the writer.
    const RegionalFormats& formats_;
    DateParts date_;
    TimeParts time_;
    int dayOfWeek_;
    std::string out_;
};

// A non-negative finite number as at most 15 significant decimal digits:
// value = 0.d1d2d3... x 10^(exponent + 1), that is d1 stands at 10^exponent.
// Zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The digits come from the scientific form, without its point and trailing zeros. 0.1 + 0.2 is
// printed as 3.00000000000000e-01 and becomes digits "3" with exponent -1; 100 becomes "1" with
// exponent 2.
Decimal ToDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0.0) {
        return d;
    }
    char buffer[64];
    // 14 decimals after the one leading digit make the 15 significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            d.digits += text[i];
        }
    }
    // from_chars does not accept a plus sign, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), d.exponent);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Rounds half away from zero so that no digit stands below 10^-decimals.
void RoundTo(Decimal& d, int decimals)
{
    // The number of leading digits that survive. 12.345 has digits "12345" and exponent 1, so two
    // decimals keep 4; the next digit is 5, and "1234" goes up to "1235", that is 12.35.
    const long keep = static_cast<long>(d.exponent) + 1 + decimals;
    if (keep >= static_cast<long>(d.digits.size())) {
        return;
    }
    // Even the first digit lies below the rounding place, so the value is under half a unit: 0.004
    // to one decimal is zero. With keep at 0 the first digit still decides, and 0.06 becomes 0.1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        size_t i = d.digits.size();
        // The carry runs left through the nines. 9.99 to one decimal keeps "99", which turns into
        // "00"; a 1 goes in front and the exponent rises to 1, giving 10.
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[--i] = '0';
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    // Restores the form without trailing zeros, on which the empty test for zero and
    // FractionDigits rely.
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.exponent = 0;
    }
}

// The digits standing at 10^0 and above, and those below it.
std::string IntegerDigits(const Decimal& d)
{
    if (d.digits.empty() || d.exponent < 0) {
        return {};
    }
    std::string out = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.exponent) + 1));
    // Puts back the zeros that were stripped: digits "12" with exponent 3 give "1200".
    out.append(static_cast<size_t>(d.exponent) + 1 - out.size(), '0');
    return out;
}

std::string FractionDigits(const Decimal& d)
{
    if (d.digits.empty()) {
        return {};
    }
    if (d.exponent < 0) {
        // Zeros between the point and the first digit: 0.0012 has digits "12" and exponent -3,
        // which gives "0012".
        return std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    }
    const size_t integerCount = static_cast<size_t>(d.exponent) + 1;
    return integerCount < d.digits.size() ? d.digits.substr(integerCount) : std::string();
}

std::string SpecialText(double value)
{
    // Tested first because every comparison with NaN is false, and it would come out as "INF".
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

// One section of a number picture, parsed.
struct Picture {
    std::string prefix, suffix;
    int integerZeros = 0;    // digits always written before the point
    int fractionZeros = 0;   // decimals always written
    int fractionDigits = 0;  // decimals at most
    bool grouping = false;
    bool hasPlaceholder = false;
};

// Literals go to the prefix until the first placeholder and to the suffix after it. "#,##0.00"
// gives grouping, one integer zero, and two decimals that are both always written.
Picture ParsePicture(std::string_view section)
{
    Picture p;
    bool afterPoint = false;
    bool seenZero = false;
    size_t i = 0;
    while (i < section.size()) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            const size_t end = section.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? section.size() : end;
            (p.hasPlaceholder ? p.suffix : p.prefix).append(section.substr(i + 1, stop - i - 1));
            i = stop == section.size() ? stop : stop + 1;
            continue;
        }
        if (c == '0' || c == '#') {
            p.hasPlaceholder = true;
            if (afterPoint) {
                ++p.fractionDigits;
                if (c == '0') {
                    // Takes the position of the last "0", so a "#" before it is forced too: ".#0"
                    // always writes two decimals.
                    p.fractionZeros = p.fractionDigits;
                }
            } else if (c == '0' || seenZero) {
                // Once a "0" was seen, a "#" before the point also counts as a fixed digit: "0##"
                // writes at least three.
                seenZero = true;
                ++p.integerZeros;
            }
        } else if (c == '.' && !afterPoint) {
            // Only the first point gets here; a later one is literal text.
            afterPoint = true;
            p.hasPlaceholder = true;
        } else if (c == ',') {
            p.grouping = true;
        } else {
            // Other characters are literal; those between placeholders are
            // written after the number.
            (p.hasPlaceholder ? p.suffix : p.prefix) += c;
        }
        ++i;
    }
    return p;
}

// Expects a number already rounded to the picture's decimals, since it cuts nothing. Without a
// fixed integer digit, 0.5 starts with the separator.
std::string WriteNumber(const Picture& p, Decimal d, const RegionalFormats& formats)
{
    std::string integer = IntegerDigits(d);
    if (static_cast<int>(integer.size()) < p.integerZeros) {
        // Padded before grouping, so that the added zeros are grouped as well: 5 with "0,000" and
        // a comma as separator gives "0,005".
        integer.insert(0, static_cast<size_t>(p.integerZeros) - integer.size(), '0');
    }
    if (p.grouping && formats.thousandSeparator != '\0') {
        // Goes from right to left, so an insertion does not shift the places still to come:
        // 1234567 is split at 4 and then at 1. Three digits or fewer get no separator.
        for (size_t at = integer.size(); at > 3; at -= 3) {
            integer.insert(at - 3, 1, formats.thousandSeparator);
        }
    }
    std::string fraction = FractionDigits(d);
    // Only ever lengthens: 0.5 with "0.00" gets "50".
    fraction.resize(std::max(fraction.size(), static_cast<size_t>(p.fractionZeros)), '0');
    std::string out = p.prefix + integer;
    // Without decimals the separator goes too, so 3 with "0.##" is "3".
    if (!fraction.empty()) {
        out += formats.decimalSeparator;
        out += fraction;
    }
    return out + p.suffix;
}

// Gives one to three views into the picture, which must stay alive while they are used. There is
// always a first one, even if empty.
std::vector<std::string_view> SplitSections(std::string_view picture)
{
    std::vector<std::string_view> sections;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(picture.substr(start));
    return sections;
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value, const RegionalFormats& formats)
{
    DateTimeWriter writer(value, formats);
    // An empty format means the general one, as the toolkit has it.
    writer.Write(format.empty() ? std::string_view("c") : format, 0);
    return writer.Take();
}

std::string DateToStr(TDateTime value, const RegionalFormats& formats)
{
    return FormatDateTime(formats.shortDateFormat, value, formats);
}

std::string TimeToStr(TDateTime value, const RegionalFormats& formats)
{
    return FormatDateTime(formats.longTimeFormat, value, formats);
}

std::string FloatToStr(double value, const RegionalFormats& formats)
{
    if (!std::isfinite(value)) {
        return SpecialText(value);
    }
    const Decimal d = ToDecimal(std::fabs(value));
    if (d.digits.empty()) {
        return "0";
    }
    std::string out = value < 0 ? "-" : "";
    // Plain notation from 0.00001 up to 15 integer digits; beyond that the
    // digits no longer say where the point is, and the exponent form is used.
    if (d.exponent < -5 || d.exponent >= 15) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += formats.decimalSeparator;
            out += d.digits.substr(1);
        }
        out += 'E';
        out += std::to_string(d.exponent);
        return out;
    }
    const std::string integer = IntegerDigits(d);
    const std::string fraction = FractionDigits(d);
    // Below 1 there are no integer digits, so the zero is written here.
    out += integer.empty() ? "0" : integer;
    if (!fraction.empty()) {
        out += formats.decimalSeparator;
        out += fraction;
    }
    return out;
}

std::string FormatFloat(std::string_view picture, double value, const RegionalFormats& formats)
{
    if (!std::isfinite(value) || picture.empty()) {
        return FloatToStr(value, formats);
    }
    const std::vector<std::string_view> sections = SplitSections(picture);
    const bool negative = value < 0;
    const Picture positive = ParsePicture(sections[0]);
    Picture chosen = positive;
    bool writeMinus = negative;
    if (negative && sections.size() > 1 && !sections[1].empty()) {
        chosen = ParsePicture(sections[1]);
        // The negative section shows the sign in its own way: -1.5 with "0.00;(0.00)" is "(1.50)".
        writeMinus = false;
    }
    Decimal d = ToDecimal(std::fabs(value));
    // The section must be chosen first, because its number of decimals sets the rounding.
    RoundTo(d, chosen.fractionDigits);
    if (d.digits.empty()) {
        // Zero after rounding: the zero section when there is one, and never
        // a minus sign.
        writeMinus = false;
        if (sections.size() > 2 && !sections[2].empty()) {
            chosen = ParsePicture(sections[2]);
        } else if (negative) {
            // -0.001 with "0.00;(0.00)" rounds to zero and is written by the positive section as
            // "0.00", without the brackets.
            chosen = positive;
        }
    }
    // A section of literals only is written without the number, and without a minus. All its text
    // is in the prefix, since the suffix fills only after a placeholder.
    if (!chosen.hasPlaceholder) {
        return chosen.prefix;
    }
    const std::string text = WriteNumber(chosen, d, formats);
    return writeMinus ? "-" + text : text;
}

}  // namespace platform
