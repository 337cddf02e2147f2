// Which store a journal entry is for: the identity decides when both sides
// know it, else the location; lines that name no store belong to the store
// the folder was first used with, remembered beside the journal on that
// first use and never changed by another store; a store that is away is
// still named by the identity the folder remembers for its location.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "results/StoreIdentity.h"
#include "support/TempDir.h"

namespace {

host::PendingResult For(const host::StoreTag& store)
{
    host::PendingResult entry = host::PendingResult::PatientOnly({host::NewUid(), "Anna"});
    entry.store = store;
    return entry;
}

TEST(StoreIdentity, TheIdentityDecidesWhenBothAreKnownElseTheLocation)
{
    testsupport::TempDir dir;
    host::StoreIdentity known("host=a dbname=t", dir.Path());
    known.Opened("aaa");
    struct Case {
        host::StoreTag entry;
        bool takenByKnown, takenByUnknown;  // by the store with identity aaa, by one whose identity is not known
        const char* why;
    };
    const Case cases[] = {
        {{"aaa", "host=a dbname=t"}, true, true, "its own"},
        {{"aaa", "host=a.clinic dbname=t"}, true, false, "the same store under another name"},
        {{"bbb", "host=a dbname=t"}, false, true, "another database at the same address"},
        {{"", "host=a dbname=t"}, true, true, "kept before the store's identity was known"},
        {{"", "host=b dbname=t"}, false, false, "another store"},
        {{"bbb", "host=b dbname=t"}, false, false, "another store"},
    };
    testsupport::TempDir other;
    host::StoreIdentity unknown("host=a dbname=t", other.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(known.Takes(For(c.entry)), c.takenByKnown);
        EXPECT_EQ(unknown.Takes(For(c.entry)), c.takenByUnknown);
    }
}

TEST(StoreIdentity, LinesThatNameNoStoreBelongToTheFolderFirstStore)
{
    testsupport::TempDir dir;
    const host::PendingResult old = host::PendingResult::PatientOnly({host::NewUid(), "Anna"});
    {
        host::StoreIdentity first("sqlite:/d/tarnilo.sqlite", dir.Path());
        EXPECT_TRUE(platform::FileExists(host::StoreIdentity::FileIn(dir.Path()))) << "written on first use";
        EXPECT_TRUE(first.Takes(old));
    }
    host::StoreIdentity server("service=clinic", dir.Path());
    server.Opened("srv");
    EXPECT_FALSE(server.Takes(old));
    EXPECT_EQ(server.OwnerOf(old).location, "sqlite:/d/tarnilo.sqlite");

    // The first store learns its identity once it opens; lines naming none stay its own.
    host::StoreIdentity first("sqlite:/d/tarnilo.sqlite", dir.Path());
    first.Opened("file");
    EXPECT_TRUE(first.Takes(old));
    host::StoreIdentity again("service=clinic", dir.Path());
    EXPECT_FALSE(again.Takes(old));
    EXPECT_EQ(again.OwnerOf(old), (host::StoreTag{"file", "sqlite:/d/tarnilo.sqlite"}));
}

TEST(StoreIdentity, AStoreAwayIsNamedByTheIdentityTheFolderRemembers)
{
    testsupport::TempDir dir;
    host::StoreIdentity{"service=a", dir.Path()}.Opened("ida");
    host::StoreIdentity{"service=b", dir.Path()}.Opened("idb");
    // A later start while a's server does not answer.
    host::StoreIdentity a("service=a", dir.Path());
    EXPECT_EQ(a.Tag(), (host::StoreTag{"ida", "service=a"}));

    host::PendingResult forB = host::PendingResult::Of({}, {host::NewUid(), "Jan"}, "B");
    forB.store = {"idb", "service=b"};
    host::PendingResult forA = forB;
    forA.store = a.Tag();
    const auto elsewhere = a.Elsewhere({forB, forA, forB, host::PendingResult::PatientOnly({host::NewUid(), "Ola"})});
    ASSERT_EQ(elsewhere.size(), 1u) << "the patient alone is a's, since a is the folder's first";
    EXPECT_EQ(elsewhere[0].location, "service=b");
    EXPECT_EQ(elsewhere[0].where, "PostgreSQL service b");
    EXPECT_EQ(elsewhere[0].results, 2u);
}

TEST(StoreIdentity, LocationsAreNamedTheSameFromAnyFolder)
{
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(host::StoreLocationKey({host::StoreLocation::Kind::Sqlite, "data/./tarnilo.sqlite"}),
              "sqlite:" + here + "/data/tarnilo.sqlite");
    EXPECT_EQ(host::StoreLocationKey({host::StoreLocation::Kind::Postgres, "service=clinic"}), "service=clinic");
    EXPECT_EQ(host::StoreWhere("sqlite:/d/tarnilo.sqlite"), "/d/tarnilo.sqlite");
    EXPECT_EQ(host::StoreWhere("host=db.clinic dbname=tarnilo"), "PostgreSQL database tarnilo on db.clinic");
}

}  // namespace
