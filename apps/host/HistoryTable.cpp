// Drawing the history table.
#include "HistoryTable.h"

#include <algorithm>

#include "HistoryFormat.h"
#include "WindowTexts.h"
#include "toolkit/Canvas.h"

namespace host {

namespace {

// Column starts as shares of the width (in thousandths), left to right.
constexpr int kColumns[] = {0, 240, 370, 490, 700, 810, 910};

}  // namespace

// SetRows replaces the rows and requests a repaint; Paint then draws them from the end of the list
// backwards, as many as fit whole below the header. The font set here also fixes the row height,
// which is computed from it.
HistoryTable::HistoryTable(tk::Component& owner) : tk::Control(owner)
{
    SetColor(tk::clWindow);
    tk::Font f = GetFont();
    f.name = "Verdana";
    f.size = 9;
    SetFont(f);
}

void HistoryTable::SetRows(std::vector<HistoryRow> rows)
{
    rows_ = std::move(rows);
    Invalidate();
}

// Used for the header as well as the rows. The ten extra pixels go with the 5-pixel offset at
// which Paint places text below a row's top.
int HistoryTable::RowHeight() const { return GetFont().PixelHeight() + 10; }

void HistoryTable::Paint(tk::Canvas& canvas)
{
    const int w = Width();
    const int h = Height();
    canvas.brush = {tk::clWindow, tk::BrushStyle::Solid};
    canvas.pen = {tk::clBtnShadow, 1, tk::PenStyle::Solid};
    canvas.Rectangle({0, 0, w, h});

    const int rowH = RowHeight();
    canvas.font = GetFont();
    // Scales a column start to the width inside 8-pixel margins: at width 1016, column 1 starts at
    // 8 + 1000 * 240 / 1000 = 248. Multiplying before dividing keeps the integer result from
    // collapsing to 0.
    auto cellX = [&](int col) { return 8 + (w - 16) * kColumns[col] / 1000; };

    // Header.
    canvas.brush = {tk::RGB(221, 230, 243), tk::BrushStyle::Solid};
    canvas.FillRect({1, 1, w - 1, rowH});
    canvas.font.bold = true;
    canvas.brush.style = tk::BrushStyle::Clear;
    const char* headers[] = {texts::kColDate,     texts::kColWork,        texts::kColLevels, texts::kColAnswers,
                             texts::kColTimeouts, texts::kColCorrections, texts::kColScore};
    for (int c = 0; c < 7; ++c) {
        canvas.TextOut(cellX(c), 5, Pl(headers[c]));
    }
    canvas.font.bold = false;

    if (rows_.empty()) {
        canvas.font.color = tk::clGrayText;
        canvas.TextOut(cellX(0), rowH + 10, Pl(texts::kNoHistory));
        return;
    }
    // Counts whole rows only: with h = 200 and rowH = 30, (200 - 30 - 2) / 30 gives 5. The lower
    // bound of 0 covers a control shorter than its header.
    const int fit = std::max(0, (h - rowH - 2) / rowH);
    int y = rowH;
    int shown = 0;
    // Goes from the last row to the first, so when not all fit, those at the front of the list are
    // left out.
    for (auto it = rows_.rbegin(); it != rows_.rend() && shown < fit; ++it, ++shown) {
        const TrainingRecord& r = it->record;
        // The stripe is filled before the row's text, which it would otherwise cover, and the
        // brush then returns to Clear for the cells.
        if (shown % 2 == 1) {
            canvas.brush = {tk::RGB(245, 247, 250), tk::BrushStyle::Solid};
            canvas.FillRect({1, y, w - 1, y + rowH});
            canvas.brush.style = tk::BrushStyle::Clear;
        }
        canvas.font.color = it->unsaved ? tk::clMaroon : tk::clWindowText;
        const std::string cells[] = {FormatWhen(r.StartTime) + (it->unsaved ? Pl(texts::kUnsaved) : ""),
                                     FormatDuration(r.CzasPracy),
                                     FormatLevels(r),
                                     FormatAnswers(r),
                                     std::to_string(r.TimeExp),
                                     std::to_string(r.Corrections),
                                     FormatScore(r.Score)};
        for (int c = 0; c < 7; ++c) {
            canvas.TextOut(cellX(c), y + 5, cells[c]);
        }
        y += rowH;
    }
}

}  // namespace host
