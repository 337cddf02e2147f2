// Reading the regional formats from the C library's locale and translating
// strftime formats to the toolkit's format letters.
#include "platform/RegionalFormats.h"

#include <langinfo.h>

#include <locale.h>
#include <clocale>
#include <cstring>

#include "platform/Cp1250.h"

namespace platform {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Appends literal text, quoting letters so that they stay literal.
void AppendLiteral(std::string& out, char c)
{
    if (IsAsciiLetter(c)) {
        out += '"';
        out += c;
        out += '"';
    } else if (c == '"') {
        out += "'\"'";
    } else if (c == '\'') {
        out += "\"'\"";
    } else {
        out += c;
    }
}

// Reads one locale: a given one, or the process's current one when none is
// given. Its texts come back in CP1250: UTF-8 and ASCII locales are
// converted; the bytes of other code sets are kept as they are.
class LocaleText {
public:
    explicit LocaleText(locale_t locale) : locale_(locale)
    {
        const char* codeset = Raw(CODESET);
        utf8_ = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }

    std::string operator()(nl_item item) const
    {
        const char* text = Raw(item);
        if (text == nullptr) {
            return {};
        }
        return utf8_ ? Utf8ToCp1250(text) : std::string(text);
    }

    /// A separator as one CP1250 byte; `fallback` when the locale gives none
    /// or one without a CP1250 byte.
    char Separator(nl_item item, char fallback) const
    {
        const char* text = Raw(item);
        if (text == nullptr || *text == '\0') {
            return fallback;
        }
        // The narrow no-break space that many locales group digits with has
        // no CP1250 byte; the no-break space is the nearest one.
        if (utf8_ && std::strcmp(text, "\xE2\x80\xAF") == 0) {
            return '\xA0';
        }
        const std::string converted = utf8_ ? Utf8ToCp1250(text) : std::string(text);
        if (converted.size() != 1 || (converted[0] == '?' && std::strcmp(text, "?") != 0)) {
            return fallback;
        }
        return converted[0];
    }

private:
    const char* Raw(nl_item item) const
    {
        return locale_ != nullptr ? nl_langinfo_l(item, locale_) : nl_langinfo(item);
    }

    locale_t locale_;
    bool utf8_ = false;
};

// The first punctuation character of a translated format that is not inside
// quotes: the separator the format's fields are written with.
char FirstSeparator(const std::string& format, char fallback)
{
    char quote = 0;
    for (const char c : format) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (!IsAsciiLetter(c) && c != ' ' && static_cast<unsigned char>(c) < 0x80) {
            return c;
        }
    }
    return fallback;
}

// The strftime format without its seconds field (and the separator before
// it): the short time.
std::string WithoutSeconds(std::string format)
{
    for (size_t at = format.find("%T"); at != std::string::npos; at = format.find("%T")) {
        format.replace(at, 2, "%H:%M:%S");
    }
    for (size_t at = format.find("%r"); at != std::string::npos; at = format.find("%r")) {
        format.replace(at, 2, "%I:%M:%S %p");
    }
    const size_t at = format.find("%S");
    if (at == std::string::npos) {
        return format;
    }
    size_t from = at;
    if (from > 0 && format[from - 1] != ' ' && !IsAsciiLetter(format[from - 1]) &&
        (from < 2 || format[from - 2] != '%')) {
        --from;
    }
    format.erase(from, at + 2 - from);
    return format;
}

}  // namespace

std::string RegionalFormats::FromStrftime(std::string_view format)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            AppendLiteral(out, c);
            continue;
        }
        // Flags, width and the E/O modifiers change nothing here, except
        // that "-" asks for no leading zero.
        bool noPad = false;
        ++i;
        while (i < format.size() &&
               (std::strchr("-_0^#", format[i]) != nullptr || (format[i] >= '1' && format[i] <= '9'))) {
            noPad = noPad || format[i] == '-';
            ++i;
        }
        while (i < format.size() && (format[i] == 'E' || format[i] == 'O')) {
            ++i;
        }
        if (i >= format.size()) {
            break;
        }
        switch (format[i]) {
        case 'd': out += noPad ? "d" : "dd"; break;
        case 'e': out += "d"; break;
        case 'm': out += noPad ? "m" : "mm"; break;
        case 'y': out += "yy"; break;
        case 'Y':
        case 'G': out += "yyyy"; break;
        case 'b':
        case 'h': out += "mmm"; break;
        case 'B': out += "mmmm"; break;
        case 'a': out += "ddd"; break;
        case 'A': out += "dddd"; break;
        case 'H':
        case 'I': out += noPad ? "h" : "hh"; break;
        case 'k':
        case 'l': out += "h"; break;
        case 'M': out += noPad ? "n" : "nn"; break;
        case 'S': out += noPad ? "s" : "ss"; break;
        case 'p':
        case 'P': out += "ampm"; break;
        case 'T': out += "hh:nn:ss"; break;
        case 'R': out += "hh:nn"; break;
        case 'r': out += "hh:nn:ss ampm"; break;
        case 'D': out += "mm/dd/yy"; break;
        case 'F': out += "yyyy-mm-dd"; break;
        case 'n':
        case 't': out += ' '; break;
        case '%': out += '%'; break;
        default: break;  // fields the toolkit has no letter for are left out
        }
    }
    return out;
}

namespace {

RegionalFormats Read(const LocaleText& text)
{
    RegionalFormats f;

    const std::string dateFormat = text(D_FMT);
    if (!dateFormat.empty()) {
        f.shortDateFormat = RegionalFormats::FromStrftime(dateFormat);
        f.dateSeparator = FirstSeparator(f.shortDateFormat, '/');
    }
    const std::string timeFormat = text(T_FMT);
    if (!timeFormat.empty()) {
        f.longTimeFormat = RegionalFormats::FromStrftime(timeFormat);
        f.shortTimeFormat = RegionalFormats::FromStrftime(WithoutSeconds(timeFormat));
        f.timeSeparator = FirstSeparator(f.longTimeFormat, ':');
    }

    static constexpr nl_item shortMonths[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                                ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    static constexpr nl_item longMonths[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                               MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    static constexpr nl_item shortDays[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    static constexpr nl_item longDays[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    for (size_t i = 0; i < 12; ++i) {
        f.shortMonthNames[i] = text(shortMonths[i]);
        f.longMonthNames[i] = text(longMonths[i]);
    }
    for (size_t i = 0; i < 7; ++i) {
        f.shortDayNames[i] = text(shortDays[i]);
        f.longDayNames[i] = text(longDays[i]);
    }
    // Many locales have no AM/PM texts; keep the usual ones then.
    if (const std::string am = text(AM_STR); !am.empty()) {
        f.timeAmString = am;
    }
    if (const std::string pm = text(PM_STR); !pm.empty()) {
        f.timePmString = pm;
    }

    f.decimalSeparator = text.Separator(RADIXCHAR, '.');
    // The C locale groups with nothing; the "#,##0.00" pattern still asks for
    // groups, so a separator that differs from the decimal one is taken.
    f.thousandSeparator = text.Separator(THOUSEP, f.decimalSeparator == ',' ? '\xA0' : ',');
    return f;
}

}  // namespace

RegionalFormats RegionalFormats::FromLocale()
{
    return Read(LocaleText(nullptr));
}

RegionalFormats RegionalFormats::FromUserLocale()
{
    // LC_ALL, LC_TIME, LC_NUMERIC and LANG name the user's locale; one that
    // is not installed gives the C formats.
    locale_t user = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK | LC_CTYPE_MASK, "", nullptr);
    if (user == nullptr) {
        user = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK | LC_CTYPE_MASK, "C", nullptr);
    }
    if (user == nullptr) {
        return RegionalFormats{};
    }
    RegionalFormats f = Read(LocaleText(user));
    freelocale(user);
    return f;
}

}  // namespace platform
