#pragma once

namespace tq {

class Canvas;
class Workspace;

// The grid's metrics from the grid font as `canvas` measures it and the whitespace settings;
// the grid goes back to its origin, gets its scroll range and is repainted.
void ComputeGridLayout(Workspace& ws, Canvas& canvas);

} // namespace tq
