// The exercise material: sections (CPoziom) of nouns (CRzeczownik), each noun
// with its descriptions (COpis). Plain value types; texts are CP1250 bytes and
// every comparison is exact and case-sensitive. Reads never fail: indexes out
// of range fall back to 0, empty containers to an empty value.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

/// One description: the association text and the virtual path of its
/// recording ("w:\" ... ".wav").
struct COpis {
    std::string text;
    std::string soundPath;
};

/// One noun: the word to write, its picture name (no folder, no extension)
/// and its descriptions, in the order added, with pairwise different texts.
class CRzeczownik {
public:
    CRzeczownik() = default;
    CRzeczownik(std::string word, std::string pictureName);

    void Clear();
    /// Appends the description unless one with the same text is there.
    void AddDescription(const COpis& description);
    int DescriptionCount() const;
    const std::string& DescriptionText(int index) const;
    const std::string& DescriptionSound(int index) const;

    std::vector<COpis> descriptions;
    std::string word;
    std::string pictureName;

private:
    const COpis* DescriptionAt(int index) const;
};

/// One section of the material: its nouns in the order of their lines.
class CPoziom {
public:
    void Clear();
    /// Appends the noun, also when its word is already in the section.
    void AddNoun(const CRzeczownik& noun);
    /// Adds the description to every noun of the section with the same word.
    void AddDescriptionToWord(const CRzeczownik& noun, const COpis& description);
    int NounCount() const;
    /// A copy of the noun at the index; an empty noun for an empty section.
    CRzeczownik GetNoun(int index) const;

    std::vector<CRzeczownik> nouns;

private:
    /// Up to this many nouns a walk over the section is quicker than an index.
    static constexpr size_t SmallSection = 64;
    /// The positions of the nouns of each word, so that a line's word is
    /// found without a walk over the section; it catches up with `nouns`
    /// whenever it is used (nouns are added at the end, words not changed).
    std::unordered_map<std::string, std::vector<size_t>> byWord;
    size_t indexed = 0;
};
