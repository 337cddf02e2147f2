// Ownership and destruction:
// - owned components are destroyed last first when their owner goes;
// - owner and parent differ: destroying a parent destroys its child controls
//   through their owners, and detaches children without owner;
// - a parent and its children owned by one owner in either creation order;
// - destruction clears the form's focus and the mouse capture;
// - DeferFree from inside a handler destroys after the handler;
// - FindComponent and TakeOwnership.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace {

std::vector<std::string>* destroyedLog = nullptr;

// A panel that reports its destruction (its own destructor runs before the
// base class destroys what it owns, so an owner is reported before its parts).
class Noted : public tk::Panel {
public:
    Noted(tk::Component& owner, std::string name) : tk::Panel(owner, tk::ComponentKind::Control)
    {
        SetName(std::move(name));
    }
    ~Noted() override
    {
        if (destroyedLog != nullptr) destroyedLog->push_back(Name());
    }
};

struct OwnershipTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    std::vector<std::string> destroyed;

    OwnershipTest()
    {
        destroyedLog = &destroyed;
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 400, 300);
    }
    ~OwnershipTest() override { destroyedLog = nullptr; }

    Noted* Make(tk::Component& owner, const std::string& name, tk::Control* parent)
    {
        auto* c = owner.Make<Noted>(name);
        c->SetParent(parent);
        return c;
    }
};

TEST_F(OwnershipTest, OwnerDestroysWhatItOwnsLastFirst)
{
    auto* holder = Make(*form, "holder", form);
    Make(*holder, "a", form);
    Make(*holder, "b", form);
    Make(*holder, "c", form);
    ASSERT_EQ(form->Children().size(), 4u);
    holder->Free();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"holder", "c", "b", "a"}));
    EXPECT_TRUE(form->Children().empty());
}

TEST_F(OwnershipTest, DestroyingAParentDestroysChildrenThroughTheirOwnersAndDetachesUnowned)
{
    auto* other = Make(*form, "other", form);  // owns a child of the panel
    auto* panel = Make(*form, "panel", form);
    auto* ownedElsewhere = Make(*other, "elsewhere", panel);
    (void)ownedElsewhere;
    auto unowned = std::make_unique<tk::Control>(*h.app, tk::ComponentKind::Control);
    unowned->SetParent(panel);
    panel->Free();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"panel", "elsewhere"}));
    EXPECT_EQ(other->ComponentCount(), 0u);
    EXPECT_EQ(unowned->Parent(), nullptr);
    EXPECT_EQ(form->Children(), std::vector<tk::Control*>{other});
}

TEST_F(OwnershipTest, ParentAndChildrenOfOneOwnerGoInEitherCreationOrder)
{
    // Child created before its parent: the owner destroys the parent first,
    // which takes the child out of the owner's list and destroys it.
    auto* box = Make(*form, "box", form);
    auto* early = Make(*box, "early", nullptr);
    auto* parent = Make(*box, "parent", box);
    early->SetParent(parent);
    Make(*box, "late", parent);
    box->Free();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"box", "late", "parent", "early"}));
}

TEST_F(OwnershipTest, DestructionClearsFocusAndMouseCapture)
{
    auto* panel = Make(*form, "panel", form);
    panel->SetBounds(0, 0, 200, 100);
    auto* edit = form->Make<tk::Edit>();
    edit->SetParent(panel);
    form->Show();
    h.app->MouseDown(*form, edit->Left() + 5, edit->Top() + 5, tk::MouseButton::Left);
    EXPECT_EQ(form->ActiveControl(), edit);
    int exits = 0;
    edit->OnExit = [&](tk::Control&) { ++exits; };
    panel->Free();  // the edit goes with its parent
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(exits, 0);  // no handler runs during destruction
    // The release finds no captured control and lands on the form.
    h.app->MouseUp(*form, 5, 5, tk::MouseButton::Left);
    EXPECT_EQ(form->ComponentCount(), 0u);
}

TEST_F(OwnershipTest, DeferFreeFromInsideAHandlerDestroysAfterIt)
{
    auto* button = form->Make<tk::Button>();
    button->SetParent(form);
    button->SetBounds(10, 10, 80, 25);
    bool aliveAfterRequest = false;
    button->OnClick = [&](tk::Control& sender) {
        h.app->DeferFree(&sender);
        aliveAfterRequest = form->ComponentCount() == 1 && sender.Caption().empty();
    };
    form->Show();
    h.app->ClickControl(*button);
    EXPECT_TRUE(aliveAfterRequest);
    EXPECT_EQ(form->ComponentCount(), 0u);
    EXPECT_TRUE(form->Children().empty());
}

TEST_F(OwnershipTest, ANestedLoopKeepsWhatAnOuterHandlerDeferred)
{
    auto* button = form->Make<tk::Button>();
    button->SetParent(form);
    button->SetBounds(10, 10, 80, 25);
    auto* dialog = h.app->Make<tk::Form>();
    size_t duringDialog = 0;
    button->OnClick = [&](tk::Control& sender) {
        h.app->DeferFree(&sender);
        h.backend.AddStep([&] { duringDialog = form->ComponentCount(); });
        dialog->ShowModal();
        // Still here after the nested loop: the handler may go on using it.
        sender.SetCaption("done");
    };
    form->Show();
    h.app->ClickControl(*button);
    EXPECT_EQ(duringDialog, 1u);
    EXPECT_EQ(form->ComponentCount(), 0u);
}

TEST_F(OwnershipTest, DeferredFreeOfAComponentDestroyedMeanwhileIsDropped)
{
    auto* panel = Make(*form, "panel", form);
    auto* inner = Make(*panel, "inner", panel);
    h.app->DeferFree(inner);
    panel->Free();
    h.app->RunDeferredFrees();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"panel", "inner"}));
}

TEST_F(OwnershipTest, FindComponentIgnoresCaseAndTakeOwnershipMoves)
{
    auto* a = Make(*form, "PCenter", form);
    auto* other = Make(*form, "other", form);
    EXPECT_EQ(form->FindComponent("pcenter"), a);
    EXPECT_EQ(form->FindComponent("PCente"), nullptr);
    other->TakeOwnership(*a);
    EXPECT_EQ(a->Owner(), other);
    EXPECT_EQ(form->FindComponent("PCenter"), nullptr);
    other->Free();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"other", "PCenter"}));
}

TEST_F(OwnershipTest, DestroyingTheApplicationDestroysItsForms)
{
    auto* panel = Make(*form, "panel", form);
    (void)panel;
    form->Show();
    h.app.reset();
    EXPECT_EQ(destroyed, std::vector<std::string>{"panel"});
}

}  // namespace
