// Where the window puts a report: the user's documents folder (XDG
// DOCUMENTS, else the home folder), under a name with the patient and the
// date that does not replace an earlier report; and writing a file whole.
#pragma once

#include <string>

#include "platform/DateTime.h"

namespace host {

/// XDG_DOCUMENTS_DIR from user-dirs.dirs in $XDG_CONFIG_HOME (else
/// ~/.config), made when missing; else $HOME; empty when neither is known.
std::string DocumentsFolder();
/// "Raport Anna Żak 2026-03-02.pdf": the name made safe for a file name.
std::string ReportFileName(const std::string& patient, platform::TDateTime day);
/// "Wyniki Anna Żak 2026-03-02.xlsx", the same way.
std::string SpreadsheetFileName(const std::string& patient, platform::TDateTime day);
/// The path of `name` in `folder`, numbered " (2)", " (3)" … before the
/// extension when a file of that name is there already.
std::string FreePath(const std::string& folder, const std::string& name);
/// Writes the bytes into a file beside `path` and then puts it in its
/// place, so that a failed write leaves no half file; only its owner may
/// read it. False with the reason in `error`.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace host
