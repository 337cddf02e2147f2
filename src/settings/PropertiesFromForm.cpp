// Settings from the panel: the guarded conversion of the numeric edits, the
// switch-offs, the direct copies of flags and list choices, and the settings
// line for the log.
#include "settings/PropertiesFromForm.h"

#include <cstdint>
#include <limits>

#include "log/Log.h"
#include "platform/PolishText.h"
#include "settings/CThisProperties.h"
#include "settings/PanelCont.h"
#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/RadioButton.h"

using platform::Pl;

namespace {

// A decimal integer: an optional sign and at least one digit, nothing else,
// within 32 bits. Blanks are not accepted: the panel's own check trims them.
bool ToInteger(const std::string& text, int64_t factor, int32_t& out)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        if (value > int64_t{1} << 32) {
            return false;
        }
    }
    // The factor is applied here so that a product too large for the field
    // counts as a failed conversion rather than wrapping around.
    value = (negative ? -value : value) * factor;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

bool ConvertBlock(const TBrevantoPanelForm& form, CThisProperties& props)
{
    struct Step {
        const tk::Edit* edit;
        int32_t* field;
        int64_t factor;
        int64_t offset;
    };
    const Step steps[] = {
        {form.EPoziom, &props.Poziom, 1, -1},
        {form.ECzasTreningu, &props.CzasTreningu, 1, 0},
        {form.ECzasReakcji, &props.CzasReakcji, 60, 0},
        {form.ELiczbaPoprawek, &props.LiczbaPoprawek, 1, 0},
        {form.EMinLiczbaZadan, &props.MinLiczbaZadan, 1, 0},
        {form.EPoziomWyzszy, &props.PoziomWyzszy, 1, 0},
        {form.EPoziomNizszy, &props.PoziomNizszy, 1, 0},
        {form.EBrakujaceLitery, &props.ProcentBrakujacych, 1, 0},
    };
    for (const Step& step : steps) {
        if (step.edit == nullptr) {
            continue;  // a row this panel does not have
        }
        int32_t value = 0;
        if (!ToInteger(step.edit->Text(), step.factor, value) ||
            (step.offset != 0 && value == std::numeric_limits<int32_t>::min())) {
            return false;
        }
        *step.field = static_cast<int32_t>(value + step.offset);
    }
    return true;
}

}  // namespace

void ReadPropertiesFromForm(const TBrevantoPanelForm& form, CThisProperties& props)
{
    if (!ConvertBlock(form, props)) {
        form.App().MessageBox(Pl("kel_Brevanto - Błąd w PropertiesFromForm()."), "kel_Brevanto", tk::MB_OK);
    }

    // A hidden check box counts with the tick it was created with.
    if (!form.CkCzasTreningu->Checked()) {
        props.CzasTreningu = 1380;
    }
    if (!form.CkCzasReakcji->Checked()) {
        props.CzasReakcji = CBaseProperties::ReactionTimeOff;
    }
    if (!form.CkLiczbaPoprawek->Checked()) {
        props.LiczbaPoprawek = 0;
    }

    props.Klawiatura = form.CkKlawiatura->Checked();
    props.Panel = form.CkPanel->Checked();
    props.Mysz = form.CkMysz->Checked();
    props.Ekran = form.CkEkran->Checked();
    props.Analiza = form.RBAnaliza->Checked();
    props.Detekcja = !props.Analiza;
    props.InformacjaWzrokowa = form.CkInformacjaWzrokowa->Checked();
    props.InformacjaSluchowa = form.CkInformacjaSluchowa->Checked();
    props.InformacjaZmianyPoziomu = form.CkInformacjaZmianyPoziomu->Checked();
    props.InfoBarMode = form.CBInfoPanel->ItemIndex();
    props.Szybkosc = form.CBSzybkosc->ItemIndex() + 1;
    props.LiczbaPowtorzen = form.CBLiczbaPowtorzen->ItemIndex() + 2;
    props.PierwszaLit = form.CkLitera->Checked();
    props.PierwszaSyl = form.CkPierwszaSylaba->Checked();
    props.Skojarzenie = form.CkSkojarzenie->Checked();
    props.PrezDzwiek = form.CkPrezentacjaSluchowaSkojarzenia->Checked();
    props.Litery = form.CkLiteryNaEkranie->Checked();
    props.BrakujaceLitery = form.CkBrakujaceLitery->Checked();
    props.Samogloski = form.CkBrakujaceSamogloski->Checked();
    props.Rozsypanka = form.CkRozsypankaLiterowa->Checked();
    props.Zestawy = form.CkZestawy->Checked();
    props.Kategoria = form.CBKategoria->ItemIndex();
    props.PlynneKasowanie = form.CkCofanie->Checked();
}

void PropertiesFromForm(const TBrevantoPanelForm& form, CThisProperties& props, const Log& log)
{
    ReadPropertiesFromForm(form, props);
    log.Write(props.SettingsLine());
}
