// The host calling the exported functions out of order or twice, through
// dlopen: initialising twice, using the module after finalising, finalising
// twice, initialising again after finalising. No call crashes, each answers
// as the module's state says, and nothing is left in the host afterwards.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "FaultsHost.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace {

class CallOrderFaults : public faults::ModuleFaults {
protected:
    void SetUp() override
    {
        ModuleFaults::SetUp();
        WriteGoodArchive();
    }

    void ExpectNoForms()
    {
        EXPECT_EQ(module->ExerForm(), nullptr);
        EXPECT_EQ(module->PropForm(), nullptr);
        EXPECT_EQ(module->Panel(), nullptr);
        EXPECT_EQ(module->Show(1, 2), -1);
    }
};

void Ignore(TRN_RESULTS&) {}

TEST_F(CallOrderFaults, InitialisingTwiceKeepsTheFirstForms)
{
    ASSERT_EQ(Init(), 0);
    tk::Form* exer = module->ExerForm();
    tk::Panel* panel = module->Panel();
    const size_t components = host.app->ComponentCount();
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(module->ExerForm(), exer);
    EXPECT_EQ(module->Panel(), panel);
    EXPECT_EQ(host.app->ComponentCount(), components);
    FinalizeAndExpectNothingLeft();
}

TEST_F(CallOrderFaults, InitialisingTwiceAfterAFailureStillFails)
{
    std::filesystem::remove(ArchivePath());
    ASSERT_EQ(Init(), -1);
    tk::Form* exer = module->ExerForm();
    WriteGoodArchive();  // too late: the forms are made
    EXPECT_EQ(Init(), -1);
    EXPECT_EQ(module->ExerForm(), exer);
    FinalizeAndExpectNothingLeft();
    // Finalised first, the module starts afresh.
    EXPECT_EQ(Init(), 0);
}

TEST_F(CallOrderFaults, AfterFinalisingEveryCallIsHarmless)
{
    ASSERT_EQ(Init(), 0);
    FinalizeAndExpectNothingLeft();
    ExpectNoForms();
    EXPECT_EQ(module->SetCallback(&Ignore), 0);
    module->Finalize();
    ExpectNoForms();
    SCRIPT_INIT info;
    module->Info(&info);
    EXPECT_STREQ(info.shortName, "Dolmira");
    EXPECT_TRUE(host.boxes().Boxes().empty());
}

TEST_F(CallOrderFaults, InitialisingAgainAfterFinalisingWorks)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Init(), 0);
        ASSERT_NE(module->ExerForm(), nullptr);
        EXPECT_EQ(module->SetCallback(&Ignore), 0);
        FinalizeAndExpectNothingLeft();
    }
}

TEST_F(CallOrderFaults, CallsBeforeInitialisingLeaveNoTrace)
{
    EXPECT_EQ(module->SetCallback(&Ignore), 0);
    module->Finalize();
    ExpectNoForms();
    // Initialising afterwards is as if nothing had been called before.
    ASSERT_EQ(Init(), 0);
    FinalizeAndExpectNothingLeft();
}

}  // namespace
