// A temporary folder for a test.
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

// Makes a uniquely named folder under the system's temporary path, mkdtemp filling in the X's of
// the pattern in place, and deletes the whole tree on destruction without throwing.
TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnilo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
