// Check boxes, radio buttons and radio groups:
// - a check box's click handler runs on every change of its tick, by code or
//   by the user (click, Space); setting the same tick runs nothing;
// - a handler that changes other boxes chains their handlers;
// - checking a radio button clears its checked siblings, only among the
//   children of the same parent, and only the newly checked one reports;
// - a radio group's item index follows its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/VirtualKeys.h"

namespace {

struct ChoiceTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    std::vector<std::string> clicks;

    ChoiceTest()
    {
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 400, 300);
    }
    template <class T>
    T* Put(tk::Control* parent, int top, const std::string& name)
    {
        auto* c = form->Make<T>();
        c->SetParent(parent);
        c->SetBounds(10, top, 120, 20);
        c->SetName(name);
        c->OnClick = [this](tk::Control& sender) { clicks.push_back(sender.Name()); };
        return c;
    }
};

TEST_F(ChoiceTest, CheckBoxClickHandlerRunsOnEveryTickChangeAndOnlyThen)
{
    auto* box = Put<tk::CheckBox>(form, 10, "box");
    box->SetChecked(true);
    EXPECT_EQ(clicks.size(), 1u);
    box->SetChecked(true);  // same tick: nothing
    EXPECT_EQ(clicks.size(), 1u);
    box->SetChecked(false);
    EXPECT_EQ(clicks.size(), 2u);

    form->Show();
    h.app->ClickControl(*box);  // the user's click toggles
    EXPECT_TRUE(box->Checked());
    box->SetFocus();
    h.app->KeyDown(tk::VK_SPACE, 0);  // so does Space
    EXPECT_FALSE(box->Checked());
    h.app->ClickControl(*box, tk::MouseButton::Right);  // the right button does not
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks.size(), 4u);
    box->Click();
    EXPECT_TRUE(box->Checked());
}

TEST_F(ChoiceTest, RulesOnTickChangesChainThroughOtherBoxes)
{
    // At least one of two boxes stays ticked: unticking the last one ticks it again.
    auto* a = Put<tk::CheckBox>(form, 10, "a");
    auto* b = Put<tk::CheckBox>(form, 40, "b");
    a->SetChecked(true);
    b->OnClick = [&](tk::Control&) {
        if (b->Checked()) a->SetChecked(false);
    };
    a->OnClick = [&](tk::Control&) {
        if (!a->Checked() && !b->Checked()) a->SetChecked(true);
    };
    a->SetChecked(false);
    EXPECT_TRUE(a->Checked());
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
}

TEST_F(ChoiceTest, CheckingARadioButtonClearsOnlyItsSiblings)
{
    auto* group = form->Make<tk::Panel>();
    group->SetParent(form);
    group->SetBounds(0, 0, 200, 100);
    auto* r1 = Put<tk::RadioButton>(group, 10, "r1");
    auto* r2 = Put<tk::RadioButton>(group, 40, "r2");
    auto* elsewhere = Put<tk::RadioButton>(form, 200, "elsewhere");
    r1->SetChecked(true);
    elsewhere->SetChecked(true);
    clicks.clear();

    form->Show();
    h.app->ClickControl(*r2);
    EXPECT_FALSE(r1->Checked());
    EXPECT_TRUE(r2->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_EQ(clicks, std::vector<std::string>{"r2"});
    h.app->ClickControl(*r2);  // already checked: no change, no report
    r2->SetChecked(false);     // unchecking reports nothing either
    EXPECT_EQ(clicks, std::vector<std::string>{"r2"});
    EXPECT_FALSE(r1->Checked());

    // Tab enters a group of radio buttons at its checked one only.
    r1->SetChecked(true);
    EXPECT_TRUE(r1->TabStop());
    EXPECT_FALSE(r2->TabStop());
}

TEST_F(ChoiceTest, RadioGroupIndexFollowsItsButtons)
{
    auto* group = form->Make<tk::RadioGroup>();
    group->SetParent(form);
    group->SetBounds(0, 0, 200, 120);
    int groupClicks = 0;
    group->OnClick = [&](tk::Control&) { ++groupClicks; };
    group->SetItems({"jeden", "dwa", "trzy"});
    EXPECT_EQ(group->ItemIndex(), -1);
    ASSERT_NE(group->Button(2), nullptr);
    EXPECT_EQ(group->Button(3), nullptr);
    EXPECT_EQ(group->Button(1)->Caption(), "dwa");

    group->SetItemIndex(1);
    EXPECT_TRUE(group->Button(1)->Checked());
    EXPECT_EQ(groupClicks, 1);
    form->Show();
    h.app->ClickControl(*group->Button(2));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_FALSE(group->Button(1)->Checked());
    EXPECT_EQ(groupClicks, 2);
    group->SetItemIndex(-1);
    EXPECT_FALSE(group->Button(2)->Checked());
    group->SetItemIndex(7);  // outside the items: none
    EXPECT_EQ(group->ItemIndex(), -1);
    // New items keep a chosen index that still exists.
    group->SetItemIndex(0);
    group->SetItems({"a", "b"});
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_TRUE(group->Button(0)->Checked());
}

}  // namespace
