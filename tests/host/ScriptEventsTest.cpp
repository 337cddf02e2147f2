// What the scripted mode reports besides the module's calls: every sound
// from the archive (its entry name in UTF-8, whether it waits, and that a
// waiting sound still takes its time), every message box answered with its
// default button, and the keys that write Polish letters.
#include <gtest/gtest.h>

#include <sstream>

#include "material/RawArchive.h"
#include "module/ReportingSoundPlayer.h"
#include "platform/Cp1250.h"
#include "platform/SilentSoundPlayer.h"
#include "script/KeyNames.h"
#include "script/ScriptMessagePresenter.h"
#include "toolkit/VirtualKeys.h"

namespace {

// The player under test reports a sound and hands it on to the silent player, which moves the
// virtual clock instead of sleeping, so waiting takes no real time.
TEST(ScriptEvents, SoundsAreReportedAndStillTakeTheirTime)
{
    std::ostringstream out;
    host::EventSink events(out);
    platform::VirtualClock clock(46083.0);
    platform::SilentSoundPlayer silent(clock);
    host::ReportingSoundPlayer player(silent, events);

    const std::string wave = archivetest::Wave(500);
    const auto* data = reinterpret_cast<const uint8_t*>(wave.data());
    // The name goes in as CP1250 and must come out as UTF-8 in the event.
    EXPECT_TRUE(player.Play(data, wave.size(), platform::SoundWait::Wait,
                            platform::Utf8ToCp1250("Proszę wpisać brakujące litery.wav")));
    EXPECT_EQ(clock.TickMs(), 500);
    // The single backslash in this name is doubled in the JSON text, as the expected event shows.
    EXPECT_TRUE(player.Play(data, wave.size(), platform::SoundWait::NoWait, "wav\\kot.wav"));
    // Stopping through a null sound is no sound from the archive.
    player.Play(nullptr, 0, platform::SoundWait::NoWait);
    EXPECT_EQ(out.str(),
              "{\"event\":\"sound\",\"entry\":\"Proszę wpisać brakujące litery.wav\",\"wait\":true}\n"
              "{\"event\":\"sound\",\"entry\":\"wav\\\\kot.wav\",\"wait\":false}\n");
    // Three plays but two events: the null sound is not reported, yet it must still reach the
    // player beneath to stop a sound.
    EXPECT_EQ(silent.Plays().size(), 3u);
}

TEST(ScriptEvents, MessagesAreReportedAndAnsweredWithTheDefaultButton)
{
    std::ostringstream out;
    host::EventSink events(out);
    host::ScriptMessagePresenter presenter(events);
    const std::pair<unsigned, int> cases[] = {
        {tk::MB_OK, tk::IDOK},
        {tk::MB_OKCANCEL | tk::MB_ICONQUESTION, tk::IDOK},
        {tk::MB_YESNO, tk::IDYES},
        {tk::MB_YESNOCANCEL, tk::IDYES},
        {tk::MB_CANCELONLY, tk::IDCANCEL},
    };
    for (const auto& [flags, answer] : cases) {
        EXPECT_EQ(presenter.MessageBox("x", "", flags), answer) << flags;
    }
    // Empties the stream of the five events from the loop, so the comparison covers just the two
    // calls that follow.
    out.str("");
    presenter.MessageBox(platform::Utf8ToCp1250("Błąd"), platform::Utf8ToCp1250("Ćwiczenie"), tk::MB_OK);
    // An error has no caption, and its event leaves the field out instead of giving an empty one.
    presenter.ShowError("kel_Brevanto - x");
    EXPECT_EQ(out.str(),
              "{\"event\":\"message\",\"text\":\"Błąd\",\"caption\":\"Ćwiczenie\"}\n"
              "{\"event\":\"message\",\"text\":\"kel_Brevanto - x\"}\n");
}

// Alt with the base letter gives the Polish one, and Shift adds the capital; ź sits on X because Z
// already serves ż.
TEST(ScriptEvents, PolishLettersAreTypedWithAlt)
{
    const struct {
        const char* utf8;
        uint16_t key;
        tk::ShiftState shift;
    } cases[] = {
        {"a", 'A', 0},          {"K", 'K', tk::ssShift}, {"ą", 'A', tk::ssAlt}, {"ć", 'C', tk::ssAlt},
        {"ę", 'E', tk::ssAlt},  {"ł", 'L', tk::ssAlt},   {"ń", 'N', tk::ssAlt}, {"ó", 'O', tk::ssAlt},
        {"ś", 'S', tk::ssAlt},  {"ź", 'X', tk::ssAlt},   {"ż", 'Z', tk::ssAlt}, {"Ż", 'Z', tk::ssAlt | tk::ssShift},
        {" ", tk::VK_SPACE, 0},
    };
    for (const auto& c : cases) {
        // In CP1250 each of these characters is one byte, so the first byte is the whole letter;
        // in UTF-8 it would be half of an "ą".
        const std::string cp = platform::Utf8ToCp1250(c.utf8);
        const auto stroke = host::StrokeFor(cp[0]);
        ASSERT_TRUE(stroke) << c.utf8;
        EXPECT_EQ(stroke->key, c.key) << c.utf8;
        EXPECT_EQ(stroke->shift, c.shift) << c.utf8;
        // The same key writes the letter back.
        EXPECT_EQ(host::CharacterOf(stroke->key, stroke->shift), cp[0]) << c.utf8;
    }
    EXPECT_FALSE(host::StrokeFor('%'));
    EXPECT_EQ(host::CharacterOf('A', tk::ssCtrl), 0);
    // Key names are matched without regard to letter case, and an unknown one gives no code.
    EXPECT_EQ(host::KeyCode("esc"), tk::VK_ESCAPE);
    EXPECT_EQ(host::KeyCode("NUMPAD0"), tk::VK_NUMPAD0);
    EXPECT_FALSE(host::KeyCode("F13"));
}

}  // namespace
