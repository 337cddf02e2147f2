// The module library as a host uses it: loaded with dlopen, its entry points
// found with dlsym. Covers what it exports, the module-information record,
// calls before initialisation and after finalisation, a missing archive or
// material, and that the forms live in the host's application.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoadedModule.h"
#include "ModuleHostFixture.h"
#include "material/RawArchive.h"
#include "platform/Environment.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "tarnilo/module.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace {

const char* const kEntryPoints[] = {"InitializeScriptForms", "ShowExerForm",       "GetExerFormAddress",
                                    "GetPropFormAddress",    "GetPanelAddress",    "FinalizeScriptForms",
                                    "GetScriptInfo",         "SetCallbackFunction"};

using moduletest::LibraryPath;
using moduletest::LoadedModule;

using ModuleHost = moduletest::ModuleHostFixture;

TEST(ModuleLibrary, ExportsTheEightEntryPointsAndNothingElse)
{
    void* handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    for (const char* name : kEntryPoints) EXPECT_NE(dlsym(handle, name), nullptr) << name;
    dlclose(handle);

    // Only symbols the library defines are listed, so those it imports do not count as exports.
    // Error output is dropped, and a failing nm shows in its exit status.
    const std::string command = "nm -D --defined-only '" + LibraryPath() + "' 2>/dev/null";
    FILE* nm = popen(command.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> exported;
    std::array<char, 512> line{};
    // The skipped address is not counted by sscanf, so a full match returns 2. The width 399
    // leaves room for the closing zero in the 400 bytes of the name.
    while (fgets(line.data(), line.size(), nm) != nullptr) {
        char type = 0;
        std::array<char, 400> name{};
        // "<address> <type> <name>"
        if (std::sscanf(line.data(), "%*s %c %399s", &type, name.data()) == 2) exported.insert(name.data());
    }
    // The exit status is known only once the output has been read. Without nm the set would be
    // empty and the comparison would fail for the wrong reason, so the test is skipped; the dlsym
    // checks above have run by then.
    if (pclose(nm) != 0) GTEST_SKIP() << "nm is not available";
    EXPECT_EQ(exported, std::set<std::string>(std::begin(kEntryPoints), std::end(kEntryPoints)));
}

TEST_F(ModuleHost, ScriptInfoFillsAll160Bytes)
{
    SCRIPT_INIT info;
    // The filler makes a byte the module leaves unwritten differ from the expected record, which
    // is zero outside the texts.
    std::memset(&info, 0xAA, sizeof info);
    module->Info(&info);

    std::array<char, 160> expected{};
    std::memcpy(expected.data(), "Dolmira", 7);
    // The texts start at offsets 0, 50 and 130. The first takes bytes 0 to 6, so bytes 7 to 49
    // must all be zero.
    std::memcpy(expected.data() + 50, "Trevolin", 8);
    std::memcpy(expected.data() + 130, "Brevanto", 8);
    EXPECT_EQ(std::memcmp(&info, expected.data(), expected.size()), 0);
    module->Info(nullptr);  // does nothing
}

TEST_F(ModuleHost, BeforeInitialisationThereAreNoFormsAndNoTraining)
{
    EXPECT_EQ(module->Panel(), nullptr);
    EXPECT_EQ(module->ExerForm(), nullptr);
    EXPECT_EQ(module->PropForm(), nullptr);
    EXPECT_EQ(module->Show(3, 4), -1);
    module->Finalize();
    EXPECT_TRUE(host.boxes().Boxes().empty());
    EXPECT_TRUE(host.app->VisibleForms().empty());
}

TEST_F(ModuleHost, MissingArchiveFailsInitialisationButTheFormsExist)
{
    // A failed initialisation still creates the forms, so the host has to finalise after -1 as
    // well.
    EXPECT_EQ(module->Init(host.app.get(), &host.app->GetScreen()), -1);

    tk::Form* exer = module->ExerForm();
    ASSERT_NE(exer, nullptr);
    ASSERT_NE(module->PropForm(), nullptr);
    ASSERT_NE(module->Panel(), nullptr);
    EXPECT_EQ(module->Panel()->Name(), "Panel_Brevanto");
    // Both forms belong to the host's application.
    EXPECT_EQ(exer->Owner(), host.app.get());
    EXPECT_EQ(module->PropForm()->Owner(), host.app.get());
    EXPECT_EQ(&exer->App(), host.app.get());

    // Shown anyway, the exercise form closes at once.
    EXPECT_EQ(module->Show(1, 2), 0);
    EXPECT_FALSE(exer->Visible());

    module->Finalize();
    EXPECT_EQ(module->Panel(), nullptr);
    EXPECT_EQ(module->ExerForm(), nullptr);
    EXPECT_EQ(module->PropForm(), nullptr);
    // No messages are processed first, so the forms must be gone by the time Finalize returns.
    EXPECT_EQ(host.app->ComponentCount(), 0u);
    module->Finalize();  // nothing left to do
    EXPECT_EQ(module->Show(1, 2), -1);
}

TEST_F(ModuleHost, ArchiveBesideTheHostProgramIsFoundAndItsMaterialDecides)
{
    const std::string archive = dir / "kel_Brevanto.dat";
    archivetest::RawArchive().Add("other.txt", "x").Write(archive);
    EXPECT_EQ(module->Init(host.app.get(), &host.app->GetScreen()), -1);  // no definition file
    // Needed between the two attempts: without it the second Init would keep the forms of the
    // first and answer -1 again.
    module->Finalize();

    archivetest::RawArchive().Add("kel_Brevanto.txt", "POZIOM\n1 szczeka pies\n").Write(archive);
    // Initialisation also succeeds with a null screen.
    EXPECT_EQ(module->Init(host.app.get(), nullptr), 0);
    EXPECT_EQ(module->SetCallback(nullptr), 0);
    module->Finalize();
    EXPECT_EQ(module->ExerForm(), nullptr);
}

TEST_F(ModuleHost, AnErrorWhileShowingIsShownInABoxClosesTheFormAndGivesMinusOne)
{
    archivetest::RawArchive().Add("kel_Brevanto.txt", "POZIOM\n1 szczeka pies\n").Write(dir / "kel_Brevanto.dat");
    ASSERT_EQ(module->Init(host.app.get(), &host.app->GetScreen()), 0);
    tk::Form* exer = module->ExerForm();
    ASSERT_NE(exer, nullptr);

    struct Case {
        std::function<void()> raise;
        std::string text;
    };
    // The second case throws an int, which a handler for std::exception alone would let through to
    // the host.
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("kel_Brevanto - test"); }, "kel_Brevanto - test"},
        {[] { throw 42; }, ""},  // an error without text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing per case lets the count of one box below refer to this error only.
        host.boxes().Clear();
        // The handler holds a reference to the case, which is good here because Show runs it
        // before the loop moves on.
        exer->OnShow = [&c](tk::Form&) { c.raise(); };
        EXPECT_EQ(module->Show(1, 2), -1);
        ASSERT_EQ(host.boxes().Boxes().size(), 1u);
        EXPECT_EQ(host.boxes().Boxes()[0].text, c.text);
        EXPECT_FALSE(exer->Visible());
        EXPECT_TRUE(host.app->VisibleForms().empty());
    }
}

TEST_F(ModuleHost, UnloadingAfterFinalisationLeavesNothingBehind)
{
    EXPECT_EQ(module->Init(host.app.get(), &host.app->GetScreen()), -1);
    module->Finalize();
    // The library is unloaded before messages are processed, so anything still queued that pointed
    // into it would show up in the next step.
    module.reset();
    host.app->ProcessMessages();
    EXPECT_EQ(host.app->ComponentCount(), 0u);

    // A fresh load starts uninitialised.
    module = std::make_unique<LoadedModule>();
    // TearDown finalises this second load although it was never initialised, which the module has
    // to accept.
    ASSERT_TRUE(module->Complete());
    EXPECT_EQ(module->ExerForm(), nullptr);
}

TEST(ModuleLibrary, NullHostApplicationIsRefused)
{
    LoadedModule module;
    ASSERT_TRUE(module.Complete()) << dlerror();
    EXPECT_EQ(module.Init(nullptr, nullptr), -1);
    // A refused call creates no forms, so the library can be unloaded without finalising.
    EXPECT_EQ(module.ExerForm(), nullptr);
}

}  // namespace
