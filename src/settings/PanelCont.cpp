// The settings form: builds the module's panel into Panel_Brevanto and maps
// the spoken-presentations list from text to item when it is shown.
#include "settings/PanelCont.h"

#include "toolkit/ComboBox.h"
#include "toolkit/Panel.h"

TBrevantoPanelForm::TBrevantoPanelForm(tk::Component& owner) : CThisPanelCont(owner)
{
    SetName("BrevantoPanelForm");
    SetBorderStyle(tk::BorderStyle::None);
    SetCaption("Trevolin: Ustawienia");
    SetColor(tk::clBtnFace);
    SetPosition(tk::FormPosition::Default);
    tk::Font formFont;
    formFont.name = "MS Sans Serif";
    formFont.SetPixelHeight(11);
    SetFont(formFont);
    SetClientWidth(607);
    SetClientHeight(365);

    Panel_Brevanto = Make<tk::Panel>();
    Panel_Brevanto->SetName("Panel_Brevanto");
    Panel_Brevanto->SetParent(this);
    Panel_Brevanto->SetBounds(0, 0, 607, 365);
    Panel_Brevanto->SetBevelInner(tk::Bevel::Lowered);
    Panel_Brevanto->SetBevelOuter(tk::Bevel::Lowered);
    Panel_Brevanto->SetColor(tk::RGB(140, 169, 217));
    tk::Font panelFont;
    panelFont.name = "Arial";
    panelFont.SetPixelHeight(13);
    Panel_Brevanto->SetFont(panelFont);

    // The controls belong to this form, so that they go with it when the
    // module destroys its forms.
    BuildPanel(*Panel_Brevanto, *this, tk::RGB(166, 202, 240), *this);
    SetBounds(Left(), Top(), 630, 443);

    OnShow = [this](tk::Form&) { FormShow(); };
}

TBrevantoPanelForm::~TBrevantoPanelForm() = default;

void TBrevantoPanelForm::FormShow()
{
    if (CBLiczbaPowtorzen == nullptr) {
        return;
    }
    const std::string& text = CBLiczbaPowtorzen->Text();
    int item = 1;
    if (text == "1") {
        item = 0;
    } else if (text == "3") {
        item = 2;
    } else if (text == "4") {
        item = 3;
    } else if (text == "5") {
        item = 4;
    }
    CBLiczbaPowtorzen->SetItemIndex(item);
    CBLiczbaPowtorzen->SetStyle(tk::ComboStyle::DropDownList);
}
