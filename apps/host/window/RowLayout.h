// A row of controls laid out from the room there is: left to right, a gap
// apart; a control that does not fit on the line starts a new line below.
// Controls that fill take what their line leaves over, and controls put on
// the right stand at the line's right edge, in the order they are given
// (the first rightmost). One more button is one more call.
#pragma once

#include <vector>

namespace tk {
class Control;
}

namespace host {

class RowLayout {
public:
    explicit RowLayout(int gap = 8) : gap_(gap) {}

    /// A control of its own width.
    RowLayout& Fixed(tk::Control& c, int width, int height);
    /// A control that takes what its line leaves (at least `minWidth`).
    RowLayout& Fill(tk::Control& c, int minWidth, int height);
    /// A control of its own width at the right end of the line.
    RowLayout& Right(tk::Control& c, int width, int height);

    /// Places the controls from (left, top) within `width`, each centred in
    /// its line's height; returns the bottom of the last line.
    int Place(int left, int top, int width) const;

private:
    enum class Kind { Fixed, Fill, Right };
    struct Item {
        tk::Control* control;
        Kind kind;
        int width;  // the least, for one that fills
        int height;
    };

    int gap_;
    std::vector<Item> items_;
};

}  // namespace host
