// The settings of one training of this module: the shared settings plus the
// hints, aids and material choice, and the settings line written to the log.
#pragma once

#include <cstdint>
#include <string>

#include "settings/CBaseProperties.h"

class CThisProperties : public CBaseProperties {
public:
    /// The settings line: "Właściwości: " and fourteen "key=value;" pairs
    /// (CP1250).
    std::string SettingsLine() const;

    /// Spoken presentations allowed in one task (the panel's choice plus one).
    int32_t LiczbaPowtorzen = 2;
    /// Hints.
    bool PierwszaLit = false;
    bool PierwszaSyl = false;
    bool Skojarzenie = false;
    bool PrezDzwiek = false;
    /// The letters of the word are shown on the screen; set from the panel
    /// before use, false until then.
    bool Litery = false;
    /// Aids.
    bool BrakujaceLitery = false;
    bool Samogloski = false;
    bool Rozsypanka = false;
    /// Sets mode: material by category instead of by level; set from the
    /// panel before use.
    bool Zestawy = false;
    /// Chosen category, 0-based; -1 when none is chosen. Set from the panel
    /// before use, 0 until then.
    int32_t Kategoria = 0;
    /// Smooth deletion; set from the panel before use.
    bool PlynneKasowanie = false;
    /// Per cent of the letters hidden by the missing-letters aid.
    int32_t ProcentBrakujacych = 50;
};
