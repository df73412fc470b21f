#pragma once
#include <string>

namespace tq {

class Workspace;

// Opens a block or viewer file by its name, as a recent-file entry or the command line does: asks
// before unsaved changes are overwritten, closes the views, clears the schedule, loads the file
// (which ends with Build Blocks) and adds it to the recent files. False when the scheduler
// refused or the file could not be read; the file state is then NoFile.
bool OpenBlockFileByName(Workspace& workspace, const std::string& fileName);

} // namespace tq
