// The exercise material: nouns with their descriptions, and sections.
#include "material/BrevantoClasses.h"

#include <utility>

namespace {

// Lives as long as the program, so the text getters can return a reference to it when there is no
// description.
const std::string EmptyText;

// An index outside [0, count) falls back to 0.
size_t Clamp(int index, size_t count)
{
    // With count 3, index 2 stays 2, while 3 and -1 give 0. Count 0 also gives 0, which is then no
    // valid position, so callers rule out an empty container first.
    return index < 0 || static_cast<size_t>(index) >= count ? 0 : static_cast<size_t>(index);
}

}  // namespace

CRzeczownik::CRzeczownik(std::string word, std::string pictureName)
    : word(std::move(word)), pictureName(std::move(pictureName))
{}

void CRzeczownik::Clear()
{
    descriptions.clear();
    word.clear();
    pictureName.clear();
}

void CRzeczownik::AddDescription(const COpis& description)
{
    // Only the text is compared: a repeated text with another soundPath is dropped and the first
    // recording stays.
    for (const COpis& d : descriptions) {
        if (d.text == description.text) return;
    }
    descriptions.push_back(description);
}

int CRzeczownik::DescriptionCount() const
{
    return static_cast<int>(descriptions.size());
}

const COpis* CRzeczownik::DescriptionAt(int index) const
{
    if (descriptions.empty()) return nullptr;
    // Points into the vector, so it is valid only until descriptions changes.
    return &descriptions[Clamp(index, descriptions.size())];
}

const std::string& CRzeczownik::DescriptionText(int index) const
{
    const COpis* d = DescriptionAt(index);
    return d ? d->text : EmptyText;
}

const std::string& CRzeczownik::DescriptionSound(int index) const
{
    const COpis* d = DescriptionAt(index);
    return d ? d->soundPath : EmptyText;
}

void CPoziom::Clear()
{
    nouns.clear();
    byWord.clear();
    // Goes back to 0 together with byWord; otherwise nouns added afterwards would be taken as
    // indexed already and never found.
    indexed = 0;
}

void CPoziom::AddNoun(const CRzeczownik& noun)
{
    nouns.push_back(noun);
}

void CPoziom::AddDescriptionToWord(const CRzeczownik& noun, const COpis& description)
{
    // A small section is walked; a large one is looked up in its index.
    if (nouns.size() <= SmallSection) {
        for (CRzeczownik& n : nouns) {
            if (n.word == noun.word) n.AddDescription(description);
        }
        return;
    }
    if (indexed > nouns.size()) {
        byWord.clear();
        indexed = 0;
    }
    // Indexes only what was added since the last call: with indexed at 65 and 70 nouns, positions
    // 65 to 69 are entered, in rising order.
    for (; indexed < nouns.size(); ++indexed) byWord[nouns[indexed].word].push_back(indexed);
    const auto found = byWord.find(noun.word);
    if (found == byWord.end()) return;
    // In the order of the section, as the walk goes.
    for (const size_t i : found->second) nouns[i].AddDescription(description);
}

int CPoziom::NounCount() const
{
    return static_cast<int>(nouns.size());
}

CRzeczownik CPoziom::GetNoun(int index) const
{
    if (nouns.empty()) return {};
    return nouns[Clamp(index, nouns.size())];
}
