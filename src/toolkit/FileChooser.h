// Choosing a file to open: a modal form with the folders and the files of
// the folder shown, large rows to click or touch, the way up, and a preview
// of the picture chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tk {

class Application;

struct FileChooserOptions {
    std::string caption;                  // the form's title, UTF-8 (empty: "Wybierz plik")
    std::string startFolder;              // empty: the user's home folder; a file: its folder, with it selected
    std::vector<std::string> extensions;  // lower case with the dot (".jpg"); empty: every file
    bool previewPictures = false;         // a preview of the chosen JPEG, PNG or BMP
};

/// Shows the chooser modally; the chosen file's path (the folder's path
/// joined with the file's name as the file system holds it), or nothing
/// when the user cancelled.
std::optional<std::string> ChooseFile(Application& app, const FileChooserOptions& options);

}  // namespace tk
