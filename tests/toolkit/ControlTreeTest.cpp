// The control tree:
// - z-order: creation order, SetParent appends, BringToFront / SendToBack;
// - hit-testing walks backwards and skips hidden and disabled controls and
//   shapes' children; a disabled parent keeps mouse and keys from its children;
// - client origins through nested controls and a framed form;
// - font and colour inheritance, SetFont clearing ParentFont;
// - exact kinds without RTTI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/Shape.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"
#include "toolkit/UpDown.h"
#include "toolkit/VirtualKeys.h"

namespace {

// Builds small control trees on a borderless 400 x 300 form and checks what the tree itself
// decides: child order, which control a point hits, where input goes, how coordinates add up, what
// is inherited and which kind each class reports. Put makes a control, places it under a parent
// and names it; Names and the hit-test cases then compare those names instead of pointers. Every
// test gets a fresh headless application and form. Tests that send clicks or keys show the form
// first, while the others query the tree directly.
struct TreeTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();

    TreeTest()
    {
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 400, 300);
    }
    // The form makes the control whatever its parent is, so a nested control goes through the same
    // two steps as a top-level one: Make, then SetParent.
    template <class T>
    T* Put(tk::Control* parent, int l, int t, int w, int hgt, const std::string& name)
    {
        auto* c = form->Make<T>();
        c->SetParent(parent);
        c->SetBounds(l, t, w, hgt);
        c->SetName(name);
        return c;
    }
};

// Lists the direct children from back to front, so the last name is the topmost control;
// grandchildren are left out.
std::vector<std::string> Names(const tk::Control& c)
{
    std::vector<std::string> out;
    for (const tk::Control* child : c.Children()) out.push_back(child->Name());
    return out;
}

TEST_F(TreeTest, ZOrderFollowsCreationAndFrontBackMoves)
{
    Put<tk::Panel>(form, 0, 0, 10, 10, "a");
    auto* b = Put<tk::Panel>(form, 0, 0, 10, 10, "b");
    auto* c = Put<tk::Panel>(form, 0, 0, 10, 10, "c");
    EXPECT_EQ(Names(*form), (std::vector<std::string>{"a", "b", "c"}));
    b->BringToFront();
    EXPECT_EQ(Names(*form), (std::vector<std::string>{"a", "c", "b"}));
    c->SendToBack();
    EXPECT_EQ(Names(*form), (std::vector<std::string>{"c", "a", "b"}));
    auto* other = Put<tk::Panel>(form, 0, 0, 10, 10, "other");
    // c was at the back until now. Ending up last after the round trip through other shows that
    // SetParent appends and does not restore the old place.
    c->SetParent(other);
    c->SetParent(form);  // a new parent puts it on top
    EXPECT_EQ(Names(*form), (std::vector<std::string>{"a", "b", "other", "c"}));
    // With other inside c, moving c into other would make c its own ancestor, so c has to stay on
    // the form.
    other->SetParent(c);
    c->SetParent(other);  // would be a cycle: refused
    EXPECT_EQ(c->Parent(), form);
}

TEST_F(TreeTest, HitTestingWalksBackwardsThroughVisibleEnabledControls)
{
    auto* under = Put<tk::Panel>(form, 0, 0, 100, 100, "under");
    auto* over = Put<tk::Panel>(form, 50, 50, 100, 100, "over");
    auto* inOver = Put<tk::Label>(over, 10, 10, 20, 20, "inOver");
    // With auto-size off, the bounds given again here stand, whatever the label made of those
    // passed to Put.
    inOver->SetAutoSize(false);
    inOver->SetBounds(10, 10, 20, 20);
    auto* shape = Put<tk::Shape>(form, 200, 0, 50, 50, "shape");
    // Fills the shape completely, so a hit at 210,10 could land on this panel if children of
    // shapes were searched.
    Put<tk::Panel>(shape, 0, 0, 50, 50, "inShape");

    struct Case {
        int x, y;
        const char* expected;
    };
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            tk::Control* hit = form->ControlAt({c.x, c.y});
            // A miss is written as "null" to tell it from a hit on the form itself, which was
            // given no name and so yields an empty string.
            EXPECT_EQ(hit ? hit->Name() : std::string("null"), c.expected) << c.x << "," << c.y;
        }
    };
    // over starts at 50,50, so inOver covers 60 to 79 on both axes: 60,60 hits it and 55,55 only
    // over. 95,95 lies in both panels and goes to the later one. 400,10 is the first column past
    // the form's width.
    check({{10, 10, "under"},
           {60, 60, "inOver"},
           {55, 55, "over"},
           {95, 95, "over"},
           {210, 10, "shape"},
           {300, 200, ""},
           {400, 10, "null"}});
    // Disabling over takes its child out of the search too: 60,60 falls through to under, and
    // 120,120, which only over covers, to the form.
    over->SetEnabled(false);
    check({{60, 60, "under"}, {120, 120, ""}});
    over->SetEnabled(true);
    under->BringToFront();
    inOver->Hide();
    check({{60, 60, "under"}, {120, 120, "over"}});
}

TEST_F(TreeTest, DisabledParentKeepsMouseAndKeysFromItsChildren)
{
    auto* panel = Put<tk::Panel>(form, 0, 0, 200, 200, "panel");
    auto* box = Put<tk::CheckBox>(panel, 10, 10, 100, 20, "box");
    form->Show();
    int keys = 0;
    box->OnKeyDown = [&](tk::Control&, tk::KeyEvent&) { ++keys; };
    // Focus is given while the panel is still enabled, so the later key press has the box as its
    // target and the disabled parent is what stops it.
    box->SetFocus();
    panel->SetEnabled(false);
    h.app->ClickControl(*box);
    h.app->KeyDown(tk::VK_SPACE, 0);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(keys, 0);
    // The box's own enabled state was never touched; the answer comes from its panel.
    EXPECT_FALSE(box->EnabledInTree());
    panel->SetEnabled(true);
    h.app->ClickControl(*box);
    EXPECT_TRUE(box->Checked());
}

TEST_F(TreeTest, ClientOriginsAddUpThroughTheTree)
{
    auto* panel = Put<tk::Panel>(form, 20, 30, 200, 200, "panel");
    auto* inner = Put<tk::Panel>(panel, 5, 7, 50, 50, "inner");
    // 20 + 5 across and 30 + 7 down; the point 1,2 inside inner is then added to that origin.
    EXPECT_EQ(inner->ClientOrigin(), (tk::Point{25, 37}));
    EXPECT_EQ(inner->ClientToForm({1, 2}), (tk::Point{26, 39}));
    form->SetBorderStyle(tk::BorderStyle::Dialog);  // the frame is outside the client area
    EXPECT_EQ(inner->ClientOrigin(), (tk::Point{25, 37}));
}

TEST_F(TreeTest, FontAndColourFollowTheParentUntilSetOwn)
{
    auto* panel = Put<tk::Panel>(form, 0, 0, 100, 100, "panel");
    auto* label = Put<tk::Label>(panel, 0, 0, 10, 10, "label");
    auto* own = Put<tk::Panel>(panel, 0, 0, 10, 10, "own");
    tk::Font arial;
    arial.name = "Arial";
    arial.size = 12;
    panel->SetFont(arial);
    EXPECT_FALSE(panel->ParentFont());
    EXPECT_EQ(label->GetFont().name, "Arial");
    EXPECT_EQ(label->GetFont().size, 12);
    // Copied before the bold change below, so own differs from the panel in size alone and must
    // stay that way.
    tk::Font big = arial;
    big.size = 20;
    own->SetFont(big);
    // The font is edited in place here, and FontChanged is called after it before the label is
    // expected to be bold. own has a font set by SetFont, so the change passes it by.
    panel->FontRef().bold = true;
    panel->FontChanged();
    EXPECT_TRUE(label->GetFont().bold);
    EXPECT_FALSE(own->GetFont().bold);
    EXPECT_EQ(own->GetFont().size, 20);

    // Labels show their parent's colour; panels keep their own.
    panel->SetColor(tk::RGB(140, 169, 217));
    EXPECT_EQ(label->EffectiveColor(), tk::RGB(140, 169, 217));
    EXPECT_EQ(own->EffectiveColor(), tk::clBtnFace);
    // Setting a colour of its own ends the label's tie to the parent, so the panel turning blue
    // next must not reach it.
    label->SetColor(tk::clRed);
    panel->SetColor(tk::clBlue);
    EXPECT_EQ(label->EffectiveColor(), tk::clRed);
    EXPECT_FALSE(label->ParentColor());
}

TEST_F(TreeTest, EveryClassReportsItsExactKind)
{
    struct Case {
        tk::Component* component;
        tk::ComponentKind kind;
        const char* name;
    };
    // The last row makes a Panel but passes another kind to its constructor: the kind reported is
    // the one handed over, not one derived from the C++ type.
    const Case cases[] = {
        {form, tk::ComponentKind::Form, "Form"},
        {form->Make<tk::Panel>(), tk::ComponentKind::Panel, "Panel"},
        {form->Make<tk::Label>(), tk::ComponentKind::Label, "Label"},
        {form->Make<tk::Shape>(), tk::ComponentKind::Shape, "Shape"},
        {form->Make<tk::Image>(), tk::ComponentKind::Image, "Image"},
        {form->Make<tk::CheckBox>(), tk::ComponentKind::CheckBox, "CheckBox"},
        {form->Make<tk::RadioButton>(), tk::ComponentKind::RadioButton, "RadioButton"},
        {form->Make<tk::RadioGroup>(), tk::ComponentKind::RadioGroup, "RadioGroup"},
        {form->Make<tk::GroupBox>(), tk::ComponentKind::GroupBox, "GroupBox"},
        {form->Make<tk::Edit>(), tk::ComponentKind::Edit, "Edit"},
        {form->Make<tk::UpDown>(), tk::ComponentKind::UpDown, "UpDown"},
        {form->Make<tk::ComboBox>(), tk::ComponentKind::ComboBox, "ComboBox"},
        {form->Make<tk::Button>(), tk::ComponentKind::Button, "Button"},
        {form->Make<tk::SpeedButton>(), tk::ComponentKind::SpeedButton, "SpeedButton"},
        {form->Make<tk::Timer>(), tk::ComponentKind::Timer, "Timer"},
        {form->Make<tk::Panel>(tk::ComponentKind::Control), tk::ComponentKind::Control, "Control"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.component->Kind(), c.kind);
        EXPECT_STREQ(tk::KindName(c.component->Kind()), c.name);
    }
}

}  // namespace
