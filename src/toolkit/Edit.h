// A one-line edit: text with a caret and a selection; focus enter and exit run
// the handlers that checks hang on.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class UpDown;

class Edit : public Control {
public:
    explicit Edit(Component& owner);
    ~Edit() override;

    /// Sets the text (caret to the end, nothing selected); a change runs
    /// OnChange, setting the same text runs nothing.
    void SetCaption(const std::string& text) override;
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    /// A flat edit has a one-pixel frame instead of the sunken 3-D one.
    bool Flat() const { return flat_; }
    void SetFlat(bool v)
    {
        flat_ = v;
        Invalidate();
    }
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    /// The fixed end of a selection made with Shift and the caret keys.
    int SelAnchor() const { return selAnchor_; }
    void SetSelection(int start, int length);
    void SelectAll();
    /// Where the caret is (one end of the selection).
    int CaretPos() const { return caret_; }
    /// The up-down that has this edit as its associate, or null.
    UpDown* AssociatedUpDown() const { return upDown_; }
    /// Replaces the selection with the text, as typing does (nothing in a
    /// read-only edit; cut to MaxLength).
    void InsertText(const std::string& cp1250Text);

    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;

protected:
    void KeyDown(KeyEvent& e) override;  // caret keys, Backspace, Delete
    void TextInput(const TextEvent& e) override;
    void MouseDown(const MouseEvent& e) override;
    void FocusEnter() override;

private:
    friend class UpDown;
    void SetTextKeepCaret(const std::string& text);
    /// Sets the selection from its anchor and caret ends (clamped to the text).
    void Select(int anchor, int caret);
    /// Replaces the selection as typing does (read-only and length limit kept).
    void ReplaceSelection(const std::string& text);

    int maxLength_ = 0;  // 0 = no limit
    bool readOnly_ = false;
    bool flat_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
    int selAnchor_ = 0;
    int caret_ = 0;
    UpDown* upDown_ = nullptr;
};

}  // namespace tk
