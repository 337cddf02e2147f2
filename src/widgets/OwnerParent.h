// Widgets that are created with one owner that is also their parent: the
// owner as a control, when it is one.
#pragma once

#include "toolkit/Component.h"
#include "toolkit/Control.h"

namespace widgets {

/// The owner as a control, or null when the owner is not a control (the
/// application, a timer or a bare component).
inline tk::Control* OwnerAsParent(tk::Component& owner)
{
    switch (owner.Kind()) {
    case tk::ComponentKind::Component:
    case tk::ComponentKind::Application:
    case tk::ComponentKind::Timer: return nullptr;
    default: return static_cast<tk::Control*>(&owner);
    }
}

}  // namespace widgets
