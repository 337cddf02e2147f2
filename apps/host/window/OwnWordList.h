// The patient's own words as a list of large rows, each with its photo's
// thumbnail, the word, its level and category, whether it has a recording,
// and its association. A row is chosen by a click or touch, the arrow keys,
// Home and End; the wheel and PgUp/PgDn scroll. The thumbnails are made
// once, when the words are set, never while drawing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/OwnWord.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Control.h"

namespace host {

/// An own word as the list shows it.
struct OwnWordRow {
    OwnWord word;
    tk::Bitmap thumbnail;  // empty when the picture could not be decoded
    std::string category;  // UTF-8; empty: none
};

class OwnWordList : public tk::Control {
public:
    static constexpr int kRowHeight = 84;
    static constexpr int kThumbWidth = 100;
    static constexpr int kThumbHeight = 75;

    explicit OwnWordList(tk::Component& owner);

    /// The thumbnail of a stored JPEG: the picture fitted into the row's
    /// box, decoded at that size; empty when it cannot be decoded.
    static tk::Bitmap Thumbnail(const std::vector<uint8_t>& jpeg);

    /// The rows, in the order shown; the row of `chooseWord` is chosen (the
    /// first when there is none of that word).
    void SetRows(std::vector<OwnWordRow> rows, const std::string& chooseWord = {});
    const std::vector<OwnWordRow>& Rows() const { return rows_; }
    /// The chosen row's number, -1 when there are no rows.
    int Selected() const { return selected_; }
    void Select(int index);
    const OwnWordRow* SelectedRow() const;
    /// What the list says when it has no rows (CP1250).
    void SetEmptyText(std::string text);

    /// The chosen row changed.
    std::function<void()> OnSelect;
    /// Enter on a row: what the list's form does with it (change it).
    std::function<void()> OnActivate;

    bool CanFocus() const override { return true; }
    void Paint(tk::Canvas& canvas) override;

protected:
    void KeyDown(tk::KeyEvent& e) override;
    bool MouseWheel(int steps) override;
    void MouseDown(const tk::MouseEvent& e) override;

private:
    int Fit() const;
    void ScrollTo(int top);
    void KeepSelectedShown();

    std::vector<OwnWordRow> rows_;
    int selected_ = -1;
    int top_ = 0;
    std::string emptyText_;
};

}  // namespace host
