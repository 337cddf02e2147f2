// The texts of the therapist's window. They are written here in UTF-8 and
// turned into the toolkit's CP1250 by the platform's Pl().
#pragma once

#include "platform/PolishText.h"

namespace host {

using platform::Pl;

namespace texts {
inline constexpr const char* kWindowTitle = "Tarnilo";
inline constexpr const char* kPatient = "Pacjent:";
inline constexpr const char* kNoPatients = "(brak pacjentów – dodaj pierwszego)";
inline constexpr const char* kNewName = "Imię i nazwisko:";
inline constexpr const char* kAddPatient = "Dodaj pacjenta";
inline constexpr const char* kRenamePatient = "Zmień nazwę";
// A patient who leaves is archived: hidden from the chooser, every result
// kept, restored when they come back.
inline constexpr const char* kArchivePatient = "Archiwizuj pacjenta";
inline constexpr const char* kRestorePatient = "Przywróć pacjenta";
inline constexpr const char* kShowArchived = "Pokaż zarchiwizowanych";
inline constexpr const char* kArchivedMark = " (w archiwum)";
inline constexpr const char* kArchiveQuestion =
    "Zarchiwizować pacjenta „%s”? Zniknie z listy pacjentów na każdym stanowisku; jego wyniki zostaną "
    "zachowane, a pacjenta można przywrócić (Pokaż zarchiwizowanych).";
inline constexpr const char* kPatientNotArchived = "Nie można zarchiwizować ani przywrócić pacjenta.";
inline constexpr const char* kStart = "Rozpocznij trening";
// At the foot while the store has not answered for a moment, with the button
// that goes on without its answer.
inline constexpr const char* kWaitingForServer = "czekam na serwer…";
inline constexpr const char* kStopWaiting = "Nie czekaj";
inline constexpr const char* kHistory = "Historia treningów";
inline constexpr const char* kChart = "Wynik i poziom w ostatnich treningach";
inline constexpr const char* kNoHistory = "Ten pacjent nie ma jeszcze treningów.";
inline constexpr const char* kColDate = "Data i godzina";
inline constexpr const char* kColWork = "Czas pracy";
inline constexpr const char* kColLevels = "Poziomy";
inline constexpr const char* kColAnswers = "Dobrze / źle / razem";
inline constexpr const char* kColTimeouts = "Po czasie";
inline constexpr const char* kColCorrections = "Poprawki";
inline constexpr const char* kColScore = "Wynik";
inline constexpr const char* kScore = "wynik";
inline constexpr const char* kLevel = "poziom";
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
inline constexpr const char* kReport = "Raport PDF";
inline constexpr const char* kReportSaved = "Raport zapisano w pliku:\n%s";
inline constexpr const char* kReportFailed = "Nie można zapisać raportu:\n%s";
inline constexpr const char* kReportIncomplete =
    "Historia pacjenta nie dała się odczytać w całości, więc raport nie został sporządzony.";
inline constexpr const char* kNoPdfViewer =
    "Raportu nie otwarto: brak programu do plików PDF – zainstaluj np. pakiety evince i xdg-utils. "
    "Plik raportu: %s";
inline constexpr const char* kNoSound =
    "Dźwięki nie będą odtwarzane – pacjent nie usłyszy poleceń ani nagrań. Przyczyna: %s";
}  // namespace texts

}  // namespace host
