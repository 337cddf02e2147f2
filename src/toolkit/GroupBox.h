// A group box: a framed container with a caption in its top edge.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class GroupBox : public Control {
public:
    explicit GroupBox(Component& owner, ComponentKind kind = ComponentKind::GroupBox);
    void Paint(Canvas& canvas) override;
};

}  // namespace tk
