// The toolkit's own message box: caption, wrapped text, a row of buttons.
#include "toolkit/FormMessageBox.h"

#include <algorithm>
#include <string>

#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/MessageBoxButtons.h"
#include "toolkit/Screen.h"

namespace tk {

int ShowFormMessageBox(Application& app, const std::string& text, const std::string& caption, unsigned flags)
{
    constexpr int margin = 16;
    constexpr int buttonWidth = 96;
    constexpr int buttonHeight = 30;
    constexpr int gap = 8;

    const auto buttons = MessageBoxButtonsFor(flags);
    // Each button brings a gap and the last one is taken off again: three buttons give 3 * 104 - 8
    // = 304.
    const int rowWidth = static_cast<int>(buttons.size()) * (buttonWidth + gap) - gap;
    // std::clamp needs its lower bound to be no more than 440. Four buttons just fit, with 408 +
    // 32 = 440; a fifth would need a larger upper bound.
    const int clientWidth = std::clamp(app.GetScreen().Width() - 40, rowWidth + 2 * margin, 440);

    Form* box = app.Make<Form>();
    box->SetName("MessageBox");
    box->SetBorderStyle(BorderStyle::Dialog);
    box->SetPosition(FormPosition::ScreenCenter);
    box->SetCaption(caption);
    Font font = box->GetFont();
    font.name = "Arial";
    font.size = 11;
    box->SetFont(font);
    // Comes after SetBorderStyle, because the frame added to the client width depends on the
    // style.
    box->SetClientWidth(clientWidth);

    auto* message = box->Make<Label>();
    message->SetParent(box);
    message->SetName("MessageText");
    message->SetWordWrap(true);
    message->SetBounds(margin, margin, clientWidth - 2 * margin, 20);
    message->SetCaption(text);

    // Read after the caption is set, so the buttons go below whatever height the label has by
    // then.
    const int buttonTop = message->Top() + message->Height() + margin;
    int left = (clientWidth - rowWidth) / 2;
    const int escape = MessageBoxEscapeAnswer(flags);
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = box->Make<Button>();
        button->SetParent(box);
        button->SetName("MessageButton" + std::to_string(buttons[i].id));
        button->SetCaption(platform::Utf8ToCp1250(buttons[i].text));
        button->SetBounds(left, buttonTop, buttonWidth, buttonHeight);
        button->SetModalResult(buttons[i].id);
        button->SetDefault(i == 0);
        // With a single button, that button can be both the default and the cancel button.
        button->SetCancel(buttons[i].id == escape);
        button->SetTabOrder(static_cast<int>(i));
        left += buttonWidth + gap;
    }
    // With a message 20 high, the buttons start at 52 and the client height is 98.
    box->SetClientHeight(buttonTop + buttonHeight + margin);

    const int result = box->ShowModal();
    box->Free();
    // Closing the box can leave a result that belongs to none of the buttons, such as mrCancel on
    // a box without a Cancel button; the caller then gets the escape answer.
    for (const MessageBoxButton& b : buttons) {
        if (b.id == result) {
            return result;
        }
    }
    return escape;
}

}  // namespace tk
