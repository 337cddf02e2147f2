// The pace dialog: built in code each time it is asked, freed when it closes.
#include "widgets/AskPace.h"

#include <array>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/RadioButton.h"
#include "widgets/WidgetText.h"

using widgets::Pl;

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

    auto* box = dialog->Make<tk::GroupBox>();
    box->SetParent(dialog);
    box->SetName("GBTempo");
    box->SetCaption(Pl("Tempo"));
    box->SetBounds(margin, 28, dialogWidth - 3 * margin, 85);

    const std::array<const char*, 3> captions{"wolne (domyślne)", "normalne", "szybkie"};
    std::array<tk::RadioButton*, 3> radios{};
    for (int i = 0; i < 3; ++i) {
        auto* radio = dialog->Make<tk::RadioButton>();
        radio->SetParent(box);
        radio->SetName("RBTempo" + std::to_string(i + 1));
        radio->SetCaption(Pl(captions[static_cast<size_t>(i)]));
        radio->SetBounds(28, 18 + 20 * i, 113, 17);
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
