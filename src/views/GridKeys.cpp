/*
 * Handles the grid's own keys and mouse wheel. Every scroll goes through ScrollGridTo, which
 * clamps the position to the scroll range and tells the views only when the position moved.
 * Key-down and key-up come in pairs: Esc and the Left arrow set a GridState flag on press and
 * clear it on release, and each change recomputes or repaints. While ShowLastMonth is set, every
 * key except Up, Down and the Left arrow's release is ignored.
 */
#include "views/GridKeys.h"

#include "rules/Credit.h"
#include "rules/LineChecks.h"
#include "shell/CommandTable.h"
#include "shell/Commands.h"
#include "shell/Workspace.h"

#include <algorithm>

namespace tq {

namespace {
// Wheel delta units in one notch; each notch scrolls one row.
constexpr int kWheelNotch = 120;

// Recomputes every line's stored credit total, capped at kMaxEmployees lines, then repaints so the
// name column shows the new figures.
void RecomputeCredits(Workspace& ws, bool allCredits) {
    const int lines = std::min(ws.schedule.EmployeeCount, kMaxEmployees);
    for (int e = 0; e < lines; ++e) CreditTotal(ws, e, allCredits);
    ws.views.RepaintGrid();
}
} // namespace

int GridScrollColumns() {
    return kLineDays;
}

int GridScrollRows(const Workspace& ws) {
    // Ten rows past the last displayed line, so the last lines can scroll up clear of the bottom
    // edge.
    return ws.grid.display.DisplayedCount + 10;
}

bool ScrollGridTo(Workspace& ws, int column, int row) {
    GridState& grid = ws.grid;
    column = std::clamp(column, 0, GridScrollColumns());
    row = std::clamp(row, 0, GridScrollRows(ws));
    // An unchanged position returns false without calling GridScrolled.
    if (column == grid.firstColumn && row == grid.firstRow) return false;
    const int oldColumn = grid.firstColumn, oldRow = grid.firstRow;
    grid.firstColumn = column;
    grid.firstRow = row;
    ws.views.GridScrolled(oldColumn, oldRow);
    return true;
}

void GridWheel(Workspace& ws, int delta) {
    if (!ws.schedule.BlocksBuilt) return;
    // Integer division truncates toward zero, so a partial notch is dropped rather than carried
    // over: 240 gives 2 rows, 60 gives nothing and -130 gives -1.
    const int notches = delta / kWheelNotch;
    if (notches != 0) ScrollGridTo(ws, ws.grid.firstColumn, ws.grid.firstRow - notches);
}

void GridKeyDown(Workspace& ws, GridKey key) {
    GridState& grid = ws.grid;
    // Up and Down scroll even in the last-month view.
    if (key == GridKey::Up || key == GridKey::Down) {
        ScrollGridTo(ws, grid.firstColumn, grid.firstRow + (key == GridKey::Up ? -1 : 1));
        return;
    }
    if (grid.ShowLastMonth) return;
    switch (key) {
    case GridKey::Tab:
        RunCommand(ws, kCmdOpenOnly);
        break;
    case GridKey::Escape:
        // Auto-repeated presses of a held Esc recompute only once.
        if (grid.ShowAllCredits) break;
        grid.ShowAllCredits = true;
        RecomputeCredits(ws, true);
        break;
    case GridKey::Left:
        grid.ShowLastMonth = true;
        ws.views.RepaintGrid();
        break;
    default:
        break;
    }
}

void GridKeyUp(Workspace& ws, GridKey key) {
    GridState& grid = ws.grid;
    if (key == GridKey::Left) {
        if (!grid.ShowLastMonth) return;
        grid.ShowLastMonth = false;
        ws.views.RepaintGrid();
        return;
    }
    if (grid.ShowLastMonth) return;
    // Releasing Esc recomputes only if the press had switched the full-credit display on.
    if (key == GridKey::Escape && grid.ShowAllCredits) {
        grid.ShowAllCredits = false;
        RecomputeCredits(ws, false);
    } else if (key == GridKey::Right) {
        CheckAllLines(ws.schedule, false);
        ws.views.RepaintGrid();
    }
}

} // namespace tq
