/*
 * Tests for the grid's mouse and keyboard handlers, all run on GestureFixture's two lines on a
 * built month. GridLeftDown and GridLeftUp are driven for drags and clicks, GridMiddleDown for
 * locks and GridRightDown for removals and dialogs. Mouse moves, keys and the wheel are driven
 * too. The tests check line data, grid state, the questions the fake UI was asked and the calls
 * the fake views recorded. A drag lives in grid.DragDay and DragEmployee between the press and the
 * release, so every drag test pairs a GridLeftDown with a GridLeftUp.
 */
#include "views/GridGestures.h"

#include "rules/LineChecks.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"
#include "views/GridFigures.h"
#include "views/GridKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tq {
namespace {

using test::LineBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Two lines on a built July: SMITH holds pairing Z1234 (08:00-18:00) on day 4, JONES holds a
// SIM code on day 6. Cells are 34 × 23 behind a name column of 204 and a header of 49.
struct GestureFixture {
    // Credit limits of 0 and 9000 keep both lines inside the limits, so no credit check gets in
    // the way of a gesture.
    GestureFixture() : b(tw.schedule()) {
        Schedule& s = tw.schedule();
        s.BlocksBuilt = true;
        s.MinBlockCredit = 0;
        s.MaxBlockCredit = 9000;
        // A font of height 16 and average width 7, with whitespace 9 and 5, gives the 34 × 23
        // cells, the name column of 204 and the header of 49 that Cell relies on.
        tw.ws.grid.metrics = ComputeGridMetrics({.height = 16, .averageCharWidth = 7}, 9, 5);
        smith = b.AddLine("SMITH J");
        jones = b.AddLine("JONES K");
        // SMITH's duty runs 08:00 to 18:00 on day 4; marking the pairing kHeld on that day makes
        // it count as assigned to a line.
        pairing = b.HoldDuty(smith, 4, 480, 1080);
        b.pairing(pairing).PairingNumber = 1234;
        b.pairing(pairing).OperatesOn[4] = kHeld;
        b.PlaceCode(jones, 6, {.code = "SIM", .start = 540, .length = 240});
        // Lists the lines for display and runs the line checks, so the grid rows and rule texts
        // match the data before any gesture.
        ListAllLines(tw.ws.grid.display, s);
        CheckAllLines(s, false);
    }
    // Gives the centre of a cell on an unscrolled grid. Column 4, row 0 is x = 204 + 136 + 17 =
    // 357 and y = 49 + 11 = 60.
    static Point Cell(int column, int row) { return {204 + column * 34 + 17, 49 + row * 23 + 11}; }
    TPilot& line(int e) { return b.line(e); }
    std::vector<std::string> Questions() const { return tw.fakes.ui.Questions(); }

    test::TestWorkspace tw;
    LineBuilder b;
    int smith = 0, jones = 0, pairing = 0;
};

TEST(GridCellAt, ColumnsAndRowsFromTheScrollPosition) {
    GestureFixture f;
    GridState& grid = f.tw.ws.grid;
    // The top-left pixel of the day area maps to column 0, row 0.
    const GridCell first = GridCellAt(grid, {204, 49});
    EXPECT_EQ(first.column, 0);
    EXPECT_EQ(first.row, 0);
    EXPECT_EQ(first.employee, f.smith);
    // x 203 is one pixel left of the day area, so the column is -1, while y 72 still maps to row
    // 1, JONES.
    EXPECT_EQ(GridCellAt(grid, {203, 49 + 23}).column, -1); // the name column
    EXPECT_EQ(GridCellAt(grid, {203, 49 + 23}).employee, f.jones);
    // y 48 is still header, and row 2 lies below the two lines; neither gives an employee.
    EXPECT_EQ(GridCellAt(grid, {300, 48}).employee, -1); // the header
    EXPECT_EQ(GridCellAt(grid, {300, 49 + 2 * 23}).employee, -1);
    grid.firstColumn = 3;
    grid.firstRow = 1;
    // With firstColumn 3 and firstRow 1, the second cell on screen is column 4, and screen row 0
    // is JONES.
    const GridCell scrolled = GridCellAt(grid, {204 + 34, 49});
    EXPECT_EQ(scrolled.column, 4);
    EXPECT_EQ(scrolled.employee, f.jones);
}

TEST(GridDrag, ADropOnAnotherLineMovesThePairing) {
    GestureFixture f;
    ASSERT_TRUE(GridLeftDown(f.tw.ws, f.Cell(4, 0)));
    EXPECT_EQ(f.tw.ws.grid.DragDay, 4);
    // The release is on column 9 of JONES's row, yet the pairing lands on JONES's day 4: the drag
    // keeps its day.
    GridLeftUp(f.tw.ws, f.Cell(9, 1), {});
    EXPECT_EQ(f.line(f.jones).DayPairing[4], f.pairing);
    EXPECT_EQ(f.line(f.smith).DayPairing[4], kNoPairing);
    // The release ends the drag, so the next press starts clean.
    EXPECT_EQ(f.tw.ws.grid.DragDay, -1);
    EXPECT_EQ(f.tw.ws.grid.DragEmployee, -1);
}

TEST(GridDrag, ARefusedDropPutsThePairingBackAndBeeps) {
    GestureFixture f;
    // JONES already works 05:00 to 07:00 on day 4, so the drop on JONES is refused.
    f.b.HoldDuty(f.jones, 4, 300, 420); // JONES works that morning
    ASSERT_TRUE(GridLeftDown(f.tw.ws, f.Cell(4, 0)));
    GridLeftUp(f.tw.ws, f.Cell(4, 1), {});
    EXPECT_EQ(f.line(f.smith).DayPairing[4], f.pairing);
    // After the refusal the pairing is still marked held on day 4, and exactly one beep was sent.
    EXPECT_EQ(f.tw.schedule().Pairings[static_cast<std::size_t>(f.pairing)].OperatesOn[4], kHeld);
    EXPECT_EQ(f.tw.fakes.ui.Count(test::UiEvent::Kind::Beep), 1);
    EXPECT_EQ(f.tw.ws.grid.DragDay, -1);
}

TEST(GridDrag, ALockedPairingIsNotDragged) {
    GestureFixture f;
    // A lock on the day lets the press through, but the release refuses the move and says why.
    f.line(f.smith).DayLocked[4] = 1;
    ASSERT_TRUE(GridLeftDown(f.tw.ws, f.Cell(4, 0)));
    GridLeftUp(f.tw.ws, f.Cell(4, 1), {});
    EXPECT_EQ(f.line(f.smith).DayPairing[4], f.pairing);
    EXPECT_EQ(f.tw.fakes.ui.Messages(),
              std::vector<std::string>{"[Tarvelstrand] Can't Drag a Locked in Pairing"});
}

// Only a press on a held pairing, on a month day, of a line with a real employee number, on a
// built schedule, starts a drag.
TEST(GridDrag, StartsOnlyOnAPairingOfAMonthDayOfARealLine) {
    struct Case {
        const char* what;
        Point at;
        bool starts;
    } cases[] = {
        {"the pairing", GestureFixture::Cell(4, 0), true},
        {"an empty day", GestureFixture::Cell(5, 0), false},
        {"a code", GestureFixture::Cell(6, 1), false},
        {"below the rows", GestureFixture::Cell(4, 2), false},
        {"the name column", {100, 60}, false},
        {"the header", {204 + 4 * 34 + 5, 10}, false},
    };
    for (const Case& c : cases) {
        GestureFixture f;
        EXPECT_EQ(GridLeftDown(f.tw.ws, c.at), c.starts) << c.what;
    }
    GestureFixture pseudo;
    // An employee number of -1 alone stops the drag on an otherwise valid cell.
    pseudo.line(pseudo.smith).EmployeeNumber = -1;
    EXPECT_FALSE(GridLeftDown(pseudo.tw.ws, GestureFixture::Cell(4, 0)));
    GestureFixture unbuilt;
    // Unbuilt blocks alone stop the drag too.
    unbuilt.tw.schedule().BlocksBuilt = false;
    EXPECT_FALSE(GridLeftDown(unbuilt.tw.ws, GestureFixture::Cell(4, 0)));
}

TEST(GridClick, WhatTheDayHoldsDecides) {
    GestureFixture f;
    // A release on the drag's own line opens the pairing's text instead of moving it.
    ASSERT_TRUE(GridLeftDown(f.tw.ws, f.Cell(4, 0)));
    // Releasing on the same cell where the drag began counts as a click, not a move.
    GridLeftUp(f.tw.ws, f.Cell(4, 0), {});
    EXPECT_THAT(f.tw.views.calls, Contains("OpenPairingText 0"));
    // pickPairing and pickEmployee record which pairing text was opened and for which line.
    EXPECT_EQ(f.tw.ws.grid.pickPairing, f.pairing);
    EXPECT_EQ(f.tw.ws.grid.pickEmployee, f.smith);
    EXPECT_EQ(f.line(f.smith).DayPairing[4], f.pairing);

    // A code: its details dialog; OK stores the edit and marks the file changed.
    f.tw.views.onAssignmentDetails = [](AssignmentDetails& d) {
        d.StartText = "10:00";
        return true;
    };
    f.tw.schedule().Modified = false;
    GridLeftUp(f.tw.ws, f.Cell(6, 1), {});
    EXPECT_THAT(f.tw.views.calls, Contains("EditAssignmentDetails"));
    EXPECT_EQ(f.line(f.jones).DayDetail[6][kDetailStart], 600);
    EXPECT_TRUE(f.tw.schedule().Modified);

    // An empty day: the balance row again.
    f.tw.views.calls.clear();
    // Filling the balance with 99 first makes the equality below prove that the click recomputed
    // it.
    f.tw.ws.dailyBalance.fill(99);
    GridLeftUp(f.tw.ws, f.Cell(10, 1), {});
    EXPECT_EQ(f.tw.ws.dailyBalance, ComputeDailyBalance(f.tw.schedule()));
}

TEST(GridClick, TheCornerTogglesThePairingsWindow) {
    GestureFixture f;
    // x 30 in the top band toggles the pairings window and repaints; x 80 in the same band does
    // nothing.
    GridLeftUp(f.tw.ws, {30, 20}, {});
    EXPECT_THAT(f.tw.views.calls, Contains("RepaintGrid"));
    f.tw.views.calls.clear();
    GridLeftUp(f.tw.ws, {80, 20}, {});
    EXPECT_TRUE(f.tw.views.calls.empty());
}

TEST(GridLock, MiddleClickOrCtrlReleaseTogglesTheLockOfAPairing) {
    GestureFixture f;
    GridMiddleDown(f.tw.ws, f.Cell(4, 0));
    EXPECT_EQ(f.line(f.smith).DayLocked[4], 1);
    // The middle press locks the day and repaints that part of the line.
    EXPECT_THAT(f.tw.views.calls, Contains("RepaintLine 0 4 1"));
    // Ctrl with the left button: the drag the press began is cancelled, the lock toggles back.
    ASSERT_TRUE(GridLeftDown(f.tw.ws, f.Cell(4, 0)));
    // Ctrl on the release toggles the lock instead of ending a drag, and the drag state is still
    // cleared.
    GridLeftUp(f.tw.ws, f.Cell(4, 0), {.ctrl = true});
    EXPECT_EQ(f.line(f.smith).DayLocked[4], 0);
    EXPECT_EQ(f.line(f.smith).DayPairing[4], f.pairing);
    EXPECT_EQ(f.tw.ws.grid.DragDay, -1);
    // Nothing to lock on a code or an empty day.
    GridMiddleDown(f.tw.ws, f.Cell(6, 1));
    GridMiddleDown(f.tw.ws, f.Cell(5, 0));
    EXPECT_EQ(f.line(f.jones).DayLocked[6], 0);
    EXPECT_EQ(f.line(f.smith).DayLocked[5], 0);
}

TEST(GridRightClick, PairingRemovalAsksUnlessCtrlIsHeldOrTheSettingIsOff) {
    // holdCtrlSetting is the preference that makes a removal ask first; Ctrl held, or the
    // preference off, removes without a question.
    struct Case {
        bool holdCtrlSetting, ctrl;
        Answer answer;
        bool asked, removed;
    } cases[] = {
        {true, false, Answer::No, true, false},
        {true, false, Answer::Yes, true, true},
        {true, true, Answer::No, false, true},
        {false, false, Answer::No, false, true},
    };
    for (const Case& c : cases) {
        GestureFixture f;
        f.tw.ws.preferences.holdCtrlKey = c.holdCtrlSetting;
        f.tw.fakes.ui.answers = {c.answer};
        GridRightDown(f.tw.ws, f.Cell(4, 0), {.ctrl = c.ctrl}, {500, 400});
        const std::vector<std::string> expected =
            c.asked ? std::vector<
                          std::string>{"[Tarvelstrand] Confirm remove Z1234 from SMITH J. Hold Ctrl Key down "
                                       "while Right Clicking to avoid this message"}
                    : std::vector<std::string>{};
        EXPECT_EQ(f.Questions(), expected);
        EXPECT_EQ(f.line(f.smith).DayPairing[4] == kNoPairing, c.removed);
        if (c.removed) {
            // Removal puts pairing 0 back to kOpen on day 4 and takes its credit off the line,
            // leaving 0.
            EXPECT_EQ(f.tw.schedule().Pairings[0].OperatesOn[4], kOpen);
            EXPECT_EQ(f.line(f.smith).CreditTotalMinutes, 0);
        }
    }
}

TEST(GridRightClick, ALockedPairingAsksToBeSentToOpen) {
    GestureFixture f;
    f.line(f.smith).DayLocked[4] = 1;
    f.tw.fakes.ui.answers = {Answer::No};
    // Ctrl held skips only the removal question; the lock question is still asked, and No keeps
    // the pairing.
    GridRightDown(f.tw.ws, f.Cell(4, 0), {.ctrl = true}, {});
    EXPECT_EQ(f.Questions(),
              std::vector<std::string>{"[This Pairing is Locked In] Do you want to Send it to Open anyway"});
    EXPECT_EQ(f.line(f.smith).DayPairing[4], f.pairing);
}

TEST(GridRightClick, TheLockedQuestionComesFirstAndNothingIsAskedWithNothingToRemove) {
    const std::string locked = "[This Pairing is Locked In] Do you want to Send it to Open anyway";
    const std::string ctrl =
        "[Tarvelstrand] Confirm remove Z1234 from SMITH J. Hold Ctrl Key down while Right "
        "Clicking to avoid this message";
    // The lock question comes first. A Yes leads on to the Ctrl question, because the preference
    // is on and Ctrl is not held. A No at either question stops the removal.
    struct Case {
        const char* what;
        bool locked, held;
        std::deque<Answer> answers;
        std::vector<std::string> questions;
        bool removed;
    } cases[] = {
        {"locked, both Yes", true, true, {Answer::Yes, Answer::Yes}, {locked, ctrl}, true},
        {"locked, then No", true, true, {Answer::Yes, Answer::No}, {locked, ctrl}, false},
        {"locked, No at once", true, true, {Answer::No}, {locked}, false},
        {"not held: nothing to remove", false, false, {}, {}, false},
    };
    for (const Case& c : cases) {
        GestureFixture f;
        f.tw.ws.preferences.holdCtrlKey = true;
        f.line(f.smith).DayLocked[4] = c.locked ? 1 : 0;
        // Marking day 4 kOpen makes the pairing unheld, so nothing is asked or removed even though
        // DayPairing still names it.
        if (!c.held) f.tw.schedule().Pairings[0].OperatesOn[4] = kOpen;
        f.tw.fakes.ui.answers = c.answers;
        GridRightDown(f.tw.ws, f.Cell(4, 0), {}, {});
        EXPECT_EQ(f.Questions(), c.questions) << c.what;
        EXPECT_EQ(f.line(f.smith).DayPairing[4] == kNoPairing, c.removed) << c.what;
        // The lock goes only with the pairing.
        EXPECT_EQ(f.line(f.smith).DayLocked[4] == 1, c.locked && !c.removed) << c.what;
    }
}

TEST(GridRightClick, CodeRemovalAsksUnlessShiftIsHeld) {
    // Shift held skips the code question; a removal clears the code, its text and all ten detail
    // values, marks the file modified, repaints and reapplies the filters.
    struct Case {
        bool shift;
        Answer answer;
        bool asked, removed;
    } cases[] = {
        {false, Answer::No, true, false}, {false, Answer::Yes, true, true}, {true, Answer::No, false, true}};
    for (const Case& c : cases) {
        GestureFixture f;
        f.tw.fakes.ui.answers = {c.answer};
        f.tw.schedule().Modified = false;
        GridRightDown(f.tw.ws, f.Cell(6, 1), {.shift = c.shift}, {});
        EXPECT_EQ(f.Questions().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(f.Questions()[0],
                      "[Tarvelstrand] Confirm remove SIM from JONES K. Hold Shift Key down while Right "
                      "Clicking to avoid this message");
        }
        const TPilot& line = f.line(f.jones);
        EXPECT_EQ(line.DayPairing[6] == kNoPairing, c.removed);
        EXPECT_EQ(f.tw.schedule().Modified, c.removed);
        if (!c.removed) continue;
        EXPECT_EQ(line.DayCode[6], "");
        EXPECT_EQ(line.DayText[6], "");
        // The removed code's ten detail values must all be back to zero.
        EXPECT_EQ(line.DayDetail[6], (std::array<int, 10>{}));
        EXPECT_THAT(f.tw.views.calls, Contains("RepaintLine 1 6 2"));
        EXPECT_THAT(f.tw.views.calls, Contains("ApplyBlockFilters"));
    }
}

TEST(GridRightClick, EmptyDayOpensTheQuickEmployeeDialogAndTheNameColumnTheRoster) {
    GestureFixture f;
    f.line(f.jones).BlockComplete = 1;
    QuickEmployeeEntry shown;
    f.tw.views.onQuickEmployee = [&](QuickEmployeeEntry& e) {
        shown = e;
        e.bidReserveOrLoa = true;
        e.blockComplete = false;
        return true;
    };
    // The quick employee dialog opens 30 pixels below the click's screen point: 700,300 gives
    // 700,330.
    GridRightDown(f.tw.ws, f.Cell(12, 1), {}, {700, 300});
    EXPECT_THAT(f.tw.views.calls, Contains("EditQuickEmployee 700,330"));
    EXPECT_EQ(shown.name, "JONES K");
    // The dialog is shown the line's current flags; the fake then flips both and accepts, so the
    // line takes the new values.
    EXPECT_FALSE(shown.bidReserveOrLoa);
    EXPECT_TRUE(shown.blockComplete);
    EXPECT_EQ(f.line(f.jones).BidReserveOrLoa, 1);
    EXPECT_EQ(f.line(f.jones).BlockComplete, 0);

    GridRightDown(f.tw.ws, {60, 49 + 5}, {}, {});
    EXPECT_THAT(f.tw.views.calls, Contains("OpenMoveOnRoster 0"));
    // Scrolled away from the left edge, the name column is no day and no roster entry.
    f.tw.views.calls.clear();
    f.tw.ws.grid.firstColumn = 5;
    GridRightDown(f.tw.ws, {60, 49 + 5}, {}, {});
    EXPECT_TRUE(f.tw.views.calls.empty());
}

TEST(GridStatusText, DescribesPairingsCodesDutyAndNames) {
    GestureFixture f;
    TPilot& smith = f.line(f.smith);
    // Day 4's duty totals are read from index 4 + 31: 600, 1200 and 3000 minutes print as 10:00,
    // 20:00 and 50:00.
    smith.DutyTotals[4 + 31] = {600, 1200, 3000};
    // A start of -1 leaves the On field empty, and a credit of 90 prints as 01:30.
    f.line(f.jones).DayDetail[6][kDetailStart] = -1;
    f.line(f.jones).DutyTotals[6 + 31] = {};
    f.line(f.jones).DayDetail[6][kDetailCredit] = 90;
    EXPECT_EQ(GridCellDescription(f.tw.ws, 4, 0),
              "Pair 1234  On 08:00  Off 18:00  Credit 05:00  Type CA  Duty 10:00 20:00 50:00");
    EXPECT_EQ(GridCellDescription(f.tw.ws, 6, 1),
              "SIM  On   TAFB 04:00  Credit 01:30  Hard 00:00  Duty 00:00 00:00 00:00");
    // An empty day with zero duty totals describes as nothing; once its totals are nonzero, the
    // duty part appears alone.
    EXPECT_EQ(GridCellDescription(f.tw.ws, 5, 0), "");
    smith.DutyTotals[5 + 31] = {60, 0, 0};
    EXPECT_EQ(GridCellDescription(f.tw.ws, 5, 0), " Duty 01:00 00:00 00:00");
    // Column 62 and row 2 lie outside the data, so both describe as empty.
    EXPECT_EQ(GridCellDescription(f.tw.ws, 62, 0), "");
    EXPECT_EQ(GridCellDescription(f.tw.ws, 4, 2), "");

    smith.ExceptionText = "Rest <-+";
    smith.WarningText = "Reserve+";
    // The name and the exception text are joined with no separator, then " WARN " and the warning
    // text.
    EXPECT_EQ(GridNameDescription(f.tw.ws, 0), "SMITH JRest <-+ WARN Reserve+");

    f.b.PriorTrip(f.smith, 29, 600, 1560, 600, 0, "Z0456");
    f.tw.ws.grid.ShowLastMonth = true;
    // With ShowLastMonth set, column 29 describes the previous month's trip rather than this
    // month's day.
    EXPECT_EQ(GridCellDescription(f.tw.ws, 29, 0), "Z0456  On 10:00  TAFB 26:00  Duty Yes");

    // Mouse moves tell the status bar only when the cell changed.
    f.tw.ws.grid.ShowLastMonth = false;
    f.tw.views.calls.clear();
    // The repeated move to the same cell sends no second status; y 79 is in row 1 of the name
    // column, so JONES's name is shown.
    GridMouseMove(f.tw.ws, f.Cell(4, 0));
    GridMouseMove(f.tw.ws, f.Cell(4, 0));
    GridMouseMove(f.tw.ws, {50, 49 + 30});
    EXPECT_THAT(
        f.tw.views.calls,
        ElementsAre("Status Pair 1234  On 08:00  Off 18:00  Credit 05:00  Type CA  Duty 10:00 20:00 50:00",
                    "Status JONES K"));
}

TEST(GridKeys, HeldKeysAndScrolling) {
    GestureFixture f;
    GridState& grid = f.tw.ws.grid;
    // Escape shows all credits only while it is held down.
    GridKeyDown(f.tw.ws, GridKey::Escape);
    EXPECT_TRUE(grid.ShowAllCredits);
    GridKeyUp(f.tw.ws, GridKey::Escape);
    EXPECT_FALSE(grid.ShowAllCredits);

    // The held Left arrow shows the previous month until it is released.
    GridKeyDown(f.tw.ws, GridKey::Left);
    EXPECT_TRUE(grid.ShowLastMonth);
    GridKeyDown(f.tw.ws, GridKey::Escape); // ignored while the last month is shown
    EXPECT_FALSE(grid.ShowAllCredits);
    GridKeyDown(f.tw.ws, GridKey::Down); // but the rows still scroll
    EXPECT_EQ(grid.firstRow, 1);
    GridKeyUp(f.tw.ws, GridKey::Left);
    EXPECT_FALSE(grid.ShowLastMonth);

    // Two lines: rows scroll within 0 .. 12.
    for (int i = 0; i < 20; ++i) GridKeyDown(f.tw.ws, GridKey::Down);
    EXPECT_EQ(grid.firstRow, 12);
    // A wheel delta of 3 × 120 scrolls back three rows, from 12 to 9.
    GridWheel(f.tw.ws, 3 * 120);
    EXPECT_EQ(grid.firstRow, 9);
    // A negative column is refused; 70 is accepted and the column is clamped to 62.
    EXPECT_FALSE(ScrollGridTo(f.tw.ws, -4, 9));
    EXPECT_TRUE(ScrollGridTo(f.tw.ws, 70, 0));
    EXPECT_EQ(grid.firstColumn, 62);
    EXPECT_THAT(f.tw.views.calls, Contains("GridScrolled 0 9"));

    // Releasing the Right arrow checks every line again.
    f.line(f.smith).ExceptionText = "stale+";
    // Releasing Right reruns the line checks, which clear the stale exception text set above.
    GridKeyUp(f.tw.ws, GridKey::Right);
    EXPECT_EQ(f.line(f.smith).ExceptionText, "");
}

} // namespace
} // namespace tq
