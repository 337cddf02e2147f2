// The message line: fixed size, transparent, text centred both ways.
#include "widgets/TLInfo.h"

#include "widgets/OwnerParent.h"

// Builds a centred, see-through text strip once and sizes it only on request: FitToParent has to
// be called again after the parent's size changes.
TLInfo::TLInfo(tk::Component& owner) : tk::Label(owner)
{
    SetParent(widgets::OwnerAsParent(owner));
    SetAutoSize(false);
    SetTransparent(true);
    SetAlignment(tk::Alignment::Center);
    SetLayout(tk::TextLayout::Center);
    SetLeft(0);
}

TLInfo::~TLInfo() = default;

void TLInfo::FitToParent()
{
    const tk::Control* parent = Parent();
    if (parent == nullptr) {
        return;
    }
    const int height = parent->ClientHeight() / 6;
    // A parent 600 high gives a strip 100 high at top 250.
    SetBounds(Left(), (parent->ClientHeight() - height) / 2, parent->ClientWidth(), height);
}
