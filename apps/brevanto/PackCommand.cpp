// brevanto pack OUT.dat DIR: one archive entry per file under DIR, written
// to a temporary file that replaces OUT.dat only when everything succeeded.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>

#include "Command.h"
#include "ToolOutput.h"
#include "material/ResDatWriter.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace brevanto {

namespace {

struct PackedFile {
    std::string name;  // CP1250, "\" separators, case as on disk
    fs::path path;
};

/// The archive name of a file, or nothing when the relative path has no
/// CP1250 form (checked by converting back).
std::optional<std::string> ArchiveName(const fs::path& relative)
{
    std::string utf8 = relative.generic_string();
    std::replace(utf8.begin(), utf8.end(), '/', '\\');
    std::string cp = platform::Utf8ToCp1250(utf8);
    if (platform::Cp1250ToUtf8(cp) != utf8)
        return std::nullopt;
    return cp;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

/// Writes next to `out` under a temporary name and renames it into place.
std::string WriteAtomically(const fs::path& out, const std::vector<uint8_t>& bytes)
{
    const fs::path folder = out.has_parent_path() ? out.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + out.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::string("cannot create a file in ") + folder.string() + ": " + std::strerror(errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), out.c_str()) == 0)
        return {};
    const std::string reason = std::strerror(ok ? errno : writeErrno);
    ::unlink(temp.c_str());
    return "cannot write " + out.string() + ": " + reason;
}

}  // namespace

int RunPack(const Args& args)
{
    if (args.size() != 2)
        return UsageError("pack", "expects OUT.dat and DIR");
    const fs::path out = args[0];
    const fs::path dir = args[1];
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return Fail(dir.string() + ": not a folder");

    std::vector<PackedFile> files;
    std::map<std::string, std::string> lowerNames;  // lower-cased name -> file, to catch clashes
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        // An earlier archive inside the folder is not packed into itself. An
        // OUT that cannot be looked up is not in the folder; writing it fails
        // later with the reason.
        std::error_code outEc;
        if (fs::exists(out, outEc) && fs::equivalent(it->path(), out, outEc))
            continue;
        const fs::path relative = it->path().lexically_relative(dir);
        const std::optional<std::string> name = ArchiveName(relative);
        if (!name)
            return Fail(it->path().string() + ": the name has no code page 1250 form");
        const auto [clash, inserted] = lowerNames.emplace(platform::LowerCaseCp1250(*name), it->path().string());
        if (!inserted)
            return Fail(it->path().string() + ": the name differs from " + clash->second +
                        " only in case, and the archive ignores case");
        files.push_back({*name, it->path()});
    }
    if (ec)
        return Fail(dir.string() + ": " + ec.message());

    // In the reader's order, so that the data lies in the order of the listing.
    std::sort(files.begin(), files.end(), [](const PackedFile& a, const PackedFile& b) {
        return platform::LowerCaseCp1250(a.name) < platform::LowerCaseCp1250(b.name);
    });
    ResDatWriter writer;
    for (const PackedFile& f : files) {
        std::optional<std::vector<uint8_t>> data = platform::ReadWholeFile(f.path.string());
        if (!data)
            return Fail(f.path.string() + ": cannot be read");
        writer.Add(f.name, std::move(*data));
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!writer.Build(bytes, error))
        return Fail(out.string() + ": " + error);
    error = WriteAtomically(out, bytes);
    if (!error.empty())
        return Fail(error);
    std::cout << "packed " << files.size() << " entries into " << out.string() << '\n';
    return ExitOk;
}

}  // namespace brevanto
