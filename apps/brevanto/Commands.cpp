// The table of the brevanto tool's commands and their help texts.
#include "Command.h"

namespace brevanto {

// Holds the table that ties each command's name to its overview line, its help text and the
// function that runs it. The functions are declared in Command.h and defined one to a file, so
// this table is where a command becomes reachable by name. A caller picks a row, prints its texts
// or calls its run pointer with the arguments that follow the command's name. Every row here has a
// function, but Command allows a null one, so a caller has to test for it before the call. The
// order of the rows is the order of the tool's overview.
const std::vector<Command>& AllCommands()
{
    // Built on the first call and kept, so later calls cost nothing. The rows are filled by
    // position: name, summary, help, run. The first three are all const char*, so swapping two of
    // them still compiles and only shows in the output. Neighbouring literals join into one
    // string, which is why each line of help carries its own \n, and a backslash meant for the
    // reader is doubled: "\\xNN" prints as \xNN. The texts repeat facts of the code by hand, such
    // as the exit statuses and the 54 sections, and must be changed along with it.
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
         "written: the archive is written to a temporary file and renamed at the end.\n"
         "Symbolic links are not followed out of DIR: a link to a file inside DIR is\n"
         "packed with that file's bytes; a link to anything outside DIR, and a link to\n"
         "a folder, is skipped with a warning on stderr.\n",
         RunPack},
        {"list", "list the entries of an archive",
         "usage: brevanto list ARCHIVE\n"
         "\n"
         "Prints one line per entry in the order the module holds them (sorted by\n"
         "the lower-cased name): kind, offset, size and name, separated by tabs,\n"
         "the name lower-cased as the module holds it, in UTF-8. Kinds: 1 text,\n"
         "2 JPEG, 3 wave sound, 4 bitmap, 255 unknown. Control characters of names\n"
         "are shown as \\xNN (\\u00NN from U+0080 to U+009F), here and in every text\n"
         "the tool prints. An archive that cannot be\n"
         "opened or is rejected gives a message on stderr and exit status 1.\n",
         RunList},
        {"extract", "write the bytes of one entry",
         "usage: brevanto extract ARCHIVE NAME [-o FILE]\n"
         "\n"
         "Writes the bytes of the entry NAME (UTF-8, \"\\\" between folders, case\n"
         "ignored as the module ignores it) to stdout, or to FILE with -o.\n"
         "FILE is written through a temporary file renamed at the end; FILE may not\n"
         "be ARCHIVE itself (by any path or link). An absent entry, or FILE naming\n"
         "the archive, gives a message on stderr and exit status 1.\n",
         RunExtract},
        {"material", "print the material as the module loads it",
         "usage: brevanto material ARCHIVE\n"
         "\n"
         "Loads the definition file kel_Brevanto.txt of the archive exactly as the\n"
         "module does and prints one JSON object:\n"
         "  {\"loaded\": true|false, \"sections\": [{\"nouns\": [{\"word\": W, \"picture\": P,\n"
         "   \"descriptions\": [{\"text\": T, \"sound\": S}]}]}]}\n"
         "sections in file order, strings in UTF-8. Exit status 0 when the material\n"
         "loaded, 1 when not.\n",
         RunMaterial},
        {"missing", "print the report of missing pictures and recordings",
         "usage: brevanto missing ARCHIVE\n"
         "\n"
         "Prints the log line that the module writes after loading the material:\n"
         "\"Lista brakujących zasobów:\" and one line per picture or recording that\n"
         "the archive lacks, in UTF-8. Exit status 1 when the material does not load.\n",
         RunMissing},
        {"check", "check a whole archive for authors",
         "usage: brevanto check ARCHIVE\n"
         "\n"
         "Reports, one line each (with the line of kel_Brevanto.txt where there is\n"
         "one): skipped and ignored lines and why, words with a letter that cannot be\n"
         "written, nouns without a description, the number of sections against the 54\n"
         "the module draws from, missing or empty sections, missing pictures and\n"
         "recordings (and of the words, as warnings), and missing bitmaps and prompt\n"
         "sounds of the screen; then every picture, recording and bitmap the material\n"
         "and the screen use is decoded as the module does, and each that fails is an\n"
         "error naming the entry and why (not a JPEG, cut off, too large for its\n"
         "data, an unsupported WAVE format, a rate out of range, longer than 2\n"
         "minutes...). Lines begin with \"error:\" (would stop or spoil a\n"
         "training) or \"warning:\" (material lost or never used); the last line counts\n"
         "them. Exit status 0 when there is no error, 1 otherwise.\n",
         RunCheck},
        {"pack-own", "write a patient's own words as an archive",
         "usage: brevanto pack-own --patient NAME [--data DIR | --store STORE]\n"
         "                         [--archive ARCHIVE] -o FILE\n"
         "\n"
         "Writes the own words of the patient NAME, read from the results store, as\n"
         "the archive FILE, to share the word set: every own word in each of the 54\n"
         "sections, with its picture and the recording of its association (a short\n"
         "silence where it has none), and the screen's bitmaps and prompt sounds taken\n"
         "from ARCHIVE (by default kel_Brevanto.dat beside the program), without that\n"
         "archive's own pictures and recordings; `brevanto check` accepts it. The\n"
         "store is chosen as tarnilo-host chooses it: --store (sqlite:PATH or a\n"
         "PostgreSQL connection line), else the store file of the data folder DIR,\n"
         "else the store line of tarnilo.conf, else the default data folder's file.\n"
         "FILE is written through a temporary file renamed at the end, readable by\n"
         "its owner only, and may not be ARCHIVE. No such store or patient, no own\n"
         "words, a store that cannot be read or a FILE that cannot be written gives a\n"
         "message on stderr and exit status 1, and nothing is written.\n",
         RunPackOwn},
    };
    // Each call returns a reference to the same vector, which lasts until the program ends, so a
    // caller may keep the address of a row. Without static on the table the reference would dangle
    // as soon as the function returned. The vector is const, so rows cannot be added while the
    // program runs. A Run function that has no row here still compiles and links, but cannot be
    // found through the table.
    return commands;
}

}  // namespace brevanto
