// The association's recording: silence trimmed at both ends with a margin
// kept (noise and clicks are not sound), 8-bit and stereo made mono 16-bit
// at the same rate, silent and over-long recordings refused, lying headers
// and files that are no recordings refused without reading outside; the
// headless microphone fed through the application object.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveImage.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "words/RecordingImport.h"

namespace {

using host::ImportedRecording;
using host::Refusal;
using Samples = std::vector<int16_t>;
// Default rate of the helpers below, and the rate the capped microphone buffer is counted in by
// the last test. One millisecond is 22.05 samples, so lengths given in milliseconds round down to
// whole samples.
constexpr int kRate = 22050;

// Both factors are widened to size_t before the division, since at this rate an int product would
// overflow beyond about 97 s. The result rounds down: 20 ms is 441 samples, 25 ms is 551.
Samples Silence(int ms, int rate = kRate)
{
    return Samples(static_cast<size_t>(rate) * static_cast<size_t>(ms) / 1000, 0);
}

// A 440 Hz sine whose phase starts at zero in each call. The amplitude must stay within 32767 to
// fit int16_t.
Samples Tone(int ms, int amplitude = 12000, int rate = kRate)
{
    Samples s = Silence(ms, rate);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<int16_t>(amplitude * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
    }
    return s;
}

// A linear congruential generator with a fixed seed, so the same noise comes out in each run. The
// upper 16 bits are folded into 2 * amplitude + 1 values and shifted down: for 300, a remainder of
// 0 to 600 becomes -300 to 300.
Samples Noise(int ms, int amplitude)
{
    Samples s = Silence(ms);
    uint32_t state = 12345;
    for (auto& v : s) {
        state = state * 1103515245u + 12345u;
        v = static_cast<int16_t>(static_cast<int>((state >> 16) % static_cast<uint32_t>(2 * amplitude + 1)) -
                                 amplitude);
    }
    return s;
}

/// A knock on the microphone: 2 ms at full scale.
Samples Click()
{
    // 44.1 samples round down to 44, all at the same positive value.
    return Samples(static_cast<size_t>(kRate) * 2 / 1000, 32000);
}

// Lengths add up, so one second of silence, half a second of tone and another second give 2500 ms.
// The parts must share one sample rate, as the samples carry none.
Samples Join(std::initializer_list<Samples> parts)
{
    Samples all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The shorter signal counts as silent past its end. Sums are made in int and clamped, so two loud
// signals flatten at the limits instead of wrapping round to the other sign.
Samples Mix(const Samples& a, const Samples& b)
{
    Samples out(std::max(a.size(), b.size()), 0);
    for (size_t i = 0; i < out.size(); ++i) {
        const int sum = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        out[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
    return out;
}

/// A WAVE of the samples with the given channels and bits: the samples go to
/// the first channel, the others are silent.
std::vector<uint8_t> Wave(const Samples& samples, int rate = kRate, int channels = 1, int bits = 16)
{
    std::vector<uint8_t> bytes;
    for (const int16_t s : samples) {
        for (int c = 0; c < channels; ++c) {
            const int v = c == 0 ? s : 0;
            if (bits == 8) {
                // 8-bit WAVE samples are unsigned with silence at 128. The shift keeps the upper
                // byte: 16000 becomes 62 and is stored as 190, and a silent channel is stored as
                // 128.
                bytes.push_back(static_cast<uint8_t>((v >> 8) + 128));
            } else {
                // 16-bit samples are signed and stored with the low byte first.
                bytes.push_back(static_cast<uint8_t>(v & 0xFF));
                bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
            }
        }
    }
    return platformtest::WaveImage().Format(channels, rate, bits).Data(bytes).Bytes();
}

// A refusal is a non-fatal failure that shows its reason; the empty recording returned then lets
// the calling test go on to its next case.
ImportedRecording Taken(const host::RecordingImport& result)
{
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        ADD_FAILURE() << "refused: " << refusal->english;
        return {};
    }
    return std::get<ImportedRecording>(result);
}

// A taken recording gives a text that matches none of the expected reasons, so a test waiting for
// a refusal fails and prints it. The Polish wording is checked to be there for each refusal that
// passes through.
std::string RefusalOf(const host::RecordingImport& result)
{
    const auto* refusal = std::get_if<Refusal>(&result);
    if (refusal == nullptr) {
        return "(taken)";
    }
    EXPECT_FALSE(refusal->polish.empty());
    return refusal->english;
}

/// The samples of a plain mono 16-bit WAVE at the rate, checked to be one.
Samples SamplesOf(const ImportedRecording taken, int rate)
{
    const auto info = platform::PlayableWave(taken.wave.data(), taken.wave.size());
    if (!info) {
        ADD_FAILURE() << "not playable";
        return {};
    }
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->sampleRate, rate);
    EXPECT_EQ(info->durationMs, taken.durationMs);
    // Two bytes make a sample, which holds because the wave was checked to be mono and 16-bit just
    // above.
    Samples s(info->dataBytes / 2);
    for (size_t i = 0; i < s.size(); ++i) {
        const uint8_t* p = taken.wave.data() + info->dataOffset + 2 * i;
        // The bytes are joined low byte first as an unsigned value and then reinterpreted, so 0xFF
        // 0xFF becomes -1 and not 65535.
        s[i] = static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
    }
    return s;
}

// Looks at the samples from `from` up to but without `to`, cut at the end of the signal; an empty
// range gives 0. Widening to int lets -32768 have an absolute value.
int PeakOf(const Samples& s, size_t from = 0, size_t to = SIZE_MAX)
{
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    }
    return peak;
}

// The expected lengths stand for about 50 ms kept before the sound and 150 ms after it: 500 ms of
// tone gives 700, or 650 when the sound starts at the first sample and nothing precedes it. The
// soft end counts as sound, so 400 + 200 + 200 gives 800.
TEST(RecordingImportTest, SilenceIsTrimmedAndAMarginKept)
{
    struct Case {
        const char* name;
        Samples signal;
        int64_t expectedMs;  // the sound and its margins
        bool marginBefore;   // quiet before the sound in the result
    };
    const Case cases[] = {
        {"silence at both ends", Join({Silence(1000), Tone(500), Silence(1000)}), 700, true},
        {"noise below the threshold", Mix(Noise(2500, 300), Join({Silence(1000), Tone(500), Silence(1000)})), 700,
         true},
        {"a click at each edge", Join({Click(), Silence(800), Tone(500), Silence(800), Click()}), 700, true},
        {"sound from the first sample", Join({Tone(500), Silence(1000)}), 650, false},
        {"a soft end 20 dB down is kept", Join({Silence(500), Tone(400), Tone(200, 1200), Silence(1000)}), 800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave = Wave(c.signal);
        const ImportedRecording taken = Taken(host::ImportRecording(wave.data(), wave.size()));
        // The allowance is smaller than the 50 ms margin before the sound, so losing either margin
        // would still be noticed.
        EXPECT_NEAR(static_cast<double>(taken.durationMs), static_cast<double>(c.expectedMs), 30.0);
        const Samples s = SamplesOf(taken, kRate);
        EXPECT_GT(PeakOf(s), 11000);  // the tone is there, unchanged
        if (c.marginBefore) {
            // The first 40 ms are 882 samples, inside the margin before the sound. The limit of
            // 400 lets the noise of amplitude 300 pass but catches a click at 32000 or the start
            // of the tone.
            EXPECT_LT(PeakOf(s, 0, kRate * 40 / 1000), 400);  // no click, no sound cut
        }
        // The same samples from the microphone give the same recording.
        const ImportedRecording fromSamples = Taken(host::RecordingFromSamples(c.signal, kRate));
        EXPECT_EQ(fromSamples.wave, taken.wave);
    }
}

// The 30 s limit applies to what is left after trimming: 49 s holding 29 s of tone is taken and
// comes out at 29200 ms with its margins, while 31 s of tone is refused. A click is loud but too
// short to count as sound, and so is a tone of 20 ms.
TEST(RecordingImportTest, SilentAndOverLongRecordingsAreRefused)
{
    struct Case {
        const char* name;
        Samples signal;
        const char* refusal;  // empty: taken
        int64_t expectedMs;
    };
    const Case cases[] = {
        {"all zero", Silence(3000), "the recording is silent", 0},
        {"only quiet noise", Noise(3000, 100), "the recording is silent", 0},
        {"only a click", Join({Silence(500), Click(), Silence(500)}), "the recording is silent", 0},
        {"too short to be sound", Tone(20), "the recording is silent", 0},
        {"31 s of sound", Tone(31000), "longer than 30 seconds", 0},
        {"29 s of sound in 49 s", Join({Silence(10000), Tone(29000), Silence(10000)}), "", 29200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave = Wave(c.signal);
        const auto result = host::ImportRecording(wave.data(), wave.size());
        if (*c.refusal == '\0') {
            EXPECT_NEAR(static_cast<double>(Taken(result).durationMs), static_cast<double>(c.expectedMs), 30.0);
        } else {
            EXPECT_NE(RefusalOf(result).find(c.refusal), std::string::npos) << RefusalOf(result);
        }
    }
}

TEST(RecordingImportTest, EightBitAndStereoBecomeMonoSixteenBitAtTheSameRate)
{
    struct Case {
        int channels;
        int bits;
        int rate;
    };
    for (const Case c : {Case{1, 8, 11025}, Case{2, 16, 44100}, Case{2, 8, 8000}, Case{1, 16, 48000}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits, " +
                     std::to_string(c.rate) + " Hz");
        const Samples signal = Join({Silence(500, c.rate), Tone(500, 16000, c.rate), Silence(500, c.rate)});
        const auto wave = Wave(signal, c.rate, c.channels, c.bits);
        const ImportedRecording taken = Taken(host::ImportRecording(wave.data(), wave.size()));
        EXPECT_NEAR(static_cast<double>(taken.durationMs), 700.0, 30.0);
        // Stereo is the average of both channels: the tone on one of them
        // comes out at half its level.
        const int expectedPeak = c.channels == 2 ? 8000 : 16000;
        // The allowance is 2 % for peaks that fall between samples, plus 256 for the step lost in
        // 8 bits: 16000 is stored as 62 steps, which is 15872 when scaled back. For 16000 that
        // makes 576, for 8000 it makes 416, so a missing or doubled halving shows.
        EXPECT_NEAR(PeakOf(SamplesOf(taken, c.rate)), expectedPeak, expectedPeak / 50 + 256);
    }
}

TEST(RecordingImportTest, LyingHeadersAndOtherFilesAreRefused)
{
    using platformtest::WaveImage;
    const auto sound = Wave(Join({Silence(200), Tone(300), Silence(200)}));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* refusal;
    };
    // Each case breaks one thing in an otherwise plain image. The three minutes are 8000 * 180
    // bytes at one byte a sample and 8000 samples a second, and the last case drops the 12 bytes
    // that name the file a RIFF WAVE.
    const Case cases[] = {
        {"data size beyond the file", WaveImage().Format(1, kRate, 16).Data(4410, 1000000).Bytes(), "broken WAV"},
        {"zero channels", WaveImage().Format(0, kRate, 16).Data(4410).Bytes(), "not a usable WAV"},
        {"five channels", WaveImage().Format(5, kRate, 16).Data(4410).Bytes(), "not a usable WAV"},
        {"a rate of 5 Hz", WaveImage().Format(1, 5, 16).Data(4410).Bytes(), "sample rate"},
        {"a rate of 2 GHz", WaveImage().Format(1, 2000000000, 16).Data(4410).Bytes(), "sample rate"},
        {"24 bits", WaveImage().Format(1, kRate, 24).Data(4410).Bytes(), "not plain PCM"},
        {"floating point", WaveImage().Format(1, kRate, 32, 3).Data(4410).Bytes(), "not plain PCM"},
        {"three minutes", WaveImage().Format(1, 8000, 8).Data(8000 * 180).Bytes(), "longer than 2 minutes"},
        {"no data chunk", WaveImage().Format(1, kRate, 16).Bytes(), "not a usable WAV"},
        {"not a WAVE", std::vector<uint8_t>(sound.begin() + 12, sound.end()), "not a usable WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = RefusalOf(host::ImportRecording(c.bytes.data(), c.bytes.size()));
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
    // Finding the text at position 0 means the refusal begins with it; no pointer is needed for an
    // empty input.
    EXPECT_EQ(RefusalOf(host::ImportRecording(nullptr, 0)).find("not a usable WAV"), 0u);

    // Every cut of a recording is refused or taken, read within its bytes
    // (each prefix in a buffer of its own, for the sanitizers).
    for (size_t size = 0; size < sound.size(); size += 97) {
        const std::vector<uint8_t> cut(sound.begin(), sound.begin() + static_cast<ptrdiff_t>(size));
        const auto result = host::ImportRecording(cut.data(), cut.size());
        // Past the 44 bytes of the headers the data chunk promises more than the cut holds, so a
        // refusal is required. Shorter cuts are run just for their memory accesses, whatever the
        // answer.
        if (size > 44) {
            EXPECT_NE(RefusalOf(result).find("broken WAV"), std::string::npos) << size;
        }
    }
}

TEST(RecordingImportTest, FilesAreReadWithinBounds)
{
    testsupport::TempDir dir;
    const auto sound = Wave(Join({Silence(300), Tone(400), Silence(300)}));
    ASSERT_TRUE(platform::WriteWholeFile(dir / "word.wav", sound));
    const ImportedRecording taken = Taken(host::ImportRecordingFile(dir / "word.wav"));
    EXPECT_EQ(taken.wave, Taken(host::ImportRecording(sound.data(), sound.size())).wave);

    // Opening a named pipe for reading normally blocks until a writer comes, and none does here,
    // so an import that simply opened it would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
    const int huge = open((dir / "huge.wav").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(huge, 0);
    // 65 MB, one more than the limit named in the refusal. The file has this size without taking
    // up the disk space.
    ASSERT_EQ(ftruncate(huge, off_t{65} << 20), 0);  // sparse: nothing is written
    close(huge);
    struct Case {
        std::string path;
        const char* refusal;
    };
    for (const Case& c : {Case{dir / "missing.wav", "cannot read the recording file: No such file"},
                          Case{dir.Path(), "cannot read the recording file: not a regular file"},
                          Case{dir / "fifo.wav", "cannot read the recording file: not a regular file"},
                          Case{dir / "huge.wav", "larger than 64 MB"}}) {
        SCOPED_TRACE(c.path);
        const std::string refusal = RefusalOf(host::ImportRecordingFile(c.path));
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST(RecordingImportTest, TheHeadlessMicrophoneRecordsWhatItIsFed)
{
    testsupport::HeadlessApp h;
    // The application's recorder and the microphone fed through the helper are two views of one
    // device: what is fed there appears in the samples and the level here.
    platform::SoundRecorder* microphone = h.app->Microphone();
    ASSERT_NE(microphone, nullptr);
    h.microphone().Feed(Tone(300));  // not recording: dropped
    std::string error;
    ASSERT_TRUE(microphone->Start(error)) << error;
    EXPECT_TRUE(microphone->Recording());
    h.microphone().Feed(Silence(500));
    // The level follows the latest sound fed, so it is back at zero after each silence and about
    // 0.488 after the tone of 16000.
    EXPECT_EQ(microphone->Level(), 0.0f);
    h.microphone().Feed(Tone(500, 16000));
    EXPECT_NEAR(microphone->Level(), 16000.0 / 32767, 0.01);
    h.microphone().Feed(Silence(500));
    EXPECT_EQ(microphone->Level(), 0.0f);
    microphone->Stop();
    h.microphone().Feed(Tone(300));  // stopped: dropped
    EXPECT_FALSE(microphone->Recording());

    // The samples stay readable after Stop. Had either 300 ms tone fed outside the recording been
    // kept, the sound would span more than the 500 ms that give 700 with margins.
    const ImportedRecording taken = Taken(host::RecordingFromSamples(microphone->Samples(), microphone->SampleRate()));
    EXPECT_NEAR(static_cast<double>(taken.durationMs), 700.0, 30.0);

    // Recording again starts afresh and keeps no more than a little over 30 s.
    ASSERT_TRUE(microphone->Start(error));
    EXPECT_TRUE(microphone->Samples().empty());
    h.microphone().Feed(Tone(40000));
    // 40 s are fed and 31 s kept, 683550 samples. The cap lies above the importer's 30 s limit, so
    // a recording that ran too long can still be refused as such instead of passing as one that
    // just fits.
    EXPECT_EQ(microphone->Samples().size(), static_cast<size_t>(kRate) * 31);
    EXPECT_GT(microphone->Level(), 0.3f);  // still measured past the cap
    microphone->Stop();
    EXPECT_EQ(microphone->Level(), 0.0f);

    // Without a device Start must fail with a message for the user and leave the recorder idle.
    h.microphone().SetAvailable(false);
    EXPECT_FALSE(microphone->Start(error));
    EXPECT_NE(error.find("mikrofon"), std::string::npos);
    EXPECT_FALSE(microphone->Recording());
}

}  // namespace
