/*
 * Qt test cases for the desktop start-up path: the main window opens and closes, RunGuarded turns
 * an escaped exception into -1 and one "Exception" message, an exception inside the event loop
 * ends the loop and is rethrown once afterwards, and the no-memory guard, argument parsing,
 * single-instance lock, file filter conversion and Qt canvas are each checked. All cases run under
 * the one DesktopApplication built in main, which the event-loop case relies on to catch handler
 * exceptions. RecordingUi stands in for the user interface, and its Messages gives each message as
 * "[caption] text".
 */
#include "gui/app/DesktopApp.h"
#include "gui/app/SingleInstance.h"
#include "gui/draw/QtCanvas.h"
#include "gui/platform/QtPlatform.h"
#include "gui/shell/MainWindow.h"
#include "support/RecordingPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QtTest>

#include <new>
#include <stdexcept>

using namespace tq;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowStartsAndCloses() {
        gui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelstrand"));
        QVERIFY(window.close());
    }

    void escapingExceptionShowsExceptionAndReturnsMinusOne() {
        test::RecordingUi ui;
        const int rc = gui::RunGuarded([]() -> int { throw std::runtime_error("boom"); }, ui);
        QCOMPARE(rc, -1);
        QCOMPARE(ui.Messages(), (std::vector<std::string>{"[Tarvelstrand] Exception"}));
        // The same RecordingUi is reused: a callable that returns normally passes its value
        // through unchanged.
        QCOMPARE(gui::RunGuarded([] { return 3; }, ui), 3);
    }

    // A handler that throws while the event loop runs (a key's command, a timer tick) ends the
    // loop with -1, and the exception reaches RunGuarded after it, as one thrown before the loop
    // would. A modal dialog open at the time ends with it.
    void anExceptionInsideTheEventLoopEndsTheRun() {
        struct Faulty : QWidget {
            void keyPressEvent(QKeyEvent*) override { throw std::runtime_error("command failed"); }
        };
        // Two runs: a key press whose handler throws, then a timer that throws while a modal
        // dialog's own loop is running.
        for (const bool fromADialog : {false, true}) {
            Faulty widget;
            widget.show();
            // A zero-delay single shot fires only once QApplication::exec has started, so each
            // throw happens inside the event loop.
            QTimer::singleShot(0, [&widget, fromADialog] {
                if (!fromADialog) {
                    // Posted rather than sent, so the loop delivers it and Faulty::keyPressEvent
                    // throws from within the loop.
                    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_F9, {}));
                    return;
                }
                // Queued before exec, so it fires inside the dialog's nested loop and ends that
                // dialog with Rejected.
                QTimer::singleShot(0, [] { throw std::logic_error("tick failed"); });
                QDialog dialog(&widget);
                QCOMPARE(dialog.exec(), int(QDialog::Rejected));
                QDialog after(&widget); // the run is ending: no further dialog waits for the user
                QCOMPARE(after.exec(), int(QDialog::Rejected));
            });
            QCOMPARE(QApplication::exec(), -1);
            test::RecordingUi ui;
            const int rc = gui::RunGuarded(
                [] {
                    // RethrowEscaped raises the exception the loop caught, so RunGuarded reports
                    // it as it would one thrown before the loop.
                    gui::DesktopApplication::RethrowEscaped();
                    return 0;
                },
                ui);
            QCOMPARE(rc, -1);
            QCOMPARE(ui.Messages(), (std::vector<std::string>{"[Tarvelstrand] Exception"}));
            QCOMPARE(gui::RunGuarded(
                         [] {
                             gui::DesktopApplication::RethrowEscaped();
                             return 0;
                         },
                         ui),
                     0); // taken once
        }
    }

    // Start-up without the memory for the schedule says so and ends with 1; other exceptions
    // are left to RunGuarded.
    void noMemoryAtStartUpIsAFatalError() {
        test::RecordingUi ui;
        QVERIFY(!gui::AllocateAtStartup([] { throw std::bad_alloc(); }, ui));
        QCOMPARE(ui.Messages(),
                 (std::vector<std::string>{"[Fatal Error] Not Enough Memory. Try quitting other Programs"}));
        QCOMPARE(gui::kNoMemoryExitCode, 1);
        bool built = false;
        QVERIFY(gui::AllocateAtStartup([&built] { built = true; }, ui));
        QVERIFY(built);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 gui::AllocateAtStartup([] { throw std::runtime_error("x"); }, ui));
    }

    void argumentsNameTheFileAndTheScreenshot() {
        auto o = gui::ParseDesktopArguments({"tarvelstrand", "--screenshot", "w.png", "/data/Jul.tq2"});
        QCOMPARE(o.screenshot, QStringLiteral("w.png"));
        QCOMPARE(o.fileName, QStringLiteral("/data/Jul.tq2"));
        // A trailing "--screenshot" with no file name reports a problem instead of a screenshot
        // path.
        QVERIFY(!gui::ParseDesktopArguments({"tarvelstrand", "--screenshot"}).problem.isEmpty());
    }

    void aSecondInstanceIsRefusedAndAStaleLockTakenOver() {
        // The process id in the lock name keeps test processes running at the same time from
        // sharing one lock.
        const QString path = QDir::temp().filePath(
            QStringLiteral("tq-single-%1.lock").arg(QCoreApplication::applicationPid()));
        QFile::remove(path);
        gui::SingleInstance first(path), second(path);
        QVERIFY(first.Acquire());
        QVERIFY(!second.Acquire());
        // A lock left by a program that is gone does not keep the next one out.
        QFile::remove(path);
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The lock file lines are a process id, the program name and this host's name; the id is
        // taken to be of no running process, so the lock counts as stale.
        stale.write("999999\ntarvelstrand\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        gui::SingleInstance third(path);
        QVERIFY(third.Acquire());
    }

    void fileFiltersBecomeQtFilters() {
        // Each "(*.x)|*.x" pair becomes "(*.x *.X)", and "*.*" becomes "*".
        QCOMPARE(gui::QtFilterOf(
                     "Tarvelstrand Viewer(*.tqv)|*.tqv|Tarvelstrand File(*.tq2)|*.tq2|All Files (*.*)|*.*"),
                 QStringLiteral(
                     "Tarvelstrand Viewer (*.tqv *.TQV);;Tarvelstrand File (*.tq2 *.TQ2);;All Files (*)"));
        // A mixed-case pattern gets its lower, upper and original spellings, for example
        // "*.Bornemann" becomes "*.bornemann *.BORNEMANN *.Bornemann".
        QCOMPARE(
            gui::QtFilterOf("Pairing Files (*.Bornemann *.PRG)|*.Bornemann;*.PRG|All Files (*.*)|*.*"),
            QStringLiteral("Pairing Files (*.bornemann *.BORNEMANN *.Bornemann *.prg *.PRG);;All Files (*)"));
    }

    void canvasFontsFollowTheRequestedCell() {
        QImage image(200, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        gui::QtCanvas canvas(painter, {0, 0, 200, 100});
        canvas.SelectFont({.face = "Arial", .height = 16, .width = 7, .weight = 400});
        const FontMetrics m = canvas.Metrics();
        // A range rather than an exact size, so a substituted font of a close size still passes.
        QVERIFY2(m.height <= 16 && m.height >= 13, qPrintable(QString::number(m.height)));
        QVERIFY2(m.averageCharWidth >= 6 && m.averageCharWidth <= 8,
                 qPrintable(QString::number(m.averageCharWidth)));
        canvas.FillRect({10, 10, 20, 20}, Rgb(255, 0, 0));
        canvas.ExcludeClip({30, 10, 40, 20});
        canvas.FillRect({30, 10, 40, 20}, Rgb(0, 255, 0));
        // The painter is ended before the image's pixels are read.
        painter.end();
        QCOMPARE(image.pixelColor(15, 15), QColor(255, 0, 0));
        QVERIFY(image.pixelColor(35, 15) != QColor(0, 255, 0)); // excluded from clipping
    }
};

// The program's own application object, so that the event loop's exceptions are caught as in
// the program.
int main(int argc, char** argv) {
    gui::DesktopApplication app(argc, argv);
    // A fixed 96 DPI keeps the canvas test's font sizes from depending on the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    StartupTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "StartupTest.moc"
