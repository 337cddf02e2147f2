// Reading one folder for the file chooser: its sub-folders and the files
// whose extension matches, hidden ones left out, in the order a person looks
// for them (folders first, then files, each by name ignoring letter case).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct FolderEntry {
    std::string name;   // the name's bytes as the file system holds them
    std::string shown;  // CP1250 for drawing: bytes that are no valid UTF-8, or
                        // characters without a CP1250 letter, show as '?'
    bool folder = false;
};

struct FolderListing {
    std::vector<FolderEntry> entries;
    std::string error;  // UTF-8, Polish: why the folder could not be read (empty when it was)
};

/// Whether the name ends in one of the extensions (".jpg"), ignoring letter
/// case; every name matches an empty list.
bool HasExtension(std::string_view name, const std::vector<std::string>& extensions);

/// The folder's entries; folders through symbolic links count as folders.
FolderListing ReadFolder(const std::string& folder, const std::vector<std::string>& extensions);

/// A path inside a folder ("/" joins without a doubled separator).
std::string PathInFolder(const std::string& folder, const std::string& name);

/// The folder above (the root stays the root).
std::string ParentFolder(const std::string& folder);

/// The last part of a path (the name of a file or folder).
std::string LastPathPart(const std::string& path);

}  // namespace tk
