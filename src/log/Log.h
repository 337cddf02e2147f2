// The training log: one plain-text file per day under the user's
// application-data folder, one time-stamped line per event. Every failure is
// silent; nothing is kept between calls, so each call works out the folder and
// file names anew from the environment, the clock and the regional formats.
#pragma once

#include <string>
#include <string_view>

namespace tk {
class Application;
}

class Log {
public:
    /// The module name every caller of this module passes.
    static constexpr std::string_view ModuleName = "kel_Brevanto";
    /// Files whose last write lies more than this many days before today go.
    static constexpr double KeepDays = 92.0;

    /// Uses the application's clock, regional formats and program folder.
    explicit Log(tk::Application& app) : app_(app) {}

    /// Creates the log root and the module log folder where they are missing
    /// (one level each, nothing above the log root).
    void SetUp(std::string_view moduleName = ModuleName) const;
    /// Deletes the module's "*.log" files older than KeepDays: regular files
    /// directly in the module folder, nothing when a log folder is a link.
    void RemoveOld(std::string_view moduleName = ModuleName) const;
    /// Appends "time > text" to the file of the day; the text is CP1250.
    void Write(std::string_view text, std::string_view moduleName = ModuleName) const;

    /// "$APPDATA/Velmor/Tarnilo", or the host program folder without APPDATA.
    std::string BaseFolder() const;
    std::string ModuleFolder(std::string_view moduleName = ModuleName) const;
    /// The module folder + the short date with "/" made "-" + ".log".
    std::string DayFile(std::string_view moduleName = ModuleName) const;

    /// The text as it is written: "; " made ";", the module identifier (the
    /// name without its first four characters) removed in any letter case.
    static std::string Transform(std::string_view text, std::string_view moduleName = ModuleName);

private:
    tk::Application& app_;
};
