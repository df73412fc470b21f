#pragma once
#include "views/DisplayList.h"
#include "views/GridMetrics.h"

namespace tq {

// The block grid's state beside the schedule: its layout, the rows it shows, where it is
// scrolled to, the gesture in progress and the keys held.
struct GridState {
    GridMetrics metrics;
    DisplayList display;

    // Scroll position in cells: the first visible day column and row.
    int firstColumn = 0;
    int firstRow = 0;

    // The drag of a pairing: its start column (-1 when no drag) and the line it comes from.
    int DragDay = -1;
    int DragEmployee = -1;

    // The pairing last left-clicked, for the pairing text window.
    int pickPairing = -1;
    int pickColumn = -1;
    int pickEmployee = -1;

    // The cell last described in the status bar.
    int hoverColumn = -1;
    int hoverRow = -1;

    bool ShowLastMonth = false;  // while the Left-arrow key is held
    bool ShowAllCredits = false; // while Esc is held

    // Top-left of the visible grid in the grid's full surface.
    int OriginX() const { return firstColumn * metrics.CellWidth; }
    int OriginY() const { return firstRow * metrics.RowHeight; }
};

} // namespace tq
