// The report's chart of score and level over the trainings, drawn as
// vectors: the score (-100 to 100, left scale) as a solid line with round
// dots, the level reached (right scale) as a dashed line with open squares,
// so that the two can be told apart in black-and-white print.
#pragma once

#include <vector>

#include "common/TrainingRecord.h"
#include "report/pdf/PdfTypesetter.h"

namespace host {

struct PageBox {
    double left = 0, top = 0, width = 0, height = 0;
};

/// Draws the chart of the trainings (oldest first; numbered from 1 as in
/// the report's table) into `box`, legend included.
void DrawReportChart(cairo_t* cr, const PdfTypesetter& text, const PageBox& box,
                     const std::vector<TrainingRecord>& trainings);

}  // namespace host
