// The texts of the therapist's window. They are written here in UTF-8 and
// turned into the toolkit's CP1250 by the platform's Pl(). The history's
// column heads and the chart's legend, which the report shares, are in
// common/HistoryTexts.h.
#pragma once

#include "common/HistoryTexts.h"
#include "platform/PolishText.h"

namespace host {

using platform::Pl;

namespace texts {
inline constexpr const char* kWindowTitle = "Tarnilo";
inline constexpr const char* kPatient = "Pacjent:";
inline constexpr const char* kNoPatients = "(brak pacjentów – dodaj pierwszego)";
inline constexpr const char* kNewName = "Imię i nazwisko:";
// The buttons' captions: "&" marks the letter that Alt presses. The letters
// are none of those that AltGr makes Polish (a c e l n o s x z), so that a
// name typed into the field never presses a button.
inline constexpr const char* kAddPatient = "&Dodaj pacjenta";
inline constexpr const char* kRenamePatient = "Z&mień nazwę";
// A patient who leaves is archived: hidden from the chooser, every result
// kept, restored when they come back.
inline constexpr const char* kArchivePatient = "Arc&hiwizuj pacjenta";
inline constexpr const char* kRestorePatient = "Prz&ywróć pacjenta";
inline constexpr const char* kShowArchived = "Pokaż zarchiwizowanych";
inline constexpr const char* kArchivedMark = " (w archiwum)";
inline constexpr const char* kArchiveQuestion =
    "Zarchiwizować pacjenta „%s”? Zniknie z listy pacjentów na każdym stanowisku; jego wyniki zostaną "
    "zachowane, a pacjenta można przywrócić (Pokaż zarchiwizowanych).";
inline constexpr const char* kPatientNotArchived = "Nie można zarchiwizować ani przywrócić pacjenta.";
inline constexpr const char* kStart = "&Rozpocznij trening";
// Leaving the program (Ctrl+Q too), after a question.
inline constexpr const char* kQuit = "Za&kończ";
inline constexpr const char* kQuitQuestion = "Zakończyć pracę programu?";
// At the foot while the store has not answered for a moment, with the button
// that goes on without its answer.
inline constexpr const char* kWaitingForServer = "czekam na serwer…";
inline constexpr const char* kStopWaiting = "N&ie czekaj";
inline constexpr const char* kHistory = "Historia treningów";
inline constexpr const char* kChart = "Wynik i poziom w ostatnich treningach";
inline constexpr const char* kNoHistory = "Ten pacjent nie ma jeszcze treningów.";
inline constexpr const char* kUnsaved = " (niezapisany)";
inline constexpr const char* kNameNeeded = "Wpisz imię i nazwisko pacjenta.";
inline constexpr const char* kNameTooLong = "Imię i nazwisko może mieć najwyżej %s znaków.";
inline constexpr const char* kNameControlCharacter = "Imię i nazwisko nie może zawierać znaków sterujących.";
inline constexpr const char* kNameTaken = "Pacjent o tej nazwie już istnieje.";
inline constexpr const char* kChoosePatient = "Najpierw wybierz pacjenta.";
inline constexpr const char* kModuleCannotRun =
    "Moduł ćwiczenia nie może działać (brak materiału). Szczegóły w dzienniku modułu.";
inline constexpr const char* kStoreRecovered = "Zaległe wyniki treningów zostały zapisane w bazie.";
inline constexpr const char* kCaption = "Tarnilo";
inline constexpr const char* kReport = "Raport &PDF";
inline constexpr const char* kReportSaved = "Raport zapisano w pliku:\n%s";
inline constexpr const char* kReportFailed = "Nie można zapisać raportu:\n%s";
inline constexpr const char* kReportIncomplete =
    "Historia pacjenta nie dała się odczytać w całości, więc raport nie został sporządzony.";
inline constexpr const char* kSpreadsheet = "Ekspor&t do arkusza";
inline constexpr const char* kSpreadsheetSaved = "Arkusz zapisano w pliku:\n%s";
inline constexpr const char* kSpreadsheetFailed = "Nie można zapisać arkusza:\n%s";
inline constexpr const char* kSpreadsheetIncomplete =
    "Historia pacjenta nie dała się odczytać w całości, więc arkusz nie został sporządzony.";
inline constexpr const char* kNoSpreadsheetViewer =
    "Arkusza nie otwarto: brak programu do arkuszy – zainstaluj np. pakiety libreoffice-calc i xdg-utils. "
    "Plik arkusza: %s";
inline constexpr const char* kPatientCode = "Identyfikator:";
inline constexpr const char* kNote = "Uwagi:";
inline constexpr const char* kSaveNote = "Zapisz &uwagi";
inline constexpr const char* kNoteFailed = "Nie można zapisać uwag o pacjencie:\n%s";
inline constexpr const char* kNoPdfViewer =
    "Raportu nie otwarto: brak programu do plików PDF – zainstaluj np. pakiety evince i xdg-utils. "
    "Plik raportu: %s";
inline constexpr const char* kNoSound =
    "Dźwięki nie będą odtwarzane – pacjent nie usłyszy poleceń ani nagrań. Przyczyna: %s";
}  // namespace texts

}  // namespace host
