// This module's settings record: its one-line text form for the log.
#include "settings/CThisProperties.h"

#include "platform/Cp1250.h"

namespace {

// Joins the settings of a training into one line of key=value; pairs, with flags as 1 or 0, and
// leaves the record unchanged.
std::string Flag(bool value)
{
    return value ? "1" : "0";
}

}  // namespace

std::string CThisProperties::SettingsLine() const
{
    // Only this heading has Polish letters and needs converting; the keys and values added below
    // are plain ASCII.
    std::string line = platform::Utf8ToCp1250("Właściwości: ");
    const auto add = [&line](const char* key, const std::string& value) {
        line += key;
        line += '=';
        line += value;
        line += ';';
    };
    // Written 1-based: a stored 19 becomes "Poziom=20;".
    add("Poziom", std::to_string(Poziom + 1));
    add("CzasTreningu", std::to_string(CzasTreningu));
    add("Zestawy", Flag(Zestawy));
    // Written as stored, 0-based, with -1 for no category.
    add("Kategoria", std::to_string(Kategoria));
    add("Analiza", Flag(Analiza));
    add("BrakujaceLitery", Flag(BrakujaceLitery));
    add("Litery", Flag(Litery));
    add("Samogloski", Flag(Samogloski));
    add("Rozsypanka", Flag(Rozsypanka));
    add("Skojarzenie", Flag(Skojarzenie));
    add("PrezDzwiek", Flag(PrezDzwiek));
    add("PierwszaLit", Flag(PierwszaLit));
    add("PierwszaSyl", Flag(PierwszaSyl));
    add("PlynneKasowanie", Flag(PlynneKasowanie));
    return line;
}
