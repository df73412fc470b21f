/*
 * Carries out New, Open, Save and Save As for block files, and the start-up open from the command
 * line. Each open first asks before discarding a modified schedule and closes the views.
 * OpenChosenFile then empties the schedule and loads the file. Each save goes through
 * SaveBlockFile and, on success, adds the name to the recent files. The last folder used is stored
 * in the platform settings under "TQ"/"LastBlkPath" and offered as the starting folder of both
 * file dialogs.
 */
#include "shell/FileCommands.h"

#include "files/BlockFile.h"
#include "shell/BuildBlocks.h"
#include "shell/Commands.h"
#include "shell/Workspace.h"

#include <filesystem>

namespace tq {

namespace {

constexpr const char* kTitle = "Tarvelstrand";

// Only a Yes answer counts; any other answer is treated as No.
bool Confirm(Workspace& ws, const char* text, const char* caption) {
    return ws.Ui().Ask(text, caption, Buttons::YesNo, MessageIcon::Question) == Answer::Yes;
}

// Steps shared by Open and Open by name once the file is chosen: an empty schedule without a
// file, then the load (which builds the blocks), the two-captain flags, the grid at its origin and the
// caption.
bool OpenChosenFile(Workspace& ws, const std::string& fileName) {
    Schedule& s = ws.schedule;
    // The schedule is emptied and the file state set to NoFile before the load starts.
    s.DeleteAll();
    ws.fileState = FileState::NoFile;
    // The chosen name replaces a new file's "untitled", even when the load then fails.
    s.Untitled = false;
    s.FileName = fileName;
    ws.views.FileStateChanged();
    // The name enters the recent-files list before the load, even when the load then fails.
    ws.views.AddRecentFile(fileName);
    ws.views.ClosePairingTextWindow();
    if (!LoadBlockFile(ws, fileName)) {
        // On a failed load only the name is cleared. Untitled stays false.
        s.FileName.clear();
        ws.views.FileStateChanged();
        return false;
    }
    // A freshly loaded file is shown from its top-left cell.
    ws.grid.firstColumn = 0;
    ws.grid.firstRow = 0;
    ws.views.RepaintGrid();
    ws.views.FileStateChanged();
    return true;
}

} // namespace

// Returns empty when the setting is missing or empty, or no longer names a directory. The
// error_code overload keeps is_directory from throwing.
std::string RememberedFolder(Workspace& ws, const char* key) {
    auto folder = ws.platform.settings.Read("TQ", key);
    if (!folder || folder->empty()) return {};
    std::error_code ec;
    return std::filesystem::is_directory(*folder, ec) ? *folder : std::string();
}

// A bare file name has no parent path, so nothing is written and the stored folder is kept.
void RememberFolder(Workspace& ws, const char* key, const std::string& fileName) {
    const std::string folder = std::filesystem::path(fileName).parent_path().string();
    if (!folder.empty()) ws.platform.settings.Write("TQ", key, folder);
}

bool NewFile(Workspace& ws) {
    Schedule& s = ws.schedule;
    // A modified schedule gets the caution warning, an unmodified one a plain question. No to
    // either leaves everything untouched.
    if (s.Modified ? !Confirm(ws, "All changes to file will be lost. Delete Anyway", "Caution!")
                   : !Confirm(ws, "Would you like to create a new file", kTitle))
        return false;
    ws.LogLine("FileNewBegin\n");
    CloseViews(ws);
    s.DeleteAll();
    s.Modified = false;
    s.Untitled = true;
    ws.fileState = FileState::NoFile;
    ws.views.FileStateChanged();
    // Cancelling the month dates returns false after the schedule has already been emptied and
    // marked untitled.
    if (!ws.views.EditNewMonthDates()) return false;
    ws.views.RunNewFileWizard();
    return true;
}

bool OpenFile(Workspace& ws) {
    if (ws.schedule.Modified &&
        !Confirm(ws, "All changes to file will be overwritten. Open File Anyway", "Caution!"))
        return false;
    CloseViews(ws);
    FileRequest request{.type = &ws.fileTypes.blockFiles,
                        .initialFolder = RememberedFolder(ws, "LastBlkPath")};
    const auto chosen = ws.Ui().ChooseOpenFile(request);
    if (!chosen) return false;
    ws.fileTypes.blockFiles.lastFileName = *chosen;
    RememberFolder(ws, "LastBlkPath", *chosen);
    if (!OpenChosenFile(ws, *chosen)) return false;
    // Day names are filled here after a successful load. OpenFileByName does not do this.
    FillDayNames(ws.schedule);
    return true;
}

bool OpenFileByName(Workspace& ws, const std::string& fileName) {
    if (ws.schedule.Modified &&
        !Confirm(ws, "All changes to file will be overwritten. Open File Anyway", "Caution!"))
        return false;
    CloseViews(ws);
    return OpenChosenFile(ws, fileName);
}

// When the argument yields no name, the schedule is emptied and false is returned.
bool OpenStartupFile(Workspace& ws, const std::string& argument) {
    const std::string name = CommandLineFileName(argument);
    if (!name.empty()) return OpenFileByName(ws, name);
    ws.schedule.DeleteAll();
    return false;
}

// An argument shorter than two characters gives no name. One that starts with a quote loses its
// first and last characters. Example: "x.blk" in quotes becomes x.blk.
std::string CommandLineFileName(const std::string& argument) {
    if (argument.size() < 2) return {};
    if (argument.front() == '"') return argument.substr(1, argument.size() - 2);
    return argument;
}

bool SaveFile(Workspace& ws) {
    // An untitled or unnamed schedule goes to Save As instead. This path does not clear Modified
    // itself.
    if (ws.schedule.Untitled || ws.schedule.FileName.empty()) return SaveFileAs(ws);
    if (!SaveBlockFile(ws, ws.schedule.FileName, kBlockFileVariant)) return false;
    ws.views.AddRecentFile(ws.schedule.FileName);
    return true;
}

bool SaveFileAs(Workspace& ws) {
    FileRequest request{.type = &ws.fileTypes.blockFiles,
                        .initialFolder = RememberedFolder(ws, "LastBlkPath"),
                        .initialName = ws.schedule.FileName};
    const auto chosen = ws.Ui().ChooseSaveFile(request);
    if (!chosen) return false;
    ws.fileTypes.blockFiles.lastFileName = *chosen;
    RememberFolder(ws, "LastBlkPath", *chosen);
    // The chosen name and folder are already remembered at this point. The schedule takes the new
    // name, and its Modified and Untitled flags are cleared, only after a successful write.
    if (!SaveBlockFile(ws, *chosen, kBlockFileVariant)) return false;
    ws.views.AddRecentFile(*chosen);
    ws.schedule.FileName = *chosen;
    ws.schedule.Modified = false;
    ws.schedule.Untitled = false;
    ws.views.FileStateChanged();
    return true;
}

} // namespace tq
