#pragma once
#include "platform/Geometry.h"

#include <string>

namespace tq {

class Workspace;
struct GridState;

// Modifier keys held during a gesture.
struct GridModifiers {
    bool shift = false;
    bool ctrl = false;
};

// The quick employee dialog of an empty day: the line's name and its two boxes.
struct QuickEmployeeEntry {
    std::string name;
    bool bidReserveOrLoa = false; // "Bidding Res or On Leave"
    bool blockComplete = false;   // "Block is Complete"
};

// The cell under a point of the visible grid (window coordinates): day column and displayed
// row counted from the scroll position. Points left of the day columns or above the rows give
// columns and rows before the first visible one.
struct GridCell {
    int column = 0;
    int row = 0;
    int employee = -1; // the line of the row; -1 outside the displayed rows
};
GridCell GridCellAt(const GridState& grid, Point p);

// The mouse gestures of the grid. Each does nothing until the blocks are built.
// Left button down: starts dragging a pairing of a month day; true when a drag began (the front
// end then captures the mouse).
bool GridLeftDown(Workspace& ws, Point p);
// Left button up: the corner toggles the pairings window; a drop on another line moves the
// pairing; on the drag's own line (or without a drag) a code opens its details, an empty day
// recomputes the balance row, a pairing opens its text. With Ctrl it is the middle button.
void GridLeftUp(Workspace& ws, Point p, GridModifiers modifiers);
// Middle button down: cancels a drag and toggles the lock of the pairing under the pointer.
void GridMiddleDown(Workspace& ws, Point p);
// Right button down: the move-on-roster dialog on the name column, the quick employee dialog on
// an empty day, the removal of a code or a pairing with its confirmations.
void GridRightDown(Workspace& ws, Point p, GridModifiers modifiers, Point screen);

// Takes a code off a line's day, asking first unless Shift is held; true when removed.
bool RemoveCodeByRightClick(Workspace& ws, int employee, int day, bool shift);

// The status-bar description of the point, sent when the cell or row changed since the last
// one. Nothing while a drag is in progress.
void GridMouseMove(Workspace& ws, Point p);
// The description of one cell or name (empty when there is nothing to tell).
std::string GridCellDescription(const Workspace& ws, int column, int row);
std::string GridNameDescription(const Workspace& ws, int row);

} // namespace tq
