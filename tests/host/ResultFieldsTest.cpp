// The results record's field table against what is written from it: each
// field with a value of its own goes through the JSON line, the journal,
// the CSV export and both stores and comes back as itself, so that a field
// left out, two fields swapped or a column without its migration fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "StoreBackends.h"
#include "common/Json.h"
#include "results/CsvExport.h"
#include "results/PendingResult.h"

namespace {

using host::FieldText;
using host::ResultField;
using host::ResultFields;
using host::TrainingRecord;

/// A record whose every field holds a value no other field holds.
TrainingRecord DistinctRecord()
{
    TrainingRecord r;
    // The counter follows the order of ResultFields(), so every call builds the same record and
    // tests can call this again instead of keeping a copy.
    int i = 0;
    for (const ResultField& field : ResultFields()) {
        ++i;
        // The lambda is instantiated for each field type, so the branches need if constexpr: a
        // plain if would have to compile the string assignment for numbers too.
        host::WithField(r, field, [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                value = "pole " + std::to_string(i) + " źdźbło";
            } else if constexpr (std::is_same_v<T, int32_t>) {
                value = 100 + i;
            } else {
                // A quarter is exact in binary, so a floating-point field loses nothing here: the
                // first field in the table would get 46001.25. An integer type other than int32_t
                // would drop the fraction.
                value = static_cast<T>(46000 + i + 0.25);
            }
        });
    }
    return r;
}

// Compares the fields as text and goes on after a mismatch, so one run names each field that was
// lost or swapped.
void ExpectSameFields(const TrainingRecord& got, const TrainingRecord& want, const std::string& where)
{
    for (const ResultField& field : ResultFields()) {
        EXPECT_EQ(FieldText(got, field), FieldText(want, field)) << field.name << " through " << where;
    }
}

TEST(ResultFields, EachFieldIsNamedOnceAndTheJsonLineAndTheJournalCarryItAsItself)
{
    std::set<std::string> names;
    // insert().second is false for a name already in the set, which is how a duplicate shows.
    for (const ResultField& field : ResultFields()) EXPECT_TRUE(names.insert(field.name).second) << field.name;

    const TrainingRecord record = DistinctRecord();
    const std::string json = record.ToJson();
    const auto parsed = host::ParseJson(json);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->members.size(), ResultFields().size() + 1) << "the fields and the event's name";
    size_t at = 0;
    for (const ResultField& field : ResultFields()) {
        // The quotes and the colon keep a name from matching inside a longer one.
        const auto here = json.find("\"" + std::string(field.name) + "\":");
        ASSERT_NE(here, std::string::npos) << field.name;
        EXPECT_GT(here, at) << field.name << " in record order";
        at = here;
    }

    const auto line = host::PendingResult::Of(record, {"0123456789abcdef0123456789abcdef", "Ola"}, "Brevanto");
    const auto back = host::PendingResult::FromLine(line.ToLine());
    // Both the entry and the record inside it can be absent, so both are checked before the
    // dereference below.
    ASSERT_TRUE(back && back->record);
    ExpectSameFields(*back->record, record, "the journal");
}

TEST(ResultFields, ATrainingFromBeforeOwnWordsUsedTheStandardMaterial)
{
    TRN_RESULTS results{};
    EXPECT_EQ(TrainingRecord::FromResults(results).Material, "standard") << "the module's record has none";

    // A journal entry written before the field was there.
    TrainingRecord record = DistinctRecord();
    const std::string line = host::PendingResult::Of(record, {"0123456789abcdef0123456789abcdef", "Ola"}, "Brevanto")
                                 .ToLine();
    // The leading comma goes out with the field, so the line stays valid JSON. This relies on
    // Material not being the first member and on its value needing no escapes.
    const std::string field = ",\"Material\":\"" + record.Material + "\"";
    ASSERT_NE(line.find(field), std::string::npos) << line;
    const auto old = host::PendingResult::FromLine(std::string(line).erase(line.find(field), field.size()));
    ASSERT_TRUE(old && old->record);
    // Only Material changes in the expected record; the other fields must still come back as
    // written.
    record.Material = "standard";
    ExpectSameFields(*old->record, record, "an old journal entry");
}

TEST(ResultFields, TheCsvHasAColumnPerFieldWithTheControlStateLast)
{
    const std::string csv = host::TrainingsCsv({{"Ola", "Brevanto", DistinctRecord()}});
    const std::string head = csv.substr(0, csv.find("\r\n"));
    std::string want = "Patient";
    for (const ResultField& field : ResultFields()) {
        // Props is left out here and appended after the loop, wherever it stands in the table.
        if (std::string(field.name) != "Props") want += std::string(",") + field.CsvColumn();
    }
    EXPECT_EQ(head, want + ",Props");
    // The 2 skips the CRLF after the header.
    const std::string row = csv.substr(head.size() + 2);
    for (const ResultField& field : ResultFields()) {
        if (field.csv == host::CsvForm::Number) {
            // With a comma on both sides, 101 can't match inside 1010; it also means that a number
            // column can't be the last.
            EXPECT_NE(row.find("," + FieldText(DistinctRecord(), field) + ","), std::string::npos) << field.name;
        }
    }
}

class ResultFieldsInStore : public storetest::StoreBackend {};
STORE_TEST_ON_BOTH_STORES(ResultFieldsInStore);

TEST_P(ResultFieldsInStore, EachFieldComesBackFromItsOwnColumn)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto patient = store->AddPatient("Ola");
    ASSERT_TRUE(patient);
    ASSERT_TRUE(store->AddTraining(DistinctRecord(), patient, "Brevanto")) << store->LastError();
    const auto trainings = store->Trainings(patient);
    // Stops the test here if the count is wrong, since the next line indexes the first training.
    ASSERT_EQ(trainings.size(), 1u);
    ExpectSameFields(trainings[0].record, DistinctRecord(), GetParam());
}

}  // namespace
