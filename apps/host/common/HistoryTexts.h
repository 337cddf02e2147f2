// The words of a patient's history that the window and the report share:
// the table's column heads and the chart's legend, in UTF-8.
#pragma once

namespace host {

namespace texts {
inline constexpr const char* kColDate = "Data i godzina";
inline constexpr const char* kColWork = "Czas pracy";
inline constexpr const char* kColLevels = "Poziomy";
inline constexpr const char* kColAnswers = "Dobrze / źle / razem";
inline constexpr const char* kColTimeouts = "Po czasie";
inline constexpr const char* kColCorrections = "Poprawki";
inline constexpr const char* kColScore = "Wynik";
inline constexpr const char* kScore = "wynik";
inline constexpr const char* kLevel = "poziom";
}  // namespace texts

}  // namespace host
