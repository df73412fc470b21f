/*
 * Drives two assignment dialogs directly, without showing them, against a TestWorkspace whose ui
 * records the questions asked. The first test builds a pairing operating on day 5 and lists who
 * may legally fly it. It checks that Assign refuses with a question until a row is selected, then
 * places the pairing on the chosen line. The second opens the crew complement list for a pairing
 * operating on two days and checks that accept copies the widget's selection back into that list.
 */
#include "gui/dialogs/AssignmentDialogs.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <QListWidget>
#include <QtTest>

using namespace tq;

class AssignmentDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void assignTakesTheSelectedLegalLine() {
        test::TestWorkspace t;
        test::LineBuilder b(t.schedule());
        test::PairingSpec spec;
        spec.number = 1234;
        spec.operates = {5};
        const int p = b.AddPairing(spec);
        b.AddLine("ANNE");
        const int bert = b.AddLine("BERT");
        b.line(bert).SavedFilters = "1234TEXT";
        // Day index 5 appears as 06 JUL in the title, so days are counted from zero.
        gui::WhoIsLegalWindow window(t.ws, p, 5, BuildWhoIsLegalLists(t.schedule(), p, 5), nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelstrand - 1234 on 06 JUL"));
        QCOMPARE(window.LegalList()->count(), 2);
        QCOMPARE(window.BidList()->item(0)->text(), QStringLiteral("002 <<< BERT"));

        // With no row selected, Assign asks its question and leaves the dialog's result at
        // Rejected.
        window.Assign();
        QCOMPARE(t.ui().Questions(),
                 std::vector<std::string>{"[Tarvelstrand] You have not Selected an Employee"});
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // Row 1 of the two legal lines is BERT's, as the check on his DayPairing afterwards shows.
        window.LegalList()->setCurrentRow(1);
        window.Assign();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(b.line(bert).DayPairing[5], p);
    }

    void doneWritesTheSelectionBack() {
        test::TestWorkspace t;
        test::LineBuilder b(t.schedule());
        test::PairingSpec spec;
        spec.operates = {2, 3};
        b.AddPairing(spec);
        CrewComplementList list = OpenCrewComplement(t.schedule());
        gui::CrewComplementWindow window(list, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Change Crew Required for Pairings"));
        QCOMPARE(window.List()->count(), 2);
        window.List()->item(1)->setSelected(true);
        // The checks read the test's own list, so accept must write the selection into the object
        // the window was given.
        window.accept();
        QVERIFY(!list.lines[0].selected);
        QVERIFY(list.lines[1].selected);
    }
};

QTEST_MAIN(AssignmentDialogsTest)
#include "AssignmentDialogsTest.moc"
