/*
 * Connects the core grid code to Qt drawing. LayOutGrid measures the grid with a painter on a
 * throwaway 1x1 image, so metrics come from the fonts as Qt renders them. RenderGrid shifts the
 * painter by the grid's scroll origin and paints the visible area into a new image.
 */
#include "gui/draw/GridImage.h"

#include "gui/draw/QtCanvas.h"
#include "shell/Workspace.h"
#include "views/GridLayout.h"
#include "views/GridPainter.h"

namespace tq::gui {

void LayOutGrid(Workspace& workspace) {
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    QtCanvas canvas(painter, {0, 0, 1, 1});
    ComputeGridLayout(workspace, canvas);
}

QImage RenderGrid(const Workspace& workspace, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A null image, here because of failed allocation, is returned unpainted, and the caller gets
    // an empty image.
    if (image.isNull()) return image; // no memory for it
    image.fill(Qt::white);
    QPainter painter(&image);
    const int ox = workspace.grid.OriginX(), oy = workspace.grid.OriginY();
    // Grid coordinates at the scroll origin land at pixel (0,0). The update rect covers the same
    // area in grid coordinates.
    painter.translate(-ox, -oy);
    QtCanvas canvas(painter, {ox, oy, ox + size.width(), oy + size.height()});
    PaintGrid(canvas, workspace);
    return image;
}

} // namespace tq::gui
