// The stores a data folder's journal entries are for.
#include "results/StoreIdentity.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "common/Json.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"

namespace host {

namespace {

/// Holds the journal's lock file while the known stores are read and
/// rewritten, so that two programs on one folder keep each other's lines.
class FolderLock {
public:
    explicit FolderLock(const std::string& path)
    {
        fd_ = platform::OpenPrivateFile(path, O_RDWR);
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

/// The stores of the file, oldest first; lines that cannot be read are left out.
std::vector<StoreTag> ReadKnown(const std::string& file)
{
    std::vector<StoreTag> out;
    const auto bytes = platform::ReadWholeFile(file);
    if (!bytes) return out;
    const std::string text(bytes->begin(), bytes->end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const auto line = ParseJson(std::string_view(text).substr(start, end - start));
        start = end + 1;
        const JsonValue* id = line ? line->Find("id") : nullptr;
        const JsonValue* location = line ? line->Find("location") : nullptr;
        if (id == nullptr || location == nullptr || id->type != JsonValue::Type::String ||
            location->type != JsonValue::Type::String || location->text.empty()) {
            continue;
        }
        out.push_back({id->text, location->text});
    }
    return out;
}

void WriteKnown(const std::string& file, const std::vector<StoreTag>& known)
{
    std::string text;
    for (const StoreTag& t : known) text += JsonObject().Add("location", t.location).Add("id", t.id).Str() + "\n";
    // A file that cannot be written only means a result kept while its
    // store is away names that store by its location alone.
    (void)platform::ReplacePrivateFile(file, text);
}

}  // namespace

StoreIdentity::StoreIdentity(std::string location, std::string journalFolder)
    : location_(std::move(location)), file_(FileIn(journalFolder)),
      lock_(PendingJournal::FileIn(journalFolder) + ".lock")
{
    platform::CreatePrivateFolders(journalFolder);
    FolderLock lock(lock_);
    std::vector<StoreTag> known = ReadKnown(file_);
    if (known.empty()) {
        known.push_back({"", location_});
        WriteKnown(file_, known);
    }
    first_ = known.front();
    for (const StoreTag& t : known) {
        if (t.location == location_) id_ = t.id;
    }
}

std::string StoreIdentity::FileIn(const std::string& folder)
{
    return platform::JoinPath(folder, "tarnilo-stores.jsonl");
}

void StoreIdentity::Opened(const std::string& storeId)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (storeId.empty() || storeId == id_) return;
    id_ = storeId;
    FolderLock lock(lock_);
    std::vector<StoreTag> known = ReadKnown(file_);
    bool found = false;
    for (StoreTag& t : known) {
        if (t.location != location_) continue;
        t.id = storeId;
        found = true;
    }
    if (!found) known.push_back({storeId, location_});
    WriteKnown(file_, known);
    // The folder's first store learns its identity once.
    if (first_.location == location_ && first_.id.empty()) first_.id = storeId;
}

StoreTag StoreIdentity::Tag() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return {id_, location_};
}

StoreTag StoreIdentity::OwnerOf(const PendingResult& entry) const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return entry.store.location.empty() ? first_ : entry.store;
}

bool StoreIdentity::Takes(const PendingResult& entry) const
{
    const StoreTag owner = OwnerOf(entry);
    std::lock_guard<std::mutex> guard(mutex_);
    // The identity decides when both are known: another database at the
    // same address is another store, and the same store reached under
    // another name is this one.
    if (!owner.id.empty() && !id_.empty()) return owner.id == id_;
    return owner.location == location_;
}

std::vector<WaitingElsewhere> StoreIdentity::Elsewhere(const std::vector<PendingResult>& entries) const
{
    std::vector<WaitingElsewhere> out;
    for (const PendingResult& entry : entries) {
        if (Takes(entry)) continue;
        const std::string location = OwnerOf(entry).location;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const WaitingElsewhere& w) { return w.location == location; });
        if (it == out.end()) it = out.insert(out.end(), {location, StoreWhere(location), 0});
        if (entry.record) ++it->results;
    }
    // Patients added while that store was away wait with it, untold.
    out.erase(std::remove_if(out.begin(), out.end(), [](const WaitingElsewhere& w) { return w.results == 0; }),
              out.end());
    return out;
}

std::string StoreLocationKey(const StoreLocation& location)
{
    if (location.kind == StoreLocation::Kind::Postgres) return location.target;
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(location.target, ec);
    return "sqlite:" + (ec ? location.target : absolute.lexically_normal().string());
}

std::string StoreWhere(const std::string& locationKey)
{
    try {
        return MakeResultsStore(ParseStoreLocation(locationKey))->Where();
    } catch (const std::invalid_argument&) {
        return locationKey;
    }
}

}  // namespace host
