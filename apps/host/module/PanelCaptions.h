// The words of the module's settings panel as the therapist sees them there:
// the captions of its controls by control name (without the module's
// prefix, as in the control-state text) and the titles and labels that have
// no name of their own. The stored control-state text carries only names
// and values; these give the report the panel's own Polish words. A test
// holds them against the real panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct PanelCaption {
    std::string_view control;  // e.g. "CkLitera"
    std::string_view caption;  // UTF-8, e.g. "pierwsza litera"
};

/// Every captioned control the report names, with its caption.
const std::vector<PanelCaption>& PanelCaptions();
/// The caption of a control (empty when the table has none).
std::string CaptionOf(std::string_view control);

namespace panelwords {
// Group titles.
inline constexpr const char* kBasic = "Ustawienia podstawowe";
inline constexpr const char* kHints = "Podpowiedzi";
inline constexpr const char* kAids = "Pomoce";
inline constexpr const char* kMaterial = "Materiał ćwiczeniowy";
inline constexpr const char* kThresholds = "Progi poziomu trudności";
inline constexpr const char* kFeedback = "Inf. zwrotna o wykonaniu";
inline constexpr const char* kErrorInfo = "Informacja o błędzie";
inline constexpr const char* kDevices = "Urządzenia peryferyjne";
inline constexpr const char* kTaskOptions = "Opcje zadania";
// Labels without a name.
inline constexpr const char* kInfoBar = "Informacja";
inline constexpr const char* kUpper = "wyższy";
inline constexpr const char* kLower = "niższy";
}  // namespace panelwords

/// The titles and labels above, for the test that finds them in the panel.
const std::vector<std::string_view>& PanelUnnamedWords();

}  // namespace host
