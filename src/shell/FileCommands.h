#pragma once
#include <string>

namespace tq {

class Workspace;

// File / New (201): asks before dropping unsaved changes, empties the schedule, takes the new
// month's dates and hands on to the new-file wizard. False when the scheduler stopped it.
bool NewFile(Workspace& ws);

// File / Open (202): asks before dropping unsaved changes, closes the views, offers the block
// files from the folder of the last one, and opens the chosen file.
bool OpenFile(Workspace& ws);

// A recent-files entry or the file named on the command line: Open without the file dialog.
bool OpenFileByName(Workspace& ws, const std::string& fileName);

// The end of start-up: the file named on the command line opened by name, or else the schedule
// cleared. True when a file was opened.
bool OpenStartupFile(Workspace& ws, const std::string& argument);

// The file named on the command line: an argument of at least two characters; a leading double
// quote goes together with the last character. Empty when there is none.
std::string CommandLineFileName(const std::string& argument);

// File / Save (203): Save As for a schedule that was never saved, else the block file under its
// current name.
bool SaveFile(Workspace& ws);

// File / Save As (204): the save dialog in the folder of the last block file, then the block file
// under the chosen name, which the caption shows from then on.
bool SaveFileAs(Workspace& ws);

// The folder kept under a "TQ" setting when it still exists, else empty (the platform's choice).
std::string RememberedFolder(Workspace& ws, const char* key);
// Keeps the folder of a chosen file under a "TQ" setting.
void RememberFolder(Workspace& ws, const char* key, const std::string& fileName);

} // namespace tq
