// The toolkit's own message box, shown where the display has none: its text
// wrapped inside the box, the buttons the flags ask for, the answer of each
// button, of Enter and Esc, and of a box closed without a button; the box is
// gone afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Cp1250.h"
#include "support/HeadlessApp.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/FormMessageBox.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/VirtualKeys.h"

namespace {

struct FormMessageBoxTest : ::testing::Test {
    testsupport::HeadlessApp h;

    /// Shows a box; `act` runs inside its loop with the box in front.
    int Show(unsigned flags, const std::function<void(tk::Form&)>& act,
             const std::string& text = "Nieprawidłowa wartość: 12a.\nMusi być wprowadzona wartość numeryczna dodatnia.")
    {
        h.backend.AddStep([&] {
            tk::Form* box = h.app->ActiveForm();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->IsModal());
            act(*box);
        });
        return tk::ShowFormMessageBox(*h.app, platform::Utf8ToCp1250(text), platform::Utf8ToCp1250("Błąd"), flags);
    }
    static tk::Button* ButtonOf(tk::Form& box, int id)
    {
        return static_cast<tk::Button*>(box.FindComponent("MessageButton" + std::to_string(id)));
    }
};

TEST_F(FormMessageBoxTest, ShowsTheTextInsideTheBoxAndTheButtonsAskedFor)
{
    const int answer = Show(tk::MB_YESNOCANCEL | tk::MB_ICONWARNING, [this](tk::Form& box) {
        EXPECT_EQ(box.Caption(), platform::Utf8ToCp1250("Błąd"));
        EXPECT_EQ(box.GetBorderStyle(), tk::BorderStyle::Dialog);
        auto* text = static_cast<tk::Label*>(box.FindComponent("MessageText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->WordWrap());
        // Two lines at least (the line break), all inside the box above the buttons.
        EXPECT_GE(text->Height(), 2 * 15);
        const int ids[] = {tk::IDYES, tk::IDNO, tk::IDCANCEL};
        const char* captions[] = {"Tak", "Nie", "Anuluj"};
        for (int i = 0; i < 3; ++i) {
            tk::Button* b = ButtonOf(box, ids[i]);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Caption(), captions[i]);
            EXPECT_GE(b->Top(), text->Top() + text->Height());
            EXPECT_LE(b->Left() + b->Width(), box.ClientWidth());
            EXPECT_LE(b->Top() + b->Height(), box.ClientHeight());
            EXPECT_EQ(b->Default(), i == 0);
            EXPECT_EQ(b->Cancel(), i == 2);
        }
        EXPECT_LE(text->Left() + text->Width(), box.ClientWidth());
        h.app->ClickControl(*ButtonOf(box, tk::IDNO));
    });
    EXPECT_EQ(answer, tk::IDNO);
    EXPECT_EQ(h.app->FindComponent("MessageBox"), nullptr);
}

TEST_F(FormMessageBoxTest, KeysAndClosingGiveTheAnswersOfABox)
{
    struct Case {
        const char* name;
        unsigned flags;
        std::function<void(tk::Form&)> act;
        int answer;
    };
    const auto key = [this](uint16_t k) {
        return [this, k](tk::Form&) {
            h.app->KeyDown(k, 0);
            h.app->KeyUp(k, 0);
        };
    };
    const auto close = [](tk::Form& box) { box.Close(); };
    const Case cases[] = {
        {"Enter on OK", tk::MB_OK, key(tk::VK_RETURN), tk::IDOK},
        {"Esc on OK", tk::MB_OK, key(tk::VK_ESCAPE), tk::IDOK},
        {"closed, OK", tk::MB_OK, close, tk::IDOK},
        {"Enter on yes/no", tk::MB_YESNO, key(tk::VK_RETURN), tk::IDYES},
        {"Esc on yes/no", tk::MB_YESNO, key(tk::VK_ESCAPE), tk::IDNO},
        {"closed, yes/no", tk::MB_YESNO, close, tk::IDNO},
        {"Esc on OK/cancel", tk::MB_OKCANCEL, key(tk::VK_ESCAPE), tk::IDCANCEL},
        {"closed, cancel only", tk::MB_CANCELONLY, close, tk::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(c.flags, c.act, "Kontynuować?"), c.answer);
    }
}

}  // namespace
