// Describing the settings.
#include "module/SettingsInWords.h"

#include <map>
#include <optional>

#include "module/ControlStateRestore.h"
#include "module/PanelCaptions.h"

namespace host {

namespace {

// Turns a stored control-state text into lines of label and value. SettingsInWords builds one
// States lookup from the text and then asks it for each setting's controls, in the order in which
// the lines are to appear. A lookup that finds nothing gives nullopt, and the add helper drops
// such a setting, so the text may lack any control. Each lookup also puts the control's name into
// the caller's read set, when there is one, whether or not the control was found.
constexpr const char* kNone = "brak";
constexpr const char* kUnlimited = "bez ograniczenia";

// The values of the text by control name, with the prefix cut off. The read set belongs to the
// caller, may be null and must outlive this object; the const lookups still write into it.
class States {
public:
    States(const std::string& text, const std::string& prefix, std::set<std::string>* read) : read_(read)
    {
        for (auto& [name, value] : ParseControlStateText(text)) {
            // The name must be longer than the prefix, so a name that is the prefix alone is
            // dropped instead of being stored under an empty key.
            if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
                values_[name.substr(prefix.size())] = value;
            }
        }
    }
    std::optional<std::string> Value(const std::string& control) const
    {
        // Noted before the search, so that a control missing from the text counts as looked at
        // too.
        if (read_ != nullptr) read_->insert(control);
        const auto it = values_.find(control);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Has(const std::string& control) const
    {
        if (read_ != nullptr) read_->insert(control);
        return values_.count(control) != 0;
    }
    // A missing control gives nullopt, which does not equal "1", so it counts as not ticked. Code
    // that must tell a missing box from an unticked one asks Has as well.
    bool Ticked(const std::string& control) const { return Value(control) == "1"; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string>* read_;
};

/// The captions of the ticked boxes among `controls`, with what `extra`
/// adds to one of them; "brak" when none is ticked; nothing when the text
/// has none of the boxes.
std::optional<std::string> TickedList(const States& s, const std::vector<std::string>& controls,
                                      const std::map<std::string, std::string>& extra = {})
{
    bool any = false;
    std::string out;
    for (const std::string& c : controls) {
        // Once a box has been found, Has is no longer called, but Ticked below looks up every box
        // and so still notes it in the read set.
        any = any || s.Has(c);
        if (!s.Ticked(c)) continue;
        if (!out.empty()) out += ", ";
        out += CaptionOf(c);
        if (const auto e = extra.find(c); e != extra.end() && !e->second.empty()) out += e->second;
    }
    if (!any) return std::nullopt;
    return out.empty() ? std::string(kNone) : out;
}

}  // namespace

std::vector<SettingLine> SettingsInWords(const std::string& controlStates, const std::string& prefix,
                                         std::set<std::string>* read)
{
    const States s(controlStates, prefix, read);
    std::vector<SettingLine> lines;
    auto add = [&](const std::string& label, const std::optional<std::string>& value) {
        if (value) lines.push_back({label, *value});
    };

    // Level or category; the level is where the training ended, which is
    // where the next one starts.
    if (s.Ticked("CkZestawy")) {
        // Only the branch taken looks up its value, so the read set gets CBKategoria when
        // CkZestawy is ticked and EPoziom when it is unticked or missing.
        add(CaptionOf("CkZestawy"), s.Value("CBKategoria"));
    } else {
        add(CaptionOf("CkPoziom"), s.Value("EPoziom"));
    }
    // A switched-off limit: no limit (a box missing from the text is on).
    auto limit = [&](const std::string& box, const std::string& edit) -> std::optional<std::string> {
        // A box stored as "0" gives "bez ograniczenia" whatever its edit holds. Ticked or missing,
        // it gives the edit's value, or no line when the edit is missing too.
        if (s.Has(box) && !s.Ticked(box)) return std::string(kUnlimited);
        return s.Value(edit);
    };
    add(CaptionOf("CkCzasTreningu"), limit("CkCzasTreningu", "ECzasTreningu"));
    add(CaptionOf("CkCzasReakcji"), limit("CkCzasReakcji", "ECzasReakcji"));
    // Here a box that is present but unticked means "0", not "bez ograniczenia" as with the two
    // time limits above.
    if (s.Has("CkLiczbaPoprawek") && !s.Ticked("CkLiczbaPoprawek")) {
        add(CaptionOf("CkLiczbaPoprawek"), "0");
    } else {
        add(CaptionOf("CkLiczbaPoprawek"), s.Value("ELiczbaPoprawek"));
    }
    add(CaptionOf("LSzybkosc"), s.Value("CBSzybkosc"));
    add(panelwords::kInfoBar, s.Value("CBInfoPanel"));

    // Both are fetched before the test, so both are noted as read even when one is missing; the
    // line is written only for the pair.
    const auto upper = s.Value("EPoziomWyzszy");
    const auto lower = s.Value("EPoziomNizszy");
    if (upper && lower) {
        add(panelwords::kThresholds,
            std::string(panelwords::kUpper) + " " + *upper + " %, " + panelwords::kLower + " " + *lower + " %");
    }

    // An extra is joined directly to its box's caption, so it brings its own leading space.
    // TickedList uses it only when that box is ticked.
    std::map<std::string, std::string> hintExtras;
    if (const auto times = s.Value("CBLiczbaPowtorzen"); times && !times->empty()) {
        hintExtras["CkPrezentacjaSluchowaSkojarzenia"] = " (" + CaptionOf("LSkojarzenia") + ": " + *times + ")";
    }
    add(panelwords::kHints,
        TickedList(s, {"CkLitera", "CkPierwszaSylaba", "CkSkojarzenie", "CkPrezentacjaSluchowaSkojarzenia"},
                   hintExtras));
    // With 30 in EBrakujaceLitery, a ticked CkBrakujaceLitery reads as its caption followed by "
    // 30 %".
    std::map<std::string, std::string> aidExtras;
    if (const auto share = s.Value("EBrakujaceLitery")) aidExtras["CkBrakujaceLitery"] = " " + *share + " %";
    add(panelwords::kAids,
        TickedList(s, {"CkBrakujaceLitery", "CkLiteryNaEkranie", "CkBrakujaceSamogloski", "CkRozsypankaLiterowa"},
                   aidExtras));
    add(panelwords::kFeedback,
        TickedList(s, {"CkInformacjaWzrokowa", "CkInformacjaSluchowa", "CkInformacjaZmianyPoziomu"}));
    // Either button in the text is enough for a line; which caption it shows depends on RBAnaliza
    // alone.
    if (s.Has("RBAnaliza") || s.Has("RBDetekcja")) {
        add(panelwords::kErrorInfo, CaptionOf(s.Ticked("RBAnaliza") ? "RBAnaliza" : "RBDetekcja"));
    }
    add(panelwords::kDevices, TickedList(s, {"CkKlawiatura", "CkPanel", "CkMysz", "CkEkran"}));
    add(panelwords::kTaskOptions, TickedList(s, {"CkCofanie"}));
    return lines;
}

}  // namespace host
