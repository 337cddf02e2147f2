// Material of realistic size for the benchmarks, made in code: a definition
// file of some hundred nouns, photographs as JPEG files, short recordings as
// WAVE images, and the archive that holds them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// The size of the material; the defaults are those of a full module.
struct MaterialSize {
    int nouns = 400;
    int pictureWidth = 512;  // pictures are 4:3
    int soundMs = 600;       // each noun has two recordings
};

/// A JPEG picture with detail enough to compress like a photograph (about
/// 30 kB at 512 x 384); `seed` makes pictures differ.
std::vector<uint8_t> PhotoJpeg(int width, int height, unsigned seed);

/// A 22050 Hz, 16-bit mono PCM WAVE image of a tone.
std::vector<uint8_t> ToneWave(int ms, unsigned seed);

/// The definition file (CP1250): the 54 section headers with the nouns
/// spread over the first `sections` level sections (at most 23), one
/// association per noun.
std::string DefinitionText(int nouns, int sections = 23);

/// The whole archive: the definition file, one picture per noun under
/// "fot\", the association and the word recording of every noun under
/// "wav\". False, with a reason, when it cannot be built.
bool BuildArchive(const MaterialSize& size, std::vector<uint8_t>& out, std::string& error);

}  // namespace bench
