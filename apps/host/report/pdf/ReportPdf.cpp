// Laying out and drawing the progress report. The pages are drawn twice:
// once to count them, then for real with "strona N z M" known; the layout
// is the same both times, so the count holds.
#include "report/ReportPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/HistoryFormat.h"
#include "common/HistoryTexts.h"
#include "common/TrainingPeriod.h"
#include "module/SettingsInWords.h"
#include "report/MaterialInWords.h"
#include "report/ReportSummary.h"
#include "report/pdf/PdfTypesetter.h"
#include "report/pdf/ReportChart.h"

namespace host {

namespace {

// A4 portrait in points.
constexpr double kPageW = 595.276;
constexpr double kPageH = 841.89;
// Used as the right margin too, which leaves 595.276 - 96 = 499.276 points for kWidth.
constexpr double kLeft = 48;
constexpr double kWidth = kPageW - 2 * kLeft;
constexpr double kTop = 44;
// Content stops at 783.89. EndPage draws its line at 795.89 and its text at 801.89, so the two do
// not meet.
constexpr double kContentEnd = kPageH - 58;  // the footer lies below
constexpr double kChartHeight = 230;

constexpr const char* kTitle = "Raport postępów terapii";

// One grey value fills all three colour channels: 0 is black and 1 would be white.
TextStyle Style(double size, bool bold = false, double grey = 0)
{
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.r = s.g = s.b = grey;
    return s;
}

const TextStyle kBody = Style(9);
const TextStyle kLabel = Style(9, false, 0.3);
const TextStyle kSmall = Style(7.5, false, 0.35);

std::string Arrow(const TrainingRecord& r)
{
    return std::to_string(r.LevelStart) + kLevelChange + std::to_string(r.LevelStop);
}

// Takes a share from 0 to 1 and rounds to a whole percent: 17 of 24 is 0.708 and gives "71 %".
std::string Percent(double share)
{
    return std::to_string(static_cast<long>(std::lround(share * 100.0))) + " %";
}

std::string TotalTime(double days)
{
    // Rounded to whole seconds before it is split, so the parts carry over properly and "60 s"
    // cannot appear. 4320 seconds give "1 godz. 12 min 0 s"; a negative time counts as 0.
    const long s = std::lround(std::max(0.0, days) * platform::SecondsPerDay);
    char buf[64];
    if (s >= 3600) {
        std::snprintf(buf, sizeof buf, "%ld godz. %ld min %ld s", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%ld min %ld s", s / 60, s % 60);
    }
    return buf;
}

/// "pierwszych 3 treningów" / "pierwszego treningu" and the like.
std::string CountedTrainings(size_t n, const char* one, const char* many, const char* oneNoun, const char* manyNoun)
{
    // Polish inflects both the adjective and the noun, so the caller passes each in the case its
    // sentence needs; the number itself appears just in the plural form.
    return n == 1 ? std::string(one) + " " + oneNoun : std::string(many) + " " + std::to_string(n) + " " + manyNoun;
}

std::string PeriodText(const ReportInput& in)
{
    const TrainingPeriod& p = in.period;
    if (p.IsAll()) {
        std::string out = "wszystkie treningi";
        // The first and last day are read off the ends of the list, which therefore has to be in
        // order of time, oldest first.
        if (!in.trainings.empty()) {
            out += " (" + FormatDay(in.trainings.front().record.StartTime) + " – " +
                   FormatDay(in.trainings.back().record.StartTime) + ")";
        }
        return out;
    }
    std::string out;
    // Either end may be open: with just an end day the text is "do …", and the space goes in when
    // both are there.
    if (p.from) out += "od " + FormatDay(*p.from);
    if (p.to) out += std::string(out.empty() ? "" : " ") + "do " + FormatDay(*p.to);
    return out;
}

// A column's width includes 3 points of padding on each side, so its text gets width - 6.
struct Column {
    const char* title;
    double width;
    Align align;
};

const std::array<Column, 10>& TableColumns()
{
    // The nine fixed widths add up to 400, which the last column takes off kWidth. Changing one of
    // them means changing that 400 too, or the table no longer ends at the right margin.
    static const std::array<Column, 10> columns = {{
        {"Nr", 22, Align::Right},
        {texts::kColDate, 80, Align::Left},
        {"Czas pracy [min:s]", 46, Align::Right},
        {texts::kColLevels, 44, Align::Centre},
        {texts::kColAnswers, 60, Align::Centre},
        {texts::kColTimeouts, 34, Align::Right},
        {texts::kColCorrections, 48, Align::Right},
        {"Pauzy", 30, Align::Right},
        {texts::kColScore, 36, Align::Right},
        {"Materiał", kWidth - 400, Align::Left},  // the rest of the width
    }};
    return columns;
}

const std::array<Column, 7>& PeriodColumns()
{
    // Here the six fixed widths add up to 398, and the last column gets the remaining 101.276
    // points.
    static const std::array<Column, 7> columns = {{
        {"Nr", 26, Align::Right},
        {"Okres", 130, Align::Left},
        {"Treningi", 50, Align::Right},
        {"Czas pracy", 64, Align::Right},
        {texts::kColLevels, 64, Align::Centre},
        {"Średni wynik", 64, Align::Right},
        {"Poprawne odpowiedzi", kWidth - 398, Align::Right},  // the rest of the width
    }};
    return columns;
}

// Draws the whole report once, top to bottom. y_ is the next free position on the page: each
// section draws there and moves it down, and asks Ensure for room first where it might not fit. An
// object serves for a single Run, since page_ and y_ are not set back. The input is held by
// reference and must outlive it.
class ReportRenderer {
public:
    ReportRenderer(cairo_t* cr, const ReportInput& in, int totalPages)
        : cr_(cr), text_(cr), in_(in), totalPages_(totalPages)
    {
        if (!in.periods.empty()) {
            // A long history: the chart plots the periods, as the table lists them.
            for (const ReportPeriodRow& p : in.periods) records_.push_back(PeriodRecord(p));
            // Not worked out from records_ as below, because those are periods here and counting
            // them would give the number of weeks or months, not of trainings.
            summary_ = in.summary.value_or(ReportSummary{});
            return;
        }
        for (const HistoryRow& row : in.trainings) records_.push_back(row.record);
        // A summary that came with the input wins; otherwise it is made from the trainings
        // themselves.
        summary_ = in.summary.value_or(Summarise(records_));
    }

    /// Draws every page; how many there were.
    int Run()
    {
        Header();
        Summary();
        Note();
        // With nothing to report, the header, the summary's one sentence and the note make up the
        // report.
        if (!records_.empty()) {
            Chart();
            Table();
            Settings();
        }
        // NewPage draws the footer of the page it leaves, so the last page still needs its own.
        EndPage();
        return page_;
    }

private:
    void Header()
    {
        y_ = kTop;
        y_ += text_.Draw(kLeft, y_, kTitle, Style(18, true)) + 10;
        const double labelW = 90;
        auto row = [&](const std::string& label, const std::string& value, const TextStyle& style) {
            // The value is drawn first because it may wrap, and its height decides how far the row
            // moves y_.
            const double h = text_.Draw(kLeft + labelW, y_, value, style, kWidth - labelW);
            // Lowers the label to about the baseline of a larger value: beside the patient's name
            // at 13 points it moves down (13 - 9) * 0.9 = 3.6 points, beside body text not at all.
            text_.Draw(kLeft, y_ + (style.size - kLabel.size) * 0.9, label, kLabel, labelW);
            y_ += h + 3;
        };
        if (!in_.clinic.empty()) row("Placówka:", in_.clinic, kBody);
        if (!in_.therapist.empty()) row("Terapeuta:", in_.therapist, kBody);
        row("Pacjent:", in_.patient, Style(13, true));
        if (!in_.patientCode.empty()) row("Identyfikator:", in_.patientCode, kBody);
        row("Okres:", PeriodText(in_), kBody);
        row("Data raportu:", FormatDay(in_.madeAt), kBody);
        std::string module = in_.moduleName;
        // The dash goes in when both a name and a title are there; either one alone stands without
        // it.
        if (!in_.moduleTitle.empty()) module += (module.empty() ? "" : " – ") + in_.moduleTitle;
        if (!module.empty()) row("Moduł:", module, kBody);
        y_ += 6;
        Rule(0.8);
        y_ += 12;
    }

    void Summary()
    {
        Heading("Podsumowanie");
        if (records_.empty()) {
            // Tells a patient with no trainings at all from one with none in the chosen period.
            y_ += text_.Draw(kLeft, y_,
                             in_.period.IsAll() ? "Ten pacjent nie ma jeszcze treningów."
                                                : "W wybranym okresie pacjent nie miał treningów.",
                             Style(10));
            return;
        }
        const ReportSummary& s = summary_;
        KeyValueRows rows;
        std::string count = std::to_string(s.trainings);
        if (s.withoutTasks > 0) count += " (w tym bez rozwiązanych zadań: " + std::to_string(s.withoutTasks) + ")";
        rows.emplace_back("Liczba treningów", count);
        rows.emplace_back("Łączny czas pracy", TotalTime(s.workDays));
        // Without a first and last training to compare, the level, score and answer rows give way
        // to the single line in the else branch.
        if (s.first && s.last) {
            rows.emplace_back("Poziom w pierwszym treningu",
                              Arrow(*s.first) + "   (" + FormatDay(s.first->StartTime) + ")");
            rows.emplace_back("Poziom w ostatnim treningu",
                              Arrow(*s.last) + "   (" + FormatDay(s.last->StartTime) + ")");
            // How many trainings the means at each end cover; 3 gives "pierwszych 3 treningów", 1
            // gives "pierwszego treningu".
            const size_t n = s.edgeCount;
            rows.emplace_back("Średni wynik " +
                                  CountedTrainings(n, "pierwszego", "pierwszych", "treningu", "treningów"),
                              FormatScore(static_cast<float>(s.firstMeanScore)));
            rows.emplace_back("Średni wynik " + CountedTrainings(n, "ostatniego", "ostatnich", "treningu", "treningów"),
                              FormatScore(static_cast<float>(s.lastMeanScore)));
            // Divides by s.answered, so a summary with first and last set must have at least one
            // answered task.
            rows.emplace_back("Poprawne odpowiedzi we wszystkich treningach",
                              Percent(static_cast<double>(s.correct) / s.answered) + " (" + std::to_string(s.correct) +
                                  " z " + std::to_string(s.answered) + ")");
            // The locative this time, "w pierwszych 3 treningach", where the score rows above use
            // the genitive.
            rows.emplace_back("Poprawne odpowiedzi " +
                                  CountedTrainings(n, "w pierwszym", "w pierwszych", "treningu", "treningach"),
                              Percent(s.firstCorrectShare));
            rows.emplace_back("Poprawne odpowiedzi " +
                                  CountedTrainings(n, "w ostatnim", "w ostatnich", "treningu", "treningach"),
                              Percent(s.lastCorrectShare));
        } else {
            rows.emplace_back("Zadania", "w żadnym treningu nie rozwiązano zadania");
        }
        KeyValues(rows, 250);
        Legend();
    }

    /// What the figures mean, under the summary.
    void Legend()
    {
        y_ += 6;
        // The limits in these sentences, such as level 43 and the 27 categories, are typed by hand
        // and have to be changed together with the scales they describe.
        const char* lines[] = {
            "Wynik treningu: od −100 do 100; 100 – wszystkie zadania rozwiązane dobrze, bez poprawek i w czasie, "
            "0 – połowa dobrze, −100 – wszystkie źle. Każda poprawka i każde zadanie po czasie obniża wynik. "
            "Wynik treningu to średnia z wyników jego serii zadań.",
            "Poziom: trudność materiału ćwiczeniowego, od 1 (najłatwiejszy) do 43 (najtrudniejszy). Po każdej "
            "serii zadań poziom rośnie albo maleje zależnie od odsetka dobrych odpowiedzi (progi w ustawieniach). "
            "„3 » 5”: najniższy poziom, od którego zaczęła się seria zadań, i poziom na końcu treningu.",
            "Kategoria: w trybie zestawów słowa dobiera się z jednej z 27 kategorii tematycznych zamiast według "
            "poziomu; wybrana kategoria jest w ustawieniach treningu.",
            "Dobrze / źle / razem: zadania rozwiązane dobrze (także po poprawkach), źle, wszystkie. Po czasie: "
            "zadania, w których minął czas na odpowiedź; nigdy nie liczą się jako dobre. Poprawki: wykorzystane "
            "próby poprawienia odpowiedzi, w każdym zadaniu najwyżej tyle, ile pozwalają ustawienia.",
        };
        for (const char* line : lines) {
            // Measured with the same style and width as it is drawn, so each paragraph moves to
            // the next page whole and is not cut at the foot.
            const double h = text_.Measure(line, kSmall, kWidth).height;
            Ensure(h + 2);
            y_ += text_.Draw(kLeft, y_, line, kSmall, kWidth) + 2;
        }
    }

    /// The therapist's note about the patient, when there is one.
    void Note()
    {
        if (in_.note.empty()) return;
        y_ += 10;
        Ensure(HeadingHeight() + text_.Measure("0", kBody).height);
        Heading("Uwagi");
        y_ += text_.Draw(kLeft, y_, in_.note, kBody, kWidth);
    }

    void Chart()
    {
        y_ += 10;
        // Room for the heading, taken as 24 points, and the chart together, so the heading is not
        // left behind on the page before.
        Ensure(24 + kChartHeight);
        Heading(in_.periods.empty() ? "Wynik i poziom w kolejnych treningach"
                : in_.monthly       ? "Średni wynik i poziom w kolejnych miesiącach"
                                    : "Średni wynik i poziom w kolejnych tygodniach");
        // records_ holds trainings or periods, and the chart draws both alike; just the heading
        // tells them apart.
        DrawReportChart(cr_, text_, {kLeft, y_, kWidth, kChartHeight}, records_);
        y_ += kChartHeight + 8;
    }

    void Table()
    {
        if (!in_.periods.empty()) {
            PeriodTable();
            return;
        }
        y_ += 10;
        // One line of text with 2.5 points above and below, which is where Row places its cells.
        const double rowH = text_.Measure("0", kTableText).height + 5;
        // Asks for the heading, the column titles and one row at once, so that a page does not end
        // with a table that has no rows yet.
        Ensure(24 + HeaderRowHeight() + rowH);
        Heading("Treningi");
        TableHeader();
        bool anyUnsaved = false;
        for (size_t i = 0; i < in_.trainings.size(); ++i) {
            // Checked before each row, so a row is not split; the new page repeats the title and
            // the column heads.
            if (y_ + rowH > kContentEnd) {
                NewPage();
                y_ += text_.Draw(kLeft, y_, "Treningi (ciąg dalszy)", Style(10, true)) + 6;
                TableHeader();
            }
            const HistoryRow& row = in_.trainings[i];
            // Remembers whether any row carried an asterisk; without one the footnote below is
            // left out.
            anyUnsaved = anyUnsaved || row.unsaved;
            TableRow(i, row, rowH);
        }
        if (anyUnsaved) {
            Ensure(14);
            y_ += 3 + text_.Draw(kLeft, y_ + 3, "* wynik jeszcze niezapisany w bazie", kSmall);
        }
    }

    void Settings()
    {
        // Needs at least one entry in trainings even when the report is made of periods, and takes
        // the last one as the newest.
        const HistoryRow& last = in_.trainings.back();
        std::vector<std::pair<std::string, std::string>> rows;
        for (const SettingLine& l : SettingsInWords(last.record.Props, in_.controlPrefix)) {
            rows.emplace_back(l.label, l.value);
        }
        const std::string note = "Stan panelu ustawień po treningu z " + FormatWhen(last.record.StartTime) +
                                 "; od niego zacznie się następny trening.";
        y_ += 16;
        // The section stays on one page when it fits on one.
        const double whole = HeadingHeight() + text_.Measure(note, kSmall, kWidth).height + 6 +
                             KeyValuesHeight(rows, kSettingsLabelWidth);
        // Capped at 783.89 - 44 - 40 = 699.89, about what a fresh page holds below its running
        // head. Without the cap a longer section would ask for a new page even at the top of one;
        // its rows then break across pages in KeyValues.
        Ensure(std::min(whole, kContentEnd - kTop - 40));
        Heading("Ustawienia ostatniego treningu");
        if (rows.empty()) {
            y_ += text_.Draw(kLeft, y_, "Ustawienia tego treningu nie zostały zapisane.", kBody);
            return;
        }
        y_ += text_.Draw(kLeft, y_, note, kSmall, kWidth) + 6;
        KeyValues(rows, kSettingsLabelWidth);
    }

    /// A long history's table: a row per week or month.
    void PeriodTable()
    {
        y_ += 10;
        const double rowH = text_.Measure("0", kTableText).height + 5;
        Ensure(24 + HeaderRowHeight(PeriodColumns()) + rowH);
        const char* title = in_.monthly ? "Treningi w kolejnych miesiącach" : "Treningi w kolejnych tygodniach";
        Heading(title);
        TableHeader(PeriodColumns());
        for (size_t i = 0; i < in_.periods.size(); ++i) {
            if (y_ + rowH > kContentEnd) {
                NewPage();
                y_ += text_.Draw(kLeft, y_, std::string(title) + " (ciąg dalszy)", Style(10, true)) + 6;
                TableHeader(PeriodColumns());
            }
            const ReportPeriodRow& p = in_.periods[i];
            // A period without a training with tasks shows dashes for level and score, since zeros
            // would read as results.
            const bool tasks = p.withTasks > 0;
            char month[16];
            const platform::DateParts d = platform::DecodeDate(p.from);
            // A month is named by the day it starts on, as in "03.2024"; weeks show their first
            // and last day instead.
            std::snprintf(month, sizeof month, "%02d.%04d", d.month, d.year);
            // The cells follow the order of PeriodColumns. Correct answers have a test of their
            // own, which also keeps the division from a zero.
            Row(PeriodColumns(), i,
                {std::to_string(i + 1), in_.monthly ? std::string(month) : FormatDay(p.from) + " – " + FormatDay(p.to),
                 std::to_string(p.trainings), FormatDuration(p.workDays),
                 tasks ? std::to_string(p.levelStart) + kLevelChange + std::to_string(p.levelStop) : "–",
                 tasks ? FormatScore(static_cast<float>(p.meanScore)) : "–",
                 p.answered > 0 ? Percent(static_cast<double>(p.correct) / p.answered) : "–"},
                rowH);
        }
    }

    /// A period as the chart draws a training: its mean score and the levels of its first and last training.
    static TrainingRecord PeriodRecord(const ReportPeriodRow& p)
    {
        TrainingRecord r;
        r.StartTime = p.from;
        r.Score = static_cast<float>(p.meanScore);
        r.LevelStart = p.levelStart;
        r.LevelStop = p.levelStop;
        // The chart skips records whose Total is 0, so a period without answers gets no point,
        // just like a training without tasks.
        r.Total = p.answered;
        r.Correct = p.correct;
        return r;
    }

    // Pieces.

    static constexpr TextStyle kTableText{8, false, 0, 0, 0};
    static constexpr TextStyle kHeading{12, true, 0, 0, 0};
    static constexpr double kSettingsLabelWidth = 170;

    // The tallest title, wrapped to its column, sets the height for the whole row; the 7 points
    // are the 3.5 above the text in TableHeader and as much below.
    template <size_t N>
    double HeaderRowHeight(const std::array<Column, N>& columns) const
    {
        double h = 0;
        for (const Column& c : columns) {
            h = std::max(h, text_.Measure(c.title, Style(7.5, true), c.width - 6).height);
        }
        return h + 7;
    }

    double HeaderRowHeight() const { return HeaderRowHeight(TableColumns()); }
    void TableHeader() { TableHeader(TableColumns()); }

    template <size_t N>
    void TableHeader(const std::array<Column, N>& columns)
    {
        const double h = HeaderRowHeight(columns);
        // The grey band is painted before the titles, which would otherwise be covered by it.
        cairo_set_source_rgb(cr_, 0.86, 0.86, 0.86);
        cairo_rectangle(cr_, kLeft, y_, kWidth, h);
        cairo_fill(cr_);
        double x = kLeft;
        for (const Column& c : columns) {
            text_.Draw(x + 3, y_ + 3.5, c.title, Style(7.5, true), c.width - 6, c.align);
            x += c.width;
        }
        y_ += h;
        // Rule draws at y_, by now the lower edge of the band, and leaves y_ there for the first
        // row.
        Rule(0.6);
    }

    void TableRow(size_t index, const HistoryRow& row, double h)
    {
        const TrainingRecord& r = row.record;
        // With no task there is no level or score to show, so both cells get a dash; the counts
        // are still written.
        const bool tasks = r.Total > 0;
        // The cells go by position and must keep the order of TableColumns.
        const std::array<std::string, 10> cells = {
            std::to_string(index + 1),
            FormatWhen(r.StartTime) + (row.unsaved ? " *" : ""),
            FormatDuration(r.CzasPracy),
            tasks ? Arrow(r) : "–",
            FormatAnswers(r),
            std::to_string(r.TimeExp),
            std::to_string(r.Corrections),
            std::to_string(r.Pauses),
            tasks ? FormatScore(r.Score) : "–",
            MaterialInWords(r.Material),
        };
        Row(TableColumns(), index, cells, h);
    }

    /// One row of a table, striped every other row.
    template <size_t N>
    void Row(const std::array<Column, N>& columns, size_t index, const std::array<std::string, N>& cells, double h)
    {
        // The index runs over the whole table, not the page, so the stripes carry on across a page
        // break. The first row, index 0, is white.
        if (index % 2 == 1) {
            cairo_set_source_rgb(cr_, 0.95, 0.95, 0.95);
            cairo_rectangle(cr_, kLeft, y_, kWidth, h);
            cairo_fill(cr_);
        }
        double x = kLeft;
        for (size_t c = 0; c < cells.size(); ++c) {
            const Column& col = columns[c];
            text_.Draw(x + 3, y_ + 2.5, cells[c], kTableText, col.width - 6, col.align);
            x += col.width;
        }
        y_ += h;
    }

    void Heading(const std::string& title) { y_ += text_.Draw(kLeft, y_, title, kHeading) + 6; }
    // What Heading adds to y_ for a title of one line, known without drawing it; the 6 must match
    // the one there.
    double HeadingHeight() const { return text_.Measure("Ż", kHeading).height + 6; }

    using KeyValueRows = std::vector<std::pair<std::string, std::string>>;

    // The taller of label and value, since either may wrap. The widths are those KeyValues draws
    // with: for a label column of 170 they are 162 and 329.276 points.
    double KeyValueHeight(const std::pair<std::string, std::string>& row, double labelW) const
    {
        return std::max(text_.Measure(row.first, kLabel, labelW - 8).height,
                        text_.Measure(row.second, kBody, kWidth - labelW).height);
    }

    double KeyValuesHeight(const KeyValueRows& rows, double labelW) const
    {
        double h = 0;
        for (const auto& row : rows) h += KeyValueHeight(row, labelW) + 4;
        return h;
    }

    // Room is asked for row by row, so a long list can run over several pages while a label stays
    // beside its value.
    void KeyValues(const KeyValueRows& rows, double labelW)
    {
        for (const auto& [label, value] : rows) {
            const double h = KeyValueHeight({label, value}, labelW);
            Ensure(h + 4);
            text_.Draw(kLeft, y_, label, kLabel, labelW - 8);
            text_.Draw(kLeft + labelW, y_, value, kBody, kWidth - labelW);
            y_ += h + 4;
        }
    }

    // A line across the content at y_, `width` being its thickness; y_ does not move, so the
    // caller adds the space after it.
    void Rule(double width)
    {
        cairo_set_source_rgb(cr_, 0.4, 0.4, 0.4);
        cairo_set_line_width(cr_, width);
        cairo_move_to(cr_, kLeft, y_);
        cairo_line_to(cr_, kLeft + kWidth, y_);
        cairo_stroke(cr_);
    }

    /// Starts a new page when `height` more does not fit on this one.
    void Ensure(double height)
    {
        // May move y_ to the top of another page, so a position worked out before this call no
        // longer holds after it.
        if (y_ + height > kContentEnd) NewPage();
    }

    void NewPage()
    {
        // The order matters: the footer still belongs to the old page and prints its number, so it
        // comes before the page is put out and page_ goes up.
        EndPage();
        cairo_show_page(cr_);
        ++page_;
        // The running head: whose report this page belongs to.
        y_ = kTop;
        text_.Draw(kLeft, y_, std::string(kTitle) + " – " + in_.patient, kSmall, kWidth);
        y_ += text_.Measure("0", kSmall).height + 4;
        Rule(0.4);
        y_ += 12;
    }

    // Placed from the bottom edge of the page and not from y_, so it neither depends on the
    // content nor moves it.
    void EndPage()
    {
        const double y = kPageH - 40;
        cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
        cairo_set_line_width(cr_, 0.4);
        cairo_move_to(cr_, kLeft, y - 6);
        cairo_line_to(cr_, kLeft + kWidth, y - 6);
        cairo_stroke(cr_);
        // Kept to 70 % of the width, which leaves the right side free for the page number on the
        // same line.
        text_.Draw(kLeft, y, in_.patient + " · raport z " + FormatDay(in_.madeAt), kSmall, kWidth * 0.7);
        // The counting pass prints a total of 0 here. That does no harm, as the footer has no part
        // in the layout.
        text_.Draw(kLeft, y, "strona " + std::to_string(page_) + " z " + std::to_string(totalPages_), kSmall, kWidth,
                   Align::Right);
    }

    cairo_t* cr_;
    PdfTypesetter text_;
    const ReportInput& in_;
    const int totalPages_;
    // What the chart plots: one record per training or, in a long history, one per period.
    std::vector<TrainingRecord> records_;
    ReportSummary summary_;
    int page_ = 1;
    // Measured from the top edge of the page and growing downwards, as cairo's coordinates do.
    double y_ = kTop;
};

// Cairo hands over the PDF in pieces, in order, and each is added to the string behind `closure`.
// That string must live until the surface is finished.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// Draws the report onto a new PDF surface writing into `out`; the number
/// of pages, or nothing with the reason in `error`.
std::optional<int> Render(const ReportInput& in, int totalPages, std::string& out, std::string& error)
{
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &out, kPageW, kPageH);
    const std::string title = std::string(kTitle) + " – " + in.patient;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Tarnilo");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, IsoDateTime(in.madeAt).c_str());
    cairo_t* cr = cairo_create(surface);
    int pages = 0;
    {
        // In a block of its own so that the renderer, with the Pango context made from cr, is gone
        // before cr is destroyed.
        ReportRenderer renderer(cr, in, totalPages);
        pages = renderer.Run();
    }
    // Cairo keeps the first error and ignores the drawing calls after it, so one look at the end
    // covers every page. It has to be taken before cr is destroyed.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes the last page and the end of the PDF into `out`, so the surface's status
    // means something only after this, and the string is complete only now.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS) {
        // An error from the drawing is reported ahead of one from the surface, as it may well be
        // the cause.
        error = std::string("cairo: ") + cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : finished);
        return std::nullopt;
    }
    return pages;
}

}  // namespace

std::optional<std::string> MakeReportPdf(const ReportInput& input, std::string& error)
{
    // The first pass needs somewhere to write, but just its page count is used; these bytes are
    // dropped.
    std::string counted;
    const auto pages = Render(input, 0, counted, error);
    if (!pages) {
        return std::nullopt;
    }
    std::string pdf;
    // The same input gives the same page breaks, so a first pass of 4 pages makes this one print
    // "strona 1 z 4" to "strona 4 z 4".
    if (!Render(input, *pages, pdf, error)) {
        return std::nullopt;
    }
    return pdf;
}

}  // namespace host
