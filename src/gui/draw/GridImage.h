#pragma once
#include <QImage>

namespace tq {
class Workspace;
}

namespace tq::gui {

// The grid metrics measured with the grid font as Qt draws it.
void LayOutGrid(Workspace& workspace);

// The block grid from its scroll position, painted into an image of the given size.
QImage RenderGrid(const Workspace& workspace, QSize size);

} // namespace tq::gui
