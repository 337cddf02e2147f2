// Up-down spinners: a position between min and max, stepped by the arrows and
// written into the associated edit, whose text it reads back when valid.
#include "toolkit/UpDown.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

namespace tk {

// Keeps an integer position within its limits and in step with the text of an associated edit. A
// press goes from MouseDown through ClickButton, which starts from Position(), steps, and stores
// the result with SetPosition. Valid text in the edit wins over position_, so a typed number is
// where the next step starts. The two objects point at each other without ownership, and
// SetAssociate and the destructor keep both pointers matched.
UpDown::UpDown(Component& owner) : Control(owner, ComponentKind::UpDown)
{
    SetBounds(0, 0, 17, 21);
}

UpDown::~UpDown()
{
    if (associate_ != nullptr) {
        associate_->upDown_ = nullptr;
    }
}

void UpDown::SetAssociate(Edit* edit)
{
    if (edit == associate_) {
        return;
    }
    if (associate_ != nullptr) {
        associate_->upDown_ = nullptr;
    }
    // Taking an edit from another up-down clears that one's pointer too; otherwise its destructor
    // would later unlink the edit from this one.
    if (edit != nullptr && edit->upDown_ != nullptr) {
        edit->upDown_->associate_ = nullptr;  // an edit has one up-down
    }
    associate_ = edit;
    if (associate_ != nullptr) {
        associate_->upDown_ = this;
        AttachToEdit();
    }
}

void UpDown::AttachToEdit()
{
    // The up-down sits at the edit's right edge, as tall as the edit; the
    // edit keeps its own size. The edit shows the position from now on.
    if (associate_->Parent() != nullptr && Parent() != associate_->Parent()) {
        SetParent(associate_->Parent());
    }
    SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
    associate_->SetText(std::to_string(position_));
}

void UpDown::SetMin(int v)
{
    min_ = v;
    // std::clamp needs ordered bounds, and min_ may exceed max_ while the two are set one after
    // the other.
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
    Invalidate();
}

void UpDown::SetMax(int v)
{
    max_ = v;
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
    Invalidate();
}

std::optional<int> UpDown::PositionInEdit() const
{
    if (associate_ == nullptr) {
        return std::nullopt;
    }
    const std::string& text = associate_->Text();
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long long value = 0;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
        value = value * 10 + (text[i] - '0');
        // Checking after each digit keeps value small enough that the next multiplication by ten
        // cannot overflow long long.
        if (value > INT_MAX) {
            return std::nullopt;
        }
        ++i;
        ++digits;
    }
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (digits == 0 || i != text.size()) {
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    if (value < std::min(min_, max_) || value > std::max(min_, max_)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int UpDown::Position() const
{
    return PositionInEdit().value_or(position_);
}

void UpDown::SetPosition(int v)
{
    position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    Invalidate();
    // position_ is stored before the text changes, so an OnChange handler that calls Position()
    // finds the new value.
    if (associate_ != nullptr) {
        associate_->SetText(std::to_string(position_));
    }
}

void UpDown::ClickButton(UpDownButton button)
{
    const int lo = std::min(min_, max_);
    const int hi = std::max(min_, max_);
    // The sum is done in long long, since a large increment could overflow int.
    const long long step = button == UpDownButton::Up ? increment_ : -static_cast<long long>(increment_);
    long long next = static_cast<long long>(Position()) + step;
    // Wrapping drops the overshoot: with 0..100 and increment 5, Up from 98 gives 103 and lands on
    // 0, not 2.
    if (next > hi) {
        next = wrap_ ? lo : hi;
    } else if (next < lo) {
        next = wrap_ ? hi : lo;
    }
    SetPosition(static_cast<int>(next));
    if (OnArrowClick) {
        // Calling a copy lets the handler replace OnArrowClick while it runs.
        ClickHandler handler = OnArrowClick;
        handler(*this, button);
    }
    Control::Click();
}

void UpDown::SetEnabled(bool v)
{
    Control::SetEnabled(v);
}

void UpDown::MouseDown(const MouseEvent& e)
{
    if (e.button != MouseButton::Left) {
        return;
    }
    ClickButton(e.y < Height() / 2 ? UpDownButton::Up : UpDownButton::Down);
}

void UpDown::MouseUp(const MouseEvent&) {}

}  // namespace tk
