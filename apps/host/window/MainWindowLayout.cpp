// The therapist's window laid out for its current size, after every change
// of it. The module's panel has the size the module gives it; the host's
// parts go around it. Wide enough (from about 1280 pixels), the history and
// the chart stand beside the panel, the history growing with the window's
// height; narrower (down to what a 1024 × 768 screen leaves), the chart and
// the start button stand beside the panel and the history takes the whole
// width below. The patient's details (identifier, note, material, own
// words) stand at the top of the right. The foot keeps two lines: the
// store's and the notices'.
#include <algorithm>

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "window/FootNotice.h"
#include "window/HistoryChart.h"
#include "window/HistoryTable.h"
#include "window/MainWindow.h"
#include "window/RowLayout.h"

namespace host {

namespace {

constexpr int kMargin = 16;
// The module's panel, before the module has given its own.
constexpr int kPanelWidth = 607;
constexpr int kPanelHeight = 365;
// What a window manager's frame and a task bar leave of the screen.
constexpr int kScreenFrameWidth = 40;
constexpr int kScreenFrameHeight = 80;
// The history beside the panel needs this much for its columns.
constexpr int kHistoryWidth = 560;
constexpr int kFootHeight = 44;  // two lines
constexpr int kButtonHeight = 27;
constexpr int kStartHeight = 48;

}  // namespace

tk::Size MainWindow::OpeningSize(int screenWidth, int screenHeight)
{
    return {std::max(kMinWidth, screenWidth - kScreenFrameWidth),
            std::max(kMinHeight, screenHeight - kScreenFrameHeight)};
}

void MainWindow::Layout()
{
    if (quitButton_ == nullptr) return;  // still being built
    const int width = ClientWidth();
    const int height = ClientHeight();
    const int inner = width - 2 * kMargin;

    // The panel's size is the module's.
    int panelWidth = kPanelWidth;
    int panelHeight = kPanelHeight;
    if (const tk::Control* panel = session_.Panel()) {
        panelWidth = std::max(panelWidth, panel->Left() + panel->Width());
        panelHeight = std::max(panelHeight, panel->Top() + panel->Height());
    }

    // The heading, with the way out at its right.
    RowLayout().Fill(*title_, 200, 30).Right(*quitButton_, 120, kButtonHeight).Place(kMargin, 10, inner);
    RowLayout().Fill(*subtitle_, 200, 20).Right(*showArchived_, 220, 20).Place(kMargin, 42, inner);

    // The left column: the patient chooser, then the panel.
    int y = RowLayout()
                .Fixed(*patientLabel_, 82, 20)
                .Fill(*patientList_, 200, 24)
                .Fixed(*archiveButton_, 170, 26)
                .Place(kMargin, 74, panelWidth);
    y = RowLayout()
            .Fixed(*nameLabel_, 122, 20)
            .Fill(*nameField_, 150, 24)
            .Fixed(*addButton_, 130, 26)
            .Fixed(*renameButton_, 130, 26)
            .Place(kMargin, y + 10, panelWidth);
    const int panelTop = y + 12;
    panelHost_->SetBounds(kMargin, panelTop, panelWidth, panelHeight);
    const int panelBottom = panelTop + panelHeight;

    // The foot: the store's line (with its button) above the notice line.
    const int foot = height - kFootHeight;
    RowLayout().Fill(*storeStatus_, 200, 18).Right(*stopWaitingButton_, 120, 22).Place(kMargin, foot, inner);
    PlaceFootNotice(*this);

    const int rightLeft = 2 * kMargin + panelWidth;
    const int rightWidth = width - rightLeft - kMargin;
    // The chosen patient's identifier and note; the history's heading with
    // its outputs.
    auto detailsRow = [&](int left, int top, int rowWidth) {
        return RowLayout()
            .Fixed(*codeLabel_, 84, 20)
            .Fixed(*codeField_, 90, 24)
            .Fixed(*noteLabel_, 46, 20)
            .Fill(*noteField_, 150, 24)
            .Right(*saveNoteButton_, 106, kButtonHeight)
            .Place(left, top, rowWidth);
    };
    // The material the patient trains with, and their own words.
    auto materialRow = [&](int left, int top, int rowWidth) {
        return RowLayout()
            .Fixed(*materialLabel_, 62, 20)
            .Fill(*materialList_, 180, 24)
            .Right(*ownWordsButton_, 150, kButtonHeight)
            .Place(left, top, rowWidth);
    };
    auto historyRow = [&](int left, int top, int rowWidth) {
        return RowLayout()
            .Fill(*historyTitle_, 150, 20)
            .Right(*reportButton_, 120, kButtonHeight)
            .Right(*spreadsheetButton_, 150, kButtonHeight)
            .Place(left, top, rowWidth);
    };
    if (rightWidth >= kHistoryWidth) {
        // Beside the panel: the patient's details and the history above the
        // chart, both to the foot; the start button under the panel.
        startButton_->SetBounds(kMargin, panelBottom + 16, panelWidth, kStartHeight);
        const int details = materialRow(rightLeft, detailsRow(rightLeft, 71, rightWidth) + 6, rightWidth);
        const int tableTop = historyRow(rightLeft, details + 8, rightWidth) + 4;
        const int chartBottom = foot - 4;
        const int room = chartBottom - tableTop;
        const int chartHeight = std::clamp(room * 2 / 5, 150, 320);
        const int tableBottom = chartBottom - chartHeight - 24 - 14;
        table_->SetBounds(rightLeft, tableTop, rightWidth, tableBottom - tableTop);
        chartTitle_->SetBounds(rightLeft, tableBottom + 14, rightWidth, 20);
        chart_->SetBounds(rightLeft, tableBottom + 38, rightWidth, chartHeight);
    } else {
        // Narrow: the patient's details, the chart and the start button
        // beside the panel, the history across the window below them, down
        // to the foot.
        startButton_->SetBounds(rightLeft, panelBottom - kStartHeight, rightWidth, kStartHeight);
        const int chartTitleTop = materialRow(rightLeft, detailsRow(rightLeft, 74, rightWidth) + 6, rightWidth) + 8;
        chartTitle_->SetBounds(rightLeft, chartTitleTop, rightWidth, 20);
        chart_->SetBounds(rightLeft, chartTitleTop + 24, rightWidth, startButton_->Top() - 16 - chartTitleTop - 24);
        const int tableTop = historyRow(kMargin, panelBottom + 12, inner) + 4;
        table_->SetBounds(kMargin, tableTop, inner, foot - 4 - tableTop);
    }
    MarkForRedraw();
}

}  // namespace host
