/*
 * Decides which commands may run and runs them. kBound lists the commands that have an action.
 * CommandEnabled combines that list, a crew-type guard for the bids and pairing-filter commands,
 * and the entry's EnableRule. CommandAvailable applies this to the entry found in the current file
 * state's bar. RunCommand sends a bound command to its subsystem through a single switch, so a new
 * command needs both a kBound entry and a case. CloseViews clears BlocksBuilt, and the Build
 * Blocks that follows a replaced roster or month depends on that.
 */
#include "shell/Commands.h"

#include "files/Copies.h"
#include "imports/PairingLoadDialog.h"
#include "imports/ToolboxFile.h"
#include "rules/CrewComplement.h"
#include "rules/ExceptionsReport.h"
#include "rules/GlobalInformation.h"
#include "rules/TransactionHistory.h"
#include "shell/BuildBlocks.h"
#include "shell/FileCommands.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <array>

namespace tq {

namespace {
// Commands whose action exists. Each subsystem adds its commands here as it is built.
constexpr std::array kBound = {
    kCmdExit,
    kCmdAbout,
    kCmdKeyboardShortcuts,
    kCmdCalculator,
    kCmdSharedNotes,
    kCmdBuildBlocks,
    kCmdWarningsAndExceptions,
    kCmdImportToolbox,
    kCmdUndo,
    kCmdHistory,
    kCmdImportPairings,
    kCmdMonth,
    kCmdCrewComplement,
    kCmdGlobalInfo,
    kCmdBidsWindow,
    kCmdPairingFilters,
    kCmdPreferences,
    kCmdNew,
    kCmdOpen,
    kCmdSave,
    kCmdSaveAs,
    kCmdBackup,
    kCmdViewerCopy,
    kCmdCompanyCopy,
    kCmdEmail,
    kCmdPrintSetup,
};

// Shows the fixed shortcut lines in a list dialog under the shortcut title.
void ShowKeyboardShortcuts(Workspace& ws) {
    ws.Ui().ShowList(kKeyboardShortcutsTitle, KeyboardShortcutLines());
}

// The message appears only when StartCalculator reports that it could not start a calculator.
void RunCalculator(Workspace& ws) {
    if (!ws.views.StartCalculator())
        ws.Ui().ShowMessage("No calculator program is installed on this computer.", "Tarvelstrand",
                            MessageIcon::Information);
}

// The notes are edited on a copy. Only an accepted dialog passes the text on, and StoreSharedNotes
// then applies the limit and the change test.
void EditSharedNotes(Workspace& ws) {
    std::string text = ws.schedule.SharedNotes;
    if (ws.views.EditSharedNotes(text)) StoreSharedNotes(ws, std::move(text));
}
} // namespace

// A linear search of kBound. A command missing from it is refused by RunCommand and shown
// unavailable in menus.
bool CommandBound(int cmd) {
    return std::find(kBound.begin(), kBound.end(), cmd) != kBound.end();
}

namespace {
// Commands that open a window this program does not have yet act only where their guard
// answers: the bids window for a cabin crew file, the pairing filter window for a pilots' file.
bool GuardOnly(const Workspace& ws, int cmd) {
    // Example: in a cabin crew file the bids command passes and the pairing-filter command does
    // not; in any other file it is the other way round.
    const bool cabin = ws.schedule.CrewType == kCabinCrew;
    return (cmd == kCmdBidsWindow && cabin) || (cmd == kCmdPairingFilters && !cabin);
}

// From the menu this is reached only in a cabin crew file, where GuardOnly enables it. There it
// shows the pilots-only message and nothing else.
void ToggleBidsWindow(Workspace& ws) {
    if (ws.schedule.CrewType == kCabinCrew)
        ws.Ui().ShowMessage("This Feauture is for Pilot use only.", "Tarvelstrand", MessageIcon::None);
}

// Enabled only outside cabin crew files. There it points the user to the bids window with a
// message.
void TogglePairingFilterWindow(Workspace& ws) {
    if (ws.schedule.CrewType != kCabinCrew)
        ws.Ui().ShowMessage("Please Select the Filter Window from the Bids Window", "Tarvelstrand",
                            MessageIcon::None);
}
} // namespace

// Popups are always enabled so their children can be reached. Then the bound check, the crew-type
// guard and the entry's rule are applied in that order, and any one of them can disable the entry.
bool CommandEnabled(Workspace& ws, const MenuEntry& entry) {
    if (entry.IsPopup()) return true;
    if (!CommandBound(entry.cmd)) return false;
    if ((entry.cmd == kCmdBidsWindow || entry.cmd == kCmdPairingFilters) && !GuardOnly(ws, entry.cmd))
        return false;
    const Schedule& s = ws.schedule;
    switch (entry.enable) {
    case EnableRule::Always:
        return true;
    case EnableRule::FileOpenNotUntitled:
        return ws.fileState == FileState::FileOpen && !s.Untitled;
    case EnableRule::FileOpen:
        return ws.fileState == FileState::FileOpen;
    case EnableRule::NotUntitledWithMail:
        // Mail availability is asked of the platform each time this is evaluated.
        return !s.Untitled && ws.platform.mailer.Available();
    case EnableRule::NotUntitled:
        return !s.Untitled;
    case EnableRule::Built:
        return s.BlocksBuilt;
    case EnableRule::Never:
        return false;
    }
    // Reached only for a value outside the enum.
    return false;
}

// The check mark reflects the window's state at the moment the menu is evaluated.
bool CommandChecked(Workspace& ws, const MenuEntry& entry) {
    switch (entry.check) {
    case CheckRule::None:
        return false;
    case CheckRule::PairingsWindow:
        return ws.views.PairingsWindowOpen();
    case CheckRule::ToolboxWindow:
        return ws.views.ToolboxWindowOpen();
    case CheckRule::BidsWindow:
        return ws.views.BidsWindowOpen();
    }
    return false;
}

std::span<const MenuEntry> CurrentMenu(const Workspace& ws) {
    return ws.fileState == FileState::FileOpen ? FileOpenMenu() : NoFileMenu();
}

// A command that is not in the current bar gives no entry and is unavailable. Example: with no
// file open, Save is not in MENU_3 and so cannot be given.
bool CommandAvailable(Workspace& ws, int cmd) {
    const MenuEntry* entry = FindMenuEntry(CurrentMenu(ws), cmd);
    return entry && CommandEnabled(ws, *entry);
}

// An unbound command returns false before the switch. Every command in kBound has its own case, so
// the default case is not reached for them.
bool RunCommand(Workspace& ws, int cmd) {
    if (!CommandBound(cmd)) return false;
    switch (cmd) {
    case kCmdExit:
        ws.views.CloseMainWindow();
        break;
    case kCmdAbout:
        ws.views.ShowAbout();
        break;
    case kCmdKeyboardShortcuts:
        ShowKeyboardShortcuts(ws);
        break;
    case kCmdCalculator:
        RunCalculator(ws);
        break;
    case kCmdSharedNotes:
        EditSharedNotes(ws);
        break;
    case kCmdBuildBlocks:
        // Build Blocks from the menu always asks for the pairings window to be shown.
        BuildBlocks(ws, true);
        break;
    case kCmdWarningsAndExceptions:
        ShowExceptionsReport(ws);
        break;
    case kCmdImportToolbox:
        LoadToolboxFile(ws);
        break;
    case kCmdUndo:
        Undo(ws);
        break;
    case kCmdHistory:
        ShowHistory(ws);
        break;
    case kCmdImportPairings:
        ImportThisMonthsPairings(ws);
        break;
    case kCmdNew:
        NewFile(ws);
        break;
    case kCmdOpen:
        OpenFile(ws);
        break;
    case kCmdSave:
        SaveFile(ws);
        break;
    case kCmdSaveAs:
        SaveFileAs(ws);
        break;
    case kCmdMonth:
        // The month dialog runs inside the rebuild bracket: the views are closed before it, and a
        // grid that was built is built again after it.
        RunInsideRebuildBracket(ws, [&ws] { ws.views.ShowMonthRules(); });
        break;
    case kCmdCrewComplement:
        ChangeCrewComplement(ws);
        break;
    case kCmdGlobalInfo:
        ShowGlobalInformation(ws);
        break;
    case kCmdPreferences:
        ws.views.EditPreferences();
        break;
    case kCmdBidsWindow:
        ToggleBidsWindow(ws);
        break;
    case kCmdPairingFilters:
        TogglePairingFilterWindow(ws);
        break;
    case kCmdBackup:
        Backup(ws);
        break;
    case kCmdViewerCopy:
        ViewerCopy(ws);
        break;
    case kCmdCompanyCopy:
        CompanyCopy(ws);
        break;
    case kCmdEmail:
        EmailFile(ws);
        break;
    case kCmdPrintSetup:
        ws.views.ShowPrinterSetup();
        break;
    default:
        return false;
    }
    return true;
}

// Never refuses the close. Closing the views first clears the built state.
void CloseMainWindowQuery(Workspace& ws) {
    CloseViews(ws);
}

void EndSession(Workspace& ws) {
    ws.LogLine("Tarvelstrand Termination Normal\n");
}

// Does nothing on an unbuilt grid. Otherwise the tool windows close, BlocksBuilt is cleared so
// that the next BuildBlocks runs in full, and the grid repaints.
void CloseViews(Workspace& ws) {
    if (!ws.schedule.BlocksBuilt) return;
    ws.views.CloseToolWindows();
    ws.schedule.BlocksBuilt = false;
    ws.views.RepaintGrid();
}

// Untitled wins whatever the file state. A named file appears in the caption only while the state
// is FileOpen; otherwise the bare caption is shown.
std::string FrameCaption(const Workspace& ws) {
    const Schedule& s = ws.schedule;
    if (s.Untitled) return "Tarvelstrand - untitled.blk";
    if (ws.fileState == FileState::FileOpen && !s.FileName.empty()) return "Tarvelstrand - " + s.FileName;
    return "Tarvelstrand";
}

const std::vector<std::string>& KeyboardShortcutLines() {
    // A function-local static: built once on first use and returned by reference for the rest of
    // the run.
    static const std::vector<std::string> lines = {
        "F1  Undo",
        "F2  Filter Blocks On/Off",
        "F3 / Tab  Filter Pairings On/Off",
        "F4  Show / Hide Pairing Window",
        "F5  Show / Hide Toolbox",
        "F6  Filter Pairings Window",
        "F7  Filter Employees Dialog",
        "F8  Backup",
        "F9  Global Info",
        "Esc  Hold down to display All Credits",
        "Up / Down Arrow  Scroll Block Window",
        "=   Generate Pairing Report to Clipboard",
        "<-- View Last Month while Pressed",
    };
    return lines;
}

void StoreSharedNotes(Workspace& ws, std::string text) {
    // Example: a 40 000-character text is cut to 31 999. Modified is set only when the stored text
    // actually changes, so accepting unchanged notes leaves the file unmodified.
    if (text.size() > kSharedNotesLimit) text.resize(kSharedNotesLimit);
    if (text != ws.schedule.SharedNotes) {
        ws.schedule.SharedNotes = std::move(text);
        ws.schedule.Modified = true;
    }
}

} // namespace tq
