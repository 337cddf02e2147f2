// Writing the spreadsheet with libxlsxwriter in its constant-memory mode:
// each row goes to a temporary file when the next one begins.
#include "report/TrainingsWorkbook.h"

#include <xlsxwriter.h>

#include <cmath>

#include "module/SettingsInWords.h"
#include "report/MaterialInWords.h"

namespace host {

namespace {

// Keeps two sheets in step: the constructor opens the workbook, makes the cell formats and writes
// both header rows, Add puts one training on the next row of each sheet, and Close sets the
// filters, draws the chart and writes the file out. They share rows_, the last row in use, which
// is also where the filter and chart ranges end. Rows must be written downwards, since the library
// lets go of a row once a later one begins. book_ is null after a failed start and after Close,
// and Add then does nothing. The enumerators are zero-based sheet columns.
enum Column : lxw_col_t {
    kPatient,
    kStart,
    kWorkTime,
    kPauseTime,
    kLevelStart,
    kLevelStop,
    kCorrect,
    kIncorrect,
    kTotal,
    kTimeExp,
    kCorrections,
    kScore,
    kPauses,
    kSoundPlays,
    kMinReaction,
    kMeanReaction,
    kMaxReaction,
    kStopped,
    kMaterial,
    kColumns
};

// One entry per Column value, in the same order: the enumerator is the index here as well as the
// sheet column.
struct ColumnHead {
    const char* title;
    double width;  // in characters, wide enough for the title and the values
};

// A column added to the enum needs its entry at the same place here. An entry too many does not
// compile, but one too few leaves a null title and a width of 0 at the end.
constexpr ColumnHead kHeads[kColumns] = {
    {"Pacjent", 28},
    {"Data i godzina", 17},
    {"Czas pracy", 11},
    {"Czas przerw", 12},
    {"Poziom początkowy", 18},
    {"Poziom końcowy", 15},
    {"Dobrze", 8},
    {"Źle", 6},
    {"Razem", 7},
    {"Po czasie", 10},
    {"Poprawki", 10},
    {"Wynik", 8},
    {"Przerwy", 9},
    {"Odsłuchania", 12},
    {"Reakcja najkrótsza (s)", 22},
    {"Reakcja średnia (s)", 19},
    {"Reakcja najdłuższa (s)", 22},
    {"Przerwany", 10},
    {"Materiał", 21},
};

// Names the sheet and also the chart's ranges, which find their cells by this name, so both must
// use the same text.
constexpr const char* kTrainingsSheet = "Treningi";

std::string Why(lxw_error e)
{
    return lxw_strerror(e);
}

/// The settings in words on one line, "Etykieta: wartość; …".
std::string SettingsLine(const std::string& props, const std::string& moduleId)
{
    // The separator goes before each setting but the first, so two settings give "A: 1; B: 2" with
    // nothing trailing.
    std::string line;
    for (const SettingLine& s : SettingsInWords(props, moduleId)) {
        if (!line.empty()) line += "; ";
        line += s.label + ": " + s.value;
    }
    // Settings that yield no words are written as they were stored, so the cell still shows what
    // the record holds.
    return line.empty() ? props : line;
}

}  // namespace

TrainingsWorkbook::TrainingsWorkbook(const std::string& path)
{
    // Zeroed first, so that the options not set here keep the library's defaults.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(path.c_str(), &options);
    if (book_ == nullptr) {
        error_ = "cannot start " + path;
        return;
    }
    trainings_ = workbook_add_worksheet(book_, kTrainingsSheet);
    settings_ = workbook_add_worksheet(book_, "Ustawienia");

    header_ = workbook_add_format(book_);
    format_set_bold(header_);
    format_set_text_wrap(header_);
    format_set_align(header_, LXW_ALIGN_VERTICAL_TOP);
    dateTime_ = workbook_add_format(book_);
    format_set_num_format(dateTime_, "yyyy-mm-dd hh:mm");
    duration_ = workbook_add_format(book_);
    // The brackets let the hours run past 24: 1.5 days shows as 36:00:00, where a plain h would
    // show 12:00:00.
    format_set_num_format(duration_, "[h]:mm:ss");
    whole_ = workbook_add_format(book_);
    format_set_num_format(whole_, "0");
    twoDecimals_ = workbook_add_format(book_);
    format_set_num_format(twoDecimals_, "0.00");
    oneDecimal_ = workbook_add_format(book_);
    format_set_num_format(oneDecimal_, "0.0");
    Header();
}

// A workbook dropped without Close is still closed here, because closing is also what frees the
// library's memory; the reason for a failure has nowhere to go.
TrainingsWorkbook::~TrainingsWorkbook()
{
    if (book_ != nullptr) {
        std::string ignored;
        Close(ignored);
    }
}

void TrainingsWorkbook::Header()
{
    // In constant-memory mode the widths go before the first row.
    for (lxw_col_t c = 0; c < kColumns; ++c) {
        worksheet_set_column(trainings_, c, c, kHeads[c].width, nullptr);
        worksheet_write_string(trainings_, 0, c, kHeads[c].title, header_);
    }
    worksheet_freeze_panes(trainings_, 1, 0);
    worksheet_set_column(settings_, 0, 0, kHeads[kPatient].width, nullptr);
    worksheet_set_column(settings_, 1, 1, kHeads[kStart].width, nullptr);
    worksheet_set_column(settings_, 2, 2, 120, nullptr);
    worksheet_write_string(settings_, 0, 0, "Pacjent", header_);
    worksheet_write_string(settings_, 0, 1, "Data i godzina", header_);
    worksheet_write_string(settings_, 0, 2, "Ustawienia", header_);
    worksheet_freeze_panes(settings_, 1, 0);
}

void TrainingsWorkbook::Add(const std::string& patient, const std::string& moduleId, const TrainingRecord& r)
{
    if (book_ == nullptr || !error_.empty()) return;
    // Counted up before use: row 0 holds the headers, so with rows_ at 0 the first training lands
    // on row 1.
    const lxw_row_t row = ++rows_;
    lxw_worksheet* s = trainings_;
    // The record's start is a date-time counted in days from 1899-12-30, as
    // a spreadsheet counts them.
    worksheet_write_string(s, row, kPatient, patient.c_str(), nullptr);
    // Days go in unchanged and the format makes the date: 45000.5 shows as 2023-03-15 12:00. The
    // durations below are fractions of a day in the same way, 0.03125 being 45 minutes.
    worksheet_write_number(s, row, kStart, r.StartTime, dateTime_);
    worksheet_write_number(s, row, kWorkTime, r.CzasPracy, duration_);
    worksheet_write_number(s, row, kPauseTime, r.PauseTime, duration_);
    // Without an answered task the levels, score and reactions are
    // placeholders: those cells stay empty.
    const bool answered = r.Total > 0;
    if (answered) {
        worksheet_write_number(s, row, kLevelStart, r.LevelStart, whole_);
        worksheet_write_number(s, row, kLevelStop, r.LevelStop, whole_);
    }
    worksheet_write_number(s, row, kCorrect, r.Correct, whole_);
    worksheet_write_number(s, row, kIncorrect, r.Incorrect, whole_);
    worksheet_write_number(s, row, kTotal, r.Total, whole_);
    worksheet_write_number(s, row, kTimeExp, r.TimeExp, whole_);
    worksheet_write_number(s, row, kCorrections, r.Corrections, whole_);
    if (answered) {
        // Two decimals as the window shows it, without the float's noise.
        worksheet_write_number(s, row, kScore, std::round(double(r.Score) * 100) / 100, twoDecimals_);
    }
    worksheet_write_number(s, row, kPauses, r.Pauses, whole_);
    worksheet_write_number(s, row, kSoundPlays, r.SoundPlays, whole_);
    if (answered) {
        worksheet_write_number(s, row, kMinReaction, r.MinReaction, oneDecimal_);
        // Rounded in the value itself, not just by the format, so a mean of 2.34 is stored as 2.3.
        worksheet_write_number(s, row, kMeanReaction, std::round(double(r.MeanReaction) * 10) / 10, oneDecimal_);
        worksheet_write_number(s, row, kMaxReaction, r.MaxReaction, oneDecimal_);
    }
    worksheet_write_string(s, row, kStopped, r.UsrBreak != 0 ? "tak" : "nie", nullptr);
    worksheet_write_string(s, row, kMaterial, MaterialInWords(r.Material).c_str(), nullptr);

    // The same row number as on the first sheet, so row n of both sheets is the same training.
    worksheet_write_string(settings_, row, 0, patient.c_str(), nullptr);
    worksheet_write_number(settings_, row, 1, r.StartTime, dateTime_);
    worksheet_write_string(settings_, row, 2, SettingsLine(r.Props, moduleId).c_str(), nullptr);
}

bool TrainingsWorkbook::Close(std::string& error)
{
    if (book_ == nullptr) {
        error = error_;
        return false;
    }
    // The filters wait until here because they need the last row. Columns count from 0, so the
    // range ends at kColumns - 1, which is 18.
    worksheet_autofilter(trainings_, 0, 0, rows_, kColumns - 1);
    worksheet_autofilter(settings_, 0, 0, rows_, 2);
    if (rows_ > 0) {
        // Score and final level on one axis (the library draws no second
        // one): the level, 1 to 43, lies within the score's -100 to 100.
        lxw_chartsheet* sheet = workbook_add_chartsheet(book_, "Wykres");
        lxw_chart* chart = workbook_add_chart(book_, LXW_CHART_LINE);
        lxw_chart_series* score = chart_add_series(chart, nullptr, nullptr);
        // Rows 1 to rows_ leave out the header: three trainings give rows 1 to 3. With no training
        // there would be no range to plot, hence the test above.
        chart_series_set_values(score, kTrainingsSheet, 1, kScore, rows_, kScore);
        chart_series_set_name(score, "Wynik");
        lxw_chart_series* level = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_values(level, kTrainingsSheet, 1, kLevelStop, rows_, kLevelStop);
        chart_series_set_name(level, "Poziom końcowy");
        lxw_chart_line dashed = {};
        dashed.dash_type = LXW_CHART_LINE_DASH_DASH;
        dashed.color = 0xC0504D;
        chart_series_set_line(level, &dashed);
        chart_title_set_name(chart, "Wynik i poziom kolejnych treningów");
        chart_axis_set_name(chart->x_axis, "Trening");
        // The training numbers below the plot, not along the score's 0.
        chart_axis_set_label_position(chart->x_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
        chart_axis_set_name(chart->y_axis, "Wynik (−100…100), poziom (1–43)");
        chart_axis_set_min(chart->y_axis, -100);
        chart_axis_set_max(chart->y_axis, 100);
        // A training without an answered task has empty score and level cells; the line breaks
        // there and does not drop to 0.
        chart_show_blanks_as(chart, LXW_CHART_BLANKS_AS_GAP);
        chartsheet_set_chart(sheet, chart);
    }
    // The library frees the workbook here even when it reports an error, so book_ is cleared at
    // once and the destructor does not close it again.
    const lxw_error e = workbook_close(book_);
    book_ = nullptr;
    if (e != LXW_NO_ERROR) error_ = Why(e);
    error = error_;
    return error_.empty();
}

}  // namespace host
