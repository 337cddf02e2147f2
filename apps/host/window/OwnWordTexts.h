// The texts of the patient's own words in the therapist's window: the list
// of them, the form that adds or changes one, and the material a patient
// trains with. UTF-8, turned into CP1250 by Pl().
#pragma once

#include "platform/PolishText.h"

namespace host::texts {

// The window: the button that opens the list (Alt+W: a letter no other
// control of the window or of the module's panel uses) and the material.
inline constexpr const char* kOwnWordsButton = "Sło&wa pacjenta…";
inline constexpr const char* kMaterialLabel = "materiał:";
inline constexpr const char* kMaterialStandard = "standardowy";
inline constexpr const char* kMaterialMixed = "z własnymi słowami";
inline constexpr const char* kMaterialOwn = "tylko własne słowa";
inline constexpr const char* kMaterialFailed = "Nie można zapisać wyboru materiału:\n%s";
inline constexpr const char* kNoOwnWords =
    "Pacjent nie ma jeszcze własnych słów, a wybrano materiał „tylko własne słowa”. Dodaj słowa przyciskiem "
    "„Słowa pacjenta…” albo wybierz inny materiał. Trening nie został rozpoczęty.";
inline constexpr const char* kOwnWordsUnread =
    "Nie można odczytać własnych słów pacjenta, więc trening nie został rozpoczęty.";
inline constexpr const char* kMaterialNotComposed =
    "Nie można przygotować materiału z własnymi słowami pacjenta, więc trening nie został rozpoczęty.";

// The list. The buttons' letters (Alt) are none of those that AltGr makes
// Polish (a c e l n o s x z), so that a word typed presses no button.
inline constexpr const char* kOwnWordsTitle = "Słowa pacjenta: %s";
inline constexpr const char* kOwnWordsNone =
    "Ten pacjent nie ma jeszcze własnych słów. Dodaj pierwsze przyciskiem „Dodaj…”.";
inline constexpr const char* kOwnWordsHint =
    "Własne słowa pacjenta: zdjęcia bliskich osób i rzeczy, ich nazwy i skojarzenia, nagrane znajomym głosem.";
inline constexpr const char* kAddWord = "&Dodaj…";
inline constexpr const char* kChangeWord = "Z&mień…";
inline constexpr const char* kListen = "Odsłuc&haj";
inline constexpr const char* kRemoveWord = "&Usuń";
inline constexpr const char* kClose = "Zam&knij";
inline constexpr const char* kRemoveQuestion =
    "Usunąć słowo „%s” z listy pacjenta? Jego zdjęcie i nagranie też zostaną usunięte.";
inline constexpr const char* kRemoveFailed = "Nie można usunąć słowa:\n%s";
inline constexpr const char* kWordsUnread = "Nie można odczytać słów pacjenta:\n%s";
inline constexpr const char* kLevelShort = "poziom %s";
inline constexpr const char* kNoCategory = "bez kategorii";
inline constexpr const char* kWithRecording = "nagranie %s s";
inline constexpr const char* kWithoutRecording = "bez nagrania";
inline constexpr const char* kNothingToHear = "To słowo nie ma nagrania ani skojarzenia do odczytania.";
inline constexpr const char* kCannotHear = "Nie można odtworzyć nagrania: %s";

// The form of one word.
inline constexpr const char* kNewWordTitle = "Nowe słowo pacjenta";
inline constexpr const char* kEditWordTitle = "Zmiana słowa pacjenta";
inline constexpr const char* kWordLabel = "Słowo:";
inline constexpr const char* kAssociationLabel = "Skojarzenie:";
inline constexpr const char* kLevelLabel = "Poziom (1–43):";
inline constexpr const char* kCategoryLabel = "Kategoria:";
inline constexpr const char* kCategoryNone = "(bez kategorii)";
inline constexpr const char* kPictureLabel = "Zdjęcie:";
inline constexpr const char* kChoosePicture = "&Wybierz zdjęcie…";
inline constexpr const char* kChoosePictureCaption = "Wybierz zdjęcie";
inline constexpr const char* kDropHint = "Zdjęcie można też przeciągnąć na to okno (pliki JPEG i PNG).";
inline constexpr const char* kNoPicture = "brak zdjęcia";
inline constexpr const char* kReadingPicture = "wczytuję zdjęcie…";
inline constexpr const char* kRecordingLabel = "Nagranie skojarzenia:";
inline constexpr const char* kRecord = "Na&graj";
inline constexpr const char* kStopRecording = "Za&trzymaj";
inline constexpr const char* kListenRecording = "Odsłuc&haj";
inline constexpr const char* kRecordAgain = "Nagraj &ponownie";
inline constexpr const char* kLoadWave = "Wczytaj plik WA&V…";
inline constexpr const char* kChooseWaveCaption = "Wybierz nagranie (plik WAV)";
inline constexpr const char* kNoRecording = "brak nagrania – przy zapisie skojarzenie odczyta syntezator mowy";
inline constexpr const char* kNoRecordingNoText = "brak nagrania";
inline constexpr const char* kRecordingLength = "nagranie: %s s";
inline constexpr const char* kRecordingNow = "nagrywanie… %s s (najwyżej 30 s)";
inline constexpr const char* kPreparingRecording = "przygotowuję nagranie…";
inline constexpr const char* kNoMicrophone = "Brak mikrofonu: nagrywanie nie jest możliwe (można wczytać plik WAV).";
inline constexpr const char* kSave = "Zap&isz";
inline constexpr const char* kCancel = "Anulu&j";
inline constexpr const char* kSaving = "zapisuję…";
inline constexpr const char* kPictureNeeded = "Wybierz zdjęcie słowa albo przeciągnij plik zdjęcia na to okno.";
inline constexpr const char* kLevelNeeded = "Poziom musi być liczbą od 1 do 43.";
inline constexpr const char* kWordTaken = "Pacjent ma już słowo „%s”. Zmień tamto słowo albo wpisz inne.";
inline constexpr const char* kSaveFailed = "Nie można zapisać słowa: %s";

}  // namespace host::texts
