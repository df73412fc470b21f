/*
 * Writes copies of the working schedule (dated backups, timed ".BAK" saves, viewer and company
 * copies without personal data) and hands files to the mail client. Backups and autosave write the
 * schedule to another path and set Modified again, because the working file itself stays unsaved.
 * Reduced copies follow a fixed order in WriteReducedCopy: save the working file, blank personal
 * data in memory, save the copy, then reload the working file from disk so the blanked data does
 * not stay in memory. The backup folder and the dated flag are kept in the settings store between
 * runs.
 */
#include "files/Copies.h"

#include "files/BlockFile.h"
#include "files/SettingsKeys.h"
#include "platform/Format.h"
#include "rules/ExceptionsReport.h"
#include "shell/FileCommands.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tq {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCaption = "Tarvelstrand";
// The countdown is reset to this each time it reaches zero, so a save is tried at most once per 20
// ticks.
constexpr int kAutosaveTicks = 20;

// Only converts the index for container access; no range check is made here.
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// On an error fs::absolute returns an empty path, so the folder is empty too.
fs::path FolderOf(const std::string& fileName) {
    std::error_code ec;
    return fs::absolute(fs::path(fileName), ec).parent_path();
}

// The copies need a working file that has been saved under a name.
bool Named(Workspace& ws) {
    // Both tests are needed: an untitled schedule can still carry a file name.
    if (!ws.schedule.FileName.empty() && !ws.schedule.Untitled) return true;
    ws.Ui().ShowMessage("File Must be Named First, Select Save As", "File Error");
    return false;
}

// The working file read back from disk after a copy, so that memory holds what it holds. The
// blocks are built again: the findings of the lines are not stored.
bool ReadWorkingFileBack(Workspace& ws) {
    Schedule& s = ws.schedule;
    // The name is copied before DeleteAll and set again after it, so the load reads the same file
    // whatever DeleteAll leaves in FileName.
    const std::string name = s.FileName;
    s.DeleteAll();
    s.FileName = name;
    s.BlocksBuilt = false;
    return LoadBlockFile(ws, name);
}

void OfferMail(Workspace& ws, const std::string& text, const std::string& file) {
    if (ws.Ui().Ask(text, kCaption, Buttons::YesNo) == Answer::Yes) ws.platform.mailer.SendDocument(file);
}

// Saves the working file, writes the reduced copy to target and reads the working file back.
bool WriteReducedCopy(Workspace& ws, const fs::path& target, int variant, int lastSlot, bool sharedNotes) {
    Schedule& s = ws.schedule;
    // A working file that could not be saved must not be read back over the changes in memory.
    if (!SaveBlockFile(ws, s.FileName, kBlockFileVariant)) return false;
    std::error_code ec;
    // A failure here is not reported on its own; it shows up as a failed save of the copy.
    fs::create_directories(target.parent_path(), ec);
    bool saved = false;
    {
        WaitCursor wait(ws.Ui());
        // This changes the schedule in memory, which is why the working file is saved before it
        // and read back after it.
        BlankPersonalData(s, lastSlot, sharedNotes);
        saved = SaveBlockFile(ws, target.string(), variant);
    }
    // The read-back runs even when the copy failed, so memory never keeps the blanked data; its
    // own result is not checked.
    ReadWorkingFileBack(ws);
    return saved;
}

} // namespace

std::string DefaultBackupLocation(const std::string& fileName) {
    std::error_code ec;
    // An empty name skips the file's folder; then the home folder, then the current folder, is
    // tried.
    if (!fileName.empty()) {
        const fs::path folder = FolderOf(fileName);
        if (fs::is_directory(folder, ec)) return folder.string();
    }
    if (const char* home = std::getenv("HOME"); home && *home && fs::is_directory(home, ec)) return home;
    return fs::current_path(ec).string();
}

BackupChoice BackupDialogDefaults(SettingsStore& settings, const std::string& fileName) {
    BackupChoice choice;
    // A kept folder that is gone (or a drive of another system) gives way to the default.
    std::error_code ec;
    choice.location = ReadSetting(settings, setting::kLastBackupPath);
    // An empty or vanished kept folder falls back to the default location.
    if (choice.location.empty() || !fs::is_directory(choice.location, ec))
        choice.location = DefaultBackupLocation(fileName);
    choice.dated = ReadFlag(settings, setting::kLastBackupDateTimeOpt);
    return choice;
}

std::string BackupFileName(const std::string& fileName, bool dated, const LocalDateTime& now) {
    std::string name = fs::path(fileName).stem().string();
    // With day 5, month 3, hours 9 and minutes 7 the name becomes "Rost 5 3 <year> at 0907 .TQ2";
    // the space before the extension is part of the format.
    if (dated) name += Format(" %d %d %d at %02d%02d ", now.day, now.month, now.year, now.hour, now.minute);
    return name + ".TQ2";
}

std::string ChooseBackupLocation(Workspace& ws, const std::string& location) {
    FileRequest request{.type = &ws.fileTypes.companyCopy,
                        .title = "Select a Directory for Backup Files.tq2",
                        .initialFolder = location};
    const auto chosen = ws.Ui().ChooseSaveFile(request);
    if (!chosen) return {};
    // The dialog asks for a file, but only the folder of the chosen path is used.
    return fs::path(*chosen).parent_path().string();
}

bool AcceptBackupChoice(Workspace& ws, const BackupChoice& choice) {
    // Any folder that exists, a relative one (from the current folder) included.
    std::error_code ec;
    if (!choice.location.empty() && fs::is_directory(choice.location, ec)) return true;
    ws.Ui().ShowMessage("You must select a location to backup the file or Cancel", kCaption);
    return false;
}

bool SaveBackup(Workspace& ws, const BackupChoice& choice) {
    Schedule& s = ws.schedule;
    const fs::path target =
        fs::path(choice.location) / BackupFileName(s.FileName, choice.dated, ws.platform.clock.Now());
    const bool saved = SaveBlockFile(ws, target.string(), kBlockFileVariant);
    s.Modified = true; // the working file itself has not been saved
    // Kept as a whole path: a relative one would name another folder in the next run.
    std::error_code ec;
    // A trailing separator leaves an empty filename after normalizing, so "/a/b/" is kept as
    // "/a/b"; a bare root stays as it is.
    fs::path kept = fs::absolute(choice.location, ec).lexically_normal();
    if (!kept.has_filename() && kept != kept.root_path()) kept = kept.parent_path();
    WriteSetting(ws.platform.settings, setting::kLastBackupPath, ec ? choice.location : kept.string());
    WriteFlag(ws.platform.settings, setting::kLastBackupDateTimeOpt, choice.dated);
    return saved;
}

void Backup(Workspace& ws) {
    // Save As can be cancelled, so Untitled is tested again after it.
    if (ws.schedule.Untitled) SaveFileAs(ws);
    if (ws.schedule.Untitled) {
        ws.Ui().ShowMessage("Cannot Backup File. Select Save As from File Menu", "File Not Named");
        return;
    }
    BackupChoice choice = BackupDialogDefaults(ws.platform.settings, ws.schedule.FileName);
    if (ws.views.EditBackup(choice)) SaveBackup(ws, choice);
}

void AutosaveTick(Workspace& ws) {
    if (!ws.preferences.autoSave) return;
    // The countdown only runs while AutoSave is on, and it is reset before the other tests, so a
    // skipped save still waits another 20 ticks.
    if (--ws.autosaveCountdown > 0) return;
    ws.autosaveCountdown = kAutosaveTicks;
    Schedule& s = ws.schedule;
    if (ws.fileState != FileState::FileOpen || s.Untitled || !s.Modified || !s.BlocksBuilt) return;

    ws.LogLine("BackupTimerTrigger\n");
    const fs::path file(s.FileName);
    // Without an extension, replace_extension would only append ".BAK", so the save is logged as
    // failed and skipped.
    if (!file.has_extension()) {
        ws.LogLine("Backup Timer Failed FileData FileName data missing\n");
        return;
    }
    fs::path copy = file;
    copy.replace_extension(".BAK");
    SaveBlockFile(ws, copy.string(), kBlockFileVariant);
    // As with a backup, only the copy was saved, so the working file still counts as changed.
    s.Modified = true;
    ws.LogLine("BackupTimerFinish\n");
}

void BlankPersonalData(Schedule& s, int lastSlot, bool sharedNotes) {
    // Viewer copies pass DaysInMonth - 1, so exactly the month's days are cleared; company copies
    // pass DaysInMonth + 30, which the clamp limits to kLineDays.
    const int slots = std::clamp(lastSlot + 1, 0, kLineDays);
    // Bounded by both the count and the vector's size, so a count larger than the vector cannot
    // index past it.
    for (int e = 0; e < s.EmployeeCount && e < static_cast<int>(s.Employees.size()); ++e) {
        TPilot& line = s.Employees[At(e)];
        line.Phone1.clear();
        line.Phone2.clear();
        line.QuickNotes.clear();
        line.SavedFilters.clear();
        line.BidText.clear();
        std::fill_n(line.DayLocked.begin(), slots, std::uint8_t{0});
        std::fill_n(line.DayOffRequest.begin(), slots, std::uint8_t{0});
    }
    s.History.Clear();
    if (sharedNotes) s.SharedNotes.clear();
}

std::string ViewerCopyName(const std::string& fileName, int variant) {
    static constexpr const char* kPrefixes[] = {"", "PreBuild_", "Presked_", "Final_"};
    // Any variant outside 1..3 is clamped, so 0 or less gets "PreBuild_" and 4 or more gets
    // "Final_".
    const char* prefix = kPrefixes[At(std::clamp(variant, 1, 3))];
    fs::path name = fs::path(fileName).filename();
    name.replace_extension(".tqv");
    // For "/d/Rost.tq2" and variant 3 this gives "/d/Viewer/Final_Rost.tqv".
    return (FolderOf(fileName) / "Viewer" / (prefix + name.string())).string();
}

std::string CompanyCopyName(const std::string& fileName) {
    return (FolderOf(fileName) / "Company" / fs::path(fileName).filename()).string();
}

bool SaveViewerCopy(Workspace& ws, int variant) {
    if (!Named(ws)) return false;
    const std::string target = ViewerCopyName(ws.schedule.FileName, variant);
    if (!WriteReducedCopy(ws, target, std::clamp(variant, 1, 3), ws.schedule.DaysInMonth - 1, true))
        return false;
    OfferMail(
        ws,
        Format("Viewer File Saved as %s without personal data.\nDo you want to e-mail the tqv file now.",
               target),
        target);
    return true;
}

void ViewerCopy(Workspace& ws) {
    ShowExceptionsReport(ws);
    if (!Named(ws)) return;
    int variant = kViewerPreBuild;
    if (ws.views.ChooseViewerKind(variant)) SaveViewerCopy(ws, variant);
}

bool SaveCompanyCopy(Workspace& ws) {
    if (!Named(ws)) return false;
    const std::string target = CompanyCopyName(ws.schedule.FileName);
    // The company copy keeps the shared notes and is written as a plain block file.
    if (!WriteReducedCopy(ws, target, kBlockFileVariant, ws.schedule.DaysInMonth + 30, false)) return false;
    fs::path shown(target);
    // Only the name shown in the message gets ".tq2"; the mail is sent with the target as it is.
    shown.replace_extension(".tq2");
    OfferMail(ws,
              Format("File Saved as %s without personal data.\nDo you want to e-mail the tq2 file now.",
                     shown.string()),
              target);
    return true;
}

void CompanyCopy(Workspace& ws) {
    ShowExceptionsReport(ws);
    SaveCompanyCopy(ws);
}

void EmailFile(Workspace& ws) {
    Schedule& s = ws.schedule;
    // Pending changes are saved first so the mailed file matches memory; a failed save stops the
    // mail.
    if (s.Modified && !SaveBlockFile(ws, s.FileName, kBlockFileVariant)) return;
    if (ws.Ui().Ask("This email file will include all personal data.\n Use Export feature for Saving without "
                    "personal data.\n Do you want to Continue?",
                    kCaption, Buttons::YesNo) == Answer::No)
        return;
    ws.platform.mailer.SendDocument(s.FileName);
}

} // namespace tq
