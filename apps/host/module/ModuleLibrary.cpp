// Loading the module library and looking up its entry points.
#include "module/ModuleLibrary.h"

#include <dlfcn.h>

namespace host {

template <class F>
void ModuleLibrary::Find(F& fn, const char* name)
{
    dlerror();
    fn = reinterpret_cast<F>(dlsym(handle_, name));
    if (fn == nullptr) {
        dlclose(handle_);
        handle_ = nullptr;
        throw ModuleLoadError("the module " + path_ + " has no function " + name);
    }
}

ModuleLibrary::ModuleLibrary(const std::string& path) : path_(path)
{
    // dlopen searches the library path for a bare name; a name without a
    // folder means the file in the current folder here.
    const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    handle_ = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        throw ModuleLoadError("cannot load the module " + path + ": " + (why ? why : "unknown error"));
    }
    Find(InitializeScriptForms, "InitializeScriptForms");
    Find(ShowExerForm, "ShowExerForm");
    Find(GetExerFormAddress, "GetExerFormAddress");
    Find(GetPropFormAddress, "GetPropFormAddress");
    Find(GetPanelAddress, "GetPanelAddress");
    Find(FinalizeScriptForms, "FinalizeScriptForms");
    Find(GetScriptInfo, "GetScriptInfo");
    Find(SetCallbackFunction, "SetCallbackFunction");
}

ModuleLibrary::~ModuleLibrary()
{
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

}  // namespace host
