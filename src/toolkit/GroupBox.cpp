// Group boxes: framed containers; they show their parent's colour.
#include "toolkit/GroupBox.h"

namespace tk {

GroupBox::GroupBox(Component& owner, ComponentKind kind) : Control(owner, kind)
{
    SetParentColor(true);
}

}  // namespace tk
