// brevanto extract ARCHIVE NAME [-o FILE]: one entry's bytes, looked up as
// the module looks names up. FILE is written through a temporary file and
// is never the archive itself.
#include <cstdio>
#include <iostream>

#include "Command.h"
#include "ToolOutput.h"
#include "material/ResDatFile.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"

namespace brevanto {

int RunExtract(const Args& args)
{
    Args positional;
    std::string output;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 == args.size()) return UsageError("extract", "-o needs a FILE");
            output = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return UsageError("extract", "expects ARCHIVE and NAME");
    const std::string& path = positional[0];
    const std::string& name = positional[1];

    // Writing the entry over the archive it comes from would destroy the archive.
    if (!output.empty() && platform::SameFile(output, path))
        return Fail(output + ": is the archive being read; choose another FILE");

    RESDATFILE archive(path);
    if (archive.Status() != 0) return Fail(path + ": " + archive.FailureReason());
    const std::string cpName = platform::Utf8ToCp1250(name);
    const int index = platform::Cp1250ToUtf8(cpName) == name ? archive.FindEntry(cpName) : -1;
    if (index < 0) return Fail(path + ": no entry \"" + name + "\"");
    std::vector<uint8_t> bytes;
    if (!archive.ReadEntry(index, bytes)) return Fail(path + ": the entry \"" + name + "\" cannot be read in full");

    if (!output.empty()) {
        const std::string error = platform::ReplaceFile(output,
                                                        std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                         bytes.size()));
        return error.empty() ? ExitOk : Fail(error);
    }
    if ((!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) ||
        std::fflush(stdout) != 0)
        return Fail("cannot write to stdout");
    return ExitOk;
}

}  // namespace brevanto
