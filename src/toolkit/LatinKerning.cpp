// The kerning lookups of a positioning table's scripts, compared between the
// script chosen for text without one and 'latn'.
#include "toolkit/LatinKerning.h"

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace tk {

namespace {

/// The lookups of the feature 'kern' in a script's default language of a
/// positioning table ('GPOS'); nothing when the script is not there. Every
/// offset is checked against the table's end.
class KernLookups {
public:
    explicit KernLookups(std::vector<unsigned char> gpos) : gpos_(std::move(gpos)) {}

    bool HasScript(FT_ULong script) const { return ScriptAt(script) > 0; }

    std::set<long> Of(FT_ULong script) const
    {
        std::set<long> lookups;
        const long at = ScriptAt(script);
        if (at <= 0 || U16(at) <= 0) return lookups;
        const long language = at + U16(at);
        const long features = U16(6);
        const auto add = [&](long feature) {
            if (features <= 0 || feature < 0 || feature >= U16(features)) return;
            const long record = features + 2 + feature * 6;
            if (Tag(record) != FT_MAKE_TAG('k', 'e', 'r', 'n') || U16(record + 4) <= 0) return;
            const long table = features + U16(record + 4);
            for (long i = 0; i < U16(table + 2); ++i) lookups.insert(U16(table + 4 + i * 2));
        };
        if (U16(language + 2) != 0xFFFF) add(U16(language + 2));
        for (long i = 0; i < U16(language + 4); ++i) add(U16(language + 6 + i * 2));
        return lookups;
    }

private:
    long U16(long at) const
    {
        if (at < 0 || static_cast<size_t>(at) + 2 > gpos_.size()) return -1;
        return (gpos_[static_cast<size_t>(at)] << 8) | gpos_[static_cast<size_t>(at) + 1];
    }
    FT_ULong Tag(long at) const
    {
        if (at < 0 || static_cast<size_t>(at) + 4 > gpos_.size()) return 0;
        const unsigned char* t = gpos_.data() + at;
        return FT_MAKE_TAG(t[0], t[1], t[2], t[3]);
    }
    /// The offset of the script's table, or -1.
    long ScriptAt(FT_ULong script) const
    {
        const long scripts = U16(4);
        if (scripts <= 0) return -1;
        for (long i = 0; i < U16(scripts); ++i) {
            const long record = scripts + 2 + i * 6;
            if (Tag(record) == script && U16(record + 4) > 0) return scripts + U16(record + 4);
        }
        return -1;
    }

    std::vector<unsigned char> gpos_;
};

}  // namespace

bool KernsLatinWithoutScript(FT_Face face)
{
    if (!FT_HAS_KERNING(face)) return false;
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return true;
    std::vector<unsigned char> gpos(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, gpos.data(), &length) != 0) return false;
    const KernLookups kern(std::move(gpos));
    const FT_ULong latin = FT_MAKE_TAG('l', 'a', 't', 'n');
    const std::set<long> latinLookups = kern.Of(latin);
    FT_ULong fallback = FT_MAKE_TAG('D', 'F', 'L', 'T');
    if (!kern.HasScript(fallback)) fallback = FT_MAKE_TAG('d', 'f', 'l', 't');
    if (!kern.HasScript(fallback)) fallback = latin;
    const std::set<long> used = kern.Of(fallback);
    return !used.empty() && std::includes(used.begin(), used.end(), latinLookups.begin(), latinLookups.end());
}

}  // namespace tk
