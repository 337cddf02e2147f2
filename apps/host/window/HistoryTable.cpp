// Drawing and scrolling the history table.
#include "window/HistoryTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/HistoryFormat.h"
#include "toolkit/Canvas.h"
#include "toolkit/VirtualKeys.h"
#include "window/WindowTexts.h"

namespace host {

namespace {

/// Rows the wheel moves per notch.
constexpr int64_t kWheelRows = 3;
// Keeps the thumb large enough to grab in a long history; Thumb() goes lower only when the track
// itself is shorter.
constexpr int kMinThumb = 16;

// The edge from which a neighbouring page is read; the id tells apart trainings that started at
// the same time.
TrainingKey KeyOfRow(const HistoryRow& row)
{
    return {row.record.StartTime, row.storedId};
}

}  // namespace

HistoryTable::HistoryTable(tk::Component& owner) : tk::Control(owner)
{
    SetColor(tk::clWindow);
    tk::Font f = GetFont();
    f.name = "Verdana";
    f.size = 8;
    SetFont(f);
    SetTabStop(true);
    emptyText_ = Pl(texts::kNoHistory);
}

void HistoryTable::SetEmptyText(std::string text)
{
    if (text == emptyText_) return;
    emptyText_ = std::move(text);
    Invalidate();
}

// Splits the rows and hands them to SetHistory in the orders it expects: stored ones newest first,
// waiting ones still oldest first. The slice then covers the whole stored history, so no page is
// ever asked for.
void HistoryTable::SetRows(std::vector<HistoryRow> rows)
{
    std::vector<HistoryRow> stored, waiting;
    for (HistoryRow& row : rows) (row.unsaved ? waiting : stored).push_back(std::move(row));
    std::reverse(stored.begin(), stored.end());
    // Counted before the call, because `stored` is moved from in the same argument list and the
    // order in which arguments are evaluated is not fixed.
    const auto count = static_cast<int64_t>(stored.size());
    SetHistory(count, std::move(stored), std::move(waiting), true);
}

void HistoryTable::SetHistory(int64_t storedCount, std::vector<HistoryRow> newest, std::vector<HistoryRow> waiting,
                              bool fromTop)
{
    waiting_.assign(waiting.rbegin(), waiting.rend());
    // The count is never below the rows actually handed over, or some of them could not be
    // scrolled to.
    storedCount_ = std::max<int64_t>(storedCount, static_cast<int64_t>(newest.size()));
    slice_ = std::move(newest);
    sliceStart_ = 0;
    // A page asked for before belongs to the history as it was.
    asked_.reset();
    // The owner notes this number when it asks for a page and drops the answer if the number has
    // changed since.
    ++generation_;
    // The history may be shorter than before, so a kept position is brought back into range.
    top_ = fromTop ? 0 : std::clamp<int64_t>(top_, 0, MaxTop());
    Invalidate();
    AskForShownRows();
}

// Joins the page to the slice when the two touch and otherwise replaces the slice, so that the
// slice stays one unbroken run. With stored rows 0 to 59 held, a page at 60 is appended, while one
// at 500 takes their place.
void HistoryTable::TakePage(int64_t storedIndex, std::vector<HistoryRow> rows)
{
    // Cleared first, as AskForShownRows() does nothing while a page is awaited.
    asked_.reset();
    if (rows.empty()) return;  // not asked again until the rows shown change
    const auto size = [](const std::vector<HistoryRow>& v) { return static_cast<int64_t>(v.size()); };
    const int64_t end = sliceStart_ + size(slice_);
    if (!slice_.empty() && storedIndex == end) {
        slice_.insert(slice_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    } else if (!slice_.empty() && storedIndex + size(rows) == sliceStart_) {
        slice_.insert(slice_.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        sliceStart_ = storedIndex;
    } else {
        slice_ = std::move(rows);
        sliceStart_ = storedIndex;
    }
    // Only the rows near those shown are kept.
    if (size(slice_) > kKeptRows) {
        // The window kept is centred on the rows shown, within what is held. With 300 rows held
        // from 0, nothing waiting, top_ 200 and 20 rows fitting, 200 - 110 = 90 is limited to 60,
        // and rows 60 to 299 stay.
        const int64_t shown = std::max<int64_t>(0, top_ - size(waiting_));
        const int64_t from = std::clamp<int64_t>(shown - (kKeptRows - Fit()) / 2, sliceStart_,
                                                 sliceStart_ + size(slice_) - kKeptRows);
        const auto first = slice_.begin() + (from - sliceStart_);
        slice_ = std::vector<HistoryRow>(std::make_move_iterator(first), std::make_move_iterator(first + kKeptRows));
        sliceStart_ = from;
    }
    Invalidate();
    // The view may have been scrolled on while the page was on its way, and requests made
    // meanwhile were held back.
    AskForShownRows();
}

void HistoryTable::AskForShownRows()
{
    if (asked_ || !OnNeedPage) return;
    const auto waiting = static_cast<int64_t>(waiting_.size());
    // top_ counts the waiting rows too, so they are taken off to get stored indexes; `to` is
    // exclusive. When only waiting rows are in view the range is empty and nothing is asked.
    const int64_t from = std::max<int64_t>(0, top_ - waiting);
    const int64_t to = std::min(storedCount_, top_ + Fit() - waiting);
    if (from >= to) return;
    const int64_t end = sliceStart_ + static_cast<int64_t>(slice_.size());
    if (!slice_.empty() && from >= sliceStart_ && to <= end) return;
    TrainingPage page;
    int64_t at = 0;
    if (!slice_.empty() && from >= sliceStart_ && from <= end) {
        // Older ones, next to the slice.
        page.from = TrainingPage::From::OlderThan;
        page.edge = KeyOfRow(slice_.back());
        // Long enough to reach the last row shown, even past a normal page. With rows 0 to 59 held
        // and 50 to 69 shown, 60 rows are asked for from index 60.
        page.limit = std::max(kPageRows, to - end);
        at = end;
    } else if (!slice_.empty() && to >= sliceStart_ && to <= end) {
        // Newer ones, next to the slice.
        page.from = TrainingPage::From::NewerThan;
        page.edge = KeyOfRow(slice_.front());
        // Limited to the rows that exist before the slice, so `at` cannot fall below 0: a slice
        // starting at 40 asks for 40 rows from index 0.
        page.limit = std::min(sliceStart_, std::max(kPageRows, sliceStart_ - from));
        at = sliceStart_ - page.limit;
    } else {
        // A jump: the page around the rows shown.
        at = std::max<int64_t>(0, from - (kPageRows - (to - from)) / 2);
        page.from = TrainingPage::From::Position;
        page.position = at;
        page.limit = std::max(kPageRows, to - at);
    }
    // Set before the call, so that a handler answering at once through TakePage() can clear it
    // again; set afterwards, it would block later requests.
    asked_ = at;
    OnNeedPage(page, at);
}

std::vector<HistoryRow> HistoryTable::Rows() const
{
    std::vector<HistoryRow> rows(slice_.rbegin(), slice_.rend());
    rows.insert(rows.end(), waiting_.rbegin(), waiting_.rend());
    return rows;
}

int64_t HistoryTable::RowCount() const
{
    return storedCount_ + static_cast<int64_t>(waiting_.size());
}

// Looks first among the waiting rows, then in the slice. Null means either an index outside the
// history or a stored row not held now; the pointer lasts only until the rows are next changed.
const HistoryRow* HistoryTable::RowAt(int64_t index) const
{
    const auto waiting = static_cast<int64_t>(waiting_.size());
    if (index < 0) return nullptr;
    if (index < waiting) return &waiting_[static_cast<size_t>(index)];
    const int64_t at = index - waiting - sliceStart_;
    if (at < 0 || at >= static_cast<int64_t>(slice_.size())) return nullptr;
    return &slice_[static_cast<size_t>(at)];
}

int HistoryTable::RowHeight() const
{
    return GetFont().PixelHeight() + 10;
}

// Whole rows below the header, which takes one row's height, less 2 pixels: at a height of 422 and
// rows of 20, (422 - 20 - 2) / 20 = 20. A control too low for a row gives 0.
int HistoryTable::Fit() const
{
    const int rowH = RowHeight();
    return std::max(0, (Height() - rowH - 2) / rowH);
}

int64_t HistoryTable::MaxTop() const
{
    return std::max<int64_t>(0, RowCount() - Fit());
}

// The wheel, the keys and the scroll bar all move the table through here, so the limits, the
// repaint and the request for missing rows are kept in one place.
void HistoryTable::ScrollTo(int64_t top)
{
    top = std::clamp<int64_t>(top, 0, MaxTop());
    if (top == top_) return;
    top_ = top;
    Invalidate();
    AskForShownRows();
}

void HistoryTable::Resized()
{
    tk::Control::Resized();
    // A taller table fits more rows, which lowers MaxTop(); an old position could leave empty
    // space below the last row.
    top_ = std::clamp<int64_t>(top_, 0, MaxTop());
    AskForShownRows();
}

void HistoryTable::KeyDown(tk::KeyEvent& e)
{
    // One row less than fits, so a row stays in view as a reference, but at least 1 so that a tiny
    // table still moves.
    const int64_t page = std::max(1, Fit() - 1);
    switch (e.key) {
    case tk::VK_UP: ScrollBy(-1); break;
    case tk::VK_DOWN: ScrollBy(1); break;
    case tk::VK_PRIOR: ScrollBy(-page); break;
    case tk::VK_NEXT: ScrollBy(page); break;
    case tk::VK_HOME: ScrollTo(0); break;
    case tk::VK_END: ScrollTo(MaxTop()); break;
    default: tk::Control::KeyDown(e); return;
    }
    // Marks the key as handled; keys not used here returned above with their code intact.
    e.key = 0;
}

bool HistoryTable::MouseWheel(int steps)
{
    // Away from the user: towards the newest.
    ScrollBy(-kWheelRows * steps);
    return true;
}

// The height is the share of rows that fit, the top the share scrolled. With a height of 421, rows
// of 20 and 200 trainings, the track is 400 and 19 rows fit: the thumb is 38 high and travels from
// 20 to 382, where it ends at the track's end.
std::pair<int, int> HistoryTable::Thumb() const
{
    const int trackTop = RowHeight();
    const int track = std::max(1, Height() - 1 - trackTop);
    const int64_t count = std::max<int64_t>(1, RowCount());
    const int height = std::clamp(static_cast<int>(track * std::min<int64_t>(Fit(), count) / count),
                                  std::min(kMinThumb, track), track);
    const int64_t maxTop = MaxTop();
    const int top = trackTop + (maxTop > 0 ? static_cast<int>((track - height) * top_ / maxTop) : 0);
    return {top, height};
}

// The inverse of Thumb(): `y` is where the thumb's top should be, and its distance along the free
// track gives the row. `free` is at least 1 because it is a divisor.
void HistoryTable::ScrollToThumbAt(int y)
{
    const int trackTop = RowHeight();
    const auto [thumbTop, height] = Thumb();
    const int free = std::max(1, Height() - 1 - trackTop - height);
    ScrollTo(static_cast<int64_t>(std::clamp(y - trackTop, 0, free)) * MaxTop() / free);
}

void HistoryTable::MouseDown(const tk::MouseEvent& e)
{
    // Only the scroll bar reacts, and only when there is something to scroll, the same condition
    // under which Paint() draws it.
    if (e.x < Width() - kScrollBarWidth || RowCount() <= Fit()) return;
    const auto [thumbTop, height] = Thumb();
    const int64_t page = std::max(1, Fit() - 1);
    if (e.y < thumbTop) {
        ScrollBy(-page);
    } else if (e.y >= thumbTop + height) {
        ScrollBy(page);
    } else {
        // Where in the thumb it was gripped; MouseMove subtracts this, so the thumb doesn't jump
        // to put its top under the pointer.
        dragFrom_ = e.y - thumbTop;
    }
}

void HistoryTable::MouseMove(const tk::MouseEvent& e)
{
    if (dragFrom_) ScrollToThumbAt(e.y - *dragFrom_);
}

void HistoryTable::MouseUp(const tk::MouseEvent&)
{
    dragFrom_.reset();
}

void HistoryTable::Paint(tk::Canvas& canvas)
{
    const int w = Width();
    const int h = Height();
    canvas.brush = {tk::clWindow, tk::BrushStyle::Solid};
    canvas.pen = {tk::clBtnShadow, 1, tk::PenStyle::Solid};
    canvas.Rectangle({0, 0, w, h});

    const int rowH = RowHeight();
    canvas.font = GetFont();
    const int fit = Fit();
    const bool scrolls = RowCount() > fit;
    const int rowsRight = scrolls ? w - kScrollBarWidth : w;

    // The cells of the rows shown, newest first; a row not read yet is empty.
    std::vector<std::array<std::string, 7>> cells;
    std::vector<const HistoryRow*> shown;
    for (int64_t i = top_; i < RowCount() && static_cast<int>(cells.size()) < fit; ++i) {
        const HistoryRow* row = RowAt(i);
        // Null for a row not held, which still takes its place, so `shown` and `cells` keep
        // matching indexes.
        shown.push_back(row);
        if (row == nullptr) {
            cells.push_back({});
            continue;
        }
        const TrainingRecord& r = row->record;
        cells.push_back({FormatWhen(r.StartTime) + (row->unsaved ? Pl(texts::kUnsaved) : ""),
                         FormatDuration(r.CzasPracy), FormatLevels(r), FormatAnswers(r), std::to_string(r.TimeExp),
                         std::to_string(r.Corrections), FormatScore(r.Score)});
    }
    // In the order of the cells filled above; the two lists must change together.
    const char* headers[] = {texts::kColDate,     texts::kColWork,        texts::kColLevels, texts::kColAnswers,
                             texts::kColTimeouts, texts::kColCorrections, texts::kColScore};
    // Each column as wide as its widest text (headers in bold), the space
    // left over shared out evenly.
    std::array<int, 8> columnX{};
    int used = 0;
    std::array<int, 7> widths{};
    for (int c = 0; c < 7; ++c) {
        canvas.font.bold = true;
        int widest = canvas.TextWidth(Pl(headers[c]));
        canvas.font.bold = false;
        for (const auto& row : cells) widest = std::max(widest, canvas.TextWidth(row[static_cast<size_t>(c)]));
        widths[static_cast<size_t>(c)] = widest + 12;
        used += widths[static_cast<size_t>(c)];
    }
    // With rowsRight 716 and 560 used, each column gets (716 - 16 - 560) / 7 = 20 more. When the
    // texts need more than there is, this is 0 and the last columns run past the right edge.
    const int spare = std::max(0, rowsRight - 16 - used) / 7;
    columnX[0] = 8;
    for (size_t c = 0; c < 7; ++c) columnX[c + 1] = columnX[c] + widths[c] + spare;
    auto cellX = [&](int col) { return columnX[static_cast<size_t>(col)]; };

    // Header.
    canvas.brush = {tk::RGB(221, 230, 243), tk::BrushStyle::Solid};
    canvas.FillRect({1, 1, w - 1, rowH});
    canvas.font.bold = true;
    canvas.brush.style = tk::BrushStyle::Clear;
    for (int c = 0; c < 7; ++c) {
        canvas.TextOut(cellX(c), 5, Pl(headers[c]));
    }
    canvas.font.bold = false;

    if (RowCount() == 0) {
        canvas.font.color = tk::clGrayText;
        canvas.TextOut(cellX(0), rowH + 10, emptyText_);
        return;
    }
    int y = rowH;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Striped by the place in the history, not on the screen, so a row keeps its shade while
        // scrolling.
        if ((top_ + static_cast<int64_t>(i)) % 2 == 1) {
            canvas.brush = {tk::RGB(245, 247, 250), tk::BrushStyle::Solid};
            canvas.FillRect({1, y, rowsRight - 1, y + rowH});
            canvas.brush.style = tk::BrushStyle::Clear;
        }
        canvas.font.color = shown[i] != nullptr && shown[i]->unsaved ? tk::clMaroon : tk::clWindowText;
        for (int c = 0; c < 7; ++c) {
            canvas.TextOut(cellX(c), y + 5, cells[i][static_cast<size_t>(c)]);
        }
        y += rowH;
    }
    if (scrolls) {
        // The scroll bar: its track and the thumb, as long as the share shown.
        canvas.brush = {tk::RGB(236, 239, 244), tk::BrushStyle::Solid};
        canvas.FillRect({rowsRight, rowH, w - 1, h - 1});
        const auto [thumbTop, height] = Thumb();
        canvas.brush = {tk::RGB(160, 172, 190), tk::BrushStyle::Solid};
        canvas.FillRect({rowsRight + 2, thumbTop, w - 3, thumbTop + height});
        canvas.brush.style = tk::BrushStyle::Clear;
    }
}

}  // namespace host
