#pragma once
#include "platform/Services.h"

#include <string>

namespace tq {

class Workspace;
class Schedule;

// What the "Backup File" dialog holds: the folder and whether each backup gets a new dated name.
struct BackupChoice {
    std::string location;
    bool dated = true;
};

// The folder a backup goes to when none is kept: the block file's folder, else the home folder.
std::string DefaultBackupLocation(const std::string& fileName);
// The dialog's starting values: LastBackupPath when it names a folder that exists, else the
// default location; LastBackupDateTimeOpt (default 1).
BackupChoice BackupDialogDefaults(SettingsStore& settings, const std::string& fileName);
// The backup's file name: the working file's name without folder and extension, with
// " %d %d %d at %02d%02d " (day, month, year, hours, minutes) when dated, then ".TQ2".
std::string BackupFileName(const std::string& fileName, bool dated, const LocalDateTime& now);
// "Select another Location": the folder a save dialog ends in, or empty for Cancel.
std::string ChooseBackupLocation(Workspace& ws, const std::string& location);
// The dialog's OK: false (and the message) for a location that names no folder, so the dialog
// stays.
bool AcceptBackupChoice(Workspace& ws, const BackupChoice& choice);
// Saves the schedule as a block file into the chosen location under the backup name and keeps
// the choice in the settings. The working file itself is not saved, so Modified stays set.
bool SaveBackup(Workspace& ws, const BackupChoice& choice);
// File / Backup (F8): Save As first for an untitled schedule, then the dialog and the backup.
void Backup(Workspace& ws);

// One tick of the 30-second timer: every 20th tick with the AutoSave setting on, a named, built
// schedule with changes is saved beside its file with ".BAK" for its extension.
void AutosaveTick(Workspace& ws);

// Blanks what the viewer and company copies leave out: per line the phones, quick notes, saved
// filters, bid text and the lock and request flags of the day slots 0..lastSlot; the history;
// and for a viewer copy the shared notes.
void BlankPersonalData(Schedule& schedule, int lastSlot, bool sharedNotes);

// The viewer copy's file: the folder "Viewer" beside the working file, the kind's prefix
// ("PreBuild_", "Presked_", "Final_") and the file's name with ".tqv".
std::string ViewerCopyName(const std::string& fileName, int variant);
// The company copy's file: the folder "Company" beside the working file, the same name.
std::string CompanyCopyName(const std::string& fileName);

// The viewer copy of the given variant (1..3) after the exceptions report: the working file is
// saved, the copy is written without personal data, the working file is read back and the
// e-mail of the copy is offered. False when refused or when a save failed.
bool SaveViewerCopy(Workspace& ws, int variant);
// File / Export / Save for Viewer: the report, then the dialog's kind, then SaveViewerCopy.
void ViewerCopy(Workspace& ws);
// The company copy, as the viewer copy but a block file in "Company" that keeps the shared notes.
bool SaveCompanyCopy(Workspace& ws);
// File / Export / Finalize and Save for Company: the report, then SaveCompanyCopy.
void CompanyCopy(Workspace& ws);

// File / e-mail to: saves pending changes, warns that the file holds personal data and hands
// the block file to the mail client.
void EmailFile(Workspace& ws);

} // namespace tq
