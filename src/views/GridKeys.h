#pragma once

namespace tq {

class Workspace;

// The plain keys the grid handles itself.
enum class GridKey { Tab, Escape, Left, Right, Up, Down, Other };

// Esc held shows every line's credit counting all credits; the Left arrow held shows the last
// month; the Right arrow released re-checks every line; Up and Down scroll one row; Tab toggles
// the open-only pairings. While the last month is shown only Up and Down do anything (and the
// Left arrow's release).
void GridKeyDown(Workspace& ws, GridKey key);
void GridKeyUp(Workspace& ws, GridKey key);

// The scroll range: 62 columns by the displayed lines and 10 more rows, one unit a cell.
int GridScrollColumns();
int GridScrollRows(const Workspace& ws);
// Scrolls to a column and row position, each kept within 0 .. its range. The views are told
// (GridScrolled) when the position changed; returns whether it did.
bool ScrollGridTo(Workspace& ws, int column, int row);
// The mouse wheel over the grid: one row per notch of 120 units, up for a positive delta.
void GridWheel(Workspace& ws, int delta);

} // namespace tq
