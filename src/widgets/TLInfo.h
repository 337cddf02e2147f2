// The message line of the exercise screen: a transparent, centred label
// across the whole exercise area for the large prompts of the task flow.
#pragma once

#include "toolkit/Label.h"

class TLInfo : public tk::Label {
public:
    /// The owner is also the parent (when it is a control).
    explicit TLInfo(tk::Component& owner);
    ~TLInfo() override;

    /// Full parent width, one sixth of its height, vertically centred.
    void FitToParent();
};
