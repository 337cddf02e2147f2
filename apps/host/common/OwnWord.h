// A word of the patient's own (a family name, their dog, a thing of their
// kitchen) with its photo and, optionally, an association and its recording,
// kept in the results store with the patient; and which material a training
// draws from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The material a patient trains with.
enum class MaterialChoice {
    Standard,  // the archive as shipped
    Mixed,     // the archive with the patient's own words added to their sections
    Own,       // only the patient's own words, in every level and category
};

/// "standard", "mixed", "own": the name on the command line, in the store
/// and in the results record.
const char* MaterialName(MaterialChoice choice);
std::optional<MaterialChoice> ParseMaterial(std::string_view name);

struct OwnWord {
    std::string word;              // UTF-8, as the patient writes it (OwnWordCheck)
    std::string association;       // UTF-8; empty: none
    int level = 1;                 // 1 to 43
    std::optional<int> category;   // 0-based in the category list (0 to 26); none: no category
    std::vector<uint8_t> picture;  // JPEG, upright, at most kOwnPictureSide a side
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<uint8_t> recording;  // RIFF WAVE of the association; empty: none
    int64_t recordingMs = 0;

    bool operator==(const OwnWord&) const = default;
};

/// The categories an own word may go to (the settings panel's list).
constexpr int kOwnWordCategories = 27;

/// The longest side of a stored picture: what the exercise screen needs.
constexpr int kOwnPictureSide = 1024;

}  // namespace host
