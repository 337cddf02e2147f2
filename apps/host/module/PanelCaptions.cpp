// The panel's words.
#include "module/PanelCaptions.h"

namespace host {

const std::vector<PanelCaption>& PanelCaptions()
{
    // Built once, on the first call, and handed out by reference. The entries are views of string
    // literals, which last as long as the program, so a copied entry stays valid too.
    static const std::vector<PanelCaption> captions = {
        {"CkPoziom", "Poziom trudności"},
        {"CkCzasTreningu", "Czas treningu [min]"},
        {"CkCzasReakcji", "Czas reakcji [min]"},
        {"CkLiczbaPoprawek", "Liczba poprawień"},
        {"LSzybkosc", "Tempo zadania"},
        {"CkZestawy", "Zestawy"},
        {"CkLitera", "pierwsza litera"},
        {"CkPierwszaSylaba", "pierwsza sylaba"},
        {"CkSkojarzenie", "skojarzenie"},
        {"CkPrezentacjaSluchowaSkojarzenia", "prezentacja słuchowa"},
        {"LSkojarzenia", "skojarzenia"},
        {"CkBrakujaceLitery", "brakujące litery"},
        {"CkLiteryNaEkranie", "litery na ekranie"},
        {"CkBrakujaceSamogloski", "brakujące samogłoski"},
        {"CkRozsypankaLiterowa", "rozsypanka literowa"},
        {"CkInformacjaWzrokowa", "wzrokowa"},
        {"CkInformacjaSluchowa", "słuchowa"},
        {"CkInformacjaZmianyPoziomu", "zmiana poziomu"},
        {"RBDetekcja", "detekcja"},
        {"RBAnaliza", "analiza"},
        {"CkKlawiatura", "klawiatura"},
        {"CkPanel", "panel"},
        {"CkMysz", "mysz"},
        {"CkEkran", "ekran dotykowy"},
        {"CkCofanie", "płynne kasowanie"},
    };
    return captions;
}

std::string CaptionOf(std::string_view control)
{
    // The name must match exactly, case included and without the prefix: "CkLitera" gives
    // "pierwsza litera", while "cklitera" runs through the whole table to the empty result. If a
    // name stood twice, the first entry would win.
    for (const PanelCaption& c : PanelCaptions()) {
        if (c.control == control) return std::string(c.caption);
    }
    return {};
}

const std::vector<std::string_view>& PanelUnnamedWords()
{
    using namespace panelwords;
    // Filled by hand from the panelwords constants: a constant added there reaches the callers of
    // this list only when it is added here too.
    static const std::vector<std::string_view> words = {kBasic,       kHints,    kAids,      kMaterial,
                                                        kThresholds,  kFeedback, kErrorInfo, kDevices,
                                                        kTaskOptions, kInfoBar,  kUpper,     kLower};
    return words;
}

}  // namespace host
