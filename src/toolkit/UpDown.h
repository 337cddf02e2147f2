// An up-down spinner: two arrows that step a position between min and max and
// write it into an associated edit.
#pragma once

#include <functional>
#include <optional>

#include "toolkit/Control.h"
#include "toolkit/Edit.h"

namespace tk {

enum class UpDownButton { Up, Down };

class UpDown : public Control {
public:
    using ClickHandler = std::function<void(UpDown& sender, UpDownButton button)>;

    explicit UpDown(Component& owner);
    ~UpDown() override;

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
    /// Clamps to min..max and writes it into the edit (running the edit's
    /// OnChange when its text changes).
    void SetPosition(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }

    /// Steps from Position() as a click on one arrow does (clamped, or
    /// wrapped with Wrap), writes the edit, then runs OnArrowClick and
    /// OnClick, also when the position stayed at its limit.
    void ClickButton(UpDownButton button);
    /// Runs after an arrow click stepped the position.
    ClickHandler OnArrowClick;

    void Paint(Canvas& canvas) override;
    void SetEnabled(bool v) override;  // follows onto nothing; the edit is separate

protected:
    /// A press on the upper half steps up, on the lower half down.
    void MouseDown(const MouseEvent& e) override;
    /// The press already stepped; the release makes no second click.
    void MouseUp(const MouseEvent& e) override;

private:
    friend class Edit;
    void AttachToEdit();
    /// The edit's text as a position: a whole number within min..max.
    std::optional<int> PositionInEdit() const;

    Edit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
};

}  // namespace tk
