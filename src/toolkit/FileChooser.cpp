// Placeholder until the chooser is built.
#include "toolkit/FileChooser.h"

namespace tk {

std::optional<std::string> ChooseFile(Application&, const FileChooserOptions&)
{
    return std::nullopt;
}

}  // namespace tk
