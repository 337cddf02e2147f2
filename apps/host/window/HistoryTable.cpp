// Drawing the history table.
#include "window/HistoryTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/HistoryFormat.h"
#include "toolkit/Canvas.h"
#include "window/WindowTexts.h"

namespace host {

HistoryTable::HistoryTable(tk::Component& owner) : tk::Control(owner)
{
    SetColor(tk::clWindow);
    tk::Font f = GetFont();
    f.name = "Verdana";
    f.size = 8;
    SetFont(f);
    emptyText_ = Pl(texts::kNoHistory);
}

void HistoryTable::SetEmptyText(std::string text)
{
    if (text == emptyText_) return;
    emptyText_ = std::move(text);
    Invalidate();
}

void HistoryTable::SetRows(std::vector<HistoryRow> rows)
{
    rows_ = std::move(rows);
    Invalidate();
}

int HistoryTable::RowHeight() const
{
    return GetFont().PixelHeight() + 10;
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
    const int fit = std::max(0, (h - rowH - 2) / rowH);

    // The cells of the rows that fit, newest first.
    std::vector<std::array<std::string, 7>> cells;
    for (auto it = rows_.rbegin(); it != rows_.rend() && static_cast<int>(cells.size()) < fit; ++it) {
        const TrainingRecord& r = it->record;
        cells.push_back({FormatWhen(r.StartTime) + (it->unsaved ? Pl(texts::kUnsaved) : ""),
                         FormatDuration(r.CzasPracy), FormatLevels(r), FormatAnswers(r), std::to_string(r.TimeExp),
                         std::to_string(r.Corrections), FormatScore(r.Score)});
    }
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
    const int spare = std::max(0, w - 16 - used) / 7;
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

    if (rows_.empty()) {
        canvas.font.color = tk::clGrayText;
        canvas.TextOut(cellX(0), rowH + 10, emptyText_);
        return;
    }
    int y = rowH;
    size_t shown = 0;
    for (auto it = rows_.rbegin(); it != rows_.rend() && shown < cells.size(); ++it, ++shown) {
        if (shown % 2 == 1) {
            canvas.brush = {tk::RGB(245, 247, 250), tk::BrushStyle::Solid};
            canvas.FillRect({1, y, w - 1, y + rowH});
            canvas.brush.style = tk::BrushStyle::Clear;
        }
        canvas.font.color = it->unsaved ? tk::clMaroon : tk::clWindowText;
        for (int c = 0; c < 7; ++c) {
            canvas.TextOut(cellX(c), y + 5, cells[shown][static_cast<size_t>(c)]);
        }
        y += rowH;
    }
}

}  // namespace host
