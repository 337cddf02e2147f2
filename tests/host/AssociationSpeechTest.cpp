// The association spoken by espeak-ng: a playable recording of a plausible
// length, the text never read as an option; a program that is missing,
// fails, hangs, writes too much or nothing usable gives a refusal, and so
// does a text that cannot be spoken. Stand-ins for espeak-ng are small shell
// scripts.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveImage.h"
#include "support/TempDir.h"
#include "words/AssociationSpeech.h"

namespace {

using host::ImportedRecording;
using host::Refusal;

bool HaveEspeak()
{
    return std::system("command -v espeak-ng > /dev/null 2>&1") == 0;
}

std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

/// A stand-in for espeak-ng: a shell script.
std::string Script(const testsupport::TempDir& dir, const std::string& name, const std::string& body)
{
    const std::string path = dir / name;
    const std::string text = "#!/bin/sh\n" + body;
    EXPECT_TRUE(platform::WriteWholeFile(path, std::vector<uint8_t>(text.begin(), text.end())));
    chmod(path.c_str(), 0700);
    return path;
}

TEST(AssociationSpeechTest, EspeakSpeaksTheAssociationAsAPlayableWave)
{
    if (!HaveEspeak()) {
        GTEST_SKIP() << "espeak-ng is not installed (scripts/install-deps installs it)";
    }
    for (const std::string text : {"mały pies", "mały\npies", "--help -v en"}) {
        SCOPED_TRACE(text);
        const auto result = host::SpeakAssociation(text);
        ASSERT_TRUE(std::holds_alternative<ImportedRecording>(result)) << std::get<Refusal>(result).english;
        const auto& taken = std::get<ImportedRecording>(result);
        const auto info = platform::PlayableWave(taken.wave.data(), taken.wave.size());
        ASSERT_TRUE(info);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_EQ(info->sampleRate, 22050);
        EXPECT_EQ(info->durationMs, taken.durationMs);
        EXPECT_GT(taken.durationMs, 600);
        EXPECT_LT(taken.durationMs, 4000);
    }
}

TEST(AssociationSpeechTest, TheVoiceIsTheMaterialsAndTheTextComesOnStandardInput)
{
    testsupport::TempDir dir;
    // A recording to hand back as espeak-ng does on its standard output,
    // with placeholders for the sizes: 300 ms of a square wave.
    std::vector<uint8_t> square;
    for (int i = 0; i < 22050 * 3 / 10; ++i) {
        const int16_t v = (i / 25) % 2 == 0 ? 8000 : -8000;
        square.push_back(static_cast<uint8_t>(v & 0xFF));
        square.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    std::vector<uint8_t> wave = platformtest::WaveImage().Format(1, 22050, 16).Data(square).Bytes();
    const uint8_t placeholder[] = {0, 0xF0, 0xFF, 0x7F};
    std::copy_n(placeholder, 4, wave.begin() + 4);   // the RIFF size
    std::copy_n(placeholder, 4, wave.begin() + 40);  // the data size
    ASSERT_TRUE(platform::WriteWholeFile(dir / "given.wav", wave));
    const std::string program = Script(dir, "speaker",
                                       "printf '%s\\n' \"$@\" > '" + (dir / "arguments") + "'\ncat > '" +
                                           (dir / "text") + "'\ncat '" + (dir / "given.wav") + "'\n");

    const auto result = host::SpeakAssociationWith("-f słowa.txt\tpies", program, 10000);
    ASSERT_TRUE(std::holds_alternative<ImportedRecording>(result)) << std::get<Refusal>(result).english;
    EXPECT_EQ(Text(*platform::ReadWholeFile(dir / "arguments")), "-v\npl\n-s\n135\n-g\n4\n-b\n1\n--stdin\n--stdout\n");
    EXPECT_EQ(Text(*platform::ReadWholeFile(dir / "text")), "-f słowa.txt pies\n");
    // Padded as the material is: 50 ms before, 150 ms after.
    EXPECT_NEAR(static_cast<double>(std::get<ImportedRecording>(result).durationMs), 500.0, 15.0);
}

TEST(AssociationSpeechTest, WhatCannotBeSpokenIsRefused)
{
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::string text;
        std::string program;
        int64_t limitMs;
        const char* refusal;
    };
    const Case cases[] = {
        {"no program", "pies", "no-such-speech-program", 10000, "not installed"},
        {"the program fails", "pies", Script(dir, "fails", "echo 'Error: no such voice' >&2\nexit 1\n"), 10000,
         "failed (exit status 1): Error: no such voice"},
        // Hangs opening a pipe that nobody writes to: for ever, and on no clock.
        {"the program hangs", "pies", Script(dir, "hangs", "mkfifo \"$0.fifo\" && exec cat \"$0.fifo\"\n"), 300,
         "did not finish"},
        {"the program writes too much", "pies", Script(dir, "floods", "exec cat /dev/zero\n"), 60000,
         "wrote more than 16 MB"},
        {"no recording made", "pies", Script(dir, "mute", "exit 0\n"), 10000, "made no recording"},
        {"not a recording", "pies", Script(dir, "garbage", "printf 'RIFF1234WAVEjunk'\n"), 10000, "unusable recording"},
        {"no text", " \n ", "espeak-ng", 10000, "no association text"},
        {"broken UTF-8", "pi\xC3\x28s", "espeak-ng", 10000, "not valid UTF-8"},
        {"too long a text", std::string(1001, 'a'), "espeak-ng", 10000, "too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = host::SpeakAssociationWith(c.text, c.program, c.limitMs);
        ASSERT_TRUE(std::holds_alternative<Refusal>(result));
        const Refusal& refusal = std::get<Refusal>(result);
        EXPECT_NE(refusal.english.find(c.refusal), std::string::npos) << refusal.english;
        EXPECT_FALSE(refusal.polish.empty());
    }
}

}  // namespace
