// Composing a patient's archive: the standard archive's entries, each own
// word's picture and association recording, and a definition file with the
// own words' lines in their sections.
#include "words/OwnMaterial.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "archive/ArchiveDirectory.h"
#include "archive/ResDatWriter.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "words/DefinitionLines.h"
#include "words/MaterialSections.h"

namespace host {

namespace {

constexpr const char* kDefinitionEntry = "kel_brevanto.txt";  // lower-cased, as the directory holds it
constexpr size_t kMaxWordLetters = 15;                        // the screen's letter cells
constexpr size_t kMaxAssociationWords = 7;                    // with the word and the picture: ten tokens

// An own word as the definition file and the archive take it (CP1250).
struct OwnNoun {
    const OwnWord* source = nullptr;
    std::string word;
    std::vector<std::string> association;
    std::string picture;  // the picture entry's name under "fot\", without ".jpg"
};

bool IsLetter(char c)
{
    static const std::string polish = platform::Utf8ToCp1250("ąćęłńóśźż");
    const char small = platform::LowerCp1250(c);
    return (small >= 'a' && small <= 'z') || polish.find(small) != std::string::npos;
}

// CP1250 of a UTF-8 text, or nothing when it has a character without one.
std::optional<std::string> InCp1250(const std::string& utf8)
{
    std::string cp = platform::Utf8ToCp1250(utf8);
    if (platform::Cp1250ToUtf8(cp) != utf8) return std::nullopt;
    return cp;
}

// What keeps an own word out of the definition file, or "" (the word check
// refuses such words before they are stored; a store filled otherwise must
// not give a line the module reads differently).
std::string Unwritable(const OwnWord& own, OwnNoun& noun)
{
    const auto word = InCp1250(own.word);
    if (!word || word->empty() || word->size() > kMaxWordLetters || !std::all_of(word->begin(), word->end(), IsLetter))
        return "the word must be 1 to " + std::to_string(kMaxWordLetters) + " letters";
    noun.word = *word;
    const auto association = InCp1250(own.association);
    if (!association) return "the association has a character outside code page 1250";
    size_t start = 0;
    while (!association->empty() && start <= association->size()) {
        const size_t space = std::min(association->find(' ', start), association->size());
        const std::string w = association->substr(start, space - start);
        const bool bad = w.empty() || w.size() > kMaxTokenBytes || w == "-" ||
                         std::any_of(w.begin(), w.end(), [](char c) {
                             const auto u = static_cast<unsigned char>(c);
                             return u < 0x20 || u == 0x7F ||
                                    std::string_view("()/\\,_").find(c) != std::string_view::npos;
                         });
        if (bad) return "the association's words must be single words without ( ) / \\ , _ or control characters";
        noun.association.push_back(w);
        start = space + 1;
    }
    if (noun.association.size() > kMaxAssociationWords)
        return "the association has more than " + std::to_string(kMaxAssociationWords) + " words";
    if (own.level < 1 || own.level > tarnilo::kHighestLevel) return "the level must be 1 to 43";
    if (own.category && (*own.category < 0 || *own.category >= kCategoryCount)) return "the category must be 1 to 27";
    if (own.picture.empty()) return "it has no picture";
    return "";
}

// A short silence (16-bit mono PCM): what an association without a recording
// plays, so that every noun's recording is there.
std::vector<uint8_t> SilentWave()
{
    constexpr uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::string wave;
    const auto put = [&wave](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wave.push_back(static_cast<char>(v >> (8 * i)));
    };
    wave += "RIFF", put(36 + dataBytes, 4), wave += "WAVE";
    wave += "fmt ", put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wave += "data", put(dataBytes, 4);
    wave.append(dataBytes, '\0');
    return std::vector<uint8_t>(wave.begin(), wave.end());
}

struct StandardArchive {
    std::vector<uint8_t> bytes;
    std::vector<FILEENTRY> entries;

    std::vector<uint8_t> Data(const FILEENTRY& e) const
    {
        const auto begin = bytes.begin() + e.offset;
        return std::vector<uint8_t>(begin, begin + std::max<int32_t>(e.size, 0));
    }
};

bool ReadStandard(const std::string& path, StandardArchive& archive, std::string& error)
{
    auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        error = "the standard archive " + path + " cannot be read";
        return false;
    }
    archive.bytes = std::move(*bytes);
    ArchiveDirectory directory = ParseArchiveDirectory(archive.bytes.data(),
                                                       std::min(archive.bytes.size(), kDirectoryBlockSize),
                                                       static_cast<int64_t>(archive.bytes.size()));
    if (!directory.failure.empty() || directory.skippedEntries > 0) {
        error = "the standard archive " + path +
                " is damaged: " + (directory.failure.empty() ? "entries lie outside the file" : directory.failure);
        return false;
    }
    archive.entries = std::move(directory.entries);
    return true;
}

// The definition file's lines by section: the lines before the first
// header, then each section with its header line first.
struct Definition {
    struct Line {
        std::string text;
        DefinitionLineInfo info;
    };
    std::vector<Line> preamble;
    std::vector<std::vector<Line>> sections;
};

Definition SplitDefinition(std::string_view text)
{
    Definition definition;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        Definition::Line entry{std::string(line),
                               ReadDefinitionLine(line, static_cast<int>(definition.sections.size()) - 1)};
        if (entry.info.kind == DefinitionLineInfo::Kind::Header) definition.sections.emplace_back();
        (definition.sections.empty() ? definition.preamble : definition.sections.back()).push_back(std::move(entry));
    }
    return definition;
}

// The own nouns each section gets: by level and category (Mixed) or all of
// them everywhere (Own); in word order, at most a section's worth.
std::vector<std::vector<const OwnNoun*>> OwnBySection(const std::vector<OwnNoun>& nouns, MaterialChoice choice)
{
    std::vector<std::vector<const OwnNoun*>> bySection(kDrawnSections);
    for (const OwnNoun& noun : nouns) {
        if (choice == MaterialChoice::Own) {
            for (auto& section : bySection) section.push_back(&noun);
            continue;
        }
        const int level = SectionOfLevel(noun.source->level);
        bySection[level].push_back(&noun);
        if (noun.source->category) {
            const int category = SectionOfCategory(*noun.source->category);
            if (category != level) bySection[category].push_back(&noun);
        }
    }
    for (auto& section : bySection) {
        std::stable_sort(section.begin(), section.end(),
                         [](const OwnNoun* a, const OwnNoun* b) { return a->source->word < b->source->word; });
        if (section.size() > static_cast<size_t>(kMaxSectionNouns)) section.resize(kMaxSectionNouns);
    }
    return bySection;
}

// The definition file with the own lines; the recording entry each own
// noun's line plays, in the order of the lines.
std::string ComposeDefinition(const Definition& standard, const std::vector<std::vector<const OwnNoun*>>& own,
                              MaterialChoice choice, std::vector<std::pair<const OwnNoun*, std::string>>& recordings)
{
    std::string out;
    const auto put = [&out](const std::string& line) { out += line + "\n"; };
    for (const auto& line : standard.preamble) {
        if (choice == MaterialChoice::Mixed) put(line.text);
    }
    const size_t count = std::max(standard.sections.size(), static_cast<size_t>(kDrawnSections));
    for (size_t s = 0; s < count; ++s) {
        const auto* lines = s < standard.sections.size() ? &standard.sections[s] : nullptr;
        const std::vector<const OwnNoun*> none;
        const auto& ownHere = s < own.size() ? own[s] : none;
        if (!lines) put("POZIOM");
        // A standard noun with an own word's word would take the own line's
        // association into its own list and the patient would see its
        // picture: it goes. So do the standard nouns beyond the section's
        // bound; the own ones stay.
        std::set<std::string> ownWords;
        for (const OwnNoun* noun : ownHere) ownWords.insert(noun->word);
        size_t standardRoom = kMaxSectionNouns - ownHere.size();
        for (size_t i = 0; lines && i < lines->size(); ++i) {
            const auto& line = (*lines)[i];
            const bool noun = line.info.kind == DefinitionLineInfo::Kind::Noun;
            if (line.info.kind == DefinitionLineInfo::Kind::Header) {
                put(line.text);
            } else if (choice == MaterialChoice::Mixed &&
                       (!noun || (!ownWords.count(line.info.word) && standardRoom > 0))) {
                put(line.text);
                if (noun) --standardRoom;
            }
        }
        for (const OwnNoun* noun : ownHere) {
            const OwnNounLine line = WriteOwnNounLine(static_cast<int>(s), noun->word, noun->association,
                                                      noun->picture);
            put(line.line);
            recordings.emplace_back(noun, line.recordingEntry);
        }
    }
    return out;
}

// The material's own pictures and recordings, which a word set leaves out.
bool IsMaterialEntry(const std::string& lowerName)
{
    for (const char* folder : {"fot\\", "v:\\", "wav\\", "w:\\"}) {
        if (lowerName.rfind(folder, 0) == 0) return true;
    }
    return false;
}

bool Compose(const std::string& standardArchive, const std::vector<OwnWord>& words, MaterialChoice choice,
             bool keepStandardMaterial, const std::string& outPath, std::string& error)
{
    if (choice == MaterialChoice::Standard) {
        error = "the standard material is used as it is, not composed";
        return false;
    }
    if (platform::SameFile(standardArchive, outPath)) {
        error = outPath + " is the standard archive itself";
        return false;
    }
    StandardArchive standard;
    if (!ReadStandard(standardArchive, standard, error)) return false;
    std::optional<std::vector<uint8_t>> definition;
    for (const FILEENTRY& e : standard.entries) {
        if (e.name == kDefinitionEntry) definition = standard.Data(e);
    }
    std::erase_if(standard.entries, [&](const FILEENTRY& e) {
        return e.name == kDefinitionEntry || (!keepStandardMaterial && IsMaterialEntry(e.name));
    });
    std::set<std::string> standardNames;
    for (const FILEENTRY& e : standard.entries) standardNames.insert(e.name);
    if (!definition) {
        error = "the standard archive " + standardArchive + " has no kel_Brevanto.txt";
        return false;
    }

    // Own words, each word once; pictures named by number, never by the
    // word, under names the standard archive does not use.
    std::vector<OwnNoun> nouns;
    std::set<std::string> seenWords;
    int pictureNumber = 0;
    for (const OwnWord& own : words) {
        OwnNoun noun;
        noun.source = &own;
        if (const std::string why = Unwritable(own, noun); !why.empty()) {
            error = "own word \"" + own.word + "\": " + why;
            return false;
        }
        if (!seenWords.insert(noun.word).second) continue;
        do {
            noun.picture = "_wlasne_" + std::to_string(++pictureNumber);
        } while (standardNames.count("fot\\" + noun.picture + ".jpg") ||
                 standardNames.count("v:\\" + noun.picture + ".jpg"));
        nouns.push_back(std::move(noun));
    }
    if (choice == MaterialChoice::Own && nouns.empty()) {
        error = "there are no own words to train with";
        return false;
    }

    std::vector<std::pair<const OwnNoun*, std::string>> recordings;
    const std::string text = ComposeDefinition(
        SplitDefinition(std::string_view(reinterpret_cast<const char*>(definition->data()), definition->size())),
        OwnBySection(nouns, choice), choice, recordings);

    // Each recording entry once (lower-cased, as the module looks names up):
    // the first own word with a recording for that association text wins,
    // also over a standard entry of the name (it speaks the same text); an
    // association without a recording keeps a standard entry of its name,
    // or gets silence.
    std::map<std::string, const OwnNoun*> ownRecordings;
    std::set<std::string> silent;
    for (const auto& [noun, entry] : recordings) {
        const std::string key = platform::LowerCaseCp1250(entry);
        if (!noun->source->recording.empty()) {
            ownRecordings.emplace(key, noun);
            silent.erase(key);
        } else if (!ownRecordings.count(key) && !standardNames.count(key)) {
            silent.insert(key);
        }
    }
    const auto replaced = [&ownRecordings](const std::string& name) {
        // A recording is looked up as "w:\…" first, then as "wav\…".
        const std::string asWav = name.rfind("w:\\", 0) == 0 ? "wav\\" + name.substr(3) : name;
        return ownRecordings.count(asWav) > 0;
    };

    ResDatWriter writer;
    for (const FILEENTRY& e : standard.entries) {
        if (!replaced(e.name))
            writer.AddUnowned(e.name, standard.bytes.data() + e.offset, std::max<int32_t>(e.size, 0), e.kind);
    }
    writer.Add("kel_Brevanto.txt", std::vector<uint8_t>(text.begin(), text.end()), EntryText);
    for (const OwnNoun& noun : nouns) writer.Add("fot\\" + noun.picture + ".jpg", noun.source->picture, EntryJpeg);
    std::map<const OwnNoun*, size_t> stored;
    for (const auto& [key, noun] : ownRecordings) {
        const auto it = stored.find(noun);
        if (it == stored.end()) stored.emplace(noun, writer.Add(key, noun->source->recording, EntryWave));
        else writer.AddSharing(key, it->second, EntryWave);
    }
    if (!silent.empty()) {
        const size_t first = writer.Add(*silent.begin(), SilentWave(), EntryWave);
        for (auto it = std::next(silent.begin()); it != silent.end(); ++it) writer.AddSharing(*it, first, EntryWave);
    }

    std::vector<uint8_t> archive;
    if (!writer.Build(archive, error)) return false;
    if (const std::string why = platform::ReplacePrivateFile(
            outPath, std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()));
        !why.empty()) {
        error = outPath + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

bool ComposeOwnArchive(const std::string& standardArchive, const std::vector<OwnWord>& words, MaterialChoice choice,
                       const std::string& outPath, std::string& error)
{
    return Compose(standardArchive, words, choice, true, outPath, error);
}

bool ComposeWordSet(const std::string& standardArchive, const std::vector<OwnWord>& words, const std::string& outPath,
                    std::string& error)
{
    return Compose(standardArchive, words, MaterialChoice::Own, false, outPath, error);
}

}  // namespace host
