// One-line edits: text, caret and selection, typing and the caret keys.
#include "toolkit/Edit.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "toolkit/Application.h"
#include "toolkit/UpDown.h"
#include "toolkit/VirtualKeys.h"

namespace tk {

namespace {

// Turns keys, typed text and mouse presses into caret moves and text changes for a one-line edit.
// Select clamps the anchor and caret to the text and derives the selection's start and length from
// them. Typing and deletion go through ReplaceSelection, which builds the new text and passes it
// to SetTextKeepCaret. Positions count bytes of CP1250 text, one byte to a character. OnChange
// runs after caret and selection are settled, so a handler can read them.
constexpr int kTextIndent = 2;  // pixels between the edit's left edge and its text

}  // namespace

Edit::Edit(Component& owner) : Control(owner, ComponentKind::Edit)
{
    SetColor(clWindow);
    SetTabStop(true);
    SetCursor(Cursor::IBeam);
    SetBounds(0, 0, 121, 21);
}

Edit::~Edit()
{
    // The link to the up-down runs both ways, so its pointer back is cleared before this edit is
    // gone.
    if (upDown_ != nullptr) {
        upDown_->associate_ = nullptr;
    }
}

void Edit::SetCaption(const std::string& text)
{
    if (text == Text()) {
        return;
    }
    Control::SetCaption(text);
    const int end = static_cast<int>(Text().size());
    Select(end, end);
    if (OnChange) {
        // A copy is called, so a handler that replaces OnChange does not destroy the function it
        // is running in.
        NotifyHandler handler = OnChange;
        handler(*this);
    }
}

void Edit::SetTextKeepCaret(const std::string& text)
{
    const int anchor = selAnchor_;
    const int caret = caret_;
    if (text == Text()) {
        return;
    }
    Control::SetCaption(text);
    Select(anchor, caret);
    if (OnChange) {
        NotifyHandler handler = OnChange;
        handler(*this);
    }
}

void Edit::Select(int anchor, int caret)
{
    const int size = static_cast<int>(Text().size());
    selAnchor_ = std::clamp(anchor, 0, size);
    caret_ = std::clamp(caret, 0, size);
    // The anchor may lie on either side of the caret: anchor 5 and caret 2 give start 2 and length
    // 3.
    selStart_ = std::min(selAnchor_, caret_);
    selLength_ = std::abs(caret_ - selAnchor_);
    Invalidate();
}

void Edit::SetSelection(int start, int length)
{
    const int size = static_cast<int>(Text().size());
    start = std::clamp(start, 0, size);
    // The start is clamped first, so the upper bound here cannot be negative. In a text of 5,
    // start 3 and length 10 become 3 and 2.
    length = std::clamp(length, 0, size - start);
    Select(start, start + length);
}

void Edit::SelectAll()
{
    Select(0, static_cast<int>(Text().size()));
}

void Edit::InsertText(const std::string& cp1250Text)
{
    ReplaceSelection(cp1250Text);
}

void Edit::ReplaceSelection(const std::string& text)
{
    if (readOnly_) {
        return;
    }
    std::string inserted = text;
    const std::string& current = Text();
    if (maxLength_ > 0) {
        // Selected characters are about to go, so they free room: limit 10, text 8 and selection 3
        // leave 5. A text already over its limit can give a negative room, which the clamp turns
        // into 0.
        const int room = maxLength_ - (static_cast<int>(current.size()) - selLength_);
        inserted.resize(static_cast<size_t>(std::clamp(room, 0, static_cast<int>(inserted.size()))));
    }
    // An empty insertion with a selection goes on and deletes it; Backspace and Delete rely on
    // this.
    if (inserted.empty() && selLength_ == 0) {
        return;
    }
    std::string next = current.substr(0, static_cast<size_t>(selStart_)) + inserted +
                       current.substr(static_cast<size_t>(selStart_ + selLength_));
    // The fields are set directly because Select would clamp to the old text: appending "de" to
    // "abc" needs caret 5, beyond the old end 3.
    const int caret = selStart_ + static_cast<int>(inserted.size());
    // The caret lands after the insertion before OnChange runs.
    selAnchor_ = caret;
    caret_ = caret;
    selStart_ = caret;
    selLength_ = 0;
    SetTextKeepCaret(next);
    // If an OnChange handler set another text, its caret stands. Otherwise the caret is put after
    // the insertion again.
    if (Text() == next) {
        Select(caret, caret);
    }
}

void Edit::KeyDown(KeyEvent& e)
{
    const bool shift = (e.shift & ssShift) != 0;
    const int size = static_cast<int>(Text().size());
    auto moveTo = [&](int position) {
        // Select clamps, so callers may pass -1 or one past the end.
        Select(shift ? selAnchor_ : position, position);
        e.key = 0;
    };
    switch (e.key) {
    case VK_LEFT:
        if (!shift && selLength_ > 0) {
            moveTo(selStart_);
        } else {
            moveTo(caret_ - 1);
        }
        break;
    case VK_RIGHT:
        if (!shift && selLength_ > 0) {
            moveTo(selStart_ + selLength_);
        } else {
            moveTo(caret_ + 1);
        }
        break;
    case VK_HOME: moveTo(0); break;
    case VK_END: moveTo(size); break;
    case VK_BACK:
        e.key = 0;
        if (selLength_ == 0 && caret_ > 0) {
            Select(caret_ - 1, caret_);
        }
        ReplaceSelection({});
        break;
    case VK_DELETE:
        e.key = 0;
        if (selLength_ == 0 && caret_ < size) {
            Select(caret_, caret_ + 1);
        }
        ReplaceSelection({});
        break;
    case VK_UP:
    case VK_DOWN:
        // The arrows of an associated up-down answer Up and Down here.
        if (upDown_ != nullptr && upDown_->EnabledInTree()) {
            // The direction is read before the key is cleared, or Up would count as Down.
            const UpDownButton button = e.key == VK_UP ? UpDownButton::Up : UpDownButton::Down;
            e.key = 0;
            upDown_->ClickButton(button);
        }
        break;
    default: break;
    }
}

void Edit::TextInput(const TextEvent& e)
{
    std::string printable;
    for (char c : e.text) {
        // Without the cast, a signed char would make CP1250 letters above 127 negative and drop
        // them.
        if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            printable.push_back(c);
        }
    }
    if (!printable.empty()) {
        ReplaceSelection(printable);
    }
}

void Edit::MouseDown(const MouseEvent& e)
{
    if (e.button != MouseButton::Left) {
        return;
    }
    // The caret goes to the character boundary nearest to the press.
    FontEngine& fonts = App().Fonts();
    const std::string& text = Text();
    const int x = e.x - kTextIndent;
    int best = 0;
    int bestDistance = std::abs(x);
    for (size_t i = 1; i <= text.size(); ++i) {
        const int distance = std::abs(x - fonts.TextWidth(GetFont(), std::string_view(text).substr(0, i)));
        // Prefix widths 0, 7 and 14 with x at 10 give distances 10, 3 and 4, so the caret goes to
        // 1. A tie keeps the earlier boundary.
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    const bool shift = (e.shift & ssShift) != 0;
    Select(shift ? selAnchor_ : best, best);
}

void Edit::FocusEnter()
{
    // Entering an edit selects its whole text, as the system's edits do.
    SelectAll();
    Control::FocusEnter();
}

}  // namespace tk
