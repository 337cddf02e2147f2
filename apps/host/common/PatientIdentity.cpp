// Patient identities and the comparison form of names.
#include "common/PatientIdentity.h"

#include <cstdint>
#include <random>

namespace host {

std::string NewUid()
{
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        const uint32_t bits = device();
        for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xF];
    }
    return out;
}

namespace {

/// The small letter of a capital among the Latin letters (Basic Latin,
/// Latin-1 and Latin Extended-A); anything else stays as it is.
char32_t Lower(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 1) ? c + 1 : c;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string NameKey(const std::string& name)
{
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::string trimmed = name.substr(first, name.find_last_not_of(' ') - first + 1);
    std::string out;
    for (size_t i = 0; i < trimmed.size();) {
        const auto b = static_cast<unsigned char>(trimmed[i]);
        // Two-byte sequences hold every letter that has a small form here;
        // other bytes are copied as they stand.
        const auto next = i + 1 < trimmed.size() ? static_cast<unsigned char>(trimmed[i + 1]) : 0;
        if ((b & 0xE0) == 0xC0 && (next & 0xC0) == 0x80) {
            const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (next & 0x3F);
            AppendUtf8(out, Lower(c));
            i += 2;
        } else {
            out += b < 0x80 ? static_cast<char>(Lower(b)) : trimmed[i];
            ++i;
        }
    }
    return out;
}

bool SamePatient(const PatientIdentity& a, const PatientIdentity& b)
{
    return a.uid == b.uid || NameKey(a.name) == NameKey(b.name);
}

}  // namespace host
