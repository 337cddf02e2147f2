// Test helper: writes small resource archives (count, records, data) so that
// the scenario tests can load material from files they build themselves.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// One entry: name as CP1250 bytes (with "\" separators) and its data.
using ArchiveEntry = std::pair<std::string, std::string>;

/// Writes an archive holding the entries in the given order, kind derived
/// from the name. Returns false when the file cannot be written.
bool WriteArchive(const std::string& path, const std::vector<ArchiveEntry>& entries);

/// Definition text given in UTF-8, as CP1250 bytes.
std::string Cp(const std::string& utf8);

}  // namespace testsupport
