// Material of realistic size for the benchmarks.
#include "BenchMaterial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "archive/ResDatWriter.h"
#include "fixtures/JpegEncoding.h"

namespace bench {

namespace {

constexpr int kSections = 54;       // 27 level sections, then 27 set sections
constexpr int kLevelSections = 23;  // the sections whose plain lines are "association word"

// This name and Association() depend on the index alone. DefinitionText() and BuildArchive() both
// use them, which is what makes the archive's file names match the words in the definition.
std::string NounWord(int i)
{
    return "rzecz" + std::to_string(i);
}
std::string Association(int i)
{
    return "opis" + std::to_string(i);
}

// Appends the value with its lowest byte first, as RIFF requires: 36 becomes 24 00 00 00 in hex.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::vector<uint8_t> PhotoJpeg(int width, int height, unsigned seed)
{
    // Smooth shapes with a little grain: compresses about as a photograph.
    std::mt19937 random(seed);
    const double fx = 0.01 + (random() % 100) / 4000.0;
    const double fy = 0.01 + (random() % 100) / 4000.0;
    return fixtures::EncodeJpeg(width, height, 3, 75, [&](int x, int y) {
        const double a = std::sin(x * fx + y * fy * 0.5) * std::cos(y * fy - x * fx * 0.3);
        // Drawn from the same generator for each call, so the picture depends on the order in
        // which the encoder asks for pixels as well as on the seed.
        const int grain = static_cast<int>(random() % 14);
        // The first channel is clamped, the other two wrap: at width 512 the last column gives
        // 254, and with grain 13 the sum 267 becomes 11.
        return std::vector<uint8_t>{static_cast<uint8_t>(std::clamp(128 + a * 100 + grain, 0.0, 255.0)),
                                    static_cast<uint8_t>((x * 255 / width + grain) & 0xFF),
                                    static_cast<uint8_t>((y * 255 / height + grain * 2) & 0xFF)};
    });
}

std::vector<uint8_t> ToneWave(int ms, unsigned seed)
{
    constexpr uint32_t rate = 22050;
    // 600 ms give 13230 samples. The product is formed in 32 bits, which holds up to 194783 ms.
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000;
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: 36 of header plus 26460 of samples is 26496,
    // in a file of 26504.
    PutU32(w, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<uint8_t>(c));
    PutU32(w, 16);
    PutU16(w, 1);  // PCM
    PutU16(w, 1);  // mono
    PutU32(w, rate);
    PutU32(w, rate * 2);
    PutU16(w, 2);
    PutU16(w, 16);
    for (char c : std::string("data")) w.push_back(static_cast<uint8_t>(c));
    PutU32(w, samples * 2);
    // The phase advance per sample for a tone of 200 to 499 Hz, chosen by the seed.
    const double step = 2 * 3.14159265358979 * (200 + seed % 300) / rate;
    for (uint32_t i = 0; i < samples; ++i)
        PutU16(w, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * step))));
    return w;
}

std::string DefinitionText(int nouns, int sections)
{
    // Keeps the divisor below from being zero and the nouns within the level sections.
    sections = std::clamp(sections, 1, kLevelSections);
    std::string text;
    int next = 0;
    for (int s = 0; s < kSections; ++s) {
        text += "POZIOM\r\n";
        if (s >= sections) continue;
        // The remainder goes to the first sections, one noun each: 400 nouns over 23 sections give
        // 18 to the first 9 and 17 to the other 14. Sections past the limit keep a bare header, so
        // the count stays at 54.
        const int share = nouns / sections + (s < nouns % sections ? 1 : 0);
        for (int k = 0; k < share; ++k, ++next) text += "1 " + Association(next) + " " + NounWord(next) + "\r\n";
    }
    return text;
}

bool BuildArchive(const MaterialSize& size, std::vector<uint8_t>& out, std::string& error)
{
    ResDatWriter writer;
    const std::string definition = DefinitionText(size.nouns);
    writer.Add("kel_Brevanto.txt", std::vector<uint8_t>(definition.begin(), definition.end()));
    const int height = size.pictureWidth * 3 / 4;
    for (int i = 0; i < size.nouns; ++i) {
        const auto seed = static_cast<unsigned>(i);
        writer.Add("fot\\" + NounWord(i) + ".jpg", PhotoJpeg(size.pictureWidth, height, seed));
        writer.Add("wav\\" + Association(i) + ".wav", ToneWave(size.soundMs, seed));
        // The next seed puts the word's tone 1 Hz above the association's, except where the seed
        // wraps at 300, so the two recordings differ.
        writer.Add("wav\\_odmiana_rzeczownikow\\" + NounWord(i) + ".wav", ToneWave(size.soundMs, seed + 1));
    }
    return writer.Build(out, error);
}

}  // namespace bench
