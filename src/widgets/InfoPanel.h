// The pause summary: a fixed box over the exercise with the stop time, the
// training time and time to go, the levels, the answer counts with their
// shares, the corrections and the sound presentations of the open block.
#pragma once

#include "platform/DateTime.h"
#include "tarnilo/module.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

class InfoPanel : public tk::Panel {
public:
    explicit InfoPanel(tk::Component& owner);
    ~InfoPanel() override;

    /// Fills every figure from the record and the planned training time, and
    /// shows the panel.
    void ShowSummary(const TRN_RESULTS& results, platform::TDateTime plannedTime);

    tk::Label& StopTime() const { return *stopTime_; }
    tk::Label& WorkTime() const { return *workTime_; }
    tk::Label& TimeLeft() const { return *timeLeft_; }
    tk::Label& LevelStart() const { return *levelStart_; }
    tk::Label& LevelStop() const { return *levelStop_; }
    tk::Label& Count(int i) const { return *counts_[i]; }  // correct, wrong, late
    tk::Label& Share(int i) const { return *shares_[i]; }  // correct, wrong, late
    tk::Label& Corrections() const { return *corrections_; }
    tk::Label& SoundPlays() const { return *soundPlays_; }

private:
    tk::Label* AddLabel(tk::Control& parent, int left, int top, int width, const char* text, bool bold,
                        const char* name = nullptr);
    tk::GroupBox* AddGroup(int left, int top, int width, int height, const char* caption, const char* name);

    tk::Label* stopTime_ = nullptr;
    tk::Label* workTime_ = nullptr;
    tk::Label* timeLeft_ = nullptr;
    tk::Label* levelStart_ = nullptr;
    tk::Label* levelStop_ = nullptr;
    tk::Label* counts_[3] = {};
    tk::Label* shares_[3] = {};
    tk::Label* corrections_ = nullptr;
    tk::Label* soundPlays_ = nullptr;
};
