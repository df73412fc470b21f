/*
 * Opens a block file by name once the scheduler agrees to drop unsaved changes: it empties the
 * views and schedule, records the name, lists it as recent and loads it.
 */
#include "shell/OpenBlockFile.h"

#include "files/BlockFile.h"
#include "shell/Commands.h"
#include "shell/Workspace.h"

namespace tq {

bool OpenBlockFileByName(Workspace& ws, const std::string& fileName) {
    Schedule& s = ws.schedule;
    if (s.Modified && ws.Ui().Ask("All changes to file will be overwritten. Open File Anyway", "Caution!",
                                  Buttons::YesNo) == Answer::No)
        return false;
    CloseViews(ws);
    s.DeleteAll();
    // The state is NoFile before the load, so a failed load leaves it so; the recent list gains
    // the name even then.
    ws.fileState = FileState::NoFile;
    ws.views.FileStateChanged();
    s.FileName = fileName;
    ws.views.AddRecentFile(fileName);
    return LoadBlockFile(ws, fileName);
}

} // namespace tq
