// Drawing the report's chart.
#include "report/pdf/ReportChart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "window/WindowTexts.h"

namespace host {

namespace {

struct Rgb {
    double r, g, b;
};
// Dark enough to print as distinct greys.
constexpr Rgb kScore{0.10, 0.25, 0.60};
constexpr Rgb kLevel{0.75, 0.35, 0.00};
constexpr int kMaxLevel = 43;
constexpr double kDash[] = {4.0, 2.5};
constexpr size_t kMarkedTrainings = 60;
constexpr double kLevelInset = 0.04;  // of the plot's height, at each end of the level scale

void SetColour(cairo_t* cr, const Rgb& c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void Dot(cairo_t* cr, double x, double y)
{
    SetColour(cr, kScore);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 2.6, 0, 6.2832);
    cairo_fill(cr);
}

void OpenSquare(cairo_t* cr, double x, double y)
{
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 1.2);
    cairo_rectangle(cr, x - 2.7, y - 2.7, 5.4, 5.4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    SetColour(cr, kLevel);
    cairo_stroke(cr);
}

TextStyle Coloured(const Rgb& c, double size = 7.5)
{
    TextStyle s;
    s.size = size;
    s.r = c.r;
    s.g = c.g;
    s.b = c.b;
    return s;
}

}  // namespace

void DrawReportChart(cairo_t* cr, const PdfTypesetter& text, const PageBox& box,
                     const std::vector<TrainingRecord>& trainings)
{
    const TextStyle small = Coloured({0.2, 0.2, 0.2});
    const double textH = text.Measure("0", small).height;
    const double legendH = textH + 8;
    // The plot inside the box: scales left and right, numbers and the
    // axis title below, the legend on top.
    const double left = box.left + 34, right = box.left + box.width - 28;
    const double top = box.top + legendH + textH + 10, bottom = box.top + box.height - 2 * textH - 10;
    const double width = right - left, height = bottom - top;

    int topLevel = 5;
    for (const TrainingRecord& r : trainings) {
        if (r.Total > 0) topLevel = std::max(topLevel, r.LevelStop + 1);
    }
    topLevel = std::min(kMaxLevel, (topLevel + 4) / 5 * 5);
    auto scoreY = [&](double s) { return bottom - (std::clamp(s, -100.0, 100.0) + 100.0) / 200.0 * height; };
    // The level scale stops short of the frame, so that level 1 and the top
    // level never lie on the lines of score −100 and 100.
    const double levelInset = height * kLevelInset;
    auto levelY = [&](double l) {
        return bottom - levelInset -
               (std::clamp(l, 1.0, double(topLevel)) - 1.0) / (topLevel - 1) * (height - 2 * levelInset);
    };
    const size_t n = trainings.size();
    auto x = [&](size_t i) {
        return n <= 1 ? left + width / 2
                      : left + 8 + (width - 16) * static_cast<double>(i) / static_cast<double>(n - 1);
    };

    cairo_save(cr);
    // Frame and grid; the score's scale on the left.
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_rectangle(cr, left, top, width, height);
    cairo_stroke(cr);
    for (int s = -100; s <= 100; s += 50) {
        const double y = scoreY(s);
        if (s != -100 && s != 100) {
            cairo_set_line_width(cr, s == 0 ? 0.7 : 0.4);
            cairo_set_source_rgb(cr, s == 0 ? 0.45 : 0.75, s == 0 ? 0.45 : 0.75, s == 0 ? 0.45 : 0.75);
            if (s != 0) {
                const double dots[] = {1.0, 2.0};
                cairo_set_dash(cr, dots, 2, 0);
            }
            cairo_move_to(cr, left, y);
            cairo_line_to(cr, right, y);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        text.Draw(box.left, y - textH / 2, s < 0 ? "−" + std::to_string(-s) : std::to_string(s), Coloured(kScore),
                  left - box.left - 4, Align::Right);
    }
    const int step = topLevel <= 10 ? 1 : topLevel <= 20 ? 2 : 5;
    for (int l = 1; l <= topLevel; l += (l == 1 && step > 1 ? step - 1 : step)) {
        text.Draw(right + 4, levelY(l) - textH / 2, std::to_string(l), Coloured(kLevel));
    }
    text.Draw(box.left, top - textH - 8, texts::kScore, Coloured(kScore));
    text.Draw(right - 40, top - textH - 8, texts::kLevel, Coloured(kLevel), box.left + box.width - right + 40,
              Align::Right);

    // Legend: a sample of each line with its marker.
    auto legend = [&](double lx, bool score, const std::string& label) {
        const double ly = box.top + textH / 2 + 1;
        cairo_set_line_width(cr, score ? 1.6 : 1.4);
        SetColour(cr, score ? kScore : kLevel);
        if (!score) cairo_set_dash(cr, kDash, 2, 0);
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx + 28, ly);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        score ? Dot(cr, lx + 14, ly) : OpenSquare(cr, lx + 14, ly);
        text.Draw(lx + 34, box.top, label, small);
        return lx + 34 + text.Measure(label, small).width;
    };
    const double next = legend(left, true, "wynik (skala lewa, od −100 do 100)");
    legend(next + 24, false, "poziom na końcu treningu (skala prawa)");

    // Training numbers under the plot, as many as fit.
    const double numberW = text.Measure(std::to_string(n), small).width + 6;
    const size_t every = n <= 1 ? 1 : std::max<size_t>(1, static_cast<size_t>(numberW / ((width - 16) / (n - 1))) + 1);
    for (size_t i = 0; i < n; ++i) {
        if (i % every != 0 && i + 1 != n) continue;
        if (i + 1 == n && i % every != 0 && x(i) - x(i - i % every) < numberW) continue;
        const std::string label = std::to_string(i + 1);
        text.Draw(x(i) - 20, bottom + 3, label, small, 40, Align::Centre);
    }
    text.Draw(left, bottom + textH + 6, "numer treningu (jak w tabeli)", small, width, Align::Centre);

    // The score, then the dashed level over it, each as one path so that
    // the dashes run on; a training without tasks has neither (the line
    // joins its neighbours, as in the window). Many trainings get a thinner
    // score line, so that the level still shows through it.
    cairo_rectangle(cr, left - 4, top - 4, width + 8, height + 8);
    cairo_clip(cr);
    auto series = [&](bool score) {
        std::vector<std::pair<double, double>> points;
        for (size_t i = 0; i < n; ++i) {
            const TrainingRecord& r = trainings[i];
            if (r.Total > 0) points.emplace_back(x(i), score ? scoreY(r.Score) : levelY(r.LevelStop));
        }
        if (points.empty()) return;
        const double thinning = std::clamp(std::sqrt(static_cast<double>(kMarkedTrainings) / points.size()), 0.4, 1.0);
        cairo_set_line_width(cr, score ? 1.6 * thinning : 1.4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, score ? kScore : kLevel);
        cairo_set_dash(cr, score ? nullptr : kDash, score ? 0 : 2, 0);
        cairo_move_to(cr, points[0].first, points[0].second);
        for (const auto& [px, py] : points) cairo_line_to(cr, px, py);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        // Markers only while they do not cover each other.
        if (points.size() <= kMarkedTrainings) {
            for (const auto& [px, py] : points) score ? Dot(cr, px, py) : OpenSquare(cr, px, py);
        }
    };
    series(true);
    series(false);
    cairo_restore(cr);
}

}  // namespace host
