// The table of the brevanto tool's commands and their help texts.
#include "Command.h"

namespace brevanto {

const std::vector<Command>& AllCommands()
{
    static const std::vector<Command> commands = {
        {"pack", "pack a folder into an archive",
         "usage: brevanto pack OUT.dat DIR\n"
         "\n"
         "Packs every file under DIR into the archive OUT.dat, one entry per file,\n"
         "named by its path relative to DIR with \"\\\" between folders, stored in\n"
         "code page 1250. The data is stored byte for byte; each entry's kind is\n"
         "left to be derived from its extension when the archive is read.\n"
         "A name with no code page 1250 form, two names that differ only in case, or\n"
         "a directory larger than 262144 bytes is an error, and then nothing is\n"
         "written: the archive is written to a temporary file and renamed at the end.\n",
         RunPack},
        {"list", "list the entries of an archive",
         "usage: brevanto list ARCHIVE\n"
         "\n"
         "Prints one line per entry in the order the module holds them (sorted by\n"
         "the lower-cased name): kind, offset, size and name, separated by tabs,\n"
         "the name lower-cased as the module holds it, in UTF-8. Kinds: 1 text,\n"
         "2 JPEG, 3 wave sound, 4 bitmap, 255 unknown. An archive that cannot be\n"
         "opened or is rejected gives a message on stderr and exit status 1.\n",
         RunList},
        {"extract", "write the bytes of one entry",
         "usage: brevanto extract ARCHIVE NAME [-o FILE]\n"
         "\n"
         "Writes the bytes of the entry NAME (UTF-8, \"\\\" between folders, case\n"
         "ignored as the module ignores it) to stdout, or to FILE with -o.\n"
         "An absent entry gives a message on stderr and exit status 1.\n",
         RunExtract},
        {"material", "check the definition file (not built yet)", "usage: brevanto material ARCHIVE\n", nullptr},
        {"missing", "report missing pictures and sounds (not built yet)", "usage: brevanto missing ARCHIVE\n",
         nullptr},
        {"check", "check a whole archive (not built yet)", "usage: brevanto check ARCHIVE\n", nullptr},
    };
    return commands;
}

}  // namespace brevanto
