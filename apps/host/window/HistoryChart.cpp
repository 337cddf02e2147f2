// Drawing the chart of score and level.
#include "window/HistoryChart.h"

#include <algorithm>
#include <optional>

#include "common/ChartScale.h"
#include "toolkit/Canvas.h"
#include "window/WindowTexts.h"

namespace host {

namespace {

constexpr tk::TColor kScoreColour = tk::RGB(30, 90, 200);
constexpr tk::TColor kLevelColour = tk::RGB(220, 110, 20);

}  // namespace

HistoryChart::HistoryChart(tk::Component& owner) : tk::Control(owner)
{
    SetColor(tk::clWindow);
    tk::Font f = GetFont();
    f.name = "Verdana";
    f.size = 8;
    SetFont(f);
}

// Copies only the records it will draw, so later changes to the caller's rows don't reach the
// chart. With 25 rows and `earlier` 100, `from` is 5 and the first training shown is number 106.
void HistoryChart::SetRows(const std::vector<HistoryRow>& rows, size_t earlier)
{
    rows_.clear();
    const size_t from = rows.size() > kMaxTrainings ? rows.size() - kMaxTrainings : 0;
    firstNumber_ = earlier + from + 1;
    for (size_t i = from; i < rows.size(); ++i) {
        rows_.push_back(rows[i].record);
    }
    Invalidate();
}

void HistoryChart::Paint(tk::Canvas& canvas)
{
    const int w = Width();
    const int h = Height();
    canvas.brush = {tk::clWindow, tk::BrushStyle::Solid};
    canvas.pen = {tk::clBtnShadow, 1, tk::PenStyle::Solid};
    canvas.Rectangle({0, 0, w, h});
    canvas.font = GetFont();
    canvas.brush.style = tk::BrushStyle::Clear;

    const int textH = canvas.TextHeight("0");
    // The margins hold the score labels on the left, the level labels on the right, the legend
    // above and the training numbers below. A control too small for a 20 by 20 plot gets its frame
    // only.
    const tk::Rect plot{48, 12 + textH, w - 40, h - 14 - textH};
    if (plot.Width() < 20 || plot.Height() < 20) {
        return;
    }
    const ChartScale scale = ChartScale::For(rows_);
    // Pixel rows grow downwards, so a height is taken off the plot's bottom: 0 lands on the bottom
    // edge and 1 on the top.
    auto scoreY = [&](double s) { return plot.bottom - static_cast<int>(ChartScale::ScoreHeight(s) * plot.Height()); };
    auto levelY = [&](double l) { return plot.bottom - static_cast<int>(scale.LevelHeight(l) * plot.Height()); };

    // Grid and scales: score on the left, level on the right.
    for (const int s : ChartScale::ScoreMarks()) {
        const int y = scoreY(s);
        canvas.pen = {s == 0 ? tk::clGray : tk::RGB(225, 225, 225), 1,
                      s == 0 ? tk::PenStyle::Solid : tk::PenStyle::Dot};
        canvas.Line({plot.left, y}, {plot.right, y});
        const std::string label = std::to_string(s);
        canvas.font.color = kScoreColour;
        canvas.TextOut(plot.left - 6 - canvas.TextWidth(label), y - textH / 2, label);
    }
    canvas.font.color = kLevelColour;
    for (const int l : scale.LevelMarks()) {
        canvas.TextOut(plot.right + 6, levelY(l) - textH / 2, std::to_string(l));
    }
    // Legend.
    canvas.font.color = kScoreColour;
    canvas.TextOut(plot.left, 4, Pl(texts::kScore));
    canvas.font.color = kLevelColour;
    const std::string level = Pl(texts::kLevel);
    canvas.TextOut(plot.right - canvas.TextWidth(level), 4, level);

    if (rows_.empty()) {
        return;
    }
    const size_t n = rows_.size();
    auto x = [&](size_t i) {
        // A single training stands in the middle, which also keeps n - 1 from being a zero
        // divisor. More are spread evenly, 10 pixels in from both edges: with plot.left 48, a
        // width of 320 and four trainings, the second is at 48 + 10 + 300 / 3 = 158.
        return n == 1 ? (plot.left + plot.right) / 2
                      : plot.left + 10 + static_cast<int>((plot.Width() - 20) * static_cast<double>(i) / (n - 1));
    };
    // Training numbers under the plot: counted over the whole history shown,
    // as the report counts them.
    canvas.font.color = tk::clGrayText;
    for (size_t i = 0; i < n; ++i) {
        const std::string label = std::to_string(firstNumber_ + i);
        canvas.TextOut(x(i) - canvas.TextWidth(label) / 2, plot.bottom + 4, label);
    }
    // The level reached (a training without tasks has no level).
    canvas.pen = {kLevelColour, 2, tk::PenStyle::Solid};
    canvas.brush = {kLevelColour, tk::BrushStyle::Solid};
    // The previous point drawn, empty until there is one, so the first point gets no line. A
    // training that is skipped leaves it alone, and the line then joins the neighbours on either
    // side while the skipped one keeps its place and number on the axis.
    std::optional<tk::Point> last;
    for (size_t i = 0; i < n; ++i) {
        if (!ChartScale::Shows(rows_[i])) {
            continue;
        }
        const tk::Point p{x(i), levelY(rows_[i].LevelStop)};
        if (last) canvas.Line(*last, p);
        canvas.Rectangle({p.x - 3, p.y - 3, p.x + 4, p.y + 4});
        last = p;
    }
    // The score; a training without tasks has none either.
    canvas.pen = {kScoreColour, 2, tk::PenStyle::Solid};
    canvas.brush = {kScoreColour, tk::BrushStyle::Solid};
    // Without this the score line would start from the last point of the level line.
    last.reset();
    for (size_t i = 0; i < n; ++i) {
        if (!ChartScale::Shows(rows_[i])) {
            continue;
        }
        // Drawn after the level, so the score lies on top where the two meet.
        const tk::Point p{x(i), scoreY(rows_[i].Score)};
        if (last) canvas.Line(*last, p);
        canvas.Ellipse({p.x - 4, p.y - 4, p.x + 5, p.y + 5});
        last = p;
    }
}

}  // namespace host
