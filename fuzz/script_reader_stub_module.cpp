// A module with the eight entry points that does nothing: initialising
// fails, there are no forms, a training cannot be shown. The script reader's
// fuzz target loads it in place of the exercise module, so that the lines it
// reads are parsed and checked by the host without running a training.
#include <cstring>

#include "tarnilo/module.h"

extern "C" {

int32_t InitializeScriptForms(tk::Application*, tk::Screen*)
{
    return -1;
}
int32_t ShowExerForm(int32_t, int32_t)
{
    return -1;
}
tk::Form* GetExerFormAddress()
{
    return nullptr;
}
tk::Form* GetPropFormAddress()
{
    return nullptr;
}
tk::Panel* GetPanelAddress()
{
    return nullptr;
}
void FinalizeScriptForms() {}
void GetScriptInfo(SCRIPT_INIT* info)
{
    if (info != nullptr) {
        std::memset(info, 0, sizeof *info);
        std::strcpy(info->shortName, "Stub");
    }
}
int32_t SetCallbackFunction(ResultsCallback)
{
    return 0;
}
}
