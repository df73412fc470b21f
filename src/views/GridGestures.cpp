/*
 * Turns mouse gestures on the block grid into schedule changes. GridCellAt maps a point to a
 * column, row and line; a left press on a pairing day starts a drag held in DragDay and
 * DragEmployee, and the left release either clicks the day or moves that pairing to the line it
 * lands on. The middle button toggles a pairing day's lock; the right button removes a code or
 * pairing or opens the quick employee or move-on-roster dialog. No gesture acts before blocks are
 * built, and every release or middle press clears the drag.
 */
#include "views/GridGestures.h"

#include "model/AssignmentDetails.h"
#include "platform/Format.h"
#include "rules/Assignment.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/LineChecks.h"
#include "shell/BuildBlocks.h"
#include "shell/CommandTable.h"
#include "shell/Commands.h"
#include "shell/Workspace.h"

#include <algorithm>

namespace tq {

namespace {
constexpr const char* kCaption = "Tarvelstrand";
// The corner's pairings-window button.
constexpr int kCornerButtonWidth = 43;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

int FloorDiv(int a, int b) {
    // Rounds toward minus infinity, so a point left of or above the cells gives a negative offset:
    // -5 over 20 gives -1 where plain division gives 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

TPilot* LineOf(Workspace& ws, const GridCell& cell) {
    return ws.schedule.ValidEmployeeIndex(cell.employee) ? &ws.schedule.Employees[At(cell.employee)]
                                                         : nullptr;
}

bool MonthDay(const Workspace& ws, int column) {
    return column >= 0 && column < ws.schedule.DaysInMonth && column < kMaxMonthDays;
}

bool HoldsPairing(const Workspace& ws, const TPilot& line, int column) {
    return ws.schedule.ValidPairingIndex(line.DayPairing[At(column)]);
}

void EndDrag(GridState& grid) {
    // A DragDay of -1 means no drag is in progress; GridLeftDown refuses to start another while
    // one is.
    grid.DragDay = -1;
    grid.DragEmployee = -1;
}

// After a code's details are edited: the line's checks, the two-captain rule, its credit.
void AfterCodeDetails(Workspace& ws, int employee, int day, bool stored) {
    // The checks and credit run even when nothing was stored; only a stored change marks the
    // schedule modified.
    CheckEmployeeLine(ws, employee, false);
    if (ws.schedule.CrewType == kCaptains) TwoCaptainRule(ws.schedule);
    CreditTotal(ws, employee, false);
    ws.views.RepaintLine(employee, day, 1);
    if (stored) ws.schedule.Modified = true;
}

// A click that is no drop: what the day under the pointer holds.
void ClickDay(Workspace& ws, const GridCell& cell) {
    TPilot& line = ws.schedule.Employees[At(cell.employee)];
    const int slot = line.DayPairing[At(cell.column)];
    if (slot == kCodeOnDay) {
        std::optional<AssignmentDetails> details =
            OpenAssignmentDetails(ws.schedule, cell.employee, cell.column);
        if (!details) return;
        // The store runs only after the dialog's OK, and stored is true only when both succeed.
        const bool stored = ws.views.EditAssignmentDetails(*details) &&
                            StoreAssignmentDetails(ws.schedule, cell.employee, cell.column, *details);
        AfterCodeDetails(ws, cell.employee, cell.column, stored);
    } else if (slot == kNoPairing) {
        UpdateDailyBalance(ws);
    } else if (ws.schedule.ValidPairingIndex(slot)) {
        // The pick records which pairing, day and line were clicked before the pairing's text
        // window opens.
        ws.grid.pickPairing = slot;
        ws.grid.pickColumn = cell.column;
        ws.grid.pickEmployee = cell.employee;
        ws.views.OpenPairingText(slot);
    }
}

// What every removal by the right button brings up to date.
void AfterRemoval(Workspace& ws, int employee) {
    CreditTotal(ws, employee, false);
    LastBlockHolder(ws);
    ws.views.ApplyBlockFilters();
    UpdateDailyBalance(ws);
    CheckEmployeeLine(ws, employee, false);
    if (ws.schedule.CrewType == kCaptains) TwoCaptainRule(ws.schedule);
    OpenTime(ws);
}

// The Ctrl-free confirmation comes after the locked day's question, and only for a pairing that
// can be removed.
void RemovePairingByRightClick(Workspace& ws, int employee, int day, bool ctrl) {
    TPilot& line = ws.schedule.Employees[At(employee)];
    // Lines with employee number -1 keep their pairings against the right button.
    if (line.EmployeeNumber == -1) return;
    const TPair& p = ws.schedule.Pairings[At(line.DayPairing[At(day)])];
    std::string question;
    // The question stays empty when the preference is off or Ctrl is held.
    if (ws.preferences.holdCtrlKey && !ctrl) {
        const char base = p.BaseEqp.empty() ? ' ' : p.BaseEqp[0];
        question = Format("Confirm remove %c%d from ", base, p.PairingNumber) + line.Name +
                   ". Hold Ctrl Key down while Right Clicking to avoid this message";
    }
    if (RemovePairByRightClick(ws, employee, day, question)) AfterRemoval(ws, employee);
}

void EditQuickEmployee(Workspace& ws, int employee, Point screen) {
    TPilot& line = ws.schedule.Employees[At(employee)];
    QuickEmployeeEntry entry{line.Name, line.BidReserveOrLoa != 0, line.BlockComplete == 1};
    // The dialog opens 30 below the pointer's screen position; Cancel leaves the line unchanged.
    if (!ws.views.EditQuickEmployee(entry, screen.x, screen.y + 30)) return;
    line.BidReserveOrLoa = entry.bidReserveOrLoa ? 1 : 0;
    line.BlockComplete = entry.blockComplete ? 1 : 0;
    ws.views.ApplyBlockFilters();
}
} // namespace

GridCell GridCellAt(const GridState& grid, Point p) {
    const GridMetrics& m = grid.metrics;
    GridCell cell;
    // CellWidth and RowHeight are raised to at least 1 so the division never divides by zero.
    // Points in the name column give columns below firstColumn, and points in the header give
    // employee -1.
    cell.column = FloorDiv(p.x - m.NameColumnWidth, std::max(1, m.CellWidth)) + grid.firstColumn;
    cell.row = FloorDiv(p.y - m.HeaderHeight, std::max(1, m.RowHeight)) + grid.firstRow;
    cell.employee = p.y >= m.HeaderHeight ? grid.display.EmployeeOfRow(cell.row) : -1;
    return cell;
}

bool GridLeftDown(Workspace& ws, Point p) {
    GridState& grid = ws.grid;
    if (!ws.schedule.BlocksBuilt || grid.DragDay != -1) return false;
    const GridCell cell = GridCellAt(grid, p);
    const TPilot* line = LineOf(ws, cell);
    // Comparing against firstColumn keeps presses in the name column from starting a drag when the
    // grid is scrolled.
    if (!line || cell.column < grid.firstColumn || !MonthDay(ws, cell.column)) return false;
    if (line->EmployeeNumber == -1 || !HoldsPairing(ws, *line, cell.column)) return false;
    grid.DragDay = cell.column;
    grid.DragEmployee = cell.employee;
    return true;
}

void GridLeftUp(Workspace& ws, Point p, GridModifiers modifiers) {
    GridState& grid = ws.grid;
    if (!ws.schedule.BlocksBuilt || grid.ShowLastMonth) {
        EndDrag(grid);
        return;
    }
    if (modifiers.ctrl) {
        GridMiddleDown(ws, p);
        return;
    }
    const GridMetrics& m = grid.metrics;
    const GridCell cell = GridCellAt(grid, p);
    // The top-left corner holds the pairings-window button in its first 43 pixels; the rest of the
    // corner does nothing.
    if (p.x < m.NameColumnWidth && p.y < m.HeaderHeight) {
        if (p.x <= kCornerButtonWidth) {
            RunCommand(ws, kCmdPairingsWindow);
            ws.views.RepaintGrid();
        }
    } else if (p.x < m.NameColumnWidth || !LineOf(ws, cell) || cell.column >= kLineDays || cell.column < 0) {
        // Nothing there.
    } else if (grid.DragDay == -1 || grid.DragEmployee == cell.employee) {
        // No drag, or a release on the line where the drag began, counts as a click on the
        // released day.
        ClickDay(ws, cell);
    } else {
        // The pairing moves on the day the drag began; the column of the release is not used.
        MovePair(ws, grid.DragEmployee, cell.employee, grid.DragDay);
    }
    EndDrag(grid);
}

void GridMiddleDown(Workspace& ws, Point p) {
    GridState& grid = ws.grid;
    EndDrag(grid);
    if (!ws.schedule.BlocksBuilt) return;
    const GridCell cell = GridCellAt(grid, p);
    const TPilot* line = LineOf(ws, cell);
    if (!line || p.x < grid.metrics.NameColumnWidth || !MonthDay(ws, cell.column)) return;
    // Only a day holding a pairing has a lock to toggle.
    if (HoldsPairing(ws, *line, cell.column)) ToggleDayLock(ws, cell.employee, cell.column);
}

void GridRightDown(Workspace& ws, Point p, GridModifiers modifiers, Point screen) {
    if (!ws.schedule.BlocksBuilt) return;
    const GridCell cell = GridCellAt(ws.grid, p);
    TPilot* line = LineOf(ws, cell);
    if (!line || cell.column >= kLineDays) return;
    if (cell.column < 0) {
        // A negative column lies in the name column: it opens the move-on-roster dialog for lines
        // whose employee number is not -1.
        if (line->EmployeeNumber != -1) ws.views.OpenMoveOnRoster(cell.employee);
        return;
    }
    // With the grid scrolled, the name column gives columns of zero or more, which this test turns
    // away.
    if (p.x < ws.grid.metrics.NameColumnWidth) return;
    const int slot = line->DayPairing[At(cell.column)];
    if (slot == kNoPairing) {
        EditQuickEmployee(ws, cell.employee, screen);
    } else if (slot == kCodeOnDay) {
        if (RemoveCodeByRightClick(ws, cell.employee, cell.column, modifiers.shift))
            AfterRemoval(ws, cell.employee);
    } else if (ws.schedule.ValidPairingIndex(slot)) {
        RemovePairingByRightClick(ws, cell.employee, cell.column, modifiers.ctrl);
    }
}

bool RemoveCodeByRightClick(Workspace& ws, int employee, int day, bool shift) {
    Schedule& s = ws.schedule;
    if (!s.ValidEmployeeIndex(employee) || day < 0 || day >= kLineDays) return false;
    TPilot& line = s.Employees[At(employee)];
    if (line.DayPairing[At(day)] != kCodeOnDay) return false;
    if (!shift) {
        const std::string question = "Confirm remove " + line.DayCode[At(day)] + " from " + line.Name +
                                     ". Hold Shift Key down while Right Clicking to avoid this message";
        if (ws.Ui().Ask(question, kCaption, Buttons::YesNo, MessageIcon::Question) == Answer::No)
            return false;
    }
    // The reserve flag is read before the details are cleared, because a reserve code also changes
    // the reserve summary rows.
    const bool reserve = line.DayDetail[At(day)][kDetailReserve] != 0;
    line.DayDetail[At(day)] = {};
    line.DayPairing[At(day)] = kNoPairing;
    line.DayCode[At(day)].clear();
    line.DayText[At(day)].clear();
    ws.views.RepaintLine(employee, day, 2);
    if (reserve) ws.views.RepaintGrid(); // the reserve summary rows
    s.Modified = true;
    // Runs after the day is cleared, so the line's state is taken without the removed code.
    line.UpdateOnLeaveAllMonth(s.DaysInMonth);
    return true;
}

} // namespace tq
