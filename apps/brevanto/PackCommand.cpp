// brevanto pack OUT.dat DIR: one archive entry per file under DIR, written
// to a temporary file that replaces OUT.dat only when everything succeeded.
// Symbolic links are packed only when they lead to a file inside DIR.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>

#include "Command.h"
#include "ToolOutput.h"
#include "archive/ResDatWriter.h"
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
    if (platform::Cp1250ToUtf8(cp) != utf8) return std::nullopt;
    return cp;
}

/// Where a symbolic link under `dir` leads, when that is a regular file
/// inside `dir` (links are never followed out of the packed folder).
std::optional<fs::path> TargetInside(const fs::path& link, const fs::path& dir)
{
    std::error_code ec;
    const fs::path target = fs::canonical(link, ec);
    if (ec || !fs::is_regular_file(target, ec)) return std::nullopt;
    const fs::path root = fs::canonical(dir, ec);
    if (ec) return std::nullopt;
    const fs::path relative = target.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return target;
}

}  // namespace

int RunPack(const Args& args)
{
    if (args.size() != 2) return UsageError("pack", "expects OUT.dat and DIR");
    const fs::path out = args[0];
    const fs::path dir = args[1];
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return Fail(dir.string() + ": not a folder");

    std::vector<PackedFile> files;
    std::map<std::string, std::string> lowerNames;  // lower-cased name -> file, to catch clashes
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path source = it->path();
        if (it->is_symlink(ec)) {
            const std::optional<fs::path> target = TargetInside(it->path(), dir);
            if (!target) {
                Warn(it->path().string() + ": a symbolic link to something outside the folder or to a folder; skipped");
                continue;
            }
            source = *target;
        } else if (!it->is_regular_file(ec)) {
            continue;
        }
        // An earlier archive inside the folder is not packed into itself. An
        // OUT that cannot be looked up is not in the folder; writing it fails
        // later with the reason.
        std::error_code outEc;
        if (fs::exists(out, outEc) && fs::equivalent(it->path(), out, outEc)) continue;
        const fs::path relative = it->path().lexically_relative(dir);
        const std::optional<std::string> name = ArchiveName(relative);
        if (!name) return Fail(it->path().string() + ": the name has no code page 1250 form");
        const auto [clash, inserted] = lowerNames.emplace(platform::LowerCaseCp1250(*name), it->path().string());
        if (!inserted)
            return Fail(it->path().string() + ": the name differs from " + clash->second +
                        " only in case, and the archive ignores case");
        files.push_back({*name, source});
    }
    if (ec) return Fail(dir.string() + ": " + ec.message());

    // In the reader's order, so that the data lies in the order of the listing.
    std::sort(files.begin(), files.end(), [](const PackedFile& a, const PackedFile& b) {
        return platform::LowerCaseCp1250(a.name) < platform::LowerCaseCp1250(b.name);
    });
    ResDatWriter writer;
    for (const PackedFile& f : files) {
        std::optional<std::vector<uint8_t>> data = platform::ReadWholeFile(f.path.string());
        if (!data) return Fail(f.path.string() + ": cannot be read");
        writer.Add(f.name, std::move(*data));
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!writer.Build(bytes, error)) return Fail(out.string() + ": " + error);
    error = platform::ReplaceFile(out.string(),
                                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!error.empty()) return Fail(error);
    std::cout << "packed " << files.size() << " entries into " << out.string() << '\n';
    return ExitOk;
}

}  // namespace brevanto
