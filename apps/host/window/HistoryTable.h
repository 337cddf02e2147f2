// The patient's history as a table: one row per training, newest first,
// scrolled by the wheel, the scroll bar on its right, PgUp/PgDn/Home/End and
// the arrow keys. It holds only a slice of a long history: the trainings
// that wait to be stored (the newest), and the stored ones near the rows
// shown; when the rows shown leave the slice it asks for the page that
// covers them (OnNeedPage), by the edge of the slice when they are next to
// it, by position after a jump, and shows them when the page comes
// (TakePage). Its geometry (rows that fit, the scroll bar) follows the size
// the window gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "results/TrainingPage.h"
#include "toolkit/Control.h"

namespace host {

class HistoryTable : public tk::Control {
public:
    /// How many stored trainings a page asks for, and how many the slice keeps.
    static constexpr int64_t kPageRows = 60;
    static constexpr int64_t kKeptRows = 4 * kPageRows;
    static constexpr int kScrollBarWidth = 14;

    explicit HistoryTable(tk::Component& owner);

    /// The whole history held at once, oldest first (all of it stored, or
    /// waiting when `unsaved`); shown from the newest.
    void SetRows(std::vector<HistoryRow> rows);
    /// A long history: `storedCount` stored trainings, of which `newest`
    /// (newest first) are the newest, and `waiting` (oldest first) after
    /// them. Scrolled back to the newest when `fromTop`.
    void SetHistory(int64_t storedCount, std::vector<HistoryRow> newest, std::vector<HistoryRow> waiting, bool fromTop);
    /// The stored trainings from `storedIndex` on (0 is the newest), newest
    /// first, as a page asked for came.
    void TakePage(int64_t storedIndex, std::vector<HistoryRow> rows);
    /// Asks for a page; `storedIndex` is where its first row goes.
    std::function<void(const TrainingPage& page, int64_t storedIndex)> OnNeedPage;

    /// The rows held, oldest first: the whole history when it is short.
    std::vector<HistoryRow> Rows() const;
    /// How many trainings the history has (those held or not).
    int64_t RowCount() const;
    /// The first row shown (0: the newest), and how many fit.
    int64_t Top() const { return top_; }
    int Fit() const;
    void ScrollTo(int64_t top);
    void ScrollBy(int64_t rows) { ScrollTo(top_ + rows); }
    /// Counts the histories set: a page asked for one is not taken into another.
    uint64_t Generation() const { return generation_; }
    /// The row at a place in the history (0: the newest) when it is held.
    const HistoryRow* RowAt(int64_t index) const;

    /// What the table says when it has no rows (CP1250).
    void SetEmptyText(std::string text);
    const std::string& EmptyText() const { return emptyText_; }
    /// Height of one row in pixels.
    int RowHeight() const;
    /// The scroll bar's thumb: its top and height in pixels.
    std::pair<int, int> Thumb() const;

    bool CanFocus() const override { return true; }
    void Paint(tk::Canvas& canvas) override;

protected:
    void KeyDown(tk::KeyEvent& e) override;
    bool MouseWheel(int steps) override;
    void MouseDown(const tk::MouseEvent& e) override;
    void MouseMove(const tk::MouseEvent& e) override;
    void MouseUp(const tk::MouseEvent& e) override;
    void Resized() override;

private:
    /// Asks for the page the rows shown need, unless one is awaited.
    void AskForShownRows();
    int64_t MaxTop() const;
    void ScrollToThumbAt(int y);

    std::vector<HistoryRow> waiting_;  // newest first
    int64_t storedCount_ = 0;
    std::vector<HistoryRow> slice_;  // stored, newest first
    int64_t sliceStart_ = 0;         // the stored index of slice_[0]
    std::optional<int64_t> asked_;   // the stored index of the page awaited
    int64_t top_ = 0;
    uint64_t generation_ = 0;
    std::optional<int> dragFrom_;  // the thumb held: where in it
    std::string emptyText_;
};

}  // namespace host
