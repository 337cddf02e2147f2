/*
 * Reads the category names from a module's settings panel and resolves a typed number or name to
 * an index into them. ModuleCategoryNames brings the panel up in a temporary headless application
 * and reads it through PanelCategoryNames; FindCategory then works on such a UTF-8 list alone.
 */
#include "module/PanelCategories.h"

#include <charconv>

#include "module/ControlDriver.h"
#include "module/ModuleSession.h"
#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/Panel.h"

namespace host {

namespace {

/// A name in small letters without Polish diacritics (CP1250).
std::string Folded(const std::string& utf8)
{
    // CP1250 holds each letter in one byte, so letters can be replaced in place; lowering first
    // leaves only small letters to map: "Żółta" becomes "zolta".
    std::string text = platform::LowerCaseCp1250(platform::Utf8ToCp1250(utf8));
    for (char& c : text) {
        switch (static_cast<unsigned char>(c)) {
        case 0xB9: c = 'a'; break;  // ą
        case 0xE6: c = 'c'; break;  // ć
        case 0xEA: c = 'e'; break;  // ę
        case 0xB3: c = 'l'; break;  // ł
        case 0xF1: c = 'n'; break;  // ń
        case 0xF3: c = 'o'; break;  // ó
        case 0x9C: c = 's'; break;  // ś
        case 0x9F: c = 'z'; break;  // ź
        case 0xBF: c = 'z'; break;  // ż
        default: break;
        }
    }
    return text;
}

}  // namespace

std::vector<std::string> PanelCategoryNames(tk::Control& panel)
{
    // A missing control and one of another kind both give null here, hence an empty list.
    const auto* list = dynamic_cast<const tk::ComboBox*>(FindControl(panel, "CBKategoria"));
    if (list == nullptr) return {};
    std::vector<std::string> names;
    for (const std::string& item : list->Items()) names.push_back(platform::Cp1250ToUtf8(item));
    return names;
}

std::vector<std::string> ModuleCategoryNames(ModuleLibrary& module, const std::string& programPath)
{
    tk::Application app(std::make_unique<tk::HeadlessBackend>(0.0));
    app.SetExeName(programPath);
    tk::Form* form = app.Make<tk::Form>();
    form->SetBounds(0, 0, 1024, 768);
    // Declared after the application, so destroyed before it, even when an exception leaves early.
    ModuleSession session(module, app);
    session.Initialize(*form);
    std::vector<std::string> names;
    if (tk::Panel* panel = session.Panel()) names = PanelCategoryNames(*panel);
    // The names are copied by now; the panel does not outlive this call.
    session.Finalize();
    return names;
}

std::optional<int> FindCategory(const std::vector<std::string>& names, const std::string& given)
{
    const int count = static_cast<int>(names.size());
    int number = 0;
    const char* end = given.data() + given.size();
    const auto parsed = std::from_chars(given.data(), end, number);
    // Only text that is a number to its last character counts as a 1-based position: "2" gives
    // index 1, "2a" is compared as a name, and "0" fails without a name search.
    if (!given.empty() && parsed.ec == std::errc() && parsed.ptr == end) {
        if (number >= 1 && number <= count) return number - 1;
        return std::nullopt;
    }
    const std::string wanted = Folded(given);
    for (int i = 0; i < count; ++i) {
        if (Folded(names[i]) == wanted) return i;
    }
    return std::nullopt;
}

}  // namespace host
