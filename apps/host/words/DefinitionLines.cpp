// Reading and writing definition lines in the forms the module's reader
// takes them in.
#include "words/DefinitionLines.h"

#include "words/MaterialSections.h"

namespace host {

namespace {

// The module reads the first ten tokens of a line of at most 9998 characters.
constexpr size_t kMaxTokens = 10;
constexpr size_t kMaxLineChars = 9998;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    size_t pos = 0;
    while (tokens.size() < kMaxTokens) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        if (pos == line.size()) break;
        const size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos])) ++pos;
        tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

std::string Joined(const std::vector<std::string>& words, std::string_view separator)
{
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : std::string(separator)) + w;
    return out;
}

// Forms A2 and B take the association as one token. Its words are joined
// with "_" (which no association word holds), so the patient sees all of
// them in order and the recording has a name of its own; words that would
// take the token past what the module reads are left out from the end.
// With no association a no-break space stands in: it shows as nothing, as
// the empty association of the other forms does, where a visible token
// would be taken for a hint.
std::string OneToken(const std::vector<std::string>& words)
{
    if (words.empty()) return "\xA0";
    std::string token = words.front();
    for (size_t i = 1; i < words.size() && token.size() + 1 + words[i].size() <= kMaxTokenBytes; ++i)
        token += "_" + words[i];
    return token;
}

}  // namespace

DefinitionLineInfo ReadDefinitionLine(std::string_view line, int section)
{
    DefinitionLineInfo info;
    const size_t length = !line.empty() && line.back() == '\r' ? line.size() - 1 : line.size();
    if (length > kMaxLineChars) return info;
    const std::vector<std::string_view> t = Tokens(line);
    if (t.empty()) return info;
    if (t[0] == "POZIOM" || t[0] == "ZESTAWY") {
        info.kind = DefinitionLineInfo::Kind::Header;
        return info;
    }
    for (std::string_view token : t) {
        if (token.size() > kMaxTokenBytes) return info;
    }
    if (section < 0) return info;
    size_t n = t.size();
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].front() == '(') {
            n = i;
            break;
        }
    }
    if (n >= 1 && t[n - 1].find('/') != std::string_view::npos) --n;
    const bool dash = n >= 2 && t[n - 2] == "-";
    // How far back from the end of the counted tokens the word stands.
    size_t back = 1;
    if (dash) {
        if (!SectionReadsDashLines(section)) return info;
        back = 3;
    } else if (FormOfSection(section) == LineForm::B) {
        back = 2;
    }
    if (n < back) return info;
    info.kind = DefinitionLineInfo::Kind::Noun;
    info.word = std::string(t[n - back]);
    return info;
}

OwnNounLine WriteOwnNounLine(int section, const std::string& word, const std::vector<std::string>& associationWords,
                             const std::string& pictureName)
{
    // The first token is never the word nor part of a description when a
    // line is longer than its form's least; the picture, in brackets at the
    // end, ends the counted tokens in every form.
    const std::string picture = "(" + pictureName + ")";
    const std::string spaced = Joined(associationWords, " ");
    const std::string before = spaced.empty() ? "" : spaced + " ";
    switch (FormOfSection(section)) {
    case LineForm::A1: return {"1 " + before + word + " " + picture, "wav\\" + spaced + ".wav"};
    case LineForm::C:
        return {"1 " + before + word + " " + picture,
                "wav\\_odmiana_rzeczownikow\\" + Joined(associationWords, "_") + ".wav"};
    case LineForm::A2: {
        const std::string token = OneToken(associationWords);
        return {"1 " + token + " " + word + " " + picture, "wav\\" + token + ".wav"};
    }
    case LineForm::B: {
        const std::string token = OneToken(associationWords);
        return {"1 " + word + " " + token + " " + picture, "wav\\" + token + ".wav"};
    }
    }
    return {};
}

}  // namespace host
