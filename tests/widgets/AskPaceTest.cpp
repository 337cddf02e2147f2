// AskPace: the dialog's looks, captions that fit their controls, the
// starting selection, the answer however the dialog closes, and that the
// dialog is freed afterwards.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/FontEngine.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/RadioButton.h"
#include "widgets/AskPace.h"
#include "widgets/WidgetFixture.h"

namespace {

using widgettest::Cp;

tk::Control* Find(tk::Form& dialog, const std::string& name)
{
    return static_cast<tk::Control*>(dialog.FindComponent(name));
}

TEST(AskPace, LooksOfTheDialog)
{
    testsupport::HeadlessApp h;
    bool inspected = false;
    h.backend.AddStep([&] {
        tk::Form* dialog = h.app->ActiveForm();
        ASSERT_NE(dialog, nullptr);
        inspected = true;
        EXPECT_EQ(dialog->Caption(), Cp("Przyspieszenie"));
        EXPECT_EQ(dialog->GetBorderStyle(), tk::BorderStyle::Dialog);
        EXPECT_EQ(dialog->Width(), 200);
        EXPECT_EQ(dialog->Height(), 185);
        EXPECT_EQ(dialog->Left(), (1024 - 200) / 2);
        EXPECT_TRUE(dialog->IsModal());

        tk::Control* prompt = Find(*dialog, "LabelTempo");
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->Caption(), Cp("Określ tempo zadania:"));
        EXPECT_EQ(prompt->BoundsRect(), (tk::Rect{8, 8, 185, 28}));
        tk::Control* box = Find(*dialog, "GBTempo");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Caption(), "Tempo");
        EXPECT_EQ(box->BoundsRect(), (tk::Rect{8, 28, 184, 113}));
        const char* captions[] = {"wolne (domyślne)", "normalne", "szybkie"};
        for (int i = 0; i < 3; ++i) {
            tk::Control* radio = Find(*dialog, "RBTempo" + std::to_string(i + 1));
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->Parent(), box);
            EXPECT_EQ(radio->Caption(), Cp(captions[i]));
            EXPECT_EQ(radio->Left(), 28);
            EXPECT_EQ(radio->Top(), 18 + 20 * i);
        }
        auto* ok = static_cast<tk::Button*>(Find(*dialog, "BOK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->Caption(), "OK");
        EXPECT_EQ(ok->BoundsRect(), (tk::Rect{100, 120, 182, 150}));
        EXPECT_TRUE(ok->Default());
        h.app->ClickControl(*ok);
    });
    EXPECT_EQ(AskPace(*h.app, 2), 2);
    EXPECT_TRUE(inspected);
}

TEST(AskPace, EveryCaptionFitsItsControl)
{
    // With the fonts the system resolves: the text of each caption, after
    // what stands before it (a radio button's circle, the group box's
    // inset), ends inside its control.
    testsupport::HeadlessApp h;
    std::vector<std::string> cut;
    h.backend.AddStep([&] {
        tk::Form* dialog = h.app->ActiveForm();
        ASSERT_NE(dialog, nullptr);
        struct Room {
            const char* name;
            int before;  // pixels before the text
            int after;   // pixels after it
        };
        const Room rooms[] = {
            {"LabelTempo", 0, 0}, {"GBTempo", 10, 10}, {"RBTempo1", 17, 1}, {"RBTempo2", 17, 1}, {"RBTempo3", 17, 1}};
        for (const Room& r : rooms) {
            const tk::Control& c = *Find(*dialog, r.name);
            const int width = h.app->Fonts().TextWidth(c.GetFont(), c.Caption());
            EXPECT_GT(c.GetFont().size, 5) << r.name;
            if (r.before + width + r.after > c.Width()) cut.push_back(r.name);
        }
        // Inside the box, which keeps its place and size.
        for (int i = 1; i <= 3; ++i) {
            const tk::Control& radio = *Find(*dialog, "RBTempo" + std::to_string(i));
            EXPECT_LE(radio.Left() + radio.Width(), radio.Parent()->Width());
        }
        dialog->Close();
    });
    AskPace(*h.app, 1);
    EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST(AskPace, AnswerIsTheSelectedRadioButton)
{
    struct Case {
        int current;
        int pick;  // 0: none picked
        bool closeWithOk;
        int answer;
    };
    const Case cases[] = {
        {1, 3, true, 3},   // picked and OK
        {3, 0, true, 3},   // OK keeps the current pace
        {2, 1, false, 1},  // closed by the window: still the selection
        {7, 0, true, 0},   // an unknown pace selects nothing
        {0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        testsupport::HeadlessApp h;
        const size_t before = h.app->ComponentCount();
        h.backend.AddStep([&] {
            tk::Form* dialog = h.app->ActiveForm();
            ASSERT_NE(dialog, nullptr);
            for (int i = 1; i <= 3; ++i) {
                auto* radio = static_cast<tk::RadioButton*>(Find(*dialog, "RBTempo" + std::to_string(i)));
                EXPECT_EQ(radio->Checked(), i == c.current);
            }
            if (c.pick != 0) {
                h.app->ClickControl(*Find(*dialog, "RBTempo" + std::to_string(c.pick)));
            }
            if (c.closeWithOk) {
                h.app->ClickControl(*Find(*dialog, "BOK"));
            } else {
                dialog->Close();
            }
        });
        EXPECT_EQ(AskPace(*h.app, c.current), c.answer);
        EXPECT_EQ(h.app->ComponentCount(), before);  // the dialog was freed
    }
}

}  // namespace
