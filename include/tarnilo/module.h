// The public interface of the exercise module kel_Brevanto: the eight
// functions the host finds by name, the module-information record, the
// training-results record and the host's results callback. The host passes
// its own toolkit application and screen; the module's forms live in them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tk {
class Application;
class Screen;
class Form;
class Panel;
}  // namespace tk

/// The module-information record: three zero-padded CP1250 texts.
struct SCRIPT_INIT {
    char shortName[50];
    char title[80];
    char moduleId[30];
};

namespace tarnilo {
/// A training's levels (LevelStart, LevelStop) run from 1 to kHighestLevel.
inline constexpr int kHighestLevel = 43;
/// A training's score lies from kLowestScore to kHighestScore.
inline constexpr int kLowestScore = -100;
inline constexpr int kHighestScore = 100;
}  // namespace tarnilo

/// The training-results record handed to the host's callback. Date-times and
/// durations count days. Texts are CP1250, null when empty, valid only during
/// the callback.
struct TRN_RESULTS {
    double StartTime;
    double CzasPracy;
    double PauseTime;
    int32_t HostValue1;
    int32_t HostValue2;
    int32_t LevelStart;
    int32_t LevelStop;
    int32_t Correct;
    int32_t Incorrect;
    int32_t Total;
    int32_t TimeExp;
    int32_t Pauses;
    int32_t SoundPlays;
    int32_t Corrections;
    float Score;
    float MinReaction;
    float MaxReaction;
    float MeanReaction;
    const char* Script;
    const char* Props;
    // 8-byte aligned also where the ABI aligns doubles in records to 4 bytes
    // (i386), so that a 32-bit build keeps the record's 112-byte layout.
    alignas(8) double Percent;
    uint8_t UsrBreak;
};

static_assert(sizeof(SCRIPT_INIT) == 160);
static_assert(offsetof(SCRIPT_INIT, title) == 50);
static_assert(offsetof(SCRIPT_INIT, moduleId) == 130);

static_assert(offsetof(TRN_RESULTS, CzasPracy) == 8);
static_assert(offsetof(TRN_RESULTS, PauseTime) == 16);
static_assert(offsetof(TRN_RESULTS, HostValue1) == 24);
static_assert(offsetof(TRN_RESULTS, LevelStart) == 32);
static_assert(offsetof(TRN_RESULTS, Correct) == 40);
static_assert(offsetof(TRN_RESULTS, TimeExp) == 52);
static_assert(offsetof(TRN_RESULTS, Corrections) == 64);
static_assert(offsetof(TRN_RESULTS, Score) == 68);
static_assert(offsetof(TRN_RESULTS, MeanReaction) == 80);
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(TRN_RESULTS, Script) == 84);
static_assert(offsetof(TRN_RESULTS, Props) == 88);
static_assert(offsetof(TRN_RESULTS, Percent) == 96);
static_assert(offsetof(TRN_RESULTS, UsrBreak) == 104);
static_assert(sizeof(TRN_RESULTS) == 112);
#else
// With 8-byte text references the two texts move to 88 and 96 and the
// fields behind them follow.
static_assert(offsetof(TRN_RESULTS, Script) == 88);
static_assert(offsetof(TRN_RESULTS, Props) == 96);
static_assert(offsetof(TRN_RESULTS, Percent) == 104);
static_assert(offsetof(TRN_RESULTS, UsrBreak) == 112);
static_assert(sizeof(TRN_RESULTS) == 120);
#endif

/// The host's function that receives the results at the end of a training.
using ResultsCallback = void (*)(TRN_RESULTS& results);

#if defined(TARNILO_BUILDING_MODULE)
#define TARNILO_EXPORT __attribute__((visibility("default")))
#else
#define TARNILO_EXPORT
#endif

extern "C" {

/// Puts the host's application and screen in place of the module's own and
/// creates the two forms in the host's application. 0, or -1 when the
/// module cannot run (archive or material failed, or a form failed).
TARNILO_EXPORT int32_t InitializeScriptForms(tk::Application* hostApplication, tk::Screen* hostScreen);
/// Runs one training modally with the host's two values; 0 when the form has
/// closed, -1 when there is no exercise form or showing it failed.
TARNILO_EXPORT int32_t ShowExerForm(int32_t hostValue1, int32_t hostValue2);
/// The exercise form, or null.
TARNILO_EXPORT tk::Form* GetExerFormAddress();
/// The settings form, or null.
TARNILO_EXPORT tk::Form* GetPropFormAddress();
/// The settings panel "Panel_Brevanto" that the host embeds, or null.
TARNILO_EXPORT tk::Panel* GetPanelAddress();
/// Destroys the settings form and then the exercise form; a second call does
/// nothing.
TARNILO_EXPORT void FinalizeScriptForms();
/// Copies the module-information record; nothing for a null pointer.
TARNILO_EXPORT void GetScriptInfo(SCRIPT_INIT* info);
/// Registers the results callback (null unregisters); returns 0.
TARNILO_EXPORT int32_t SetCallbackFunction(ResultsCallback callback);

}  // extern "C"

/// Types of the entry points, for a host that looks them up with dlsym.
using InitializeScriptFormsFn = decltype(&InitializeScriptForms);
using ShowExerFormFn = decltype(&ShowExerForm);
using GetExerFormAddressFn = decltype(&GetExerFormAddress);
using GetPropFormAddressFn = decltype(&GetPropFormAddress);
using GetPanelAddressFn = decltype(&GetPanelAddress);
using FinalizeScriptFormsFn = decltype(&FinalizeScriptForms);
using GetScriptInfoFn = decltype(&GetScriptInfo);
using SetCallbackFunctionFn = decltype(&SetCallbackFunction);
