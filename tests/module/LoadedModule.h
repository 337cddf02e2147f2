// The module library as a host loads it for a test: dlopen, its eight entry
// points found with dlsym, unloaded afterwards.
#pragma once

#include <dlfcn.h>

#include <string>

#include "tarnilo/module.h"

namespace moduletest {

// Loads the module library and resolves its entry points by name into typed function pointers,
// which a test then calls like methods. A failed load or a missing symbol does not throw but
// leaves null pointers, so Complete has to be asked before the first call. The pointers are good
// only while the object lives, since its destructor unloads the library.
inline std::string LibraryPath()
{
    return std::string(TARNILO_BINARY_DIR) + "/bin/kel_Brevanto.so";
}

struct LoadedModule {
    LoadedModule()
    {
        // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a test;
        // RTLD_LOCAL keeps the library's symbols out of later lookups.
        handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return;
        Init = Find<InitializeScriptFormsFn>("InitializeScriptForms");
        Show = Find<ShowExerFormFn>("ShowExerForm");
        ExerForm = Find<GetExerFormAddressFn>("GetExerFormAddress");
        PropForm = Find<GetPropFormAddressFn>("GetPropFormAddress");
        Panel = Find<GetPanelAddressFn>("GetPanelAddress");
        Finalize = Find<FinalizeScriptFormsFn>("FinalizeScriptForms");
        Info = Find<GetScriptInfoFn>("GetScriptInfo");
        SetCallback = Find<SetCallbackFunctionFn>("SetCallbackFunction");
    }
    ~LoadedModule()
    {
        if (handle != nullptr) dlclose(handle);
    }
    // A copy would close the same handle a second time.
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    template <class F>
    F Find(const char* name)
    {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    bool Complete() const
    {
        return handle && Init && Show && ExerForm && PropForm && Panel && Finalize && Info && SetCallback;
    }

    void* handle = nullptr;
    InitializeScriptFormsFn Init = nullptr;
    ShowExerFormFn Show = nullptr;
    GetExerFormAddressFn ExerForm = nullptr;
    GetPropFormAddressFn PropForm = nullptr;
    GetPanelAddressFn Panel = nullptr;
    FinalizeScriptFormsFn Finalize = nullptr;
    GetScriptInfoFn Info = nullptr;
    SetCallbackFunctionFn SetCallback = nullptr;
};

}  // namespace moduletest
