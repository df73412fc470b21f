#include "files/BlockFile.h"
#include "files/BlockStream.h"
#include "gui/dialogs/NewFileWizardWindow.h"
#include "gui/dialogs/PreferencesWindows.h"
#include "gui/shell/MainWindow.h"
#include "shell/Commands.h"
#include "shell/FileCommands.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace tq;

namespace {

// The enabled items of every menu, evaluated as the menus open.
QStringList EnabledItems(gui::MainWindow& window) {
    QStringList items;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        emit menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                walk(a->menu());
            } else if (!a->isSeparator() && a->isEnabled() && a->data().isValid()) {
                items << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            }
        }
    };
    for (QAction* top : window.menuBar()->actions())
        if (top->menu()) walk(top->menu());
    return items;
}

void WriteSmallMonth(const std::string& path) {
    Schedule s;
    test::FillSmallMonth(s);
    test::WriteWholeFile(path, WriteBlockStream(s, kBlockFileVariant, {}));
}

// Answers the next file dialog with a name, as the scheduler would type it.
void AnswerFileDialog(const QString& name) {
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Notes every modal window the program opens, by its class, and closes it, so that a command
// that should have done nothing cannot hold the test up.
class ModalWatch {
public:
    ModalWatch() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            seen << QString::fromLatin1(w->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        });
        timer_.start();
    }
    QStringList seen;

private:
    QTimer timer_;
};

QAction* ControlButton(gui::MainWindow& window, int cmd) {
    for (QAction* a : window.controlBar()->actions())
        if (a->data().toInt() == cmd) return a;
    return nullptr;
}

} // namespace

class MainFlowsTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAFileOnlyNewOpenExitAndAbout() {
        gui::MainWindow window;
        QCOMPARE(EnabledItems(window),
                 (QStringList{QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Exit"),
                              QStringLiteral("About Tarvelstrand...")}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelstrand"));
    }

    // Without a file the control bar's Save and Save As are unavailable, and neither they nor the
    // keys of MENU_1 do anything: no dialog, no file written.
    void withoutAFileTheControlBarAndTheKeysKeepToNewOpenAndAbout() {
        gui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const auto& [cmd, enabled] :
             {std::pair{kCmdNew, true}, std::pair{kCmdOpen, true}, std::pair{kCmdSave, false},
              std::pair{kCmdSaveAs, false}, std::pair{kCmdAbout, true}}) {
            QAction* button = ControlButton(window, cmd);
            QVERIFY(button);
            QCOMPARE(button->isEnabled(), enabled);
        }
        ModalWatch watch;
        for (int cmd : {kCmdSave, kCmdSaveAs}) {
            QTest::mouseClick(window.controlBar()->widgetForAction(ControlButton(window, cmd)),
                              Qt::LeftButton);
            window.Run(cmd);
        }
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F6, Qt::Key_F8, Qt::Key_F9, Qt::Key_H})
            QTest::keyClick(&window, key);
        QTest::qWait(50);
        QCOMPARE(watch.seen, QStringList()); // Save As and Backup would have asked for a file first
        QCOMPARE(window.workspace().fileState, FileState::NoFile);

        // The keys themselves work: About from the control bar is let through.
        QTest::mouseClick(window.controlBar()->widgetForAction(ControlButton(window, kCmdAbout)),
                          Qt::LeftButton);
        QTRY_COMPARE(watch.seen, QStringList{QStringLiteral("QMessageBox")});
    }

    // With a file open the same buttons and keys follow the command table, and Print Setup
    // offers the page set-up of the one printer.
    void withAFileTheControlBarFollowsTheFileAndPrintSetupOpens() {
        test::TempDir dir;
        const std::string path = (dir / "July.tq2").string();
        WriteSmallMonth(path);
        gui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.OpenStartupFile(QString::fromStdString(path));
        QVERIFY(ControlButton(window, kCmdSave)->isEnabled());
        QVERIFY(ControlButton(window, kCmdSaveAs)->isEnabled());
        ModalWatch watch;
        QTest::keyClick(&window, Qt::Key_F9);
        QTRY_COMPARE(watch.seen.size(), 1); // the global information list
        window.Run(kCmdPrintSetup);
        QCOMPARE(watch.seen.size(), 2);
        QCOMPARE(watch.seen.last(), QString::fromLatin1(QPageSetupDialog::staticMetaObject.className()));
    }

    // "&Undo F1" names its key in its caption and does not show it twice; rebuilding the menus
    // on every change of the file state leaves no old menus behind.
    void menusShowEachKeyOnceAndDoNotPileUp() {
        test::TempDir dir;
        const std::string path = (dir / "July.tq2").string();
        WriteSmallMonth(path);
        gui::MainWindow window;
        window.OpenStartupFile(QString::fromStdString(path));
        QStringList texts;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu()) walk(a->menu());
                if (a->data().toInt() == kCmdUndo || a->data().toInt() == kCmdBackup) texts << a->text();
            }
        };
        for (QAction* top : window.menuBar()->actions()) walk(top->menu());
        QCOMPARE(texts, (QStringList{QStringLiteral("&Backup...\tF8"), QStringLiteral("&Undo F1")}));

        for (int i = 0; i < 20; ++i) window.RebuildMenus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(),
                 window.menuBar()->actions().size());
    }

    // The progress of a long import holds the rest of the program off while it is up; its Cancel
    // button still answers.
    void progressKeepsOtherCommandsOutAndCancelIn() {
        gui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto progress = window.workspace().Ui().OpenProgress("Loading PRG Pairings", true);
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Loading PRG Pairings"));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        progress->SetGauge(40, "40%");
        QCOMPARE(dialog->findChild<QProgressBar*>()->value(), 40);
        QVERIFY(!progress->CancelRequested());
        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        progress->SetGauge(41, "41%");
        QVERIFY(progress->CancelRequested());
        progress.reset();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void openShowsTheFileMenuAndSaveAsRenames() {
        test::TempDir dir;
        const std::string path = (dir / "July.tq2").string();
        WriteSmallMonth(path);
        gui::MainWindow window;
        window.show();
        window.OpenStartupFile(QString::fromStdString(path));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelstrand - ") + QString::fromStdString(path));
        QVERIFY(window.menuBar()->actions().size() > 2); // File, Edit, Build, View, Help
        QVERIFY(EnabledItems(window).contains(QStringLiteral("Build Blocks")));
        QVERIFY(window.workspace().schedule.BlocksBuilt);

        const QString renamed = QString::fromStdString((dir / "July copy.tq2").string());
        AnswerFileDialog(renamed);
        window.Run(kCmdSaveAs);
        QVERIFY(QFile::exists(renamed));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelstrand - ") + renamed);

        // The recent files stand above Exit, newest first.
        QStringList recent;
        for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
            if (a->objectName() == QLatin1String("RecentFile")) recent << a->text();
        QVERIFY(recent.size() >= 2); // earlier runs leave theirs in the settings file
        QVERIFY(recent[0].endsWith(QStringLiteral("July copy.tq2")));
        QVERIFY(recent[1].endsWith(QStringLiteral("July.tq2")));
    }

    void preferencesToggleAndApplyAtOnce() {
        gui::MainWindow window;
        Workspace& ws = window.workspace();
        const bool layovers = ws.preferences.layovers;
        gui::PreferencesWindow dialog(ws, &window);
        QVERIFY(!dialog.Box("AllowIllegal")->isEnabled());
        dialog.Box("Layovers")->setChecked(!layovers);
        dialog.XPadding()->setText(QStringLiteral("11"));
        dialog.accept();
        QCOMPARE(ws.preferences.layovers, !layovers);
        QCOMPARE(ws.preferences.xPadding, 11);
        QCOMPARE(ws.platform.settings.Read("TQ", "Layovers"),
                 std::optional<std::string>(layovers ? "0" : "1"));

        gui::ColoursWindow colours(ws, &window);
        colours.Dialog().Change(kReserveColour, Rgb(9, 8, 7));
        colours.accept();
        QCOMPARE(ws.preferences.colours[kReserveColour], Rgb(9, 8, 7));
        ColoursDialog(ws).RestoreDefaults();
    }

    // The 30-second timer drives the autosave countdown: a changed, named, built schedule is
    // copied beside its file as ".BAK" every twentieth tick.
    void autosaveCountdownWritesTheBakCopy() {
        test::TempDir dir;
        const std::string path = (dir / "August.tq2").string();
        WriteSmallMonth(path);
        gui::MainWindow window;
        window.OpenStartupFile(QString::fromStdString(path));
        QVERIFY(window.workspace().schedule.BlocksBuilt);
        auto* timer = window.findChild<QTimer*>(QStringLiteral("AutosaveTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 30000);
        const QString bak = QString::fromStdString((dir / "August.BAK").string());
        timer->start(1); // twenty ticks without the wait
        QTest::qWait(100);
        QVERIFY(!QFile::exists(bak)); // nothing changed, nothing copied
        window.workspace().schedule.Modified = true;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bak), 5000);
        timer->stop();
    }

    void wizardFollowsTheStatusButtons() {
        gui::MainWindow window;
        NewFileWizard wizard(window.workspace());
        gui::NewFileWizardWindow dialog(wizard, &window);
        QVERIFY(dialog.EquipmentButton(0)->isEnabled());
        dialog.StatusButton(2)->setChecked(true); // FA / PU
        QVERIFY(!dialog.EquipmentButton(0)->isEnabled());
        dialog.StatusButton(0)->setChecked(true);
        QVERIFY(dialog.EquipmentButton(0)->isEnabled());
        QVERIFY(!dialog.FinishedButton()->isEnabled());
    }
};

QTEST_MAIN(MainFlowsTest)
#include "MainFlowsTest.moc"
