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
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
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
