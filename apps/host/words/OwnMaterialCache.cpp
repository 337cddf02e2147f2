// The patient's composed archive in the user's cache, composed again only
// when what it is made of changed.
#include <filesystem>
#include <system_error>

#include "common/AppDataFolder.h"
#include "platform/Files.h"
#include "words/OwnMaterial.h"

namespace host {

namespace {

// Raised when what the composer writes changes, so that old archives in
// the cache are composed again.
constexpr const char* kComposerVersion = "own material 1";

// A single path component that names a patient's folder: the identity is
// hexadecimal digits; anything with a separator or a dot is refused.
bool IsSafeUid(const std::string& uid)
{
    if (uid.empty() || uid.size() > 128) return false;
    for (const char c : uid) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                        c == '_';
        if (!ok) return false;
    }
    return true;
}

// FNV-1a over everything the archive is made of, twice with different
// starting values: a change of any input changes the key.
class InputHash {
public:
    void Add(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            for (uint64_t& h : hashes) h = (h ^ p[i]) * 0x100000001b3ULL;
        }
        // The length too, so that ("ab", "c") and ("a", "bc") differ.
        const uint64_t length = size;
        for (int i = 0; i < 8; ++i) {
            for (uint64_t& h : hashes) h = (h ^ ((length >> (8 * i)) & 0xFF)) * 0x100000001b3ULL;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    void Add(const std::vector<uint8_t>& bytes) { Add(bytes.data(), bytes.size()); }
    void Add(int64_t number) { Add(std::to_string(number)); }

    std::string Hex() const
    {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (const uint64_t h : hashes) {
            for (int shift = 60; shift >= 0; shift -= 4) out.push_back(digits[(h >> shift) & 0xF]);
        }
        return out;
    }

private:
    uint64_t hashes[2] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL};
};

// The key of the inputs: the words, the choice, and the standard archive by
// its path, size and time of the last change. Empty when the standard
// archive cannot be looked at.
std::string InputKey(const std::string& standardArchive, const std::vector<OwnWord>& words, MaterialChoice choice)
{
    std::error_code failed;
    const auto size = std::filesystem::file_size(standardArchive, failed);
    if (failed) return {};
    const auto changed = std::filesystem::last_write_time(standardArchive, failed);
    if (failed) return {};
    InputHash hash;
    hash.Add(std::string(kComposerVersion));
    hash.Add(std::string(MaterialName(choice)));
    hash.Add(standardArchive);
    hash.Add(static_cast<int64_t>(size));
    hash.Add(static_cast<int64_t>(changed.time_since_epoch().count()));
    hash.Add(static_cast<int64_t>(words.size()));
    for (const OwnWord& w : words) {
        hash.Add(w.word);
        hash.Add(w.association);
        hash.Add(w.level);
        hash.Add(w.category ? *w.category : -1);
        hash.Add(w.picture);
        hash.Add(w.pictureWidth);
        hash.Add(w.pictureHeight);
        hash.Add(w.recording);
        hash.Add(w.recordingMs);
    }
    return hash.Hex() + "\n";
}

}  // namespace

std::optional<std::string> PrepareOwnMaterial(const std::string& standardArchive, const std::vector<OwnWord>& words,
                                              MaterialChoice choice, const std::string& patientUid, std::string& error)
{
    if (!IsSafeUid(patientUid)) {
        error = "the patient's identity \"" + patientUid + "\" cannot name a folder";
        return std::nullopt;
    }
    const std::string cache = HostCacheFolder();
    if (cache.empty()) {
        error = "no cache folder: neither XDG_CACHE_HOME nor HOME is set";
        return std::nullopt;
    }
    const std::string folder = platform::JoinPath(platform::JoinPath(cache, "material"), patientUid);
    if (!platform::CreatePrivateFolders(folder) || platform::IsSymbolicLink(folder)) {
        error = folder + ": cannot be made as a folder of its own";
        return std::nullopt;
    }
    platform::TightenToOwner(folder);

    const std::string key = InputKey(standardArchive, words, choice);
    if (key.empty()) {
        error = "the standard archive " + standardArchive + " cannot be read";
        return std::nullopt;
    }
    const std::string archive = platform::JoinPath(folder, "kel_Brevanto.dat");
    const std::string keyFile = platform::JoinPath(folder, "kel_Brevanto.key");
    const auto stored = platform::ReadWholeFile(keyFile);
    if (stored && platform::FileExists(archive) && std::string(stored->begin(), stored->end()) == key) return folder;

    // The old key goes first: an archive composed without its key written
    // is composed again next time, never taken for another input's.
    platform::DeleteFile(keyFile);
    if (!ComposeOwnArchive(standardArchive, words, choice, archive, error)) return std::nullopt;
    if (const std::string why = platform::ReplacePrivateFile(keyFile, key); !why.empty()) {
        error = keyFile + ": " + why;
        return std::nullopt;
    }
    return folder;
}

}  // namespace host
