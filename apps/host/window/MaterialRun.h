// Which material a run of the module uses: the module reads the archive
// beside the program it is told of when it is initialised, so a composed
// material is used by pointing the program's path into its folder; and the
// name of the material a training used, in its results record.
#pragma once

#include <string>

#include "common/OwnWord.h"
#include "common/TrainingRecord.h"

namespace tk {
class Application;
}

namespace host {

/// The standard archive: the one beside the program.
std::string StandardArchive(const std::string& programPath);

/// Points the module's next initialisation at the material in `folder`
/// (the one holding a composed "kel_Brevanto.dat"), or back at the
/// standard one beside `programPath` when `folder` is empty.
void PointModuleAtMaterial(tk::Application& app, const std::string& programPath, const std::string& folder);

/// Writes the name of the material a training used into its record.
void NoteMaterial(TrainingRecord& record, MaterialChoice material);

}  // namespace host
