#pragma once
#include "files/EventLogFile.h"
#include "files/IniFile.h"
#include "gui/platform/QtPlatform.h"
#include "platform/SystemClock.h"
#include "posix/PosixDiskSync.h"
#include "shell/CommandTable.h"
#include "shell/Workspace.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QTimer;
class QToolBar;

namespace tq::gui {

class MainWindow;

// The event log as the workspace sees it: the log file when DebugFile was set at start-up,
// otherwise closed.
class DesktopEventLog : public EventLog {
public:
    std::unique_ptr<FileEventLog> file;
    bool IsOpen() const override { return file && file->IsOpen(); }
    void Write(std::string_view line) override {
        if (IsOpen()) file->Write(line);
    }
};
class BlockGridWidget;

// The desktop program's answer to the core's window hooks.
class DesktopViews : public Views {
public:
    explicit DesktopViews(MainWindow& window) : window_(window) {}
    void RepaintGrid() override;
    void RepaintLine(int employee, int firstDay, int days) override;
    void GridMetricsChanged() override;
    void SetGridScrollRange(int columns, int rows) override;
    void ApplyBlockFilters() override;
    void RepaintBalanceCell(int column) override;
    void RepaintCredit(int employee) override;
    void GridScrolled(int oldColumn, int oldRow) override;
    bool EditAssignmentDetails(AssignmentDetails& details) override;
    bool EditQuickEmployee(QuickEmployeeEntry& entry, int screenX, int screenY) override;
    void OpenTimeChanged(int total, int open) override;
    void TimeBankChanged(std::string_view text) override;
    void StatusText(std::string_view text) override;
    void FileStateChanged() override;
    void CloseMainWindow() override;
    void ShowPrinterSetup() override;
    void ShowAbout() override;
    bool StartCalculator() override;
    bool EditSharedNotes(std::string& text) override;
    bool EditPairingLoadSettings(PairingLoadDialogInput& input) override;
    void ShowMonthRules() override;
    void AddRecentFile(std::string_view fileName) override;
    bool EditNewMonthDates() override;
    void RunNewFileWizard() override;
    void EditPreferences() override;
    bool EditBackup(BackupChoice& choice) override;
    bool ChooseViewerKind(int& variant) override;
    void ShowExceptionsReport(const std::vector<std::string>& lines) override;
    void ShowHistory(const std::vector<std::string>& lines) override;
    void ShowGlobalInformation(const std::vector<std::string>& lines) override;
    void ShowWhoIsLegal(int pairing, int day, const WhoIsLegalLists& lists) override;
    void EditCrewComplement(CrewComplementList& list) override;

private:
    MainWindow& window_;
};

// The main frame of the desktop program: caption, menus, control bar, status bar and the
// block grid as its client. It owns the platform objects and the workspace.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Workspace& workspace() { return ws_; }
    QProgressBar* openTimeGauge() const { return gauge_; }
    QLabel* timeBankText() const { return timeBank_; }
    BlockGridWidget* grid() const { return grid_; }
    QToolBar* controlBar() const { return controlBar_; }
    // The one printer object of every printout, made when first asked for.
    QPrinter& printer();

    // Runs a command as a menu item, a key or a control-bar button would: only when the current
    // menu offers it and its enabling rule holds.
    void Run(int cmd);
    // The menu bar follows the file state: "MENU_3" without a file, "MENU_1" with one.
    void RebuildMenus();
    // The control-bar buttons follow the same enabling rules as the menu items.
    void RefreshControlBar();
    void UpdateCaption();
    void ShowOpenTime(int total, int open);
    // The file named on the command line, opened as a recent file would be; without one the
    // schedule is cleared.
    void OpenStartupFile(const QString& argument);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControlBar();
    void BuildStatusBar();
    void BuildAccelerators();
    void AddEntries(QMenu* menu, std::span<const MenuEntry> entries);
    // The recent-files entries of the File menu, just above Exit.
    void AddRecentEntries(QMenu* menu);

    QtUserInterface ui_;
    SystemClock clock_;
    PosixDiskSync disk_;
    IniFileSettings settings_;
    QtClipboard clipboard_;
    XdgMailer mailer_;
    Platform platform_;
    DesktopEventLog log_;
    DesktopViews views_;
    Workspace ws_;

    BlockGridWidget* grid_ = nullptr;
    QTimer* timer_ = nullptr; // 30 s ticks for the autosave countdown
    QToolBar* controlBar_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QLabel* timeBank_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace tq::gui
