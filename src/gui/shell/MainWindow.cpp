/*
 * Builds the main window and connects it to the core workspace. DesktopViews is the core's view
 * interface: it forwards grid repaints to the BlockGridWidget and opens each modal dialog, copying
 * edited data back only on OK. MainWindow owns the platform services the workspace is built on. It
 * rebuilds the menu bar from CurrentMenu whenever the file state changes, and routes menu items,
 * control-bar buttons and shortcuts through Run, which checks CommandAvailable first. A 30-second
 * timer calls AutosaveTick.
 */
#include "gui/shell/MainWindow.h"

#include "files/Copies.h"
#include "gui/dialogs/AssignmentDialogs.h"
#include "gui/dialogs/CopyDialogs.h"
#include "gui/dialogs/GridDialogs.h"
#include "gui/dialogs/MonthDialogs.h"
#include "gui/dialogs/NewFileWizardWindow.h"
#include "gui/dialogs/PreferencesWindows.h"
#include "gui/dialogs/ReportDialogs.h"
#include "gui/draw/QtCanvas.h"
#include "gui/views/BlockGridWidget.h"
#include "platform/Cp1252.h"
#include "rules/ExceptionsReport.h"
#include "rules/GlobalInformation.h"
#include "shell/Commands.h"
#include "shell/FileCommands.h"
#include "shell/RecentFiles.h"
#include "views/GridKeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

// Resources of a static library are registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tq::gui {

namespace {
QString Q(std::string_view s) {
    return FromCp1252(s);
}

// Hints of the control-bar buttons, shown in the status bar.
struct ControlButton {
    // The command that is run when the button is pressed; it is also stored as the action's data
    // so RefreshControlBar can find it.
    int cmd;
    // Resource path of the button's image.
    const char* glyph;
    const char* hint;
};
// Buttons appear in this order, with a separator before About.
constexpr ControlButton kControlButtons[] = {
    {kCmdNew, ":/icons/GLYPH_201.xpm", "Creates a new Tarvelstrand File"},
    {kCmdOpen, ":/icons/GLYPH_202.xpm", "Opens an existing Tarvelstrand File"},
    {kCmdSave, ":/icons/GLYPH_203.xpm", "Saves the Tarvelstrand Schedules"},
    {kCmdSaveAs, ":/icons/GLYPH_204.xpm", "Saves the Tarvelstrand Schedule with a new name"},
    {kCmdAbout, ":/icons/GLYPH_205.xpm", "Open an information dialog box"},
};
} // namespace

void DesktopViews::RepaintGrid() {
    window_.grid()->RepaintAll();
}
void DesktopViews::RepaintLine(int employee, int firstDay, int days) {
    window_.grid()->RepaintLine(employee, firstDay, days);
}
void DesktopViews::GridMetricsChanged() {
    window_.grid()->LayOut();
}
void DesktopViews::SetGridScrollRange(int columns, int rows) {
    window_.grid()->SetScrollRange(columns, rows);
}
void DesktopViews::ApplyBlockFilters() {
    // Every line in roster order until the block filters exist.
    ListAllLines(window_.workspace().grid.display, window_.workspace().schedule);
    window_.grid()->SetScrollRange(GridScrollColumns(), GridScrollRows(window_.workspace()));
    window_.grid()->RepaintAll();
}
void DesktopViews::RepaintBalanceCell(int column) {
    window_.grid()->RepaintBalanceCell(column);
}
void DesktopViews::RepaintCredit(int employee) {
    window_.grid()->RepaintCredit(employee);
}
void DesktopViews::GridScrolled(int oldColumn, int oldRow) {
    window_.grid()->Scrolled(oldColumn, oldRow);
}
// The dialog edits a copy; details changes only when the dialog is accepted. Most dialogs below
// follow the same pattern.
bool DesktopViews::EditAssignmentDetails(AssignmentDetails& details) {
    AssignmentDetailsWindow dialog(details, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    details = dialog.Details();
    return true;
}
bool DesktopViews::EditQuickEmployee(QuickEmployeeEntry& entry, int screenX, int screenY) {
    QuickEmployeeWindow dialog(entry, &window_);
    // The screen position comes from the core, so the dialog opens where the core asks.
    dialog.move(screenX, screenY);
    if (dialog.exec() != QDialog::Accepted) return false;
    entry = dialog.Entry();
    return true;
}
void DesktopViews::OpenTimeChanged(int total, int open) {
    window_.ShowOpenTime(total, open);
}
void DesktopViews::TimeBankChanged(std::string_view text) {
    window_.timeBankText()->setText(Q(text));
}
void DesktopViews::StatusText(std::string_view text) {
    window_.statusBar()->showMessage(Q(text));
}
void DesktopViews::FileStateChanged() {
    // A new or closed file can change the menus, the buttons that are enabled and the title, so
    // all three are refreshed.
    window_.RebuildMenus();
    window_.RefreshControlBar();
    window_.UpdateCaption();
}
void DesktopViews::CloseMainWindow() {
    window_.close();
}
void DesktopViews::ShowPrinterSetup() {
    QPageSetupDialog dialog(&window_.printer(), &window_);
    dialog.exec();
}

void DesktopViews::ShowAbout() {
    QMessageBox box(&window_);
    box.setWindowTitle(QStringLiteral("About Tarvelstrand"));
    box.setIconPixmap(QPixmap(QStringLiteral(":/icons/ICON_1.xpm")));
    box.setText(QStringLiteral("<b>Tarvelstrand</b>"));
    box.setInformativeText(QStringLiteral("Monthly block building for airline crew scheduling."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool DesktopViews::StartCalculator() {
    // Starts the first of these programs found on the PATH. Returns false if none is found or if
    // it fails to start.
    for (const char* program :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty()) return QProcess::startDetached(path, {});
    }
    return false;
}

bool DesktopViews::EditSharedNotes(std::string& text) {
    QDialog dialog(&window_);
    dialog.setWindowTitle(QStringLiteral("Shared Notes for File"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QPlainTextEdit(&dialog);
    edit->setPlainText(Q(text));
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(520, 360);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The notes come back in CP1252, the encoding the core keeps them in.
    text = Utf8ToCp1252(edit->toPlainText().toUtf8().toStdString());
    return true;
}

bool DesktopViews::EditPairingLoadSettings(PairingLoadDialogInput& input) {
    PairingLoadWindow dialog(input, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    input = dialog.Input();
    return true;
}

void DesktopViews::ShowMonthRules() {
    Workspace& ws = window_.workspace();
    // The callback lets the rules dialog open the global information report on the same workspace.
    MonthRulesWindow dialog(ws.schedule, &window_, [&ws] { tq::ShowGlobalInformation(ws); });
    dialog.exec();
}

void DesktopViews::AddRecentFile(std::string_view fileName) {
    // The menus are rebuilt after the store so the File menu lists the new entry.
    tq::AddRecentFile(window_.workspace().platform.settings, std::string(fileName));
    window_.RebuildMenus();
}

bool DesktopViews::EditNewMonthDates() {
    Workspace& ws = window_.workspace();
    const LocalDateTime now = ws.platform.clock.Now();
    // The new month's dates start from today's date on the platform clock.
    MonthDatesDialog dates(Date::FromDmy(now.day, now.month, now.year));
    MonthDatesWindow dialog(dates, ws.schedule, ws.Ui(), &window_);
    return dialog.exec() == QDialog::Accepted;
}

void DesktopViews::RunNewFileWizard() {
    // The wizard lives only while its window is up, and the window runs every step through it.
    NewFileWizard wizard(window_.workspace());
    NewFileWizardWindow dialog(wizard, &window_);
    dialog.exec();
}

void DesktopViews::EditPreferences() {
    PreferencesWindow dialog(window_.workspace(), &window_);
    dialog.exec();
}

bool DesktopViews::EditBackup(BackupChoice& choice) {
    BackupWindow dialog(window_.workspace(), choice, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.Choice();
    return true;
}

bool DesktopViews::ChooseViewerKind(int& variant) {
    ViewerKindWindow dialog(&window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    variant = dialog.Variant();
    return true;
}

void DesktopViews::ShowExceptionsReport(const std::vector<std::string>& lines) {
    Workspace& ws = window_.workspace();
    // Cancel and multi-select are on. The copy callback refers to lines, which stays alive because
    // exec returns before this function does.
    ReportListWindow dialog(
        {kExceptionsReportTitle, "Copy to Windows Clipboard", true, true}, lines,
        [&ws, &lines] { CopyReportToClipboard(ws, lines); }, &window_);
    dialog.exec();
}

void DesktopViews::ShowHistory(const std::vector<std::string>& lines) {
    // Only the title is given, so there is no copy button and no Cancel; the empty callback is
    // never called.
    ReportListWindow dialog({"Pairing Transaction History. Use F1 to Undo these Items"}, lines, {}, &window_);
    dialog.exec();
}

void DesktopViews::ShowGlobalInformation(const std::vector<std::string>& lines) {
    Workspace& ws = window_.workspace();
    // Only OK and the copy button are shown, with Help present but disabled.
    ReportListSpec spec{"Global Information", "Copy to Clipboard"};
    spec.disabledHelp = true;
    ReportListWindow dialog(
        spec, lines, [&ws, &lines] { CopyReportToClipboard(ws, lines); }, &window_);
    dialog.exec();
}

void DesktopViews::ShowWhoIsLegal(int pairing, int day, const WhoIsLegalLists& lists) {
    WhoIsLegalWindow dialog(window_.workspace(), pairing, day, lists, &window_);
    dialog.exec();
}

void DesktopViews::EditCrewComplement(CrewComplementList& list) {
    CrewComplementWindow dialog(list, &window_);
    dialog.exec();
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui_(this),
      settings_(IniFileSettings::DefaultPath(), disk_),
      platform_{ui_, clock_, settings_, clipboard_, mailer_, disk_},
      views_(*this), ws_(platform_, views_, log_) {
    InitResources();
    setWindowIcon(QIcon(QStringLiteral(":/icons/ICON_1.xpm")));
    // Preferences are read before the grid exists, so the grid and the event log see them from the
    // start.
    ws_.preferences = ReadStartupPreferences(settings_);
    // The event log is opened only when the debug-file preference is set.
    if (ws_.preferences.debugFile) log_.file = StartEventLog(DefaultEventLogFolder(), ui_, clock_);
    grid_ = new BlockGridWidget(ws_, this);
    setCentralWidget(grid_);
    // The grid is laid out before the menus and buttons, whose state may depend on the workspace.
    grid_->LayOut();

    BuildControlBar();
    BuildStatusBar();
    BuildAccelerators();
    RebuildMenus();
    RefreshControlBar();
    UpdateCaption();
    resize(1280, 800);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("AutosaveTimer"));
    connect(timer_, &QTimer::timeout, this, [this] { AutosaveTick(ws_); });
    // The timer fires every 30 s and calls AutosaveTick; how often anything is saved is decided
    // there.
    timer_->start(30000);
}

MainWindow::~MainWindow() {
    // A window torn down by an escaping exception did not end normally, and its log says so by
    // lacking the termination line.
    if (std::uncaught_exceptions() == 0) EndSession(ws_);
}

// The printer is created on first use, for example by printer setup, and then kept for the life of
// the window.
QPrinter& MainWindow::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The core query runs before Qt's default close handling.
    CloseMainWindowQuery(ws_);
    QMainWindow::closeEvent(event);
}

void MainWindow::Run(int cmd) {
    // Commands not available in the current state are ignored, whatever their source.
    if (!CommandAvailable(ws_, cmd)) return;
    RunCommand(ws_, cmd);
    // A command can change which commands are available, so the buttons are rechecked after each
    // one.
    RefreshControlBar();
}

void MainWindow::RefreshControlBar() {
    // Only the command buttons carry data; the separators and the gauge and label widgets are
    // skipped.
    for (QAction* a : controlBar_->actions())
        if (a->data().isValid()) a->setEnabled(CommandAvailable(ws_, a->data().toInt()));
}

void MainWindow::UpdateCaption() {
    setWindowTitle(Q(FrameCaption(ws_)));
}

void MainWindow::OpenStartupFile(const QString& argument) {
    tq::OpenStartupFile(ws_, argument.toLocal8Bit().toStdString());
}

// Adds one numbered item per recent file, with &1, &2 as mnemonics, then a separator. Nothing is
// added when the list is empty.
void MainWindow::AddRecentEntries(QMenu* menu) {
    const std::vector<std::string> files = ReadRecentFiles(ws_.platform.settings);
    if (files.empty()) return;
    int number = 1;
    for (const std::string& file : files) {
        QAction* a =
            menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(QString::fromLocal8Bit(file)));
        a->setObjectName(QStringLiteral("RecentFile"));
        // The path is captured by value, so the item still works after the list it came from is
        // gone.
        connect(a, &QAction::triggered, this, [this, file] { OpenFileByName(ws_, file); });
    }
    menu->addSeparator();
}

void MainWindow::AddEntries(QMenu* menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& e : entries) {
        // The recent files go just above Exit, in whichever menu holds Exit.
        if (e.cmd == kCmdExit) AddRecentEntries(menu);
        if (e.IsSeparator()) {
            menu->addSeparator();
        } else if (e.IsPopup()) {
            // Popups recurse, and each submenu gets its own refresh on opening.
            AddEntries(menu->addMenu(Q(e.caption)), e.children);
        } else {
            QString text = Q(e.caption);
            // "&Undo F1" names its key already.
            if (!e.key.empty() && !e.caption.ends_with(e.key)) text += QLatin1Char('\t') + Q(e.key);
            QAction* a = menu->addAction(text);
            a->setData(e.cmd);
            a->setCheckable(e.check != CheckRule::None);
            // The slot keeps a pointer into the menu table, so the table must outlive the action.
            // The menus are rebuilt whenever CurrentMenu may change.
            const MenuEntry* entry = &e;
            connect(a, &QAction::triggered, this, [this, entry] { Run(entry->cmd); });
        }
    }
    // Enabling and check marks are evaluated as the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->menu() || !a->data().isValid()) continue;
            // An item whose command is missing from the current menu keeps its last state.
            if (const MenuEntry* e = FindMenuEntry(CurrentMenu(ws_), a->data().toInt())) {
                a->setEnabled(CommandEnabled(ws_, *e));
                if (a->isCheckable()) a->setChecked(CommandChecked(ws_, *e));
            }
        }
    });
}

void MainWindow::RebuildMenus() {
    // clear() only takes the menus' actions off the bar; the menus themselves would stay as its
    // children for the life of the window. One of them may be delivering the command that got
    // here, so they go once it has returned.
    for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    menuBar()->clear();
    // The top-level menus are those of CurrentMenu, which depends on the state of the workspace.
    for (const MenuEntry& top : CurrentMenu(ws_))
        AddEntries(menuBar()->addMenu(Q(top.caption)), top.children);
}

void MainWindow::BuildControlBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Control Bar"));
    controlBar_ = bar;
    bar->setObjectName(QStringLiteral("ControlBar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    // The gadgets' font; the gauge and the time-bank text take it from the bar.
    bar->setFont(MakeFont({.face = "Arial", .height = 15, .width = 6, .weight = 400}));
    for (const ControlButton& b : kControlButtons) {
        if (b.cmd == kCmdAbout) bar->addSeparator();
        QAction* a = bar->addAction(QIcon(QString::fromLatin1(b.glyph)), QString());
        a->setStatusTip(QString::fromLatin1(b.hint));
        a->setToolTip(QString::fromLatin1(b.hint));
        a->setData(b.cmd);
        const int cmd = b.cmd;
        connect(a, &QAction::triggered, this, [this, cmd] { Run(cmd); });
    }
    bar->addSeparator();
    // The gauge shows the open time, set by ShowOpenTime.
    gauge_ = new QProgressBar(bar);
    gauge_->setObjectName(QStringLiteral("OpenTimeGauge"));
    gauge_->setFixedSize(200, 20);
    gauge_->setRange(0, 1); // Qt shows 0..0 as "busy"; an empty month is an empty gauge
    gauge_->setValue(0);
    gauge_->setTextVisible(true);
    gauge_->setFormat(QStringLiteral("0000:00"));
    gauge_->setAlignment(Qt::AlignCenter);
    bar->addWidget(gauge_);
    timeBank_ = new QLabel(QStringLiteral(" TB 000:00"), bar);
    timeBank_->setObjectName(QStringLiteral("TimeBank"));
    timeBank_->setFixedSize(100, 15);
    timeBank_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(timeBank_);
}

void MainWindow::ShowOpenTime(int total, int open) {
    // Range 0..total with the open credit as the position. An empty month (0..0) is drawn as an
    // empty gauge, since Qt would animate a 0..0 range as "busy".
    const int top = std::max(1, total);
    gauge_->setRange(0, top);
    gauge_->setValue(std::clamp(open, 0, top));
    // The open value is read as minutes: 125 shows as "0002:05". The position is clamped, so open
    // above total shows a full gauge.
    gauge_->setFormat(QString::asprintf("%04d:%02d", open / 60, open % 60));
}

void MainWindow::BuildStatusBar() {
    // A width of 0 keeps the font's natural width.
    QFont f = MakeFont({.face = "MS Sans Serif", .height = 12, .width = 0, .weight = 700});
    statusBar()->setFont(f);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::BuildAccelerators() {
    for (const Accelerator& a : Accelerators()) {
        auto* s = new QShortcut(QKeySequence(Q(a.key)), this);
        // Window context lets each key work anywhere in this window, not only in the widget that
        // has focus.
        s->setContext(Qt::WindowShortcut);
        const int cmd = a.cmd;
        // Run asks the current menu: with no file open the keys of MENU_1 do nothing.
        connect(s, &QShortcut::activated, this, [this, cmd] { Run(cmd); });
    }
}

} // namespace tq::gui
