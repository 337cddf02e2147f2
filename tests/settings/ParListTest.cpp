// The control-state list on small panels of its own: what each kind records,
// which containers are entered, the byte-wise sort and the text form; and on
// the settings panel, the level the engine wrote back.
#include <gtest/gtest.h>

#include "settings/PanelDriver.h"
#include "settings/ParList.h"
#include "support/HeadlessApp.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/Shape.h"

namespace {

// Builds small panels by hand and compares the state text they give with literal strings. The
// helper makes a control owned by one component but placed inside another, so nesting can vary
// while the root owns everything. Collection walks the parent tree into a list of name and value
// pairs, and the text step sorts that list and joins it. The last test runs the same path on the
// real settings form.
template <class T>
T* Add(tk::Component& owner, tk::Control& parent, const std::string& name)
{
    T* made = owner.Make<T>();
    made->SetName(name);
    made->SetParent(&parent);
    return made;
}

}  // namespace

TEST(ControlStates, AnEmptyContainerGivesNothing)
{
    testsupport::HeadlessApp h;
    tk::Panel root(*h.app);
    Add<tk::Label>(root, root, "LOnly");
    Add<tk::Shape>(root, root, "SOnly");
    // The list and the text below start with stale content to prove that both calls replace what
    // they are given and do not append to it.
    ControlStateList list{{"stale", "x"}};
    CollectControlStates(root, list);
    EXPECT_TRUE(list.empty());
    std::string text = "stale";
    ControlStateText(list, text);
    EXPECT_EQ(text, "");
}

TEST(ControlStates, EachKindRecordsItsValueAndOnlyPlainContainersAreEntered)
{
    testsupport::HeadlessApp h;
    tk::Panel root(*h.app);
    auto* outer = Add<tk::Panel>(root, root, "POuter");
    auto* inner = Add<tk::Panel>(root, *outer, "PInner");
    auto* deep = Add<tk::CheckBox>(root, *inner, "CkDeep");
    deep->SetChecked(true);
    auto* hidden = Add<tk::CheckBox>(root, root, "CkHidden");
    // Hidden and disabled controls must still be recorded, here as CkHidden=0.
    hidden->SetVisible(false);
    hidden->SetEnabled(false);
    auto* group = Add<tk::GroupBox>(root, root, "GBox");
    Add<tk::Edit>(root, *group, "EText")->SetText("abc");
    auto* edit = Add<tk::Edit>(root, root, "ESpin");
    auto* spin = Add<tk::UpDown>(root, root, "UDSpin");
    // The link to the edit is made before the position is set; the expected ESpin=7 is the
    // position passed on, as the edit is never given a text.
    spin->SetAssociate(edit);
    spin->SetMin(0);
    spin->SetMax(10);
    spin->SetPosition(7);
    auto* list = Add<tk::ComboBox>(root, root, "CBList");
    list->SetItems({"a", "b"});
    Add<tk::ComboBox>(root, root, "CBNone")->SetItems({"a"});
    auto* typed = Add<tk::ComboBox>(root, root, "CBTyped");
    typed->SetItems({"a"});
    // This text is not among the items, so the expected CBTyped=typed shows that a combo box
    // records its text and not its chosen item.
    typed->SetText("typed");
    list->SetItemIndex(1);
    Add<tk::RadioButton>(root, root, "RBOn")->SetChecked(true);
    Add<tk::RadioButton>(root, root, "RBOff");
    auto* radios = Add<tk::RadioGroup>(root, root, "RGNone");
    radios->SetItems({"x", "y"});
    // A panel of a derived class is neither recorded nor entered.
    auto* derived = root.Make<tk::Panel>(tk::ComponentKind::Control);
    derived->SetName("PDerived");
    derived->SetParent(&root);
    Add<tk::CheckBox>(root, *derived, "CkInsideDerived");

    EXPECT_EQ(ControlStateText(root),
              "CBList=b; CBNone=; CBTyped=typed; CkDeep=1; CkHidden=0; ESpin=7; EText=abc; RBOff=0; RBOn=1; "
              "RGNone=-1; UDSpin=7; ");
}

TEST(ControlStates, SortingIsByteWiseOnTheNameAlone)
{
    // The values run against the name order, so a sort that looked at them would show. The byte B9
    // is 185 unsigned; compared as a signed char it would be negative and come first.
    ControlStateList list{{"b", "1"}, {"a", "9"}, {"B", "2"}, {"A_", "3"}, {"\xB9", "4"}, {"ab", "0"}};
    std::string text;
    ControlStateText(list, text);
    // Capitals before small letters, bytes above 127 last.
    EXPECT_EQ(text, "A_=3; B=2; a=9; ab=0; b=1; \xB9=4; ");
    EXPECT_EQ(list.front().name, "A_");  // the list is left sorted
}

TEST(ControlStates, TheSettingsPanelCarriesTheLevelTheEngineWroteBack)
{
    settingstest::PanelDriver panel;
    panel.Form().ShowLevel(7);
    const std::string text = ControlStateText(*panel.Form().Panel_Brevanto);
    // The separator belongs to the searched text, so that a level such as 70 cannot match.
    EXPECT_NE(text.find("BrevantoEPoziom=7; "), std::string::npos);
    EXPECT_NE(text.find("BrevantoUDPoziom=7; "), std::string::npos);
}
