// Parsing the command line.
#include "HostOptions.h"

#include <cstdio>
#include <stdexcept>

#include "common/PatientName.h"
#include "results/StoreLocation.h"

namespace host {

std::optional<std::pair<int, int>> ParseSize(const std::string& text)
{
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0 ||
        w > 16384 || h > 16384) {
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

std::optional<platform::TDateTime> ParseClock(const std::string& text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char extra = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &extra) != 6) {
        return std::nullopt;
    }
    if (!platform::IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        return std::nullopt;
    }
    return platform::EncodeDate(y, mo, d) + platform::EncodeTime(h, mi, s, 0);
}

HostOptions ParseHostOptions(const std::vector<std::string>& args)
{
    HostOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(a + " needs a value");
            }
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--module") {
            o.module = value();
        } else if (a == "--program-dir") {
            o.programDir = value();
        } else if (a == "--screen") {
            const auto size = ParseSize(value());
            if (!size) throw std::invalid_argument("--screen takes WxH, such as 1024x768");
            o.screenWidth = size->first;
            o.screenHeight = size->second;
        } else if (a == "--windowed") {
            o.windowed = ParseSize(value());
            if (!o.windowed) throw std::invalid_argument("--windowed takes WxH, such as 1280x800");
        } else if (a == "--clock") {
            o.clock = ParseClock(value());
            if (!o.clock) throw std::invalid_argument("--clock takes YYYY-MM-DDTHH:MM:SS");
        } else if (a == "--data") {
            o.dataDir = value();
            o.dataGiven = true;
        } else if (a == "--export-csv") {
            o.exportCsv = value();
        } else if (a == "--export-xlsx") {
            o.exportXlsx = value();
        } else if (a == "--report-pdf") {
            o.reportPdf = value();
        } else if (a == "--from" || a == "--to") {
            const auto day = ParseDay(value());
            if (!day) throw std::invalid_argument(a + " takes a date YYYY-MM-DD, such as 2026-03-02");
            (a == "--from" ? o.period.from : o.period.to) = day;
        } else if (a == "--store") {
            o.store = value();
            ParseStoreLocation(*o.store);  // a bad line or a password is refused before anything runs
        } else if (a == "--import-sqlite") {
            o.importSqlite = value();
        } else if (a == "--patient") {
            const std::string& given = value();
            const NormalName name = NormaliseName(given);
            if (!name.Accepted()) {
                throw std::invalid_argument("--patient \"" + PrintableName(given) +
                                            "\": " + NameProblemText(name.problem));
            }
            o.patient = name.text;
            o.patientAsGiven = given;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    if (o.headless && o.script.empty() && !o.help && !o.version) {
        throw std::invalid_argument("--headless needs --script FILE");
    }
    if ((!o.reportPdf.empty()) + (!o.exportCsv.empty()) + (!o.exportXlsx.empty()) > 1) {
        throw std::invalid_argument("--report-pdf, --export-csv and --export-xlsx cannot be given together");
    }
    if (o.exportXlsx == "-") {
        throw std::invalid_argument("--export-xlsx needs a file name: a spreadsheet is not written to standard output");
    }
    if (!o.reportPdf.empty() && !o.patient) {
        throw std::invalid_argument("--report-pdf needs --patient NAME");
    }
    if (!o.period.IsAll() && o.reportPdf.empty() && o.exportCsv.empty() && o.exportXlsx.empty()) {
        throw std::invalid_argument("--from and --to go with --export-csv, --export-xlsx or --report-pdf");
    }
    if (o.period.from && o.period.to && *o.period.from > *o.period.to) {
        throw std::invalid_argument("--from is after --to");
    }
    // Every stored result belongs to a patient.
    if (o.headless && o.dataGiven && !o.patient && !o.help) {
        throw std::invalid_argument("--data in the scripted mode needs --patient NAME");
    }
    if (o.headless && o.store && !o.patient && !o.help) {
        throw std::invalid_argument("--store in the scripted mode needs --patient NAME");
    }
    if (!o.importSqlite.empty() &&
        (!o.store || o.headless || !o.exportCsv.empty() || !o.exportXlsx.empty() || !o.reportPdf.empty())) {
        throw std::invalid_argument(
            "--import-sqlite FILE needs --store STORE, the store to copy into, and no other task");
    }
    return o;
}

std::string UsageText()
{
    return "usage:\n"
           "  tarnilo-host [--windowed WxH] [--module PATH] [--program-dir DIR] [--data DIR]\n"
           "  tarnilo-host --headless --script FILE [--module PATH] [--program-dir DIR]\n"
           "               [--screen WxH] [--clock YYYY-MM-DDTHH:MM:SS] [--data DIR --patient NAME]\n"
           "  tarnilo-host --export-csv FILE [--patient NAME] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--data DIR]\n"
           "  tarnilo-host --export-xlsx FILE [--patient NAME] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--data DIR]\n"
           "  tarnilo-host --report-pdf FILE --patient NAME [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--data DIR]\n"
           "  tarnilo-host --import-sqlite FILE --store STORE\n"
           "  tarnilo-host --version | --help\n"
           "STORE is sqlite:PATH, a postgresql://... address or a connection line such as service=NAME (no\n"
           "password: libpq's ~/.pgpass keeps it). --store goes with every form above in place of --data; with a\n"
           "server, --data DIR still names the folder of the pending journal.\n"
           "Without either, the store is the one tarnilo.conf names (store = STORE), else the data folder's.\n";
}

}  // namespace host
