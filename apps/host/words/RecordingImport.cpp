// An association's recording: a WAV file or the microphone's samples made
// mono 16-bit, the silence at both ends cut off (a short margin kept), and
// written as a plain PCM WAVE.
#include "words/RecordingImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/SoundLimits.h"
#include "platform/SoundPlayer.h"

namespace host {

namespace {

// Loudness is judged over frames of 10 ms; a run of frames shorter than
// 30 ms (a click, a knock on the microphone) does not count as sound.
constexpr int kFrameMs = 10;
constexpr size_t kSustainedFrames = 3;
// A frame sounds when it is at most 26 dB below the loudest sustained level
// (the fricative at the end of a word is well above that) and above a floor
// of about -46 dBFS (the noise of a quiet room stays below it, a voice at
// arm's length is far above it), so that noise alone is silence.
constexpr double kRelativeThreshold = 0.05;
constexpr double kFloorRms = 160.0;
// Kept around the sound, as the sample material is padded: nothing of the
// word's first sound is cut, and its end fades out.
constexpr int64_t kMarginBeforeMs = 50;
constexpr int64_t kMarginAfterMs = 150;
// Far above two minutes of a phone's stereo recording at 96 kHz.
constexpr size_t kMaxWaveFileBytes = size_t{64} << 20;

Refusal NotPlayable(const std::string& problem)
{
    return Refusal{
        "To nie jest nagranie WAV, które program umie odtworzyć (zwykłe PCM 8 lub 16 bitów, mono lub "
        "stereo, najwyżej 2 minuty).",
        "not a usable WAV recording: " + problem};
}

Refusal Silent()
{
    return Refusal{"Nagranie jest ciche: nie słychać w nim głosu.", "the recording is silent"};
}

Refusal TooLong()
{
    return Refusal{"Nagranie jest dłuższe niż 30 sekund (bez ciszy na początku i na końcu). Proszę nagrać krócej.",
                   "the recording is longer than 30 seconds (without the silence at both ends)"};
}

Refusal UnreadableFile(const std::string& reason)
{
    return Refusal{"Nie można odczytać pliku nagrania.", "cannot read the recording file: " + reason};
}

int16_t ReadS16(const uint8_t* p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

/// The image's whole sample frames as mono 16-bit samples (stereo averaged,
/// 8-bit widened).
std::vector<int16_t> MonoSamples(const uint8_t* data, const platform::WaveInfo& info)
{
    const auto frameBytes = static_cast<size_t>(info.blockAlign);
    const size_t frames = info.dataBytes / frameBytes;
    const int bytesPerSample = info.bitsPerSample / 8;
    std::vector<int16_t> mono(frames);
    const uint8_t* p = data + info.dataOffset;
    for (size_t i = 0; i < frames; ++i, p += frameBytes) {
        int sum = 0;
        for (int c = 0; c < info.channels; ++c) {
            const uint8_t* s = p + c * bytesPerSample;
            sum += bytesPerSample == 1 ? (static_cast<int>(*s) - 128) * 256 : ReadS16(s);
        }
        mono[i] = static_cast<int16_t>(sum / info.channels);
    }
    return mono;
}

struct SoundSpan {
    size_t begin = 0;
    size_t end = 0;
};

/// Where the sound lies in the samples, with the margins; nothing when they
/// are silent.
std::optional<SoundSpan> FindSound(const std::vector<int16_t>& samples, int sampleRate)
{
    const size_t frameLength = std::max<size_t>(1, static_cast<size_t>(sampleRate) * kFrameMs / 1000);
    // Whole frames: the few samples after the last are left to the margin.
    const size_t frames = samples.size() / frameLength;
    if (frames < kSustainedFrames) {
        return std::nullopt;
    }
    std::vector<double> rms(frames);
    for (size_t f = 0; f < frames; ++f) {
        const size_t from = f * frameLength;
        double energy = 0;
        for (size_t i = from; i < from + frameLength; ++i) {
            energy += static_cast<double>(samples[i]) * samples[i];
        }
        rms[f] = std::sqrt(energy / static_cast<double>(frameLength));
    }
    // The level held over a whole run starting at frame f.
    const auto held = [&](size_t f) {
        return *std::min_element(rms.begin() + static_cast<ptrdiff_t>(f),
                                 rms.begin() + static_cast<ptrdiff_t>(f + kSustainedFrames));
    };
    const size_t runs = frames - kSustainedFrames + 1;
    double loudest = 0;
    for (size_t f = 0; f < runs; ++f) {
        loudest = std::max(loudest, held(f));
    }
    if (loudest < kFloorRms) {
        return std::nullopt;
    }
    const double threshold = std::max(loudest * kRelativeThreshold, kFloorRms);
    size_t first = 0;
    while (held(first) < threshold) {
        ++first;
    }
    size_t last = runs - 1;
    while (held(last) < threshold) {
        --last;
    }
    const size_t before = static_cast<size_t>(sampleRate) * kMarginBeforeMs / 1000;
    const size_t after = static_cast<size_t>(sampleRate) * kMarginAfterMs / 1000;
    const size_t soundBegin = first * frameLength;
    const size_t soundEnd = (last + kSustainedFrames) * frameLength;
    return SoundSpan{soundBegin > before ? soundBegin - before : 0, std::min(samples.size(), soundEnd + after)};
}

void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    PutU16(out, v & 0xFFFFu);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

/// A RIFF WAVE of mono 16-bit PCM.
std::vector<uint8_t> PlainWave(const int16_t* samples, size_t count, int sampleRate)
{
    const auto dataBytes = static_cast<uint32_t>(count * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (size_t i = 0; i < count; ++i) {
        PutU16(out, static_cast<uint16_t>(samples[i]));
    }
    return out;
}

}  // namespace

std::variant<DecodedRecording, Refusal> DecodeRecording(const uint8_t* data, size_t size)
{
    std::string problem;
    const std::optional<platform::WaveInfo> info = platform::PlayableWave(data, size, &problem);
    if (!info) {
        return NotPlayable(problem);
    }
    // The players play what there is of a cut-off image; a recording taken
    // into the store must be whole.
    if (info->declaredDataBytes > info->dataBytes) {
        return Refusal{"Plik WAV jest uszkodzony: nagłówek zapowiada więcej dźwięku, niż jest w pliku.",
                       "broken WAV file: its header announces more sound than the file holds"};
    }
    return DecodedRecording{MonoSamples(data, *info), info->sampleRate};
}

RecordingImport ImportRecording(const uint8_t* data, size_t size)
{
    auto decoded = DecodeRecording(data, size);
    if (auto* refusal = std::get_if<Refusal>(&decoded)) {
        return std::move(*refusal);
    }
    const auto& sound = std::get<DecodedRecording>(decoded);
    return RecordingFromSamples(sound.samples, sound.sampleRate);
}

RecordingImport RecordingFromSamples(const std::vector<int16_t>& samples, int sampleRate)
{
    if (sampleRate < platform::kMinSampleRate || sampleRate > platform::kMaxSampleRate) {
        return NotPlayable("sample rate out of range (1000 to 384000 Hz)");
    }
    const std::optional<SoundSpan> sound = FindSound(samples, sampleRate);
    if (!sound) {
        return Silent();
    }
    // The limit holds for what is kept, margins included.
    const size_t count = sound->end - sound->begin;
    const auto durationMs = static_cast<int64_t>(count * 1000 / static_cast<size_t>(sampleRate));
    if (durationMs > kMaxOwnRecordingMs) {
        return TooLong();
    }
    return ImportedRecording{PlainWave(samples.data() + sound->begin, count, sampleRate), durationMs};
}

RecordingImport ImportRecordingFile(const std::string& path)
{
    // Not blocking on a FIFO or a device put in the file's place.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return UnreadableFile(std::strerror(errno));
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return UnreadableFile("not a regular file");
    }
    const Refusal tooLarge{"Plik nagrania jest za duży (ponad 64 MB).", "the recording file is larger than 64 MB"};
    if (static_cast<uint64_t>(st.st_size) > kMaxWaveFileBytes) {
        close(fd);
        return tooLarge;
    }
    // Read up to one byte past the bound: a file that grows while it is read
    // is refused, one that shrinks is read as it is now.
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > kMaxWaveFileBytes) {
                close(fd);
                return tooLarge;
            }
            bytes.resize(std::min(bytes.size() * 2, kMaxWaveFileBytes + 1));
        }
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            close(fd);
            return UnreadableFile(std::strerror(error));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    return ImportRecording(bytes.data(), got);
}

}  // namespace host
