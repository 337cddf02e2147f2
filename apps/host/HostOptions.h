// The command line of tarnilo-host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/OwnWord.h"
#include "common/TrainingPeriod.h"
#include "platform/DateTime.h"

namespace host {

struct HostOptions {
    bool headless = false;
    std::string script;
    std::string module;      // empty: kel_Brevanto.so next to the program
    std::string programDir;  // empty: the program's own folder
    int screenWidth = 1024;
    int screenHeight = 768;
    std::optional<platform::TDateTime> clock;
    std::string dataDir;  // empty: the default store folder
    bool dataGiven = false;
    std::optional<std::pair<int, int>> windowed;
    std::string exportCsv;
    // --export-xlsx: the trainings as a spreadsheet into this file
    std::string exportXlsx;
    std::string reportPdf;  // the PDF report of --patient into this file
    TrainingPeriod period;  // --from, --to: the days of the export or report
    // --patient, in the form names are kept in (PatientName.h), and as it
    // was written: an older version may have stored a name untidied
    std::optional<std::string> patient;
    std::string patientAsGiven;
    std::optional<std::string> store;  // --store: sqlite:PATH or a PostgreSQL connection line
    std::string importSqlite;          // --import-sqlite: a workstation's store file to copy into --store
    // --own-words add|list|remove: a patient's own words (OwnWordsCommand.h)
    std::string ownWords;
    std::optional<std::string> word;  // --word, as written
    std::string picture;              // --picture FILE
    std::string association;          // --association TEXT
    std::string recording;            // --recording FILE.wav
    int level = 1;                    // --level N, 1 to 43
    std::string category;             // --category NAME or number; empty: none
    bool replace = false;             // --replace: add in place of the patient's word of that spelling
    // --material: what the scripted mode trains with (with --patient)
    MaterialChoice material = MaterialChoice::Standard;
    bool help = false;
    bool version = false;
};

/// Parses the arguments (without the program name); throws
/// std::invalid_argument with a message for the user.
HostOptions ParseHostOptions(const std::vector<std::string>& args);

/// "WxH" as two positive numbers.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);
/// "YYYY-MM-DDTHH:MM:SS" as a date-time.
std::optional<platform::TDateTime> ParseClock(const std::string& text);

/// The usage text.
std::string UsageText();

}  // namespace host
