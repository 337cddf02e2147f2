// The patient's history as a table: one row per training, newest first, as
// many as fit.
#pragma once

#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "toolkit/Control.h"

namespace host {

class HistoryTable : public tk::Control {
public:
    explicit HistoryTable(tk::Component& owner);

    /// The trainings, oldest first (as the store gives them).
    void SetRows(std::vector<HistoryRow> rows);
    const std::vector<HistoryRow>& Rows() const { return rows_; }
    /// What the table says when it has no rows (CP1250).
    void SetEmptyText(std::string text);
    const std::string& EmptyText() const { return emptyText_; }
    /// Height of one row in pixels.
    int RowHeight() const;

    void Paint(tk::Canvas& canvas) override;

private:
    std::vector<HistoryRow> rows_;
    std::string emptyText_;
};

}  // namespace host
