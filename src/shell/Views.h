#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tq {

struct PairingLoadDialogInput;
struct BackupChoice;
struct WhoIsLegalLists;
struct AssignmentDetails;
struct QuickEmployeeEntry;
struct CrewComplementList;

// The system's own windows as the core sees them. A core operation that opens, refreshes or
// closes one of them calls this interface; the desktop program answers with its windows, the
// batch program and the tests with their own. Each view's issue adds what it needs here, with a
// default that does nothing, so that a front end without that window keeps working.
class Views {
public:
    virtual ~Views() = default;

    // The block grid
    virtual void RepaintGrid() {}
    virtual void RepaintLine(int /*employee*/, int /*firstDay*/, int /*days*/) {}
    virtual void GridMetricsChanged() {}
    // The grid's gestures: the assignment details dialog of a code (true and the edited details
    // on OK), the pairing text window of a clicked pairing, the quick employee dialog of an empty
    // day at a screen position (true on OK), the move-on-roster dialog of a line.
    virtual bool EditAssignmentDetails(AssignmentDetails& /*details*/) { return false; }
    virtual void OpenPairingText(int /*pairing*/) {}
    virtual bool EditQuickEmployee(QuickEmployeeEntry& /*entry*/, int /*screenX*/, int /*screenY*/) {
        return false;
    }
    virtual void OpenMoveOnRoster(int /*employee*/) {}
    // The grid's scroll position changed (GridState firstColumn, firstRow); the old one is given.
    virtual void GridScrolled(int /*oldColumn*/, int /*oldRow*/) {}

    // Control bar and status bar
    virtual void OpenTimeChanged(int /*total*/, int /*open*/) {}
    virtual void TimeBankChanged(std::string_view /*text*/) {}
    virtual void StatusText(std::string_view /*text*/) {}
    // The control bar's gauge while a long load borrows it: position 0..maximum under a caption;
    // (0, 0, "") gives it back.
    virtual void StatusGauge(int /*position*/, int /*maximum*/, std::string_view /*caption*/) {}

    // Menus and caption follow the file state
    virtual void FileStateChanged() {}
    // The recent-files list of the File menu gains a saved or opened file.
    virtual void AddRecentFile(std::string_view /*fileName*/) {}

    // Tool windows: which are open (the block file stores it) and closing them all.
    virtual bool PairingsWindowOpen() const { return false; }
    virtual bool ToolboxWindowOpen() const { return false; }
    virtual bool BidsWindowOpen() const { return false; }
    virtual void CloseToolWindows() {}
    virtual void RefreshPairingsWindow() {}
    virtual void OpenPairingsWindow() {}
    virtual void ClosePairingsWindow() {}
    // The toolbox window: closed before its codes are replaced and opened again to show them
    // (every opening builds its buttons from the code table).
    virtual void CloseToolboxWindow() {}
    virtual void OpenToolboxWindow() {}

    // The main frame and its small dialogs
    virtual void CloseMainWindow() {}
    // The platform's printer set-up dialog for the one printer object every printout uses.
    virtual void ShowPrinterSetup() {}
    virtual void ShowAbout() {}
    // Starts the desktop's calculator; false when none is installed.
    virtual bool StartCalculator() { return false; }
    // The shared notes dialog with the given text; true and the edited text on OK.
    virtual bool EditSharedNotes(std::string& /*text*/) { return false; }
    // The "Load Bornemann Pairings" dialog over its current input; true and the edited input on
    // OK, false for Cancel (and where the front end has no such dialog).
    virtual bool EditPairingLoadSettings(PairingLoadDialogInput& /*input*/) { return false; }

    // Build Blocks: the grid's selection, scroll range and display list, the header's balance
    // row, one line's credit cell.
    virtual void ClearGridSelection() {}
    virtual void SetGridScrollRange(int /*columns*/, int /*rows*/) {}
    virtual void ApplyBlockFilters() {}
    virtual void RepaintBalanceCell(int /*column*/) {}
    virtual void RepaintCredit(int /*employee*/) {}

    // File / New: the month dates dialog ("Set Start and End Dates for the New Month"); true when
    // it closed with OK and the schedule holds the new month's calendar.
    virtual bool EditNewMonthDates() { return false; }
    // The new-file wizard that follows it.
    virtual void RunNewFileWizard() {}
    // The pairing text window, destroyed when a file is opened.
    virtual void ClosePairingTextWindow() {}

    // The preferences dialog ("Tarvelstrand Preferences"); its OK writes and applies them.
    virtual void EditPreferences() {}

    // The month rules dialog ("Setup Month"); its scroll bars store as they move.
    virtual void ShowMonthRules() {}

    // The "Backup File" dialog over its location and date option; true and the edited choice on
    // an OK that AcceptBackupChoice took, false for Cancel.
    virtual bool EditBackup(BackupChoice& /*choice*/) { return false; }
    // The viewer copy dialog: true and the chosen variant (1 pre-build, 2 pre-sked, 3 final) on OK.
    virtual bool ChooseViewerKind(int& /*variant*/) { return false; }

    // The pairing editor opened at one pairing. A front end without one says so, and nothing
    // offers to open it there.
    virtual bool HasPairingEditor() const { return false; }
    virtual void OpenPairingEditor(int /*pairing*/) {}

    // The exceptions and warnings report dialog with its list.
    virtual void ShowExceptionsReport(const std::vector<std::string>& /*lines*/) {}

    // The transaction history dialog with its lines (tab-separated columns).
    virtual void ShowHistory(const std::vector<std::string>& /*lines*/) {}
    // The global information dialog with its list; its copy button calls CopyReportToClipboard.
    virtual void ShowGlobalInformation(const std::vector<std::string>& /*lines*/) {}
    // The who-is-legal dialog for a pairing on a day with its lists; its "Assign..." calls
    // AssignFromWhoIsLegal and closes the dialog when that returns true.
    virtual void ShowWhoIsLegal(int /*pairing*/, int /*day*/, const WhoIsLegalLists& /*lists*/) {}
    // The crew complement dialog: the scheduler changes the lines' selection, "Done" returns. A
    // front end without the dialog keeps the selection as it opened.
    virtual void EditCrewComplement(CrewComplementList& /*list*/) {}
};

} // namespace tq
