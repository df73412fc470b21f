/*
 * Checks the grid's assignment-details and quick-employee dialogs, both built directly from
 * workspace data and opened through the main window's grid gestures. The direct tests open a
 * details record with OpenAssignmentDetails, build the window over it and compare its widgets.
 * Then they pass window.Details() back through StoreAssignmentDetails to see what reaches the
 * line's DayDetail. The last test clicks on a real grid. NextDialog waits for the next modal
 * dialog of a given class, works in it and accepts it, because the click does not return until
 * that dialog closes.
 */
#include "gui/dialogs/GridDialogs.h"
#include "gui/shell/MainWindow.h"
#include "gui/views/BlockGridWidget.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tq;

namespace {

// Works in the next modal dialog once it is up, then closes it with OK.
template <typename Dialog> class NextDialog {
public:
    // The timer is set before the gesture that opens the dialog, so it fires inside the dialog's
    // modal loop.
    explicit NextDialog(std::function<void(Dialog&)> work) : work_(std::move(work)) {
        QTimer::singleShot(0, [this] { Handle(); });
    }
    bool seen = false;
    QPoint position;

private:
    void Handle() {
        // The cast matches only the expected dialog class; any other modal widget is left alone
        // and polled again after 10 ms.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [this] { Handle(); });
            return;
        }
        // seen and position are set before the dialog closes, so the test can read them once its
        // click returns.
        seen = true;
        position = dialog->pos();
        work_(*dialog);
        // Accepting closes with OK, so the grid goes on to store whatever work_ changed.
        dialog->accept();
    }
    std::function<void(Dialog&)> work_;
};

QString Text(const QLabel* label) {
    return label->text();
}

} // namespace

class GridDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void assignmentDetailsOfAMonthDayChangeOnlyTheCreditExclusion() {
        test::TestWorkspace t;
        test::LineBuilder b(t.schedule());
        const int e = b.AddLine("SMITH J");
        // A credit of more than 99 hours cannot be held by the "##:##" edit.
        b.PlaceCode(e, 3,
                    {.code = "SIM",
                     .start = 540,
                     .length = 240,
                     .credit = 7425,
                     .hard = 90,
                     .reserve = true,
                     .text = "SM"});
        // A copy of day 3's ten detail fields, so the check after storing can demand that only the
        // credit exclusion changed.
        const std::array<int, 10> before = b.line(e).DayDetail[3];
        // Day index 3 shows as Jul 4, so month days count from zero.
        const auto details = OpenAssignmentDetails(t.schedule(), e, 3);
        QVERIFY(details.has_value());

        gui::AssignmentDetailsWindow window(*details, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("SMITH J Assignment Details"));
        QCOMPARE(Text(window.DateText()), QStringLiteral("Jul 4"));
        QCOMPARE(Text(window.CodeText()), QStringLiteral("SIM"));
        QCOMPARE(Text(window.TrackingCodeText()), QStringLiteral("SM"));
        QVERIFY(window.TrackingCodeText()->isEnabled());
        // Times are minutes: start 540 shows as 09:00, length 240 as 04:00 and hard time 90 as
        // 01:30.
        QCOMPARE(window.StartEdit()->text(), QStringLiteral("09:00"));
        QVERIFY(window.StartEdit()->inputMask().startsWith(QStringLiteral("##:##")));
        // 7425 minutes is 123 hours 45 minutes, three digits of hours, so the credit edit has no
        // mask and shows 123:45 as plain text.
        QVERIFY(window.CreditEdit()->inputMask().isEmpty()); // shown whole instead
        QCOMPARE(window.LengthEdit()->text(), QStringLiteral("04:00"));
        QCOMPARE(window.CreditEdit()->text(), QStringLiteral("123:45"));
        QCOMPARE(window.HardTimeEdit()->text(), QStringLiteral("01:30"));
        QVERIFY(window.ReserveBox()->isChecked());
        QVERIFY(window.ContainsDutyBox()->isChecked());
        QVERIFY(!window.CarsDutyBox()->isChecked());
        // Every other field of a month day is read only.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 window.StartEdit(), window.LengthEdit(), window.CreditEdit(), window.HardTimeEdit(),
                 window.ReserveBox(), window.ContainsDutyBox(), window.CarsDutyBox(), window.DayOffBox()})
            QVERIFY(!w->isEnabled());
        QVERIFY(window.ExcludeCreditBox()->isEnabled());
        QCOMPARE(window.ExcludeCreditBox()->text(), QStringLiteral("Exlcude Credit from Block"));

        window.ExcludeCreditBox()->setChecked(true);
        // Storing must succeed and change only kDetailCreditNotCounted, set to 1.
        QVERIFY(StoreAssignmentDetails(t.schedule(), e, 3, window.Details()));
        std::array<int, 10> expected = before;
        expected[kDetailCreditNotCounted] = 1;
        QCOMPARE(b.line(e).DayDetail[3], expected);
    }

    void assignmentDetailsOfAPreviousMonthDayAreOnlyShown() {
        test::TestWorkspace t;
        test::LineBuilder b(t.schedule());
        const int e = b.AddLine("SMITH J");
        // A previous-month code on day 29 with start 600 minutes, shown below as 10:00, and the
        // reserve flag set.
        b.PriorCode(e, 29, "RES", 600, 480, true);
        // A negative day index selects a previous-month day; -2 is the one set up as day 29.
        const auto details = OpenAssignmentDetails(t.schedule(), e, -2);
        QVERIFY(details.has_value());
        gui::AssignmentDetailsWindow window(*details, nullptr);
        QCOMPARE(Text(window.DateText()), QStringLiteral("29 6 2026"));
        QCOMPARE(Text(window.CodeText()), QStringLiteral("RES"));
        QCOMPARE(window.StartEdit()->text(), QStringLiteral("10:00"));
        QVERIFY(window.ReserveBox()->isChecked());
        // The tracking code and the credit exclusion are both disabled, so nothing of such a day
        // can be changed.
        QVERIFY(!window.TrackingCodeText()->isEnabled());
        QVERIFY(!window.ExcludeCreditBox()->isEnabled());
        QVERIFY(!window.ExcludeCreditBox()->isChecked());
    }

    void quickEmployeeShowsTheNameAndBothBoxes() {
        // The entry is given as name, bidding reserve, block complete.
        gui::QuickEmployeeWindow window({"SMITH J", false, true}, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("SMITH J"));
        QCOMPARE(window.BidReserveBox()->text(), QStringLiteral("Bidding Res or On Leave"));
        QCOMPARE(window.BlockCompleteBox()->text(), QStringLiteral("Block is Complete"));
        QVERIFY(!window.BidReserveBox()->isChecked());
        QVERIFY(window.BlockCompleteBox()->isChecked());
        window.BidReserveBox()->setChecked(true);
        window.BlockCompleteBox()->setChecked(false);
        // Entry reads the boxes' current state, not the values the window was built with.
        const QuickEmployeeEntry entry = window.Entry();
        QCOMPARE(entry.name, std::string("SMITH J"));
        QVERIFY(entry.bidReserveOrLoa);
        QVERIFY(!entry.blockComplete);
    }

    // The grid's gestures open both dialogs on the desktop.
    void theGridOpensThemOnACodeAndOnAnEmptyDay() {
        gui::MainWindow window;
        Workspace& ws = window.workspace();
        test::LineBuilder b(ws.schedule);
        const int e = b.AddLine("SMITH J");
        b.PlaceCode(e, 2, {.code = "SIM"});
        ws.schedule.BlocksBuilt = true;
        ws.views.ApplyBlockFilters();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* viewport = window.grid()->viewport();
        const GridMetrics& m = ws.grid.metrics;
        // Centre of a column in row 0, the only line on the grid.
        auto cell = [&m](int column) {
            return QPoint(m.NameColumnWidth + column * m.CellWidth + m.CellWidth / 2,
                          m.HeaderHeight + m.RowHeight / 2);
        };

        NextDialog<gui::AssignmentDetailsWindow> details(
            [](gui::AssignmentDetailsWindow& d) { d.ExcludeCreditBox()->setChecked(true); });
        // The click returns once NextDialog has accepted the details dialog, and by then the grid
        // has stored the change and marked the schedule modified.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell(2));
        QVERIFY(details.seen);
        QCOMPARE(b.line(e).DayDetail[2][kDetailCreditNotCounted], 1);
        QVERIFY(ws.schedule.Modified);

        NextDialog<gui::QuickEmployeeWindow> quick(
            [](gui::QuickEmployeeWindow& d) { d.BidReserveBox()->setChecked(true); });
        // A right click on day 5, which has nothing on it, opens the quick employee dialog instead
        // of the details.
        QTest::mouseClick(viewport, Qt::RightButton, {}, cell(5));
        QVERIFY(quick.seen);
        // Only the box that was changed differs; BlockComplete stays 0.
        QCOMPARE(int(b.line(e).BidReserveOrLoa), 1);
        QCOMPARE(int(b.line(e).BlockComplete), 0);
        // Placed under the pointer.
        const QPoint pointer = viewport->mapToGlobal(cell(5));
        // The dialog sits 30 pixels below the pointer's global position, at the same x.
        QCOMPARE(quick.position, QPoint(pointer.x(), pointer.y() + 30));
    }
};

QTEST_MAIN(GridDialogsTest)
#include "GridDialogsTest.moc"
