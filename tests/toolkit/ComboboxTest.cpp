// Drop-down lists:
// - SetItemIndex by code sets the text and runs no handler;
// - the user's choice (Choose, a click in the open list, arrows, Enter in
//   the open list) runs OnChange, then OnClick;
// - typed style: typing changes the text and finds the matching item or -1;
// - pick-only: text set by code chooses the equal item or none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/VirtualKeys.h"

namespace {

struct ComboTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    tk::ComboBox* combo = form->Make<tk::ComboBox>();
    std::vector<std::string> log;

    ComboTest()
    {
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 400, 300);
        combo->SetParent(form);
        combo->SetBounds(20, 20, 120, 21);
        combo->SetItems({"Ludzie", "Owoce i warzywa", "Jedzenie", "Dom"});
        combo->OnChange = [this](tk::Control& c) { log.push_back("change " + c.Text()); };
        combo->OnClick = [this](tk::Control& c) {
            log.push_back("click " + std::to_string(static_cast<tk::ComboBox&>(c).ItemIndex()));
        };
        form->Show();
    }
};

TEST_F(ComboTest, ChoiceByCodeRunsNoHandlerButTheUsersChoiceRunsChangeThenClick)
{
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "Jedzenie");
    combo->SetItemIndex(9);  // outside the items: none
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_TRUE(log.empty());
    combo->Choose(1);
    EXPECT_EQ(log, (std::vector<std::string>{"change Owoce i warzywa", "click 1"}));
}

TEST_F(ComboTest, OpenListChoosesByClickAndByArrowsAndEnter)
{
    combo->SetStyle(tk::ComboStyle::DropDownList);
    combo->SetItemIndex(0);
    h.app->ClickControl(*combo);
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_TRUE(log.empty());  // opening is no choice
    const tk::Rect list = combo->DropDownRect();
    EXPECT_EQ(list.top, combo->Top() + combo->Height());
    const int row = combo->ListItemHeight();
    const int y = list.top + 1 + 2 * row + row / 2;  // the third item
    h.app->MouseDown(*form, list.left + 10, y, tk::MouseButton::Left);
    h.app->MouseUp(*form, list.left + 10, y, tk::MouseButton::Left);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(log, (std::vector<std::string>{"change Jedzenie", "click 2"}));

    log.clear();
    h.app->KeyDown(tk::VK_DOWN, tk::ssAlt);
    ASSERT_TRUE(combo->DroppedDown());
    h.app->KeyDown(tk::VK_DOWN, 0);
    EXPECT_TRUE(log.empty());  // moving in the open list chooses nothing yet
    h.app->KeyDown(tk::VK_RETURN, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"change Dom", "click 3"}));

    log.clear();
    h.app->KeyDown(tk::VK_DOWN, 0);  // closed list, last item: nothing
    h.app->KeyDown(tk::VK_UP, 0);    // closed list: the arrows choose
    EXPECT_EQ(log, (std::vector<std::string>{"change Jedzenie", "click 2"}));

    // A press outside closes the list without a choice.
    h.app->ClickControl(*combo);
    h.app->MouseDown(*form, 300, 250, tk::MouseButton::Left);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(ComboTest, TypingInTheTypedStyleFindsTheMatchingItem)
{
    h.app->TypeText("Do");
    EXPECT_EQ(combo->ItemIndex(), -1);
    h.app->TypeText("m");
    EXPECT_EQ(combo->ItemIndex(), 3);
    h.app->TypeText("y");
    EXPECT_EQ(combo->ItemIndex(), -1);
    h.app->KeyDown(tk::VK_BACK, 0);
    EXPECT_EQ(combo->Text(), "Dom");
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"change Do", "change Dom", "change Domy", "change Dom"}));
    combo->SetText("7");  // by code: the text stands, no handler
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "7");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ComboTest, PickOnlyTakesOnlyItemTexts)
{
    combo->SetText("Dom");
    combo->SetStyle(tk::ComboStyle::DropDownList);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), "Dom");
    combo->SetText("nothing like it");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    h.app->TypeText("o");  // a typed letter chooses the next item that starts with it
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"change Owoce i warzywa", "click 1"}));
}

}  // namespace
