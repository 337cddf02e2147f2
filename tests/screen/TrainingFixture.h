// Test fixture for whole trainings: a host program folder holding a small
// archive, the module initialised through its exported functions in a
// headless application with a virtual clock and the silent player, the
// settings set on the settings form, and helpers that type, tick the
// one-second timer and collect the screen states, the sounds played and the
// results delivered to the callback. Header-only, so that the module tests
// can use it too.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/MyTime.h"
#include "log/Log.h"
#include "material/RawArchive.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "screen/MainForm.h"
#include "settings/PanelCont.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "tarnilo/module.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "toolkit/UpDown.h"
#include "toolkit/VirtualKeys.h"
#include "widgets/CClock.h"
#include "widgets/ControlPanel.h"
#include "widgets/InfoPanel.h"
#include "widgets/TKbdPanel.h"
#include "widgets/TLInfo.h"
#include "widgets/TMyImage.h"

namespace screentest {

inline std::string Cp(const std::string& utf8)
{
    return platform::Utf8ToCp1250(utf8);
}
inline std::string Utf(const std::string& cp1250)
{
    return platform::Cp1250ToUtf8(cp1250);
}

/// One delivered record with a copy of its texts.
struct Delivered {
    TRN_RESULTS record{};
    std::string props;
};

inline std::vector<Delivered>& DeliveredRecords()
{
    static std::vector<Delivered> records;
    return records;
}

inline void CaptureResults(TRN_RESULTS& results)
{
    Delivered d;
    d.record = results;
    d.props = results.Props != nullptr ? results.Props : "";
    d.record.Props = nullptr;
    d.record.Script = nullptr;
    DeliveredRecords().push_back(d);
}

/// One sound played: entry name (UTF-8) and whether the play waited.
struct Played {
    std::string name;
    bool wait = false;
    bool operator==(const Played&) const = default;
};

/// Runs of equal states: (state, ticks).
using Runs = std::vector<std::pair<int, int>>;

/// The sounds the screen looks up, each a short silent recording.
inline std::vector<std::pair<std::string, int>> FeedbackSounds()
{
    return {{"Proszę wpisać brakujące litery.wav", 300},
            {"_ping_dobrze.wav", 200},
            {"_ping_zle.wav", 200},
            {"proszę poprawić.wav", 400},
            {"minął czas.wav", 300},
            {"prawidłowe wykonanie.wav", 500},
            {"_silence_1_0.wav", 1000}};
}

class TrainingFixture : public ::testing::Test {
protected:
    TrainingFixture() : app(*h.app)
    {
        savedAppData = platform::GetEnv("APPDATA");
        platform::CreateFolder(dir / "appdata");
        platform::CreateFolder(dir / "appdata/Velmor");
        platform::CreateFolder(dir / "appdata/Velmor/Tarnilo");
        platform::SetEnv("APPDATA", dir / "appdata");
        app.SetExeName(dir / "tarnilo-host");
        DeliveredRecords().clear();
    }
    ~TrainingFixture() override
    {
        FinalizeScriptForms();
        DeliveredRecords().clear();
        if (savedAppData) {
            platform::SetEnv("APPDATA", *savedAppData);
        } else {
            ::unsetenv("APPDATA");
        }
    }

    /// Writes the archive: the definition (UTF-8), the feedback sounds
    /// unless left out, and further entries (names UTF-8).
    void WriteMaterial(const std::string& definitionUtf8, std::vector<std::pair<std::string, std::string>> extra = {},
                       bool withSounds = true)
    {
        archivetest::RawArchive archive;
        archive.Add("kel_Brevanto.txt", Cp(definitionUtf8));
        if (withSounds) {
            for (const auto& [name, ms] : FeedbackSounds()) archive.Add(Cp(name), archivetest::Wave(ms));
        }
        for (const auto& [name, data] : extra) archive.Add(Cp(name), data);
        archive.Write(dir / "kel_Brevanto.dat");
    }

    /// Initialises the module on the archive; the form and panel links.
    int Init()
    {
        const int result = InitializeScriptForms(&app, &app.GetScreen());
        form = static_cast<TBrevantoMainForm*>(GetExerFormAddress());
        panel = static_cast<TBrevantoPanelForm*>(GetPropFormAddress());
        SetCallbackFunction(&CaptureResults);
        if (panel != nullptr) {
            // Pace "slow" (1) unless a test chooses another.
            panel->CBSzybkosc->SetItemIndex(0);
            panel->CBLiczbaPowtorzen->SetItemIndex(1);
        }
        return result;
    }
    /// WriteMaterial and Init, expecting success.
    void Start(const std::string& definitionUtf8, std::vector<std::pair<std::string, std::string>> extra = {})
    {
        WriteMaterial(definitionUtf8, std::move(extra));
        ASSERT_EQ(Init(), 0);
        ASSERT_NE(form, nullptr);
    }

    // --- settings on the panel ---
    void SetBox(tk::CheckBox* box, bool on) { box->SetChecked(on); }
    void SetText(tk::Edit* edit, const std::string& text) { edit->SetText(text); }
    void SetLevel(int levelNumber)
    {
        panel->EPoziom->SetText(std::to_string(levelNumber));
        panel->UDPoziom->SetPosition(levelNumber);
    }
    void SetPace(int pace) { panel->CBSzybkosc->SetItemIndex(pace - 1); }
    /// Reaction time limit in minutes, or off.
    void SetReactionMinutes(std::optional<int> minutes)
    {
        panel->CkCzasReakcji->SetChecked(minutes.has_value());
        if (minutes) panel->ECzasReakcji->SetText(std::to_string(*minutes));
    }

    // --- running a training ---
    /// Shows the exercise form with the script as the only input; the form
    /// closes when the script has run out (or earlier, by itself).
    int Run(const std::function<void()>& script, int32_t hostValue1 = 1, int32_t hostValue2 = 2)
    {
        h.backend.AddStep(script);
        return ShowExerForm(hostValue1, hostValue2);
    }
    /// The form has asked to close (its loop ends after the current step).
    bool Closing() const { return form->GetModalResult() != tk::mrNone || !form->Visible(); }
    int State() const { return form->scenario.currentTask.state; }
    const CAktualneCw& Task() const { return form->scenario.currentTask; }
    std::string Word() const { return Task().targetWord.word; }

    /// Moves the clock to the next run of the one-second timer.
    void Tick()
    {
        if (Closing() || !form->TimerSec->Enabled()) return;
        h.backend.Advance(std::max<int64_t>(0, form->TimerSec->Deadline() - h.clock().TickMs()));
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) Tick();
    }
    /// Ticks until the state is `state` (at most `limit` ticks); true when reached.
    bool TickUntil(int state, int limit = 200)
    {
        for (int i = 0; i < limit && !Closing(); ++i) {
            if (State() == state) return true;
            Tick();
        }
        return State() == state && !Closing();
    }
    /// Through the opening to the first task.
    void PassOpening() { ASSERT_TRUE(TickUntil(0)); }
    void TickUntilClosed(int limit = 400)
    {
        for (int i = 0; i < limit && !Closing(); ++i) Tick();
    }
    /// The states before each tick until the state is one of `until`, as runs.
    Runs Timeline(std::vector<int> until = {0, 8}, int limit = 200)
    {
        Runs runs;
        for (int i = 0; i < limit && !Closing(); ++i) {
            const int s = State();
            if (!runs.empty() && std::find(until.begin(), until.end(), s) != until.end()) break;
            if (!runs.empty() && runs.back().first == s) {
                ++runs.back().second;
            } else {
                runs.emplace_back(s, 1);
            }
            Tick();
        }
        return runs;
    }

    /// A key pressed and released, then 20 ms for the key-repeat guard.
    void Key(uint16_t key, tk::ShiftState shift = 0)
    {
        app.KeyDown(key, shift);
        app.KeyUp(key, shift);
        h.backend.Advance(20);
    }
    /// Types a CP1250 text of small letters a-z and the Polish ones.
    void Type(const std::string& cp1250)
    {
        static const std::pair<const char*, char> polish[] = {{"ą", 'A'}, {"ć", 'C'}, {"ę", 'E'},
                                                              {"ó", 'O'}, {"ń", 'N'}, {"ś", 'S'},
                                                              {"ż", 'Z'}, {"ź", 'X'}, {"ł", 'L'}};
        for (const char ch : platform::LowerCaseCp1250(cp1250)) {
            bool done = false;
            for (const auto& [letter, key] : polish) {
                if (Cp(letter) == std::string(1, ch)) {
                    Key(static_cast<uint16_t>(key), tk::ssAlt);
                    done = true;
                }
            }
            if (!done && ch >= 'a' && ch <= 'z') Key(static_cast<uint16_t>(ch - 'a' + 'A'));
        }
    }
    /// Writes the word into the cells that are still free, from the current one.
    void TypeWord() { Type(MissingLetters()); }
    std::string MissingLetters() const
    {
        std::string out;
        for (int i = 0; i < Task().LetterCount(); ++i) {
            if (!Task().IsGiven(i) && CellText(i).empty()) out += Task().LetterAt(i);
        }
        return out;
    }
    std::string CellText(int i) const { return form->cellLabels[static_cast<size_t>(i)]->Caption(); }
    /// The texts of the word's cells (UTF-8), joined.
    std::string Written() const
    {
        std::string out;
        for (int i = 0; i < Task().LetterCount(); ++i) out += CellText(i);
        return Utf(out);
    }

    // --- what came out ---
    std::vector<Played> Sounds()
    {
        std::vector<Played> out;
        for (const auto& p : h.backend.Player().Plays()) {
            out.push_back({Utf(p.label), p.wait == platform::SoundWait::Wait});
        }
        return out;
    }
    void ForgetSounds() { h.sound().ClearPlays(); }
    std::string LogText() const
    {
        const auto bytes = platform::ReadWholeFile(Log(app).DayFile());
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    /// Writes a PNG of the form into the temporary folder and, when
    /// TARNILO_SCREENSHOT_DIR is set, there too; the path in the temporary folder.
    std::string Screenshot(const std::string& fileName)
    {
        const std::string path = dir / fileName;
        EXPECT_TRUE(tk::RenderToPng(*form, path));
        if (const char* extra = std::getenv("TARNILO_SCREENSHOT_DIR"); extra != nullptr && *extra != '\0') {
            tk::RenderToPng(*form, std::string(extra) + "/" + fileName);
        }
        return path;
    }

    testsupport::TempDir dir;
    testsupport::HeadlessApp h;
    tk::Application& app;
    TBrevantoMainForm* form = nullptr;
    TBrevantoPanelForm* panel = nullptr;
    std::optional<std::string> savedAppData;
};

/// A level-0 section of nouns "1 <association> <word>" (UTF-8), and nothing
/// after it, so that the training ends when the section has been gone through.
inline std::string LevelOne(const std::vector<std::pair<std::string, std::string>>& nouns)
{
    std::string text = "POZIOM\n";
    for (const auto& [association, word] : nouns) text += "1 " + association + " " + word + "\n";
    return text;
}

}  // namespace screentest
