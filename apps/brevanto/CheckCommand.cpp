// brevanto check ARCHIVE: an author's lint of an archive. Loads the material
// as the module does and reports, one line each, what would stop or spoil a
// training (errors) and what only loses or ignores material (warnings).
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Command.h"
#include "ToolOutput.h"
#include "material/CThisScenario.h"
#include "material/EntryCheck.h"
#include "platform/Cp1250.h"
#include "widgets/CClock.h"

namespace brevanto {

namespace {

// Checks an archive in one run that goes on after a finding, so an author gets the whole list at
// once. The definition file is read first, and its callback both warns about skipped lines and
// records the line of each noun, which later messages look up by section and noun index. Then come
// the words, the number of sections, the missing resources and the screen's entries, and last the
// decoding of the entries that are present. Report prints each finding at once and counts it, and
// its error count decides the exit status.
constexpr int H = CThisScenario::HighestLevel;
constexpr int K = CThisScenario::CategoryCount;
constexpr int SectionsDrawnFrom = 2 * K;

class Report {
public:
    void Error(const std::string& text) { Print("error", text), ++errors; }
    void Warning(const std::string& text) { Print("warning", text), ++warnings; }
    int errors = 0;
    int warnings = 0;

private:
    static void Print(const char* kind, const std::string& text) { std::cout << kind << ": " << text << '\n'; }
};

std::string U(const std::string& cp1250)
{
    return Shown(cp1250);
}
std::string Quoted(const std::string& cp1250)
{
    return "\"" + U(cp1250) + "\"";
}
std::string AtLine(int line)
{
    return std::string(CThisScenario::DefinitionName) + ":" + std::to_string(line) + ": ";
}

const char* SkipReason(DefinitionLine kind)
{
    switch (kind) {
    case DefinitionLine::NoSection: return "skipped: noun line before the first section header";
    case DefinitionLine::TooFewTokens: return "skipped: fewer tokens than its form reads back for";
    case DefinitionLine::TokenTooLong: return "skipped: a token longer than 39 bytes";
    case DefinitionLine::LineTooLong: return "skipped: line longer than 9998 characters";
    case DefinitionLine::WordTooLong: return "skipped: word longer than the 15 letter cells";
    case DefinitionLine::DashIgnored: return "ignored: dash line in a section that takes none (only 0 to 22 do)";
    // Null means that there is nothing to report, as for DefinitionLine::Noun, which the caller
    // handles itself. A new kind stays silent until it gets a case above.
    default: return nullptr;
    }
}

// The section a level index (0-based) draws from, as the task selection maps it.
int SectionOfLevel(int level)
{
    // The first and last ranges together fill the sections below H - 16: levels 0 to H - 25 keep
    // their index, and levels H - 8 to H - 1 give H - 24 to H - 17. The 16 levels between them
    // share sections with categories: level index H - 24 gives section H - 7, which Reachers also
    // names as category 10, since H - 7 - (H - 16) + 1 = 10.
    if (level < H - 24) return level;
    if (level < H - 8) return level + 17;
    return level - 16;
}

// "level 20, category 9": who draws from a section.
std::string Reachers(int section)
{
    std::string out;
    for (int level = 0; level < H; ++level) {
        if (SectionOfLevel(level) == section) out += (out.empty() ? "" : ", ") + ("level " + std::to_string(level + 1));
    }
    // Categories start at section H - 16, so a lower section gives a negative number here and is
    // named by its levels alone.
    const int category = section - (H - 16);
    if (category >= 0 && category < K) out += (out.empty() ? "" : ", ") + ("category " + std::to_string(category + 1));
    return out;
}

// Letters the keyboard writes (a-z, and the Polish letters with Alt) and the
// letter panel offers; answers are compared in small letters.
bool Writable(char letter)
{
    // Converted to CP1250 so that each Polish letter is a single byte and find on one char tests a
    // whole letter; in UTF-8 it would compare half of one.
    static const std::string polish = platform::Utf8ToCp1250("ąćęłńóśźż");
    const char small = platform::LowerCp1250(letter);
    return (small >= 'a' && small <= 'z') || polish.find(small) != std::string::npos;
}

// Every name the screen and its widgets look up in the archive.
std::vector<std::string> ScreenEntries()
{
    std::vector<std::string> names;
    for (const char* sound :
         {"Proszę wpisać brakujące litery.wav", "_ping_dobrze.wav", "_ping_zle.wav", "proszę poprawić.wav",
          "minął czas.wav", "prawidłowe wykonanie.wav", "_silence_1_0.wav", "std\\_głośnik.bmp"}) {
        names.push_back(platform::Utf8ToCp1250(sound));
    }
    // The loops ask for 61 times 8, that is 488, names. The set drops repeats, so a missing bitmap
    // is reported once, while the vector keeps the order of first use.
    std::set<std::string> seen;
    for (int k = 0; k <= 60; ++k) {
        for (int segment = 0; segment < 8; ++segment) {
            const std::string name = CClock::FrameBitmapName(k, segment);
            if (seen.insert(name).second) names.push_back(name);
        }
    }
    return names;
}

// The entries the material and the screen use, each once, in the order of
// their first use: where it is used and the name it is used by.
class UsedEntries {
public:
    struct Entry {
        int index;
        std::string where;
        std::string name;
    };

    /// The entry at `index` (none when -1), used by that name at `where`.
    void Use(const std::string& where, const std::string& name, int index)
    {
        // An entry shared by two nouns keeps only the place of its first use, so a broken
        // recording is decoded and reported once. A negative index is dropped, because absence is
        // reported separately.
        if (index >= 0 && seen_.insert(index).second) used_.push_back({index, where, name});
    }
    const std::vector<Entry>& All() const { return used_; }

private:
    std::set<int> seen_;
    std::vector<Entry> used_;
};

}  // namespace

int RunCheck(const Args& args)
{
    if (args.size() != 1) return UsageError("check", "expects one ARCHIVE");
    RESDATFILE archive(args[0]);
    if (archive.Status() != 0) return Fail(args[0] + ": " + archive.FailureReason());
    Report report;

    std::vector<CPoziom> sections;
    std::map<std::pair<int, int>, int> lineOfNoun;
    const bool loaded = CThisScenario::ReadMaterial(archive, sections, nullptr,
                                                    [&](int line, const DefinitionLineResult& r) {
                                                        if (const char* why = SkipReason(r.kind))
                                                            report.Warning(AtLine(line) + why);
                                                        if (r.kind == DefinitionLine::Noun)
                                                            lineOfNoun[{r.section, r.nounIndex}] = line;
                                                    });
    // A failed load does not end the run: the checks below go on with whatever sections were read,
    // and those of the screen's entries do not depend on them.
    if (!loaded) {
        report.Error(std::string(CThisScenario::DefinitionName) + (archive.FindEntry(CThisScenario::DefinitionName) < 0
                                                                       ? ": not in the archive"
                                                                       : ": reading failed"));
    }

    for (size_t s = 0; s < sections.size(); ++s) {
        for (int k = 0; k < sections[s].NounCount(); ++k) {
            const CRzeczownik& noun = sections[s].nouns[k];
            // operator[] gives 0 for a pair that was not recorded, so the line is right only while
            // the callback above has seen each noun kept in sections.
            const std::string at = AtLine(lineOfNoun[{static_cast<int>(s), k}]);
            for (const char letter : noun.word) {
                if (!Writable(letter)) {
                    report.Error(at + "word " + Quoted(noun.word) + " has the letter " +
                                 Quoted(std::string(1, letter)) +
                                 ", which neither the keyboard nor the letter panel can write");
                    break;
                }
            }
            if (noun.DescriptionCount() == 0) report.Error(at + "noun " + Quoted(noun.word) + " has no description");
            // The word's own recording, played with the correct answer when the
            // association is spoken; without it the screen plays nothing.
            const std::string inflected = "wav\\_odmiana_rzeczownikow\\" + noun.word + ".wav";
            const std::string plain = "wav\\" + noun.word + ".wav";
            if (archive.FindEntry(inflected) < 0 && archive.FindEntry(plain) < 0)
                report.Warning(at + "no recording of the word: neither " + U(inflected) + " nor " + U(plain));
        }
    }

    const int count = static_cast<int>(sections.size());
    const std::string counted = "sections: " + std::to_string(count) + " of the " + std::to_string(SectionsDrawnFrom) +
                                " the module draws from";
    // With 54 sections expected and 52 read, this reports the count as one error and the loop
    // below adds one each for sections 53 and 54, three in all.
    if (count < SectionsDrawnFrom) {
        report.Error(counted);
    } else if (count > SectionsDrawnFrom) {
        report.Warning(counted + "; the rest is never used");
    }
    for (int s = 0; s < SectionsDrawnFrom; ++s) {
        if (s >= count) {
            report.Error("section " + std::to_string(s + 1) + " (" + Reachers(s) + ") is missing");
        } else if (sections[s].NounCount() == 0) {
            report.Error("section " + std::to_string(s + 1) + " (" + Reachers(s) + ") is empty");
        }
    }

    CThisScenario::FindMissingResources(archive, sections, [&](size_t s, int k, const std::string& name) {
        // The last four bytes, compared in lower case only, tell a picture from a recording. The
        // size test comes first because size() - 4 would wrap round for a shorter name.
        report.Error(AtLine(lineOfNoun[{static_cast<int>(s), k}]) + "missing " +
                     (name.size() >= 4 && name.compare(name.size() - 4, 4, ".jpg") == 0 ? "picture " : "recording ") +
                     U(name));
    });
    for (const std::string& name : ScreenEntries()) {
        if (archive.FindEntry(name) < 0) report.Error("missing screen entry " + U(name));
    }

    // Whatever is there is decoded as the module would show or play it.
    UsedEntries used;
    CThisScenario::ForEachResource(archive, sections, [&](size_t s, int k, const std::string& name, int index) {
        const bool picture = name.size() >= 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
        used.Use(AtLine(lineOfNoun[{static_cast<int>(s), k}]) + (picture ? "picture " : "recording "), name, index);
    });
    for (size_t s = 0; s < sections.size(); ++s) {
        for (int k = 0; k < sections[s].NounCount(); ++k) {
            const std::string& word = sections[s].nouns[k].word;
            // Both recordings are entered where present, although one of them is enough to avoid
            // the warning above. Having neither is a warning, but one that is there and fails to
            // decode is an error.
            for (const std::string& name : {"wav\\_odmiana_rzeczownikow\\" + word + ".wav", "wav\\" + word + ".wav"}) {
                used.Use(AtLine(lineOfNoun[{static_cast<int>(s), k}]) + "recording ", name, archive.FindEntry(name));
            }
        }
    }
    // Entered last, so an entry that the material uses too is reported with its definition line.
    for (const std::string& name : ScreenEntries()) used.Use("screen entry ", name, archive.FindEntry(name));
    for (const auto& use : used.All()) {
        const std::string problem = EntryProblem(archive, use.index);
        if (!problem.empty()) report.Error(use.where + U(use.name) + ": " + problem);
    }

    std::cout << report.errors << " errors, " << report.warnings << " warnings\n";
    // Output that could not be written gives a failure even with no errors found, since the reader
    // may have only part of the list.
    if (!std::cout.flush()) return ExitFailure;
    return report.errors == 0 ? ExitOk : ExitFailure;
}

}  // namespace brevanto
