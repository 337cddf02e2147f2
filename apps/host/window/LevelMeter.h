// How loud the microphone is while a recording runs: a bar from left to
// right, green, turning orange and red near the top.
#pragma once

#include "toolkit/Control.h"

namespace host {

class LevelMeter : public tk::Control {
public:
    explicit LevelMeter(tk::Component& owner) : tk::Control(owner) {}

    /// 0 to 1 (outside that range: the nearest end).
    void SetLevel(float level);
    float Level() const { return level_; }
    void Paint(tk::Canvas& canvas) override;

private:
    float level_ = 0;
};

}  // namespace host
