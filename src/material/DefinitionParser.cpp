// The reader of the definition file, line by line.
#include "material/DefinitionParser.h"

#include <array>
#include <string>

namespace {

constexpr int H = DefinitionParser::HighestLevel;
constexpr int K = DefinitionParser::CategoryCount;

// The shapes a noun line can take; which one applies depends on the section.
enum class Form { D, A1, A2, B, C, Ignored };

Form FormFor(int section, bool dashLine)
{
    if (section < H - 20) return dashLine ? Form::D : Form::A1;
    if (dashLine) return Form::Ignored;
    if (section < H - 16) return Form::B;
    if (section < K + H - 34) return Form::A2;
    if (section < K + H - 18) return Form::C;
    if (section == K + H - 18) return Form::A2;
    return Form::B;
}

// Counted tokens the form needs before it can pick its word.
int Needed(Form form)
{
    switch (form) {
    case Form::D: return 3;
    case Form::B: return 2;
    default: return 1;
    }
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

struct Tokens {
    std::array<std::string_view, DefinitionParser::MaxTokens> slot;
    int count = 0;
};

Tokens Split(std::string_view line)
{
    Tokens t;
    size_t pos = 0;
    while (t.count < static_cast<int>(DefinitionParser::MaxTokens)) {
        while (pos < line.size() && IsSpace(line[pos])) ++pos;
        if (pos == line.size()) break;
        const size_t start = pos;
        while (pos < line.size() && !IsSpace(line[pos])) ++pos;
        t.slot[t.count++] = line.substr(start, pos - start);
    }
    return t;
}

// Tokens first..last (inclusive) joined with the separator; empty when the
// range is empty.
std::string Join(const Tokens& t, int first, int last, std::string_view separator)
{
    std::string out;
    for (int i = first; i <= last; ++i) {
        if (i > first) out.append(separator);
        out.append(t.slot[i]);
    }
    return out;
}

// The first ",_" (else the first ", ") becomes ", " in the text; the sound
// path drops that comma and keeps the space behind it.
COpis WithCommaRule(std::string text)
{
    size_t v = text.find(",_");
    if (v == std::string::npos) v = text.find(", ");
    if (v == std::string::npos) return {text, "w:\\" + text + ".wav"};
    text = text.substr(0, v + 1) + " " + text.substr(v + 2);
    std::string sound = text;
    sound.erase(v, 1);
    return {text, "w:\\" + sound + ".wav"};
}

// Without brackets and without surrounding blanks or control characters.
std::string BracketPicture(std::string_view token)
{
    std::string name;
    for (char c : token) {
        if (c != '(' && c != ')') name.push_back(c);
    }
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t b = 0, e = name.size();
    while (b < e && blank(name[b])) ++b;
    while (e > b && blank(name[e - 1])) --e;
    return name.substr(b, e - b);
}

}  // namespace

DefinitionLineResult DefinitionParser::ParseLine(std::string_view line)
{
    DefinitionLineResult result;
    result.section = static_cast<int>(sections_.size()) - 1;
    // A carriage return before the line feed is not part of the line's length,
    // so CR LF files accept the same lines as LF files.
    const size_t length = !line.empty() && line.back() == '\r' ? line.size() - 1 : line.size();
    if (length > MaxLineChars) {
        result.kind = DefinitionLine::LineTooLong;
        return result;
    }
    const Tokens t = Split(line);
    if (t.count == 0) return result;
    if (t.slot[0] == "POZIOM" || t.slot[0] == "ZESTAWY") {
        // The rest of a header line is not read, so its tokens are not checked.
        sections_.emplace_back();
        result.kind = DefinitionLine::Header;
        result.section = static_cast<int>(sections_.size()) - 1;
        return result;
    }
    for (int i = 0; i < t.count; ++i) {
        if (t.slot[i].size() > MaxTokenBytes) {
            result.kind = DefinitionLine::TokenTooLong;
            return result;
        }
    }
    if (sections_.empty()) {
        result.kind = DefinitionLine::NoSection;
        return result;
    }

    // Counted tokens end at the first one that begins with "(".
    std::string override;
    int n = t.count;
    for (int i = 0; i < t.count; ++i) {
        if (t.slot[i].front() == '(') {
            const std::string_view b = t.slot[i];
            override = b.size() >= 2 ? std::string(b.substr(1, b.size() - 2)) : std::string();
            n = i;
            break;
        }
    }
    if (n >= 1 && t.slot[n - 1].find('/') != std::string_view::npos) {
        override = std::string(t.slot[n - 1].substr(1));
        --n;
    }
    const bool dashLine = n >= 2 && t.slot[n - 2] == "-";
    const Form form = FormFor(result.section, dashLine);
    if (form == Form::Ignored) {
        result.kind = DefinitionLine::DashIgnored;
        return result;
    }
    if (n < Needed(form)) {
        result.kind = DefinitionLine::TooFewTokens;
        return result;
    }

    std::string word;
    std::string picture;
    std::vector<COpis> descriptions;
    switch (form) {
    case Form::D: {
        word = t.slot[n - 3];
        const std::string text = Join(t, 1, n - 4, " ");
        descriptions.push_back({text, "w:\\" + text + ".wav"});
        break;
    }
    case Form::A1:
        word = t.slot[n - 1];
        descriptions.push_back(WithCommaRule(Join(t, 1, n - 2, " ")));
        break;
    case Form::A2:
        word = t.slot[n - 1];
        for (int i = 1; i <= n - 2; ++i) descriptions.push_back(WithCommaRule(std::string(t.slot[i])));
        break;
    case Form::B:
        word = t.slot[n - 2];
        descriptions.push_back(WithCommaRule(std::string(t.slot[n - 1])));
        break;
    case Form::C:
        word = t.slot[n - 1];
        // The picture is the token behind the counted ones, whatever it is.
        picture = n < t.count ? BracketPicture(t.slot[n]) : std::string();
        descriptions.push_back(
            {Join(t, 1, n - 2, "   "), "w:\\_odmiana_rzeczownikow\\" + Join(t, 1, n - 2, "_") + ".wav"});
        break;
    case Form::Ignored: break;
    }
    if (form != Form::C) picture = override.empty() ? word : override;
    if (word.size() > MaxWordLetters) {
        result.kind = DefinitionLine::WordTooLong;
        return result;
    }

    CPoziom& section = sections_.back();
    const CRzeczownik noun(word, picture);
    section.AddNoun(noun);
    for (const COpis& d : descriptions) section.AddDescriptionToWord(noun, d);
    result.kind = DefinitionLine::Noun;
    result.nounIndex = section.NounCount() - 1;
    return result;
}

void DefinitionParser::ReadAll(std::istream& in, const Observer& observer)
{
    std::string line;
    int number = 0;
    while (true) {
        std::getline(in, line);
        if (in.bad()) throw std::ios_base::failure("definition file: read error");
        ++number;
        const DefinitionLineResult result = ParseLine(line);
        if (observer) observer(number, result);
        if (!in || in.eof()) break;
    }
}
