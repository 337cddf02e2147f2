// An exercise module loaded with dlopen: its eight entry points found by name.
#pragma once

#include <stdexcept>
#include <string>

#include "tarnilo/module.h"

namespace host {

/// Loading failed: the library could not be opened, or it lacks an entry point.
class ModuleLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModuleLibrary {
public:
    /// Opens the library and finds all eight functions; throws ModuleLoadError
    /// naming the library's error or the first missing function.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    const std::string& Path() const { return path_; }

    InitializeScriptFormsFn InitializeScriptForms = nullptr;
    ShowExerFormFn ShowExerForm = nullptr;
    GetExerFormAddressFn GetExerFormAddress = nullptr;
    GetPropFormAddressFn GetPropFormAddress = nullptr;
    GetPanelAddressFn GetPanelAddress = nullptr;
    FinalizeScriptFormsFn FinalizeScriptForms = nullptr;
    GetScriptInfoFn GetScriptInfo = nullptr;
    SetCallbackFunctionFn SetCallbackFunction = nullptr;

private:
    template <class F>
    void Find(F& fn, const char* name);

    std::string path_;
    void* handle_ = nullptr;
};

}  // namespace host
