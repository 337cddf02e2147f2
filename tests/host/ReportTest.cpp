// The progress report and the readable CSV through the real program, on a
// store made here: a report of several trainings read back with pdftotext
// (the patient, the summary's figures, the table's rows, the settings in
// words), a history long enough for three pages with the table's header on
// each, longer ones summed up by weeks or months, the --from/--to period, a
// patient without trainings, an unknown patient, the CSV's values, patient
// column, formula guard and quoting, and the spreadsheet read back from its
// XML: every row, the cell types, the Polish headers.
// The reports are kept when TARNILO_HOST_SCREENSHOTS names a folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "HostProcess.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "results/CsvExport.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"

using hosttest::Quote;
using hosttest::RunHost;

namespace {

// The settings as stored with a training, one name=value pair after another. The report turns them
// into words: BrevantoEPoziom=9 becomes the difficulty level 9, and BrevantoCkCzasReakcji=0 makes
// the reaction time unlimited although BrevantoECzasReakcji holds 1. The CSV test expects the text
// unchanged, trailing blank included; it has no comma or quote, so it needs no quoting there.
constexpr const char* kSettings =
    "BrevantoCBInfoPanel=poziom; BrevantoCBKategoria=Ludzie; BrevantoCBLiczbaPowtorzen=3; "
    "BrevantoCBSzybkosc=normalne; BrevantoCkBrakujaceLitery=1; BrevantoCkCofanie=0; BrevantoCkCzasReakcji=0; "
    "BrevantoCkCzasTreningu=1; BrevantoCkInformacjaWzrokowa=1; BrevantoCkInformacjaSluchowa=0; "
    "BrevantoCkKlawiatura=1; BrevantoCkLiczbaPoprawek=1; BrevantoCkLitera=1; BrevantoCkMysz=1; BrevantoCkPoziom=1; "
    "BrevantoCkPrezentacjaSluchowaSkojarzenia=1; BrevantoCkSkojarzenie=1; BrevantoCkZestawy=0; "
    "BrevantoEBrakujaceLitery=40; BrevantoECzasReakcji=1; BrevantoECzasTreningu=30; BrevantoELiczbaPoprawek=2; "
    "BrevantoEPoziom=9; BrevantoEPoziomNizszy=60; BrevantoEPoziomWyzszy=80; BrevantoRBAnaliza=1; "
    "BrevantoRBDetekcja=0; ";

/// 2 March 2026 plus `day` days, at the hour and minute given.
double At(int day, int hour = 9, int minute = 0)
{
    // Times are day numbers with the time of day as the fraction, so whole days can be added
    // across the end of a month: day 34 is 5 April 2026.
    return platform::EncodeDate(2026, 3, 2) + day + platform::EncodeTime(hour, minute, 0, 0);
}

// Fills a record with the figures that the tests vary; the rest is the same for each training and
// can be recognised in the output, such as the 1, 2 and 1 for time run out, corrections and pauses
// in the report's rows.
host::TrainingRecord Training(double start, int seconds, int from, int to, int correct, int incorrect, float score)
{
    host::TrainingRecord r;
    r.StartTime = start;
    // Durations are fractions of a day as well: 600 seconds are 1/144.
    r.CzasPracy = seconds / 86400.0;
    r.LevelStart = from;
    r.LevelStop = to;
    r.Correct = correct;
    r.Incorrect = incorrect;
    // The total is derived, so the rows and percentages can be worked out from the two counts
    // alone.
    r.Total = correct + incorrect;
    r.TimeExp = 1;
    r.Corrections = 2;
    r.Pauses = 1;
    r.Score = score;
    r.MinReaction = 4;
    r.MaxReaction = 31;
    r.MeanReaction = 12.5f;
    r.Props = kSettings;
    return r;
}

/// A training in which no task was answered, as the module reports it.
host::TrainingRecord Empty(double start, int seconds)
{
    // The levels 100 and 0 and the shortest reaction of 60 above the longest of 0 are not real
    // measurements. The report and the spreadsheet must leave out such levels and the score, while
    // the CSV blanks the levels and still writes 60 and a score of 0.
    host::TrainingRecord r = Training(start, seconds, 100, 0, 0, 0, 0);
    r.MinReaction = 60;
    r.MaxReaction = 0;
    r.MeanReaction = 0;
    r.TimeExp = r.Corrections = r.Pauses = 0;
    return r;
}

/// Each run of blanks made one blank, and none around "»" and "/", where
/// pdftotext puts them as it likes.
std::string Squeeze(const std::string& text)
{
    // Works on bytes: "»" is two bytes in UTF-8, which is why it is compared as a pair. As an
    // example, "3  »  5 6 / 4" becomes "3»5 6/4". Expected texts holding "»" or "/" with blanks
    // must go through the same function before they are searched for.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool tight = !out.empty() && (out.back() == '/' || out.back() == ' ' || out.back() == '\n' ||
                                            (out.size() >= 2 && out.compare(out.size() - 2, 2, "»") == 0));
        // Drops a blank at the very start and one that follows a blank, a line break, a slash or
        // "»".
        if (c == ' ' && (out.empty() || tight)) continue;
        // Blanks are never doubled in the output, so taking back a single one clears the space
        // before a line break, a slash or "»".
        if ((c == '\n' || c == '/' || text.compare(i, 2, "»") == 0) && !out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        out += c;
    }
    return out;
}

/// The text of a PDF as pdftotext lays it out, squeezed; pages end in a
/// form feed.
std::string PdfText(const std::string& pdf)
{
    // Messages of pdftotext are joined to the text, so a report that cannot be read shows the
    // reason in the failed check.
    return Squeeze(hosttest::Output("pdftotext -layout " + Quote(pdf) + " - 2>&1"));
}

// A page counts when its form feed is found; text after the last one is dropped, and a text
// without any gives no pages.
std::vector<std::string> Pages(const std::string& text)
{
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', start)) {
        pages.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pages;
}

/// One part of a zip file, through unzip.
std::string Unzipped(const std::string& zip, const std::string& part)
{
    // Error messages are thrown away so that they cannot mix with the part's content.
    return hosttest::Output("unzip -p " + Quote(zip) + " " + Quote(part) + " 2>/dev/null");
}

/// A sheet's cell as its XML holds it: a number (no type) with its style's
/// number format, or an inline string.
struct SheetCell {
    std::string type;    // "" for a number, "inlineStr" for a text
    std::string value;   // the number's digits or the text
    std::string format;  // the number format's code; "" for the general one
};

/// The cells of a worksheet by reference ("B2"), with the number formats of
/// styles.xml resolved.
std::map<std::string, SheetCell> SheetCells(const std::string& zip, const std::string& sheet)
{
    const std::string styles = Unzipped(zip, "xl/styles.xml");
    std::map<std::string, std::string> codes;  // numFmtId -> code
    // The patterns here and below expect the attributes in the order in which the program writes
    // them; a change of that order in the writer would make cells or formats vanish from the
    // result.
    const std::regex numFmt(R"re(<numFmt numFmtId="(\d+)" formatCode="([^"]*)")re");
    for (std::sregex_iterator m(styles.begin(), styles.end(), numFmt), end; m != end; ++m) {
        codes[(*m)[1]] = (*m)[2];
    }
    std::vector<std::string> xfFormats;  // by style index
    // The search is confined to cellXfs because the style number of a cell counts the entries of
    // that list; other lists in styles.xml hold xf elements too and would shift the count.
    const size_t xfs = styles.find("<cellXfs");
    const std::regex xf(R"re(<xf numFmtId="(\d+)")re");
    const std::string cellXfs = styles.substr(xfs, styles.find("</cellXfs>", xfs) - xfs);
    for (std::sregex_iterator m(cellXfs.begin(), cellXfs.end(), xf), end; m != end; ++m) {
        const std::string id = (*m)[1];
        // Formats 1 and 2 are built into the spreadsheet format and not declared in the file, so
        // their codes are given here. Any other id is looked up among the declared ones and gives
        // an empty text when it is not there, as for the general format 0.
        xfFormats.push_back(id == "1" ? "0" : id == "2" ? "0.00" : codes[id]);
    }
    std::map<std::string, SheetCell> cells;
    const std::string xml = Unzipped(zip, sheet);
    const std::regex cell(
        R"re(<c r="([A-Z]+\d+)"(?: s="(\d+)")?(?: t="(\w+)")?>(?:<v>([^<]*)</v>|<is><t[^>]*>([^<]*)</t></is>)</c>)re");
    // A cell without a value does not match the pattern and so is missing from the map. The tests
    // rely on this: count() tells an empty cell from one holding 0.
    for (std::sregex_iterator m(xml.begin(), xml.end(), cell), end; m != end; ++m) {
        SheetCell c;
        c.type = (*m)[3];
        c.value = c.type.empty() ? std::string((*m)[4]) : std::string((*m)[5]);
        // A cell without a style number uses style 0, as the format defines.
        const size_t style = (*m)[2].matched ? std::stoul((*m)[2]) : 0;
        c.format = style < xfFormats.size() ? xfFormats[style] : "";
        cells[(*m)[1]] = c;
    }
    return cells;
}

// Each test gets a folder and a store of its own: Anna with six trainings on six days, the third
// without a task; Jan with seventy; Ewa with none. Tests run the real program on that store
// through Make or RunHost, then read the file it made through Text or SheetCells.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
        ASSERT_TRUE(store.Open()) << store.LastError();
        anna = *store.AddPatient("Anna Żak");
        // The quotes and the comma in the name make the CSV quote the field, and test the shell
        // quoting of the patient argument as well.
        const int64_t jan = *store.AddPatient("Jan \"Kowal\", senior");
        store.AddPatient("Ewa Pusta");
        host::TrainingRecord annas[] = {
            Training(At(0), 600, 3, 5, 6, 4, 20),
            Training(At(1), 720, 5, 6, 7, 3, 40),
            Empty(At(2, 10, 15), 30),
            Training(At(3), 900, 6, 6, 8, 2, 60),
            Training(At(4), 840, 6, 8, 9, 1, 80),
            Training(At(5, 14, 30), 1200, 8, 9, 9, 3, 50),
        };
        // The fourth and the sixth training get another material, the rest keep the default, so
        // the report's rows show all three wordings.
        annas[3].Material = "mixed";
        annas[5].Material = "own";
        for (const auto& r : annas) ASSERT_TRUE(store.AddTraining(r, anna, "Brevanto"));
        // Two trainings a day, at 9:00 and 14:00, over 35 days. The last, i = 69, falls on 5 April
        // at 14:00 with 369 seconds, level 7 and a score of 24; i = 4 falls on 4 March at 9:00
        // with 304 seconds and a score of -41. Later tests expect just these figures.
        for (int i = 0; i < 70; ++i) {
            ASSERT_TRUE(store.AddTraining(Training(At(i / 2, 9 + i % 2 * 5), 300 + i, 1 + i / 10, 1 + i / 10, 5, 5,
                                                   static_cast<float>(i - 45)),
                                          jan, "Brevanto"));
        }
    }

    /// Runs the report command; its text when the status is 0.
    hosttest::HostRun Make(const std::string& patient, const std::string& extra = "",
                           const std::string& file = "report.pdf")
    {
        // The fixed clock keeps the report's date the same on any day. It does not limit the
        // trainings: Jan's run on to 5 April and are still reported. By default each call writes
        // to the same file, so a report must be read before the next is made.
        return RunHost("--report-pdf " + Quote(dir / file) + " --patient " + Quote(patient) + " --data " +
                       Quote(dir / "data") + " --clock 2026-03-20T12:00:00 " + extra);
    }
    std::string Text(const std::string& file)
    {
        // Keeping the reports is a side effect for looking at them; the checks are the same with
        // or without the variable. The counter separates several reports made within one test.
        if (const auto keep = platform::GetEnv("TARNILO_HOST_SCREENSHOTS"); keep && !keep->empty()) {
            const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            platform::WriteWholeFile(*keep + "/" + name + "-" + std::to_string(++kept) + ".pdf",
                                     platform::ReadWholeFile(dir / file).value_or(std::vector<uint8_t>{}));
        }
        return PdfText(dir / file);
    }

    testsupport::TempDir dir;
    int64_t anna = 0;
    int kept = 0;
};

TEST_F(Report, NamesThePatientAndGivesTheSummaryTheRowsAndTheSettings)
{
    const auto run = Make("Anna Żak");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string text = Text("report.pdf");
    ASSERT_EQ(Pages(text).size(), 2u) << text;

    // The percentages come from the sums of the answers, not from averaged shares: 39 of 52 is 75
    // %, the first three trainings with tasks have 21 of 30, or 70 %, and the last three 26 of 32,
    // or 81 %. The training without tasks counts in the number and the time, 4290 seconds in all,
    // and keeps its row number 3.
    for (const char* expected : {
             "Raport postępów terapii",
             "Pacjent: Anna Żak",
             "Okres: wszystkie treningi (02.03.2026 – 07.03.2026)",
             "Data raportu: 20.03.2026",
             "Moduł: Dolmira – Trevolin",
             // 600 + 720 + 30 + 900 + 840 + 1200 seconds.
             "Liczba treningów 6 (w tym bez rozwiązanych zadań: 1)",
             "Łączny czas pracy 1 godz. 11 min 30 s",
             "Poziom w pierwszym treningu 3 » 5 (02.03.2026)",
             "Poziom w ostatnim treningu 8 » 9 (07.03.2026)",
             // Over the trainings with tasks: 20, 40, 60 and 60, 80, 50.
             "Średni wynik pierwszych 3 treningów 40,0",
             "Średni wynik ostatnich 3 treningów 63,3",
             "Poprawne odpowiedzi we wszystkich treningach 75 % (39 z 52)",
             "Poprawne odpowiedzi w pierwszych 3 treningach 70 %",
             "Poprawne odpowiedzi w ostatnich 3 treningach 81 %",
             // The table, oldest first; the training without tasks has no levels and no score;
             // each with the material it used.
             "1 02.03.2026 09:00 10:00 3 » 5 6 / 4 / 10 1 2 1 20,0 materiał standardowy",
             "3 04.03.2026 10:15 0:30 – 0 / 0 / 0 0 0 0 – materiał standardowy",
             "4 05.03.2026 09:00 15:00 6 » 6 8 / 2 / 10 1 2 1 60,0 z własnymi słowami",
             "6 07.03.2026 14:30 20:00 8 » 9 9 / 3 / 12 1 2 1 50,0 tylko własne słowa",
             // The settings in the panel's words.
             "Ustawienia ostatniego treningu",
             "Poziom trudności 9",
             "Czas reakcji [min] bez ograniczenia",
             "Liczba poprawień 2",
             "Tempo zadania normalne",
             "Progi poziomu trudności wyższy 80 %, niższy 60 %",
             "Podpowiedzi pierwsza litera, skojarzenie, prezentacja słuchowa (skojarzenia: 3)",
             "Pomoce brakujące litery 40 %",
             "Informacja o błędzie analiza",
             "Urządzenia peryferyjne klawiatura, mysz",
             "Opcje zadania brak",
             "strona 1 z 2",
             "strona 2 z 2",
         }) {
        EXPECT_NE(text.find(Squeeze(expected)), std::string::npos) << expected << "\n--- in ---\n" << text;
    }
    // The settings' names and the module's internal name share this word, so its absence shows
    // that both were put into words.
    EXPECT_EQ(text.find("Brevanto"), std::string::npos) << "raw control names in the report";
}

TEST_F(Report, ALongHistoryRunsOverThreePagesWithTheHeaderRowOnEach)
{
    const auto run = Make("Jan \"Kowal\", senior");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto pages = Pages(Text("report.pdf"));
    ASSERT_EQ(pages.size(), 3u);
    // A row: its number, then the date and time.
    const std::regex tableRow("^[0-9]+ [0-9]{2}\\.[0-9]{2}\\.2026 [0-9]{2}:[0-9]{2} ");
    size_t rows = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NE(pages[p].find("Data i godzina"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(pages[p].find("strona " + std::to_string(p + 1) + " z 3"), std::string::npos);
        EXPECT_NE(pages[p].find("Jan \"Kowal\", senior"), std::string::npos) << "page " << p + 1;
        // The page is read line by line so that the pattern's ^ stands for the start of a row, and
        // a date elsewhere in a line is not counted.
        std::istringstream lines(pages[p]);
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, tableRow)) ++rows;
        }
    }
    // Counting over the pages finds a row lost or repeated at a page break, which the checks on
    // single pages would miss.
    EXPECT_EQ(rows, 70u) << "every training once, on one of the pages";
    EXPECT_NE(pages[2].find(Squeeze("70 05.04.2026 14:00 6:09 7 » 7 5 / 5 / 10 1 2 1 24,0")), std::string::npos)
        << pages[2];
    EXPECT_NE(pages[2].find("Ustawienia ostatniego treningu"), std::string::npos);
}

TEST_F(Report, ThePeriodChoosesTheTrainings)
{
    // Both ends belong to the period: the trainings of 3, 4 and 5 March are taken, among them the
    // one without tasks, and the first of them gives the opening level 5 » 6.
    const auto run = Make("Anna Żak", "--from 2026-03-03 --to 2026-03-05");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string text = Text("report.pdf");
    EXPECT_NE(text.find("Okres: od 03.03.2026 do 05.03.2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Liczba treningów 3 (w tym bez rozwiązanych zadań: 1)"), std::string::npos) << text;
    EXPECT_NE(text.find(Squeeze("Poziom w pierwszym treningu 5 » 6 (03.03.2026)")), std::string::npos);
    // Searched with the time, so that the table's rows are meant and not a date in the heading.
    EXPECT_EQ(text.find("02.03.2026 09:00"), std::string::npos);
    EXPECT_EQ(text.find("06.03.2026 09:00"), std::string::npos);
}

TEST_F(Report, APatientWithoutTrainingsGetsAReportThatSaysSo)
{
    // Two different reasons for an empty report, with a sentence for each: no training at all, and
    // none within the period, as Anna's last is on 7 March. Neither is an error, so a file is made
    // and the status is 0.
    const struct {
        const char* patient;
        const char* period;
        const char* says;
    } cases[] = {
        {"Ewa Pusta", "", "Ten pacjent nie ma jeszcze treningów."},
        {"Anna Żak", "--from 2026-04-01", "W wybranym okresie pacjent nie miał treningów."},
    };
    for (const auto& c : cases) {
        const auto run = Make(c.patient, c.period);
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::string text = Text("report.pdf");
        EXPECT_NE(text.find(std::string("Pacjent: ") + c.patient), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find("Data i godzina"), std::string::npos) << "no table";
        EXPECT_NE(text.find("strona 1 z 1"), std::string::npos);
    }
}

TEST_F(Report, AnUnknownPatientOrAMissingOneIsAnError)
{
    const auto unknown = Make("Nikt Taki", "", "unknown.pdf");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.errors.find("there is no patient \"Nikt Taki\""), std::string::npos) << unknown.errors;
    EXPECT_FALSE(platform::FileExists(dir / "unknown.pdf"));

    // A data folder that is not there must not be created by asking for a report; a mistyped path
    // would otherwise leave an empty store behind.
    const auto noStore = RunHost("--report-pdf " + Quote(dir / "x.pdf") + " --patient Anna --data " +
                                 Quote(dir / "nothing"));
    EXPECT_EQ(noStore.status, 1);
    EXPECT_FALSE(platform::FileExists(dir / "nothing"));

    // Mistakes in the command line end with 64, apart from the 1 of a run that failed: a report
    // without a patient, a date that does not exist, and a period that ends before it begins.
    for (const char* args : {"--report-pdf x.pdf", "--report-pdf x.pdf --patient A --from 2026-02-30",
                             "--report-pdf x.pdf --patient A --from 2026-03-05 --to 2026-03-01"}) {
        EXPECT_EQ(RunHost(args).status, 64) << args;
    }
}

TEST_F(Report, NoReportIsMadeFromADamagedStore)
{
    // Pages of the trainings overwritten in the middle of the file, or a file
    // that is no database at all: the report would pass a part off as the
    // whole history.
    const std::string file = host::SqliteResultsStore::FileIn(dir / "data");
    const auto size = std::filesystem::file_size(file);
    // Makes sure that the middle of the file lies well behind its first page, which holds the
    // database header. With the header whole the file still opens as a database, and the damage
    // comes to light when the trainings are read.
    ASSERT_GT(size, 4096u * 4);
    {
        // The stream lives in a block of its own so that the bytes are written out before the
        // program starts. Opening for both reading and writing keeps the rest of the file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2));
        f << std::string(2000, '\x5a');
    }
    const auto damaged = Make("Anna Żak", "", "damaged.pdf");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_FALSE(platform::FileExists(dir / "damaged.pdf"));

    // The temporary stream closes at the end of the statement, so the program finds the replaced
    // file.
    std::ofstream(file, std::ios::trunc) << "no longer a database";
    const auto notADatabase = Make("Anna Żak", "", "nodb.pdf");
    EXPECT_EQ(notADatabase.status, 1);
    EXPECT_FALSE(platform::FileExists(dir / "nodb.pdf"));
}

TEST_F(Report, WithoutTheReportLibraryTheProgramSaysItsInstallationIsIncomplete)
{
    // The program folder copied without the report library: the program
    // still starts and reads the store, and the report fails with a reason.
    const std::filesystem::path copy = dir / "program";
    hosttest::CopyProgramWithout(copy, "libtarnilo-report.so");
    // The copy is started and also named as the program folder, so the library is looked for there
    // and not next to the complete program. The store can be read, which leaves the missing
    // library as the one reason for the failure.
    const auto run = hosttest::RunProgram((copy / "tarnilo-host").string(),
                                          "--report-pdf " + Quote(dir / "missing.pdf") +
                                              " --patient 'Anna Żak' --data " + Quote(dir / "data") +
                                              " --program-dir " + Quote(copy));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("cannot make the report: the report library could not be loaded"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("libtarnilo-report.so"), std::string::npos) << run.errors;
    EXPECT_FALSE(platform::FileExists(dir / "missing.pdf"));
}

TEST_F(Report, ExplainsItsFiguresAndCarriesTheClinicTheIdentifierAndTheNote)
{
    {
        host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
        ASSERT_TRUE(store.Open());
        // The identifier and the note are stored with the patient, while the clinic and the
        // therapist come from the configuration file written below; the report has to bring both
        // sources together.
        ASSERT_TRUE(store.WritePatientDetails(anna, {"K/2026/017", "Afazja ruchowa; ćwiczy też w domu."}));
    }
    std::filesystem::create_directories(dir / "config/tarnilo");
    std::ofstream(dir / "config/tarnilo/tarnilo.conf") << "# the clinic\nclinic = Poradnia Logopedyczna „Słowo”\n"
                                                          "therapist = mgr Ewa Żółkiewska\n";
    // Started directly and not through Make, because the environment has to point the program to
    // the configuration folder of this test.
    const auto run = RunHost("--report-pdf " + Quote(dir / "report.pdf") + " --patient " + Quote("Anna Żak") +
                                 " --data " + Quote(dir / "data") + " --clock 2026-03-20T12:00:00",
                             "XDG_CONFIG_HOME=" + Quote(dir / "config"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string text = Text("report.pdf");
    for (const char* expected : {
             "Placówka: Poradnia Logopedyczna „Słowo”",
             "Terapeuta: mgr Ewa Żółkiewska",
             "Pacjent: Anna Żak",
             "Identyfikator: K/2026/017",
             "Wynik treningu: od −100 do 100",
             "Poziom: trudność materiału ćwiczeniowego, od 1 (najłatwiejszy) do 43",
             "Kategoria: w trybie zestawów",
             "(także po poprawkach)",
             "Po czasie:",
             "Poprawki: wykorzystane",
             "Uwagi",
             "Afazja ruchowa; ćwiczy też w domu.",
         }) {
        EXPECT_NE(text.find(Squeeze(expected)), std::string::npos) << expected << "\n" << text;
    }

    // Without the settings, an identifier or a note, the report names none of them.
    const auto janRun = RunHost("--report-pdf " + Quote(dir / "report.pdf") + " --patient " +
                                    Quote("Jan \"Kowal\", senior") + " --data " + Quote(dir / "data"),
                                "XDG_CONFIG_HOME=" + Quote(dir / "no-config"));
    ASSERT_EQ(janRun.status, 0) << janRun.errors;
    const std::string plain = Text("report.pdf");
    // The configuration folder given for this run does not exist, so settings of the user who runs
    // the tests cannot slip in. The headings must be gone too, not just their values.
    EXPECT_EQ(plain.find("Placówka:"), std::string::npos);
    EXPECT_EQ(plain.find("Identyfikator:"), std::string::npos);
    EXPECT_EQ(plain.find("Uwagi"), std::string::npos);
}

TEST_F(Report, TheCsvIsReadableAndKeepsToThePeriod)
{
    // The same day at both ends chooses that whole day. No patient is named, so the trainings of
    // all patients are exported: Jan's at 9:00 and 14:00 and Anna's at 10:15.
    const auto run = RunHost("--export-csv " + Quote(dir / "out.csv") + " --data " + Quote(dir / "data") +
                             " --from 2026-03-04 --to 2026-03-04");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto bytes = platform::ReadWholeFile(dir / "out.csv");
    ASSERT_TRUE(bytes);
    const std::string csv(bytes->begin(), bytes->end());
    const std::string header =
        "Patient,StartTime,CzasPracy,PauseTime,HostValue1,HostValue2,LevelStart,LevelStop,Correct,Incorrect,Total,"
        "TimeExp,Pauses,SoundPlays,Corrections,Score,MinReaction,MaxReaction,MeanReaction,Script,Percent,UsrBreak,"
        "Material,Props\r\n";
    // The comparison starts at the first byte, so nothing may precede the header, not even a byte
    // order mark. Lines end in CR LF.
    ASSERT_EQ(csv.substr(0, header.size()), header);
    // The trainings of that day, in the order they began.
    const std::string body = csv.substr(header.size());
    // The line break searched for in front of the name shows that Anna's row is not the first:
    // Jan's training at 9:00 has to come before hers at 10:15. The two empty fields after the host
    // values are her levels.
    EXPECT_NE(body.find(
                  std::string("\r\nAnna Żak,2026-03-04T10:15:00,30.0,0.0,0,0,,,0,0,0,0,0,0,0,0,60,0,0,,0,0,standard,") +
                  kSettings + "\r\n"),
              std::string::npos)
        << body;
    // A name with quotes and a comma is put in quotes and its own quotes are doubled. The negative
    // score stays a bare number.
    EXPECT_NE(body.find("\"Jan \"\"Kowal\"\", senior\",2026-03-04T09:00:00,304.0,0.0,0,0,1,1,5,5,10,1,1,0,2,-41,"
                        "4,31,12.5,,0,0,standard,"),
              std::string::npos)
        << body;
    size_t rows = 0;
    // Each row ends in one CR LF, so counting them counts the rows, the last included.
    for (size_t p = body.find("\r\n"); p != std::string::npos; p = body.find("\r\n", p + 2)) ++rows;
    EXPECT_EQ(rows, 3u);
}

TEST_F(Report, TheSpreadsheetHasTypedCellsUnderPolishHeadersForEveryTraining)
{
    const auto file = dir / "out.xlsx";
    const auto run = RunHost("--export-xlsx " + Quote(file) + " --data " + Quote(dir / "data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    struct stat st {};
    ASSERT_EQ(stat(std::string(file).c_str(), &st), 0);
    // The file names patients, so it may be read and written by its owner and nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A leftover under this name would mean that the finished file was not put in place of its
    // partial one.
    EXPECT_FALSE(std::filesystem::exists(std::string(file) + ".part"));

    if (const auto keep = platform::GetEnv("TARNILO_HOST_SCREENSHOTS"); keep && !keep->empty()) {
        std::filesystem::copy_file(file, *keep + "/spreadsheet.xlsx",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const auto cells = SheetCells(file, "xl/worksheets/sheet1.xml");
    const char* heads[] = {"Pacjent",        "Data i godzina", "Czas pracy", "Czas przerw", "Poziom początkowy",
                           "Poziom końcowy", "Dobrze",         "Źle",        "Razem",       "Po czasie",
                           "Poprawki",       "Wynik"};
    // Checks the first twelve columns, A to L; building the reference from a single letter would
    // work up to Z. The presence is asserted first because at() throws for a missing cell.
    for (size_t i = 0; i < std::size(heads); ++i) {
        const std::string ref = std::string(1, char('A' + i)) + "1";
        ASSERT_TRUE(cells.count(ref)) << ref;
        EXPECT_EQ(cells.at(ref).value, heads[i]) << ref;
    }
    // Every training has its row, named after its patient, with its start a date.
    std::map<std::string, int> perPatient;
    // Row 1 holds the headers, so 6 + 70 trainings fill the rows 2 to 77. Ewa has no trainings and
    // therefore no row.
    for (int row = 2; row <= 77; ++row) {
        const std::string r = std::to_string(row);
        ASSERT_TRUE(cells.count("A" + r)) << row;
        ++perPatient[cells.at("A" + r).value];
        // No type means a number: the start must be a real date that can be sorted and calculated
        // with, not a text that looks like one.
        EXPECT_EQ(cells.at("B" + r).type, "") << row;
        EXPECT_EQ(cells.at("B" + r).format, "yyyy-mm-dd hh:mm") << row;
    }
    EXPECT_EQ(perPatient, (std::map<std::string, int>{{"Anna Żak", 6}, {"Jan \"Kowal\", senior", 70}}));
    EXPECT_FALSE(cells.count("A78"));
    const std::string sheet = Unzipped(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find(R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"),
              std::string::npos);
    // The filter has to cover the headers and the last training; S is the material's column, the
    // last one.
    EXPECT_NE(sheet.find(R"(<autoFilter ref="A1:S77"/>)"), std::string::npos);
    EXPECT_EQ(cells.at("S1").value, "Materiał");
    EXPECT_EQ(cells.at("S2").value, "materiał standardowy") << "what every training before own words used";

    // The settings of each training in words on the second sheet, and the chart.
    const auto settings = SheetCells(file, "xl/worksheets/sheet2.xml");
    EXPECT_EQ(settings.at("C1").value, "Ustawienia");
    EXPECT_NE(settings.at("C2").value.find("Poziom"), std::string::npos) << settings.at("C2").value;
    // The second sheet runs in step with the first, one row for each training down to row 77.
    EXPECT_TRUE(settings.count("C77"));
    const std::string workbook = Unzipped(file, "xl/workbook.xml");
    EXPECT_NE(workbook.find(R"(name="Wykres")"), std::string::npos) << workbook;

    const auto annas = dir / "anna.xlsx";
    ASSERT_EQ(RunHost("--export-xlsx " + Quote(annas) + " --patient " + Quote("Anna Żak") + " --data " +
                      Quote(dir / "data"))
                  .status,
              0);
    const auto anna = SheetCells(annas, "xl/worksheets/sheet1.xml");
    // Anna's first training: typed numbers with their formats.
    struct Expected {
        const char* ref;
        double value;
        const char* format;
    };
    // Dates and durations are stored as days: 600 / 86400 is about 0.00694 and is shown as 0:10:00
    // through its format. The values are compared as numbers, so the digits may be written in any
    // way.
    const Expected first[] = {
        {"B2", At(0), "yyyy-mm-dd hh:mm"},
        {"C2", 600 / 86400.0, "[h]:mm:ss"},
        {"E2", 3, "0"},
        {"F2", 5, "0"},
        {"G2", 6, "0"},
        {"H2", 4, "0"},
        {"I2", 10, "0"},
        {"J2", 1, "0"},
        {"K2", 2, "0"},
        {"L2", 20, "0.00"},
        {"P2", 12.5, "0.0"},
    };
    for (const Expected& e : first) {
        const SheetCell& c = anna.at(e.ref);
        EXPECT_EQ(c.type, "") << e.ref;
        EXPECT_NEAR(std::stod(c.value), e.value, 1e-9) << e.ref;
        EXPECT_EQ(c.format, e.format) << e.ref;
    }
    // A training without an answered task leaves its levels and score empty.
    EXPECT_FALSE(anna.count("E4"));
    // Row 4 is the third training, the one without tasks. Its score must be missing and not 0,
    // which would pass for a real result, whereas its count of tasks is truly 0 and is written.
    EXPECT_FALSE(anna.count("L4"));
    EXPECT_EQ(anna.at("I4").value, "0");
    // Six trainings end in row 7, so nothing of another patient follows.
    EXPECT_FALSE(anna.count("A8"));
}

}  // namespace

namespace {

/// Adds `count` copies of the patient's one training to the store, a day
/// apart after it, in one statement (as many trainings through the store
/// would take a while).
void CopyDaily(const std::string& storePath, int64_t patient, int count)
{
    sqlite3* db = nullptr;
    // An ASSERT leaves this helper but not the test that called it; the caller then goes on with a
    // store that lacks the copies.
    ASSERT_EQ(sqlite3_open(storePath.c_str(), &db), SQLITE_OK);
    // The recursion yields the numbers 1 to count, and at least the 1, so count must be 1 or more.
    // The join pairs them with the patient's trainings, so there must be exactly one to copy.
    // SQLite divides integers without a remainder, which raises the levels by one every 30 days,
    // and the number added to result_id keeps the ids apart.
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
        ") INSERT INTO trainings(patient_id, module_id, StartTime, CzasPracy, PauseTime, HostValue1, HostValue2, "
        "LevelStart, LevelStop, Correct, Incorrect, Total, TimeExp, Pauses, SoundPlays, Corrections, Score, "
        "MinReaction, MaxReaction, MeanReaction, Script, Props, Percent, UsrBreak, result_id) "
        "SELECT patient_id, module_id, StartTime + i, CzasPracy, PauseTime, HostValue1, HostValue2, "
        "LevelStart + i / 30, LevelStop + i / 30, Correct, Incorrect, Total, TimeExp, Pauses, SoundPlays, "
        "Corrections, Score, MinReaction, MaxReaction, MeanReaction, Script, Props, Percent, UsrBreak, "
        "result_id || '-' || i FROM trainings, n WHERE patient_id = " +
        std::to_string(patient);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the program opens the store for its report.
    sqlite3_close(db);
}

}  // namespace

TEST_F(Report, ALongerHistoryIsSummedUpByWeeksOrMonthsInAFewPages)
{
    struct Case {
        int trainings;
        const char* table;
        const char* firstRow;  // the first period: its number, days, trainings, time, levels, score, share
        const char* lastRow;
    };
    // One training a day from Monday 2 March 2026, of 10 minutes, level 3 » 5
    // (a level more every 30 days), score 20, 6 of 10 correct.
    const Case cases[] = {
        {150, "Treningi w kolejnych tygodniach", "1 02.03.2026 – 08.03.2026 7 1:10:00 3 » 5 20,0 60 %",
         "22 27.07.2026 – 02.08.2026 3 30:00 7 » 9 20,0 60 %"},
        {800, "Treningi w kolejnych miesiącach", "1 03.2026 30 5:00:00 3 » 5 20,0 60 %",
         "27 05.2028 9 1:30:00 29 » 31 20,0 60 %"},
    };
    // Both cases use the store of one test but a patient each, so the second history is not mixed
    // with the first. 150 days are 21 weeks and 3 days, which makes the 22nd row 3 trainings of 10
    // minutes. 800 days end on 9 May 2028 in the 27th month, with levels raised by 799 / 30 = 26
    // to 29 » 31.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trainings);
        const std::string name = "Długa " + std::to_string(c.trainings);
        {
            host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
            ASSERT_TRUE(store.Open());
            const auto patient = store.AddPatient(name);
            ASSERT_TRUE(store.AddTraining(Training(At(0), 600, 3, 5, 6, 4, 20), patient, "Brevanto"));
            // The store is closed before CopyDaily writes to the same file through a connection of
            // its own.
            store.Close();
            // One training is there already, so one copy fewer gives the number wanted.
            CopyDaily(store.Path(), *patient, c.trainings - 1);
        }
        const auto run = Make(name);
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::string text = Text("report.pdf");
        // With a row for each training, 70 already fill three pages; staying within three here
        // shows that the rows were summed up.
        EXPECT_LE(Pages(text).size(), 3u) << text;
        // The summary over every training, the table and the chart by periods, the settings as ever.
        EXPECT_NE(text.find("Liczba treningów " + std::to_string(c.trainings)), std::string::npos) << text;
        EXPECT_NE(text.find(Squeeze("Poziom w pierwszym treningu 3 » 5 (02.03.2026)")), std::string::npos) << text;
        EXPECT_NE(text.find(c.table), std::string::npos) << text;
        EXPECT_NE(text.find(Squeeze(c.firstRow)), std::string::npos) << text;
        EXPECT_NE(text.find(Squeeze(c.lastRow)), std::string::npos) << text;
        EXPECT_NE(text.find("Ustawienia ostatniego treningu"), std::string::npos);
        EXPECT_NE(text.find("Poziom trudności 9"), std::string::npos);
        // This header belongs to the table with one row for each training, which the table by
        // periods replaces.
        EXPECT_EQ(text.find("Data i godzina"), std::string::npos) << "no row per training";
    }
}
