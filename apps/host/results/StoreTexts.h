// The window's texts about the results store and the pending journal, in
// UTF-8 (Pl() turns them into CP1250). SQLite's own words never stand in
// them: they go to the "Szczegóły" line.
#pragma once

namespace host::texts {

// Supplies the wording, with each %s filled in by position, so a reworded text must keep the
// number and order of its placeholders. Some texts are whole messages, others are pieces to be
// joined, and their leading or trailing blanks and punctuation belong to the join. Here the store
// comes first, then the file where results wait.
inline constexpr const char* kStoreUnavailable =
    "Nie można otworzyć bazy wyników:\n%s\n\nMożna dodawać pacjentów i prowadzić treningi: wyniki czekają w pliku\n"
    "%s\ni trafią do bazy, gdy tylko będzie dostępna. Sprawdź, czy folder danych istnieje i czy można w nim "
    "zapisywać.";
inline constexpr const char* kStoreOffline =
    "Serwer bazy wyników nie odpowiada:\n%s\n\nMożna dodawać pacjentów i prowadzić treningi: wyniki czekają w pliku\n"
    "%s\ni zostaną wysłane na serwer, gdy tylko odpowie. Sprawdź połączenie z siecią kliniki.";
// Takes three values: the damaged store, the file where new results wait, and the file to restore
// from a backup.
inline constexpr const char* kStoreDamaged =
    "Baza wyników jest uszkodzona:\n%s\n\nHistoria pokazuje tylko to, co da się odczytać; nic nie zostanie w niej "
    "zapisane. Nowe wyniki czekają w pliku\n%s\n\nZamknij program i przywróć kopię zapasową bazy (plik %s, "
    "opis w README).";
inline constexpr const char* kStoreNewer =
    "Bazę wyników zapisała nowsza wersja programu:\n%s\n\nTa wersja jej nie zmieni. Nowe wyniki czekają w pliku\n"
    "%s\nUruchom nowszą wersję programu.";
// Begins with an empty line so that it can follow a finished message.
inline constexpr const char* kDetails = "\n\nSzczegóły: %s";
inline constexpr const char* kResultWaits =
    "Nie można zapisać wyniku treningu w bazie.\n\nWynik czeka w pliku\n%s\ni zostanie zapisany w bazie, gdy tylko "
    "będzie dostępna.";
// Here neither the store nor the file has the result, so closing the program would lose it.
inline constexpr const char* kResultInMemory =
    "Nie można zapisać wyniku treningu ani w bazie, ani w pliku oczekujących wyników (%s).\n\nWynik jest tylko w "
    "pamięci: nie zamykaj programu, zanim nie zostanie zapisany.";
inline constexpr const char* kResultRefused =
    "Baza wyników odrzuciła wynik treningu i nie przyjmie go w tej postaci.\n\nWynik odłożono z powodem do pliku\n"
    "%s\nPozostałe wyniki są zapisywane dalej.";
inline constexpr const char* kPatientNotAdded = "Nie można dodać pacjenta.";
inline constexpr const char* kPatientNotRenamed = "Nie można zmienić nazwy pacjenta.";
// The count is a %s too, so it must be passed as text, not as an integer.
inline constexpr const char* kWaitingStatus = "Wyniki czekające na zapis w bazie: %s (plik %s)";
inline constexpr const char* kWaitingInMemory = "; tylko w pamięci: %s";
// Ends in a full stop and a blank, as do the three texts below, so that another can follow
// directly.
inline constexpr const char* kRefusedStatus = "Wyniki odrzucone przez bazę: %s (odłożone do pliku %s). ";
inline constexpr const char* kElsewhereStatus = "Wyniki czekające na inną bazę (%s): %s. ";
inline constexpr const char* kOfflineStatus = "offline – serwer bazy wyników nie odpowiada (%s). ";
inline constexpr const char* kDamagedStatus = "Baza wyników jest uszkodzona i otwarta tylko do odczytu: %s. ";
inline constexpr const char* kHistoryIncomplete = " – niepełna (nie wszystko dało się odczytać)";
inline constexpr const char* kAddPatientFirst =
    "Najpierw dodaj pacjenta: wpisz imię i nazwisko powyżej i naciśnij „Dodaj pacjenta”.";
// Has no placeholder: the file's path goes after the closing colon.
inline constexpr const char* kUnsavedAtExit =
    "Nie wszystkie wyniki udało się zapisać w bazie ani w pliku oczekujących wyników; zostały wypisane na "
    "standardowe wyjście błędów. Plik oczekujących wyników: ";

}  // namespace host::texts
