/*
 * Holds the two menu bars, their submenus and the accelerator keys as constexpr tables, and looks
 * commands up in them. Item and Popup build the entries. A popup has command 0 and a span over its
 * children, so each submenu array must be defined before the bar that refers to it. FindIn walks
 * these trees depth first. FindMenuEntry searches the file-open bar before the no-file bar, so a
 * command found in both resolves to its file-open entry.
 */
#include "shell/CommandTable.h"

#include <array>

namespace tq {

namespace {
using E = EnableRule;
using C = CheckRule;

// By default an item shows no key, is always enabled, is never checked and has no children, so
// IsPopup is false for it.
constexpr MenuEntry Item(int cmd, std::string_view caption, std::string_view key = {}, E enable = E::Always,
                         C check = C::None) {
    return MenuEntry{cmd, caption, key, enable, check, {}};
}
// A popup needs at least one child. With an empty list it would have cmd 0 and no children, and
// IsSeparator would be true.
constexpr MenuEntry Popup(std::string_view caption, std::span<const MenuEntry> children) {
    return MenuEntry{0, caption, {}, E::Always, C::None, children};
}

// "MENU_3"
constexpr std::array kNoFileFile = {Item(kCmdNew, "&New"), Item(kCmdOpen, "&Open"), MenuEntry{},
                                    Item(kCmdExit, "E&xit")};
constexpr std::array kNoFileHelp = {Item(kCmdAbout, "&About Tarvelstrand...")};
// The no-file bar. The MenuEntry{} in its File list is a separator: command 0 and no children.
constexpr std::array kNoFile = {Popup("&File", kNoFileFile), Popup("&Help", kNoFileHelp)};

// "MENU_1"
constexpr std::array kPrint = {
    Item(kCmdPrintBlocks, "&Print Blocks...", {}, E::Built),
    Item(kCmdPrintBlocksToClipboard, "Print Blocks to Clipboard"),
    Item(kCmdPrintPairings, "Print Pairin&gs...", {}, E::Built),
    Item(kCmdPrintSetup, "P&rint Setup..."),
    Item(kCmdPairingReportToClipboard, "Print Pairing Report to Clipboard"),
};
// Roster from Extract has the Never rule, so CommandEnabled always shows it unavailable.
constexpr std::array kImport = {
    Item(kCmdImportRoster, "&Roster from Extract...", {}, E::Never),
    Item(kCmdImportAbsences, "&Crew Absences from Extract..."),
    Item(kCmdImportNextAbsences, "&Next Month's Absences from Extract..."),
    Item(kCmdImportLastMonth, "Last Month's Data from  Extract..."),
    Item(kCmdImportPairings, "This Month's Pairings..."),
    Item(kCmdImportLis, "AC Type and &French Data from LIS Files..."),
    Item(kCmdImportBids, "Pilot Bids..."),
    Item(kCmdImportBawLin, "Crew Blocks from BAW and LIN..."),
    Item(kCmdImportToolbox, "&ToolBox Items..."),
};
constexpr std::array kExport = {
    Item(kCmdPublish, "Save &Internet .htm and .csv files"),
    Item(kCmdExportCrewTrac, "&Export Schedules for Bornemann CrewTrac"),
    Item(kCmdCompanyCopy, "Finalize and Save &for Company..."),
    Item(kCmdTrainingReport, "Generate Training Report..."),
    Item(kCmdViewerCopy, "Save for Viewer..."),
};
// CommandEnabled evaluates each item's EnableRule when the menu opens. The F8 shown for Backup
// matches its entry in kAccelerators.
constexpr std::array kFile = {
    Item(kCmdNew, "&New..."),
    Item(kCmdOpen, "&Open..."),
    Item(kCmdSave, "&Save", {}, E::FileOpenNotUntitled),
    Item(kCmdSaveAs, "Save &As...", {}, E::FileOpen),
    Item(kCmdEmail, "e-&mail to...", {}, E::NotUntitledWithMail),
    Item(kCmdBackup, "&Backup...", "F8", E::NotUntitled),
    Popup("Print", kPrint),
    Popup("Import", kImport),
    Popup("Export", kExport),
    Item(kCmdPreferences, "Se&tup Preferences..."),
    Item(kCmdExit, "E&xit"),
};
constexpr std::array kEdit = {
    Item(kCmdCopyBlocks, "Copy &Blocks to Clipboard", {}, E::Built),
    Item(kCmdRoster, "&Roster..."),
    Item(kCmdMonth, "&Month..."),
    Item(kCmdPairings, "&Pairings..."),
    Item(kCmdCrewComplement, "&Change Pairing Crew Complement..."),
    Item(kCmdUndo, "&Undo F1", "F1"),
};
constexpr std::array kBuild = {Item(kCmdBuildBlocks, "&Build Blocks")};
constexpr std::array kHideBlocks = {
    Item(kCmdHideLeaveBlocks, "Hide Leave Blocks"),
    Item(kCmdHideCompletedBlocks, "Hide Completed Blocks"),
    Item(kCmdHideCheckPilotBlocks, "Hide Check Pilot Blocks"),
    Item(kCmdHideBlockHolders, "Hide Block Holders"),
};
constexpr std::array kShowBlocks = {
    Item(kCmdShowOnlyBlockholders, "Show Only Blockholders"),
    Item(kCmdShowOnlyCheckPilots, "Show Only Check Pilots"),
    Item(kCmdShowOnlyLtc, "Show Only LTC"),
};
// The three window items have check rules, so each shows a check mark while its window is open.
// Their Built rule keeps them unavailable until Build Blocks has run.
constexpr std::array kView = {
    Item(kCmdPairingsWindow, "&Pairings Window", "F4", E::Built, C::PairingsWindow),
    Item(kCmdToolbox, "&ToolBox", "F5", E::Built, C::ToolboxWindow),
    Item(kCmdPairingFilters, "Pairing &Filters Window", "F6"),
    Item(kCmdBidsWindow, "Bids Window", {}, E::Built, C::BidsWindow),
    Popup("Hide Blocks", kHideBlocks),
    Popup("Show Blocks", kShowBlocks),
    Item(kCmdSearchMatchOnly, "Display Only Blocks Matching Search String"),
    Item(kCmdHistory, "&History", "H"),
    Item(kCmdWarningsAndExceptions, "&Warnings and Exceptions"),
    Item(kCmdOpenOnly, "Show &Only Open Pairings", "F3, Tab"),
    Item(kCmdCalculator, "&Calculator"),
    Item(kCmdSharedNotes, "Shared Notes for File..."),
    Item(kCmdGlobalInfo, "&Global Info...", "F9"),
};
constexpr std::array kHelp = {
    Item(kCmdKeyboardShortcuts, "Keyboard &Shortcuts"),
    Item(kCmdAbout, "&About Tarvelstrand and Support..."),
};
// Bar order, left to right: File, Edit, Build, View, Help.
constexpr std::array kFileOpen = {Popup("&File", kFile), Popup("&Edit", kEdit), Popup("&Build", kBuild),
                                  Popup("&View", kView), Popup("&Help", kHelp)};

// One command can have two keys: F3 and Tab both give kCmdOpenOnly, matching the menu label "F3,
// Tab".
constexpr std::array kAccelerators = {
    Accelerator{"F1", kCmdUndo},           Accelerator{"F2", kCmdFilterBlocks},
    Accelerator{"F3", kCmdOpenOnly},       Accelerator{"Tab", kCmdOpenOnly},
    Accelerator{"F4", kCmdPairingsWindow}, Accelerator{"F5", kCmdToolbox},
    Accelerator{"F6", kCmdPairingFilters}, Accelerator{"F7", kCmdFilterEmployees},
    Accelerator{"F8", kCmdBackup},         Accelerator{"F9", kCmdGlobalInfo},
    Accelerator{"H", kCmdHistory},
};

// Depth first: a popup's children are searched before the entries after it, and the first match
// wins. Popups never match themselves, but a separator has cmd 0, so a search for 0 would return
// one.
const MenuEntry* FindIn(std::span<const MenuEntry> entries, int cmd) {
    for (const auto& e : entries) {
        if (e.IsPopup()) {
            if (const MenuEntry* found = FindIn(e.children, cmd)) return found;
        } else if (e.cmd == cmd) {
            return &e;
        }
    }
    return nullptr;
}
} // namespace

// The span covers a constexpr array of static duration, so it stays valid for the whole run.
std::span<const MenuEntry> NoFileMenu() {
    return kNoFile;
}
std::span<const MenuEntry> FileOpenMenu() {
    return kFileOpen;
}
std::span<const Accelerator> Accelerators() {
    return kAccelerators;
}

// New, Open, Exit and About appear in both bars. Their MENU_1 entry is returned, and MENU_3 is
// reached only for commands that MENU_1 lacks.
const MenuEntry* FindMenuEntry(int cmd) {
    if (const MenuEntry* e = FindIn(kFileOpen, cmd)) return e;
    return FindIn(kNoFile, cmd);
}

// Searches only the given menu. CommandAvailable passes the current bar, so a command from the
// other bar is found nowhere.
const MenuEntry* FindMenuEntry(std::span<const MenuEntry> menu, int cmd) {
    return FindIn(menu, cmd);
}

} // namespace tq
