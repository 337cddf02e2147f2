// The settings of one training that every exercise module of the package
// shares: level, times, corrections, thresholds, input devices, feedback and
// pace, with the four operations that step the level or the set by one.
#pragma once

#include <cstdint>

class CBaseProperties {
public:
    /// Moves `Poziom` up by one; false and no change when it already is
    /// count - 1 or more.
    bool NextLevel(int32_t count);
    /// Moves `Poziom` down by one; false and no change when it is 0 or less.
    bool PrevLevel();
    /// The same two steps on `Zestaw`.
    bool NextSet(int32_t count);
    bool PrevSet();

    /// Difficulty level, 0-based (shown 1-based).
    int32_t Poziom = 0;
    /// Scratch copy of the category while the level decision steps it; set
    /// before every use, 0 until then.
    int32_t Zestaw = 0;
    /// Training time in minutes; 1380 when switched off.
    int32_t CzasTreningu = 30;
    /// The reaction time of a training whose reaction time is switched off.
    static constexpr int32_t ReactionTimeOff = 82800;
    /// Time allowed for one task in seconds; ReactionTimeOff when switched off.
    int32_t CzasReakcji = 3;
    bool ReactionTimeOn() const { return CzasReakcji != ReactionTimeOff; }
    /// Corrections allowed in one task.
    int32_t LiczbaPoprawek = 2;
    /// Tasks needed for the level to count.
    int32_t MinLiczbaZadan = 3;
    /// Error information by letter (analysis) or as a whole (detection).
    bool Analiza = false;
    bool Detekcja = true;
    /// Feedback on each answer.
    bool InformacjaWzrokowa = false;
    bool InformacjaSluchowa = true;
    /// Thresholds in per cent: below the lower one the level falls, above the
    /// upper one minus one it rises.
    int32_t PoziomNizszy = 60;
    int32_t PoziomWyzszy = 80;
    /// Input devices.
    bool Klawiatura = true;
    bool Panel = false;
    bool Mysz = false;
    bool Ekran = false;
    /// A change of level is announced.
    bool InformacjaZmianyPoziomu = false;
    /// What the control bar shows: 0 nothing, 1 the level, 2 everything.
    int32_t InfoBarMode = 1;
    /// Pace: 1 slow, 2 normal, 3 fast.
    int32_t Szybkosc = 1;
};
