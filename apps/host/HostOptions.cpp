// Parsing the command line.
#include "HostOptions.h"

#include <cstdio>
#include <stdexcept>

#include "common/PatientName.h"
#include "results/StoreLocation.h"
#include "tarnilo/module.h"

namespace host {

// Turns the argument list into a HostOptions in two passes. A loop takes the options in the order
// given and checks each value by itself; the checks after the loop then judge combinations, so
// those do not depend on the order in which options were typed. The small parsers answer nullopt
// for text they cannot take, and ParseHostOptions words the error and throws
// std::invalid_argument. An option given twice with a value keeps the later value.
std::optional<std::pair<int, int>> ParseSize(const std::string& text)
{
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The last %c exists only to catch trailing text: "1024x768" fills three fields and passes,
    // "1024x768p" fills four and is refused. Both sides may be 1 to 16384, bounds included.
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
    // The length and the field widths together demand leading zeros: "2026-3-2T9:05:00" has 16
    // characters and is refused. A text of the right length with its digits misplaced, such as
    // "2026-3-02T10:05:000", leaves a last 0 for %c, giving seven fields instead of six.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &extra) != 6) {
        return std::nullopt;
    }
    // %2d also reads a sign, so "-5" can arrive as an hour; hence the tests below zero. A second
    // of 60 is refused.
    if (!platform::IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        return std::nullopt;
    }
    return platform::EncodeDate(y, mo, d) + platform::EncodeTime(h, mi, s, 0);
}

namespace {

/// A whole number from `first` to `last`, nothing else.
std::optional<int> ParseNumberIn(const std::string& text, int first, int last)
{
    int n = 0;
    char extra = 0;
    // At most nine characters keeps the value within an int (999999999 is below 2147483647). The
    // first character must be a digit because %d by itself would skip blanks and accept a sign, so
    // " 7" and "+7" are refused, while "07" is read as 7.
    if (text.empty() || text.size() > 9 || std::sscanf(text.c_str(), "%d%c", &n, &extra) != 1 || n < first ||
        n > last || !(text[0] >= '0' && text[0] <= '9')) {
        return std::nullopt;
    }
    return n;
}

/// The own-words options that only `add` (and, for --word, `remove`) takes.
void CheckOwnWordsOptions(const HostOptions& o, const std::vector<std::string>& given)
{
    // Checked first, since the messages below repeat this word and the later tests take it to be
    // one of the three.
    if (o.ownWords != "add" && o.ownWords != "list" && o.ownWords != "remove") {
        throw std::invalid_argument("--own-words takes add, list or remove, not \"" + o.ownWords + "\"");
    }
    if (!o.patient) throw std::invalid_argument("--own-words " + o.ownWords + " needs --patient NAME");
    const bool add = o.ownWords == "add";
    // "add" takes every option in the list, "remove" only --word, "list" none. The first misfit in
    // the order typed is named: with remove, --word dom --level 2 is refused because of --level.
    for (const std::string& option : given) {
        const bool fits = add || (option == "--word" && o.ownWords == "remove");
        if (!fits) throw std::invalid_argument(option + " does not go with --own-words " + o.ownWords);
    }
    // The word is an optional, so an empty --word counts as given here; an empty --picture below
    // counts as missing.
    if (o.ownWords != "list" && !o.word)
        throw std::invalid_argument("--own-words " + o.ownWords + " needs --word WORD");
    if (add && o.picture.empty()) throw std::invalid_argument("--own-words add needs --picture FILE");
    if (o.headless || !o.exportCsv.empty() || !o.exportXlsx.empty() || !o.reportPdf.empty() ||
        !o.importSqlite.empty()) {
        throw std::invalid_argument("--own-words goes with no other task");
    }
}

}  // namespace

// Stops at the first problem, so the user gets one message at a time, and a bad value is reported
// before a bad combination. Fields whose option was not given keep the defaults of HostOptions.
HostOptions ParseHostOptions(const std::vector<std::string>& args)
{
    HostOptions o;
    // Names are noted as they come because the fields cannot tell: --level 1 leaves the same value
    // as no --level at all.
    std::vector<std::string> ownWordOptions;  // given, of those only --own-words takes
    // Needed for the same reason: --material standard equals the default, yet is still refused
    // outside the scripted mode.
    bool materialGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop goes on behind it; call it once per option. The next
        // argument is taken whatever it looks like: --script --headless makes "--headless" the
        // script's name. The reference a still names the option afterwards, for the messages.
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
            // Kept apart from the text, since an empty dataDir stands for the default folder.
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
                // The text as typed may hold control characters or bytes that are not UTF-8, so
                // the message shows it through PrintableName.
                throw std::invalid_argument("--patient \"" + PrintableName(given) +
                                            "\": " + NameProblemText(name.problem));
            }
            o.patient = name.text;
            o.patientAsGiven = given;
        } else if (a == "--own-words") {
            o.ownWords = value();
            // Refused here because after the loop an empty ownWords means that the option was not
            // given.
            if (o.ownWords.empty()) throw std::invalid_argument("--own-words takes add, list or remove");
        } else if (a == "--word") {
            o.word = value();
            ownWordOptions.push_back(a);
        } else if (a == "--picture") {
            o.picture = value();
            ownWordOptions.push_back(a);
        } else if (a == "--association") {
            o.association = value();
            ownWordOptions.push_back(a);
        } else if (a == "--recording") {
            o.recording = value();
            ownWordOptions.push_back(a);
        } else if (a == "--level") {
            const auto level = ParseNumberIn(value(), 1, tarnilo::kHighestLevel);
            if (!level) {
                throw std::invalid_argument("--level takes a number from 1 to " +
                                            std::to_string(tarnilo::kHighestLevel));
            }
            o.level = *level;
            ownWordOptions.push_back(a);
        } else if (a == "--category") {
            o.category = value();
            // An empty category means none, so an empty value could not be told from a missing
            // option later.
            if (o.category.empty()) throw std::invalid_argument("--category takes a category's name or number");
            ownWordOptions.push_back(a);
        } else if (a == "--replace") {
            o.replace = true;
            ownWordOptions.push_back(a);
        } else if (a == "--material") {
            const auto material = ParseMaterial(value());
            if (!material) throw std::invalid_argument("--material takes standard, mixed or own");
            o.material = *material;
            materialGiven = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            // Values are separate arguments: --level=3 ends here, as does a bare file name.
            throw std::invalid_argument("unknown option " + a);
        }
    }
    // A request for help or the version lifts the checks that look at this, so --word dom --help
    // is not refused for lacking --own-words.
    const bool asked = o.help || o.version;
    if (!o.ownWords.empty() && !asked) {
        CheckOwnWordsOptions(o, ownWordOptions);
    } else if (o.ownWords.empty() && !ownWordOptions.empty() && !asked) {
        throw std::invalid_argument(ownWordOptions.front() + " goes with --own-words");
    }
    if (materialGiven && !o.headless && !asked) {
        throw std::invalid_argument("--material goes with the scripted mode (--headless)");
    }
    // Own words belong to a patient: without one there are none to train with.
    if (o.material != MaterialChoice::Standard && !o.patient && !asked) {
        throw std::invalid_argument(std::string("--material ") + MaterialName(o.material) + " needs --patient NAME");
    }
    if (o.headless && o.script.empty() && !o.help && !o.version) {
        throw std::invalid_argument("--headless needs --script FILE");
    }
    // Each comparison counts as 0 or 1, so the sum is the number of outputs asked for; a CSV file
    // and a report give 2 and are refused.
    if ((!o.reportPdf.empty()) + (!o.exportCsv.empty()) + (!o.exportXlsx.empty()) > 1) {
        throw std::invalid_argument("--report-pdf, --export-csv and --export-xlsx cannot be given together");
    }
    if (o.exportXlsx == "-") {
        throw std::invalid_argument("--export-xlsx needs a file name: a spreadsheet is not written to standard output");
    }
    if (!o.reportPdf.empty() && !o.patient) {
        throw std::invalid_argument("--report-pdf needs --patient NAME");
    }
    // A period with either end set needs an output to apply to.
    if (!o.period.IsAll() && o.reportPdf.empty() && o.exportCsv.empty() && o.exportXlsx.empty()) {
        throw std::invalid_argument("--from and --to go with --export-csv, --export-xlsx or --report-pdf");
    }
    // Compared only when both ends are given; the same day for both is accepted.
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
    // The store to copy into must be named outright, as --store; --data does not stand in for it.
    // Together with --own-words, the import is refused earlier, in CheckOwnWordsOptions.
    if (!o.importSqlite.empty() &&
        (!o.store || o.headless || !o.exportCsv.empty() || !o.exportXlsx.empty() || !o.reportPdf.empty())) {
        throw std::invalid_argument(
            "--import-sqlite FILE needs --store STORE, the store to copy into, and no other task");
    }
    return o;
}

// One string joined from adjacent literals, so each line carries its own \n. Nothing ties it to
// the loop in ParseHostOptions: an option added or changed there has to be changed here by hand.
std::string UsageText()
{
    return "usage:\n"
           "  tarnilo-host [--windowed WxH] [--module PATH] [--program-dir DIR] [--data DIR]\n"
           "  tarnilo-host --headless --script FILE [--module PATH] [--program-dir DIR]\n"
           "               [--screen WxH] [--clock YYYY-MM-DDTHH:MM:SS] [--data DIR --patient NAME]\n"
           "               [--material standard|mixed|own]\n"
           "  tarnilo-host --export-csv FILE [--patient NAME] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--data DIR]\n"
           "  tarnilo-host --export-xlsx FILE [--patient NAME] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--data DIR]\n"
           "  tarnilo-host --report-pdf FILE --patient NAME [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--data DIR]\n"
           "  tarnilo-host --import-sqlite FILE --store STORE\n"
           "  tarnilo-host --own-words add --patient NAME --word WORD --picture FILE [--association TEXT]\n"
           "               [--recording FILE.wav] [--level N] [--category NAME] [--replace] [--data DIR]\n"
           "  tarnilo-host --own-words list --patient NAME [--data DIR]\n"
           "  tarnilo-host --own-words remove --patient NAME --word WORD [--data DIR]\n"
           "  tarnilo-host --version | --help\n"
           "STORE is sqlite:PATH, a postgresql://... address or a connection line such as service=NAME (no\n"
           "password: libpq's ~/.pgpass keeps it). --store goes with every form above in place of --data; with a\n"
           "server, --data DIR still names the folder of the pending journal.\n"
           "Without either, the store is the one tarnilo.conf names (store = STORE), else the data folder's.\n";
}

}  // namespace host
