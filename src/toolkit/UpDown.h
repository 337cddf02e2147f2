// An up-down spinner: two arrows that step a position between min and max and
// write it into an associated edit.
#pragma once

#include <functional>

#include "toolkit/Control.h"
#include "toolkit/Edit.h"

namespace tk {

enum class UpDownButton { Up, Down };

class UpDown : public Control {
public:
    using ClickHandler = std::function<void(UpDown& sender, UpDownButton button)>;

    explicit UpDown(Component& owner);

    Edit* Associate() const { return associate_; }
    /// Links the edit: the up-down sits at its right edge and writes its
    /// position into it.
    void SetAssociate(Edit* edit);
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    /// The position; when an edit is associated it is read from the edit's
    /// text first (as the toolkit does), falling back to the last position.
    int Position() const;
    /// Clamps to min..max and writes it into the edit.
    void SetPosition(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }

    /// Steps as a click on one arrow does, then runs OnArrowClick.
    void ClickButton(UpDownButton button);
    /// Runs after an arrow click stepped the position.
    ClickHandler OnArrowClick;

    void Paint(Canvas& canvas) override;
    void SetEnabled(bool v) override;  // follows onto nothing; the edit is separate

protected:
    void MouseDown(const MouseEvent& e) override;

private:
    void AttachToEdit();

    Edit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
};

}  // namespace tk
