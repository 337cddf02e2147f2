// Drawing and choosing in the list of own words.
#include "window/OwnWordList.h"

#include <algorithm>

#include "platform/Cp1250.h"
#include "toolkit/Canvas.h"
#include "toolkit/VirtualKeys.h"
#include "window/FormParts.h"
#include "window/OwnWordFormParts.h"
#include "window/OwnWordTexts.h"

namespace host {

namespace {

// Shows rows of one fixed height, from the row numbered top_ down, with at most one of them
// chosen. Arrow keys, page keys and clicks go through Select, which limits the index, scrolls the
// row into view, repaints and reports the change. The wheel moves only the view, so the chosen row
// can lie outside it. Paint derives every position from top_ and kRowHeight, and MouseDown
// reverses that sum, so the two must change together.
constexpr tk::TColor kChosen = tk::RGB(204, 222, 245);
constexpr int kPad = 6;

}  // namespace

OwnWordList::OwnWordList(tk::Component& owner) : tk::Control(owner)
{
    SetColor(tk::clWindow);
    tk::Font f = GetFont();
    f.name = "Verdana";
    f.size = 10;
    SetFont(f);
    SetTabStop(true);
    emptyText_ = platform::Pl(texts::kOwnWordsNone);
}

tk::Bitmap OwnWordList::Thumbnail(const std::vector<uint8_t>& jpeg)
{
    return ownwords::DecodedWithin(jpeg, kThumbWidth, kThumbHeight);
}

void OwnWordList::SetRows(std::vector<OwnWordRow> rows, const std::string& chooseWord)
{
    rows_ = std::move(rows);
    selected_ = rows_.empty() ? -1 : 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        // The loop runs on after a match, so the last of several rows with the same word is
        // chosen.
        if (rows_[i].word.word == chooseWord) selected_ = static_cast<int>(i);
    }
    // The old top may lie past the end of a shorter list, so the view restarts at 0 before the
    // chosen row is brought into it.
    top_ = 0;
    KeepSelectedShown();
    Invalidate();
    // Called even if the index is the same as before, since the row behind it may be another; with
    // no rows SelectedRow() is null here.
    if (OnSelect) OnSelect();
}

void OwnWordList::Select(int index)
{
    // Must precede the clamp: with no rows its upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (rows_.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
    if (index == selected_) return;
    selected_ = index;
    KeepSelectedShown();
    Invalidate();
    if (OnSelect) OnSelect();
}

// The pointer leads into rows_ and does not outlive the next SetRows.
const OwnWordRow* OwnWordList::SelectedRow() const
{
    return selected_ >= 0 && selected_ < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(selected_)]
                                                                        : nullptr;
}

void OwnWordList::SetEmptyText(std::string text)
{
    emptyText_ = std::move(text);
    Invalidate();
}

int OwnWordList::Fit() const
{
    // Counts whole rows inside the border: a height of 430 gives 428 / 84 = 5. The minimum of 1
    // keeps the page keys moving in a very low control.
    return std::max(1, (Height() - 2) / kRowHeight);
}

void OwnWordList::ScrollTo(int top)
{
    // The last row stops at the bottom of the view: 12 rows with Fit() 5 allow tops 0 to 7.
    const int maxTop = std::max(0, static_cast<int>(rows_.size()) - Fit());
    top = std::clamp(top, 0, maxTop);
    if (top == top_) return;
    top_ = top;
    Invalidate();
}

void OwnWordList::KeepSelectedShown()
{
    if (selected_ < 0) return;
    if (selected_ < top_) ScrollTo(selected_);
    // Choosing row 9 with Fit() 5 makes the top 5, so rows 5 to 9 show.
    if (selected_ >= top_ + Fit()) ScrollTo(selected_ - Fit() + 1);
}

void OwnWordList::KeyDown(tk::KeyEvent& e)
{
    switch (e.key) {
    case tk::VK_UP: Select(selected_ - 1); break;
    case tk::VK_DOWN: Select(selected_ + 1); break;
    case tk::VK_PRIOR: Select(selected_ - Fit()); break;
    case tk::VK_NEXT: Select(selected_ + Fit()); break;
    case tk::VK_HOME: Select(0); break;
    case tk::VK_END: Select(static_cast<int>(rows_.size()) - 1); break;
    case tk::VK_RETURN:
        if (OnActivate && SelectedRow() != nullptr) OnActivate();
        break;
    default: tk::Control::KeyDown(e); return;
    }
    // Reached by the keys handled above, Enter included even when nothing is activated; keys left
    // to the base class have already returned.
    e.key = 0;
}

bool OwnWordList::MouseWheel(int steps)
{
    ScrollTo(top_ - steps);
    return true;
}

void OwnWordList::MouseDown(const tk::MouseEvent& e)
{
    SetFocus();
    const int index = top_ + (e.y - 1) / kRowHeight;
    // The test of e.y is needed because division truncates towards zero: y = 0 gives -1 / 84 = 0,
    // which would choose the top row.
    if (e.y >= 1 && index < static_cast<int>(rows_.size())) Select(index);
}

void OwnWordList::Paint(tk::Canvas& canvas)
{
    const int w = Width();
    const int h = Height();
    canvas.brush = {tk::clWindow, tk::BrushStyle::Solid};
    canvas.pen = {tk::clBtnShadow, 1, tk::PenStyle::Solid};
    canvas.Rectangle({0, 0, w, h});
    canvas.font = GetFont();
    if (rows_.empty()) {
        canvas.font.color = tk::clGrayText;
        canvas.brush.style = tk::BrushStyle::Clear;
        canvas.TextOut(16, 16, emptyText_);
        return;
    }
    // One row more than Fit() is drawn, so that a partly visible row fills the space left at the
    // bottom.
    for (int i = top_; i < static_cast<int>(rows_.size()) && i < top_ + Fit() + 1; ++i) {
        const OwnWordRow& row = rows_[static_cast<size_t>(i)];
        const int y = 1 + (i - top_) * kRowHeight;
        if (y >= h - 1) break;
        canvas.brush = {i == selected_ ? kChosen : tk::clWindow, tk::BrushStyle::Solid};
        canvas.FillRect({1, y, w - 1, std::min(h - 1, y + kRowHeight)});
        // The thumbnail centred in its box.
        const tk::Rect box{kPad + 2, y + (kRowHeight - kThumbHeight) / 2, kPad + 2 + kThumbWidth,
                           y + (kRowHeight + kThumbHeight) / 2};
        canvas.brush = {tk::RGB(232, 232, 232), tk::BrushStyle::Solid};
        canvas.FillRect(box);
        if (!row.thumbnail.Empty()) {
            // A narrow thumbnail of 56 × 75 starts 22 pixels into the box, with grey left on both
            // sides.
            canvas.Draw(box.left + (kThumbWidth - row.thumbnail.Width()) / 2,
                        box.top + (kThumbHeight - row.thumbnail.Height()) / 2, row.thumbnail);
        }
        const int textLeft = box.right + 14;
        canvas.brush.style = tk::BrushStyle::Clear;
        // Set again for each row, because the row before leaves the font small, plain and grey.
        canvas.font.bold = true;
        canvas.font.size = 13;
        canvas.font.color = tk::clBlack;
        canvas.TextOut(textLeft, y + 8, platform::Utf8ToCp1250(row.word.word));
        canvas.font.bold = false;
        canvas.font.size = 9;
        std::string line = Formatted(texts::kLevelShort, std::to_string(row.word.level)) + "  ·  " +
                           (row.category.empty() ? std::string(texts::kNoCategory) : row.category) + "  ·  " +
                           (row.word.recording.empty()
                                ? std::string(texts::kWithoutRecording)
                                : Formatted(texts::kWithRecording, ownwords::Seconds(row.word.recordingMs)));
        canvas.font.color = tk::RGB(60, 60, 60);
        canvas.TextOut(textLeft, y + 36, platform::Pl(line));
        if (!row.word.association.empty()) {
            canvas.font.italic = true;
            canvas.TextOut(textLeft, y + 56, platform::Utf8ToCp1250("„" + row.word.association + "”"));
            // The next row's word does not reset italic itself, so it would inherit it.
            canvas.font.italic = false;
        }
        canvas.pen = {tk::RGB(220, 220, 220), 1, tk::PenStyle::Solid};
        canvas.Line({1, y + kRowHeight - 1}, {w - 1, y + kRowHeight - 1});
    }
}

}  // namespace host
