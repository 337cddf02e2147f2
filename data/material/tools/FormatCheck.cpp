// brevanto-formats ARCHIVE: decodes every picture, bitmap and recording of an
// archive, whether the material uses it or not, the way the module does
// (EntryCheck: its JPEG and bitmap decoders, its players' rule for
// recordings), and names each entry the screen could not show or play.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "material/EntryCheck.h"
#include "material/ResDatFile.h"
#include "platform/Cp1250.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brevanto-formats ARCHIVE\n"
                     "Decodes every picture, bitmap and recording of ARCHIVE as the module does.\n";
        return 2;
    }
    RESDATFILE archive(argv[1]);
    if (archive.Status() != 0) {
        std::cerr << "brevanto-formats: " << argv[1] << ": " << archive.FailureReason() << '\n';
        return 1;
    }
    int problems = 0;
    const int count = static_cast<int>(archive.Entries().size());
    for (int i = 0; i < count; ++i) {
        const std::string& name = archive.Entries()[i].name;
        const std::string problem = EntryProblem(archive, i);
        if (!problem.empty()) {
            std::cout << "error: " << platform::Cp1250ToUtf8(name) << ": " << problem << '\n';
            ++problems;
        }
    }
    std::cout << count << " entries decoded, " << problems << " unusable\n";
    return problems == 0 ? 0 : 1;
}
