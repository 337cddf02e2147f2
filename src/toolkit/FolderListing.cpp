// Folders read with opendir/readdir: the entry's type from readdir where the
// file system gives it, else (and for links) from stat.
#include "toolkit/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/Cp1250.h"
#include "platform/Utf8.h"

namespace tk {

namespace {

// Reads a folder into a sorted list and takes paths apart as plain text. ReadFolder drops hidden
// names, settles whether each entry is a folder, filters files through HasExtension and gives each
// kept name a SortKey before sorting. A failure comes back as text in the listing's error, and
// entries read before it are kept. The path functions never touch the disk, so they neither
// resolve links nor check that a path exists.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A key that sorts names as a Polish reader expects them without regard to
// letter case: each Polish letter right after its plain letter (a, ą, b, c,
// ć ...), everything else by its code point.
std::u32string SortKey(std::string_view name)
{
    // The place behind the base letter, counted in quarter steps: z is 122 * 4 = 488, ź 489 and ż
    // 490, all below the next letter's 492.
    struct Letter {
        char32_t small, capital, base;
        int after;
    };
    static constexpr Letter kPolish[] = {
        {U'ą', U'Ą', U'a', 1}, {U'ć', U'Ć', U'c', 1}, {U'ę', U'Ę', U'e', 1},
        {U'ł', U'Ł', U'l', 1}, {U'ń', U'Ń', U'n', 1}, {U'ó', U'Ó', U'o', 1},
        {U'ś', U'Ś', U's', 1}, {U'ź', U'Ź', U'z', 1}, {U'ż', U'Ż', U'z', 2},
    };
    std::u32string key;
    key.reserve(name.size());
    size_t pos = 0;
    while (pos < name.size()) {
        char32_t c = platform::DecodeUtf8(name, pos);
        if (c >= U'A' && c <= U'Z') {
            c = c - U'A' + U'a';
        }
        // Times four leaves three free places after each code point, which the Polish letters use.
        char32_t k = c * 4;
        for (const Letter& l : kPolish) {
            if (c == l.small || c == l.capital) {
                k = l.base * 4 + static_cast<char32_t>(l.after);
                break;
            }
        }
        key.push_back(k);
    }
    return key;
}

// The Polish reason for a failed opendir.
std::string ReasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "brak dostępu";
    case ENOENT: return "folder nie istnieje";
    case ENOTDIR: return "to nie jest folder";
    case EIO: return "błąd nośnika";
    default: return "błąd odczytu";
    }
}

}  // namespace

bool HasExtension(std::string_view name, const std::vector<std::string>& extensions)
{
    if (extensions.empty()) {
        return true;
    }
    for (const std::string& ext : extensions) {
        // The name must be longer than the extension, which also keeps the subtraction below from
        // wrapping: a file named just ".jpg" does not match.
        if (ext.empty() || name.size() <= ext.size()) {
            continue;
        }
        const std::string_view tail = name.substr(name.size() - ext.size());
        if (std::equal(tail.begin(), tail.end(), ext.begin(),
                       [](char a, char b) { return LowerAscii(a) == LowerAscii(b); })) {
            return true;
        }
    }
    return false;
}

FolderListing ReadFolder(const std::string& folder, const std::vector<std::string>& extensions)
{
    FolderListing listing;
    // The folder is closed on every way out; the deleter does not run for a null pointer.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        listing.error = "Nie można odczytać folderu: " + ReasonOf(errno) + ".";
        return listing;
    }
    struct Keyed {
        std::u32string key;
        FolderEntry entry;
    };
    std::vector<Keyed> found;
    const int dirFd = ::dirfd(dir.get());
    for (;;) {
        // readdir returns null both at the end and on failure, and leaves errno alone at the end.
        // Without the reset an older error would look like a failed read.
        errno = 0;
        const dirent* d = ::readdir(dir.get());
        if (d == nullptr) {
            if (errno != 0) {
                // What was read so far is still shown, with the reason.
                listing.error = "Nie można odczytać całego folderu: " + ReasonOf(errno) + ".";
            }
            break;
        }
        const std::string name = d->d_name;
        if (name.empty() || name[0] == '.') {
            continue;  // hidden, and the folder itself and its parent
        }
        bool isFolder = d->d_type == DT_DIR;
        // stat follows the link here, so a link to a folder becomes a folder, while a link to a
        // file is filtered by the link's own name.
        if (d->d_type == DT_UNKNOWN || d->d_type == DT_LNK) {
            struct stat st {};
            if (::fstatat(dirFd, d->d_name, &st, 0) != 0) {
                continue;  // a dangling link leads nowhere
            }
            isFolder = S_ISDIR(st.st_mode);
        }
        if (!isFolder && !HasExtension(name, extensions)) {
            continue;
        }
        // The key is built once per name, as the sort compares each name many times.
        found.push_back({SortKey(name), FolderEntry{name, platform::Utf8ToCp1250(name), isFolder}});
    }
    std::sort(found.begin(), found.end(), [](const Keyed& a, const Keyed& b) {
        if (a.entry.folder != b.entry.folder) {
            return a.entry.folder;
        }
        if (a.key != b.key) {
            return a.key < b.key;
        }
        // "A.jpg" and "a.jpg" have equal keys; the raw bytes settle their order, since std::sort
        // promises none for equals.
        return a.entry.name < b.entry.name;
    });
    listing.entries.reserve(found.size());
    for (Keyed& k : found) {
        listing.entries.push_back(std::move(k.entry));
    }
    return listing;
}

std::string PathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

std::string ParentFolder(const std::string& folder)
{
    std::string f = folder;
    // Trailing slashes would hide the last part: "/home/foto/" must give "/home", not
    // "/home/foto". The size test keeps the root's single slash.
    while (f.size() > 1 && f.back() == '/') {
        f.pop_back();
    }
    const size_t slash = f.rfind('/');
    if (slash == std::string::npos) {
        // A relative name without a slash has no parent in its text and comes back unchanged.
        return f;
    }
    return slash == 0 ? "/" : f.substr(0, slash);
}

std::string LastPathPart(const std::string& path)
{
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') {
        p.pop_back();
    }
    const size_t slash = p.rfind('/');
    // "/home/foto/" gives "foto"; the root gives an empty string.
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace tk
