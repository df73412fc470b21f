/*
 * Shows a real MainWindow with two lines, SMITH J holding a pairing on day 4, and drives its grid
 * viewport with synthetic mouse and key events, then checks schedule and grid state in the
 * workspace. init runs before and cleanup after every test slot, so each test starts from a fresh
 * window and builder. The builder, made over the window's schedule, is reset before the window.
 * Cell turns a column and row into the pixel centre of that cell from the grid metrics.
 * MessageBoxAnswer answers the next message box from a timer, and PaintRecorder records paint
 * regions.
 */
#include "gui/shell/MainWindow.h"
#include "gui/views/BlockGridWidget.h"
#include "support/LineBuilder.h"
#include "views/GridKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

using namespace tq;

namespace {

// The answer the test gives the next message box, and the text it showed.
class MessageBoxAnswer {
public:
    // The answer is scheduled before the click that opens the modal box, and the zero-length timer
    // fires once the box's own event loop is running.
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [this, button] { Answer(button); });
    }
    QString text;

private:
    void Answer(QMessageBox::StandardButton button) {
        // The active modal widget may be some other widget or none yet, so a failed cast means try
        // again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Polls every 10 ms with no limit until a message box is up.
            QTimer::singleShot(10, [this, button] { Answer(button); });
            return;
        }
        text = box->text();
        // Clicking the button closes the box and hands that answer back to the code that opened
        // it.
        box->button(button)->click();
    }
};

// The regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Every paint of the widget is recorded, including ones unrelated to the gesture, so a
        // test must let earlier paints finish before it starts recording.
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false lets the paint go on to the widget, so recording changes nothing on
        // screen.
        return false;
    }
};

} // namespace

class BlockGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gui::MainWindow> window;
    std::unique_ptr<test::LineBuilder> b;
    int pairing = 0;

    Workspace& ws() { return window->workspace(); }
    QWidget* viewport() { return window->grid()->viewport(); }
    // For column 4, row 0: x = NameColumnWidth + 4 cell widths + half a cell, and y = HeaderHeight
    // + half a row.
    QPoint Cell(int column, int row) {
        const GridMetrics& m = ws().grid.metrics;
        return {m.NameColumnWidth + column * m.CellWidth + m.CellWidth / 2,
                m.HeaderHeight + row * m.RowHeight + m.RowHeight / 2};
    }
    // Indices follow the order of AddLine in init: 0 is SMITH J, 1 is JONES K.
    TPilot& Line(int e) { return ws().schedule.Employees[static_cast<std::size_t>(e)]; }

private slots:
    // SMITH holds a pairing on day 4; JONES has nothing.
    void init() {
        window = std::make_unique<gui::MainWindow>();
        b = std::make_unique<test::LineBuilder>(ws().schedule);
        b->AddLine("SMITH J");
        b->AddLine("JONES K");
        // The pairing index is kept to check where later gestures leave it.
        pairing = b->HoldDuty(0, 4, 480, 1080);
        ws().schedule.BlocksBuilt = true;
        ws().views.ApplyBlockFilters();
        window->show();
        // Waiting for exposure makes mouse events reach a laid-out, visible viewport.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        b.reset();
        window.reset();
    }

    void aDragMovesAPairingToAnotherLine() {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, Cell(4, 0));
        // A press on a pairing starts a drag at once and records its day; DragDay is back to -1
        // after the drop.
        QCOMPARE(ws().grid.DragDay, 4);
        QCOMPARE(viewport()->cursor().shape(), Qt::UpArrowCursor);
        // The drop is on column 7 of row 1, yet the pairing lands on JONES K's day 4: the drop's
        // row picks the line, and the day stays the pairing's own.
        QTest::mouseMove(viewport(), Cell(7, 1));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, Cell(7, 1));
        QCOMPARE(Line(1).DayPairing[4], pairing);
        QCOMPARE(Line(0).DayPairing[4], kNoPairing);
        QCOMPARE(ws().grid.DragDay, -1);
        QCOMPARE(viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void aRefusedDropPutsThePairingBack() {
        // JONES K now has his own duty on day 4, so the drop on his row is refused; SMITH J keeps
        // the pairing and it stays held on that day.
        b->HoldDuty(1, 4, 300, 420);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, Cell(4, 0));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, Cell(4, 1));
        QCOMPARE(Line(0).DayPairing[4], pairing);
        QCOMPARE(ws().schedule.Pairings[static_cast<std::size_t>(pairing)].OperatesOn[4], int(kHeld));
    }

    void aRightClickRemovesAfterItsQuestion() {
        {
            // The inner block ends the No answerer before the Yes answerer is set up, so each
            // click meets its own answer.
            MessageBoxAnswer no(QMessageBox::No);
            QTest::mouseClick(viewport(), Qt::RightButton, {}, Cell(4, 0));
            // The question names the pairing as Z followed by its number, then the line's name.
            QCOMPARE(no.text,
                     QStringLiteral("Confirm remove Z%1 from SMITH J. Hold Ctrl Key down while Right "
                                    "Clicking to avoid this message")
                         .arg(ws().schedule.Pairings[0].PairingNumber));
            QCOMPARE(Line(0).DayPairing[4], pairing);
        }
        MessageBoxAnswer yes(QMessageBox::Yes);
        QTest::mouseClick(viewport(), Qt::RightButton, {}, Cell(4, 0));
        QVERIFY(!yes.text.isEmpty());
        QCOMPARE(Line(0).DayPairing[4], kNoPairing);
        // Once removed, the pairing is open again on day 4 instead of held.
        QCOMPARE(ws().schedule.Pairings[0].OperatesOn[4], int(kOpen));
    }

    void aMiddleClickTogglesTheLock() {
        // A middle click sets the day's lock, and a Ctrl+left click on the same cell clears it.
        QTest::mouseClick(viewport(), Qt::MiddleButton, {}, Cell(4, 0));
        QCOMPARE(int(Line(0).DayLocked[4]), 1);
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ControlModifier, Cell(4, 0));
        QCOMPARE(int(Line(0).DayLocked[4]), 0);
    }

    void arrowsAndTheScrollBarMoveTheRows() {
        window->grid()->setFocus();
        // Down moves firstRow by one and the vertical scroll bar follows; setting the horizontal
        // bar moves firstColumn the other way round.
        QTest::keyClick(window->grid(), Qt::Key_Down);
        QCOMPARE(ws().grid.firstRow, 1);
        QCOMPARE(window->grid()->verticalScrollBar()->value(), 1);
        window->grid()->horizontalScrollBar()->setValue(5);
        QCOMPARE(ws().grid.firstColumn, 5);
        // Left acts as a held key: ShowLastMonth is on only between press and release.
        QTest::keyPress(window->grid(), Qt::Key_Left);
        QVERIFY(ws().grid.ShowLastMonth);
        QTest::keyRelease(window->grid(), Qt::Key_Left);
        QVERIFY(!ws().grid.ShowLastMonth);
    }

    void heldKeysEndWhenTheFocusLeaves() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->grid()->setFocus();
        QVERIFY(window->grid()->hasFocus());
        // Escape held shows all credits and Left held shows last month, each only while it is
        // down.
        QTest::keyPress(window->grid(), Qt::Key_Escape);
        QTest::keyPress(window->grid(), Qt::Key_Left);
        QVERIFY(ws().grid.ShowAllCredits);
        QVERIFY(ws().grid.ShowLastMonth);
        // The keys are let go elsewhere: the grid never sees their release.
        window->grid()->clearFocus();
        // Losing focus clears both held-key states at once.
        QVERIFY(!ws().grid.ShowLastMonth);
        QVERIFY(!ws().grid.ShowAllCredits);
    }

    void aLockRepaintsOnlyItsCell() {
        // The short wait lets the paints from showing the window finish, so the recorder sees only
        // the lock's repaint.
        QTest::qWait(20);
        PaintRecorder paints(viewport());
        QTest::mouseClick(viewport(), Qt::MiddleButton, {}, Cell(4, 0));
        QTRY_VERIFY(!paints.regions.empty());
        const GridMetrics& m = ws().grid.metrics;
        // One pixel wider and taller than the cell, so a repaint that includes the cell's right
        // and bottom border still fits.
        const QRect cell(m.NameColumnWidth + 4 * m.CellWidth, m.HeaderHeight, m.CellWidth + 1,
                         m.RowHeight + 1);
        // Each recorded region must fit inside the cell, so a repaint of the whole viewport fails
        // this test.
        for (const QRegion& region : paints.regions) QVERIFY(cell.contains(region.boundingRect()));
    }

    void theGridIsPaintedThroughTheCorePainter() {
        // Render paints off screen at the size asked and needs no paint event.
        const QImage image = window->grid()->Render(QSize(800, 200));
        const GridMetrics& m = ws().grid.metrics;
        // The pairing's duty bar in the duty colour, the rest after it in the rest colour.
        const int y = m.RowTop(0) + m.RowHeight - 3; // under the pairing number
        // The cell is taken as 24 equal parts: 12/24 is its middle, and 20/24 lies five-sixths of
        // the way across.
        QCOMPARE(image.pixelColor(m.ColumnBase(4) + m.CellWidth * 12 / 24, y), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(m.ColumnBase(4) + m.CellWidth * 20 / 24, y), QColor(255, 255, 0));
        // Ten pixels into day 10, where SMITH J has nothing, is plain background.
        QCOMPARE(image.pixelColor(m.ColumnBase(10) + 10, y), QColor(192, 192, 192));
    }
};

QTEST_MAIN(BlockGridTest)
#include "BlockGridTest.moc"
