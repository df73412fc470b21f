/*
 * Measures the grid font into the grid metrics, then returns the scroll to its origin, resets the
 * scroll range and repaints.
 */
#include "views/GridLayout.h"

#include "shell/Workspace.h"
#include "views/GridKeys.h"

namespace tq {

void ComputeGridLayout(Workspace& ws, Canvas& canvas) {
    canvas.SelectFont(ws.preferences.font);
    ws.grid.metrics = ComputeGridMetrics(canvas.Metrics(), ws.preferences.xPadding, ws.preferences.yPadding);
    ScrollGridTo(ws, 0, 0);
    ws.views.SetGridScrollRange(GridScrollColumns(), GridScrollRows(ws));
    ws.views.RepaintGrid();
}

} // namespace tq
