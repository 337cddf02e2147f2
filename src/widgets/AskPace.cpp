// The pace dialog: built in code each time it is asked, freed when it closes.
#include "widgets/AskPace.h"

#include <array>
#include <string>

#include "platform/PolishText.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/FontEngine.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/RadioButton.h"

using platform::Pl;

namespace {

/// Lowers the control's font one point at a time until its caption fits in
/// `room` pixels of its width: the dialog keeps its size and places whatever
/// font the system resolves for it.
void FitCaption(tk::Control& control, int room)
{
    tk::Font font = control.GetFont();
    tk::FontEngine& fonts = control.App().Fonts();
    const std::string text = control.Caption();
    while (font.size > 1 && fonts.TextWidth(font, text) > room) --font.size;
    if (font.size != control.GetFont().size) control.SetFont(font);
}

}  // namespace

int AskPace(tk::Component& owner, int currentPace)
{
    constexpr int margin = 8;
    constexpr int dialogWidth = 200;

    tk::Form* dialog = owner.Make<tk::Form>();
    dialog->SetName("AskPace");
    dialog->SetBorderStyle(tk::BorderStyle::Dialog);
    dialog->SetPosition(tk::FormPosition::ScreenCenter);
    dialog->SetCaption(Pl("Przyspieszenie"));
    dialog->SetBounds((dialog->App().GetScreen().Width() - dialogWidth) / 2,
                      (dialog->App().GetScreen().Height() - 185) / 2, dialogWidth, 185);

    auto* prompt = dialog->Make<tk::Label>();
    prompt->SetParent(dialog);
    prompt->SetName("LabelTempo");
    prompt->SetAutoSize(false);
    prompt->SetCaption(Pl("Określ tempo zadania:"));
    prompt->SetBounds(margin, margin, 177, 20);
    FitCaption(*prompt, prompt->Width());

    auto* box = dialog->Make<tk::GroupBox>();
    box->SetParent(dialog);
    box->SetName("GBTempo");
    box->SetCaption(Pl("Tempo"));
    box->SetBounds(margin, 28, dialogWidth - 3 * margin, 85);
    // The caption stands 8 pixels in, with 2 of clear face on either side.
    FitCaption(*box, box->Width() - 2 * (margin + 2));

    const std::array<const char*, 3> captions{"wolne (domyślne)", "normalne", "szybkie"};
    std::array<tk::RadioButton*, 3> radios{};
    for (int i = 0; i < 3; ++i) {
        auto* radio = dialog->Make<tk::RadioButton>();
        radio->SetParent(box);
        radio->SetName("RBTempo" + std::to_string(i + 1));
        radio->SetCaption(Pl(captions[static_cast<size_t>(i)]));
        // As wide as the box leaves them; the caption follows the 13-pixel
        // circle and its gap of 4, with a pixel for the focus frame.
        radio->SetBounds(28, 18 + 20 * i, box->Width() - 28 - margin, 17);
        FitCaption(*radio, radio->Width() - 18);
        radios[static_cast<size_t>(i)] = radio;
    }
    if (currentPace >= 1 && currentPace <= 3) {
        radios[static_cast<size_t>(currentPace - 1)]->SetChecked(true);
    }

    auto* ok = dialog->Make<tk::Button>();
    ok->SetParent(dialog);
    ok->SetName("BOK");
    ok->SetCaption("OK");
    ok->SetBounds(100, 120, 82, 30);
    ok->SetDefault(true);
    ok->SetModalResult(tk::mrOk);

    dialog->ShowModal();

    int pace = 0;
    for (int i = 0; i < 3; ++i) {
        if (radios[static_cast<size_t>(i)]->Checked()) {
            pace = i + 1;
        }
    }
    dialog->Free();
    return pace;
}
