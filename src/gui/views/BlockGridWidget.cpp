/*
 * Adapts the core's block grid to a Qt scroll area. Mouse, wheel and key events become the core's
 * Grid* calls on the shared Workspace, and painting goes through PaintGrid on a QtCanvas in grid
 * coordinates. The scroll bars mirror ws_.grid.firstColumn and firstRow: while syncing_ is set,
 * bar changes made here are not sent back to the core, so only the user's scrolling reaches
 * ScrollGridTo. The Repaint* methods turn a changed line, credit or balance cell into a viewport
 * rectangle from the grid metrics, so only that area is repainted.
 */
#include "gui/views/BlockGridWidget.h"

#include "gui/draw/GridImage.h"
#include "gui/draw/QtCanvas.h"
#include "shell/Workspace.h"
#include "views/GridGestures.h"
#include "views/GridKeys.h"
#include "views/GridPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tq::gui {

namespace {
// Fractional positions are truncated toward zero, so 12.7 becomes 12.
Point PointOf(const QPointF& p) {
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

GridModifiers ModifiersOf(Qt::KeyboardModifiers m) {
    return {.shift = m.testFlag(Qt::ShiftModifier), .ctrl = m.testFlag(Qt::ControlModifier)};
}

// Only Tab, Escape and the four arrows are grid keys; every other key maps to Other and is left to
// the scroll area.
GridKey KeyOf(int key) {
    switch (key) {
    case Qt::Key_Tab:
        return GridKey::Tab;
    case Qt::Key_Escape:
        return GridKey::Escape;
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    case Qt::Key_Up:
        return GridKey::Up;
    case Qt::Key_Down:
        return GridKey::Down;
    default:
        return GridKey::Other;
    }
}
} // namespace

BlockGridWidget::BlockGridWidget(Workspace& workspace, QWidget* parent)
    : QAbstractScrollArea(parent), ws_(workspace) {
    setObjectName(QStringLiteral("BlockGrid"));
    setFrameShape(QFrame::NoFrame);
    // Strong focus lets the grid receive keys, and mouse tracking delivers moves with no button
    // held for GridMouseMove.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void BlockGridWidget::LayOut() {
    LayOutGrid(ws_);
}

void BlockGridWidget::SetScrollRange(int columns, int rows) {
    // Setting the range or value makes the scroll area call scrollContentsBy; the flag keeps that
    // from calling back into the core with positions it already holds.
    syncing_ = true;
    for (auto [bar, range] :
         {std::pair{horizontalScrollBar(), columns}, std::pair{verticalScrollBar(), rows}}) {
        // A negative count is clamped to an empty range, and single and page steps of 1 move by
        // one column or row.
        bar->setRange(0, std::max(0, range));
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }
    horizontalScrollBar()->setValue(ws_.grid.firstColumn);
    verticalScrollBar()->setValue(ws_.grid.firstRow);
    syncing_ = false;
}

void BlockGridWidget::Scrolled(int oldColumn, int oldRow) {
    const GridMetrics& m = ws_.grid.metrics;
    syncing_ = true;
    horizontalScrollBar()->setValue(ws_.grid.firstColumn);
    verticalScrollBar()->setValue(ws_.grid.firstRow);
    syncing_ = false;
    // With oldColumn 5, firstColumn 7 and CellWidth 20, dx is -40, so the day pixels shift 40 to
    // the left.
    const int dx = (oldColumn - ws_.grid.firstColumn) * m.CellWidth;
    const int dy = (oldRow - ws_.grid.firstRow) * m.RowHeight;
    const int width = viewport()->width(), height = viewport()->height();
    // The days area starts one pixel right of the name column, so its width leaves out that column
    // and that pixel.
    const int daysWidth = width - m.NameColumnWidth - 1, rowsHeight = height - m.HeaderHeight;
    // A move of more than a page repaints everything; otherwise the drawn pixels move and only
    // the uncovered strip is painted. The name column and the header stay where they are.
    if (std::abs(dx) >= daysWidth || std::abs(dy) >= rowsHeight) {
        viewport()->update();
        return;
    }
    if (dx != 0) viewport()->scroll(dx, 0, QRect(m.NameColumnWidth + 1, 0, daysWidth, height));
    if (dy != 0) viewport()->scroll(0, dy, QRect(0, m.HeaderHeight, width, rowsHeight));
}

void BlockGridWidget::scrollContentsBy(int, int) {
    // Only scrolling that the user does on the bars reaches the core.
    if (syncing_) return;
    ScrollGridTo(ws_, horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void BlockGridWidget::RepaintAll() {
    viewport()->update();
}

int BlockGridWidget::RowOf(int employee) const {
    const DisplayList& list = ws_.grid.display;
    // A linear search over the displayed order; an employee who is not displayed gives -1, and
    // callers then repaint nothing.
    for (int r = 0; r < list.DisplayedCount; ++r)
        if (list.DisplayOrder[static_cast<std::size_t>(r)] == employee) return r;
    return -1;
}

QRect BlockGridWidget::VisibleRowRect(int row) const {
    const GridMetrics& m = ws_.grid.metrics;
    // One pixel taller than a row, so the line below it is included.
    return QRect(0, m.HeaderHeight + (row - ws_.grid.firstRow) * m.RowHeight, viewport()->width(),
                 m.RowHeight + 1);
}

void BlockGridWidget::RepaintLine(int employee, int firstDay, int days) {
    const int row = RowOf(employee);
    if (row < 0) return;
    QRect rect = VisibleRowRect(row);
    if (firstDay > 0 || days < kLineDays) {
        const GridMetrics& m = ws_.grid.metrics;
        // With firstDay 3, ShowLastMonth off and firstColumn 1, column is 2, so the left edge is
        // NameColumnWidth + 2 * CellWidth.
        const int column =
            firstDay + (ws_.grid.ShowLastMonth ? kPriorWindowOffset : 0) - ws_.grid.firstColumn;
        // Days scrolled off to the left would give a left edge inside the name column; the max
        // clamps it to the days area.
        rect.setLeft(std::max(m.NameColumnWidth + 1, m.NameColumnWidth + column * m.CellWidth));
        // Up to the first pixel of the next cell, where a day mark's line ends.
        rect.setRight(m.NameColumnWidth + (column + std::max(0, days)) * m.CellWidth);
        // The rectangle is empty when every day asked for lies left of the visible days, so
        // nothing is updated.
        if (rect.isEmpty()) return;
    }
    viewport()->update(rect);
}

void BlockGridWidget::RepaintCredit(int employee) {
    const int row = RowOf(employee);
    if (row >= 0)
        viewport()->update(
            VisibleRowRect(row).adjusted(0, 0, ws_.grid.metrics.NameColumnWidth - viewport()->width(), 0));
}

void BlockGridWidget::RepaintBalanceCell(int column) {
    const GridMetrics& m = ws_.grid.metrics;
    // The header is split into three bands, and the balance cell is the bottom band of its column.
    const int band = m.HeaderHeight / 3;
    viewport()->update(QRect(m.NameColumnWidth + (column - ws_.grid.firstColumn) * m.CellWidth, 2 * band,
                             m.CellWidth, band));
}

QImage BlockGridWidget::Render(QSize size) {
    return RenderGrid(ws_, size);
}

void BlockGridWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int ox = ws_.grid.OriginX(), oy = ws_.grid.OriginY();
    // The painter draws in grid coordinates, so the dirty rect is shifted the same way; the canvas
    // gets exclusive right and bottom edges, because QRect's right and bottom are inclusive.
    painter.translate(-ox, -oy);
    const QRect r = event->rect().translated(ox, oy);
    QtCanvas canvas(painter, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    PaintGrid(canvas, ws_);
}

void BlockGridWidget::mousePressEvent(QMouseEvent* event) {
    const Point p = PointOf(event->position());
    switch (event->button()) {
    case Qt::LeftButton:
        setFocus();
        // The arrow cursor appears only when the core accepts the press, and the release restores
        // the default cursor.
        if (GridLeftDown(ws_, p)) viewport()->setCursor(Qt::UpArrowCursor);
        break;
    case Qt::MiddleButton:
        GridMiddleDown(ws_, p);
        break;
    case Qt::RightButton:
        setFocus();
        GridRightDown(ws_, p, ModifiersOf(event->modifiers()), PointOf(event->globalPosition()));
        break;
    default:
        break;
    }
}

void BlockGridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    viewport()->unsetCursor();
    GridLeftUp(ws_, PointOf(event->position()), ModifiersOf(event->modifiers()));
}

void BlockGridWidget::mouseMoveEvent(QMouseEvent* event) {
    GridMouseMove(ws_, PointOf(event->position()));
}

void BlockGridWidget::wheelEvent(QWheelEvent* event) {
    GridWheel(ws_, event->angleDelta().y());
    event->accept();
}

void BlockGridWidget::keyPressEvent(QKeyEvent* event) {
    const GridKey key = KeyOf(event->key());
    // Keys with modifiers, and non-grid keys, keep the scroll area's default handling.
    if (key == GridKey::Other || event->modifiers() != Qt::NoModifier) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Held keys count once; the arrows that scroll repeat.
    if (event->isAutoRepeat() && key != GridKey::Up && key != GridKey::Down) return;
    GridKeyDown(ws_, key);
}

void BlockGridWidget::keyReleaseEvent(QKeyEvent* event) {
    const GridKey key = KeyOf(event->key());
    // Auto-repeat releases are not sent to the core, so GridKeyUp comes only once, on the real
    // release.
    if (key == GridKey::Other || event->isAutoRepeat()) {
        QAbstractScrollArea::keyReleaseEvent(event);
        return;
    }
    GridKeyUp(ws_, key);
}

// A key released while the focus is elsewhere never reaches the grid: the views its holding
// shows (last month, all credits) end when the focus leaves.
void BlockGridWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Left and Escape are released as if the user had let go.
    GridKeyUp(ws_, GridKey::Left);
    GridKeyUp(ws_, GridKey::Escape);
}

bool BlockGridWidget::focusNextPrevChild(bool) {
    // Returning false keeps Tab from moving focus, so it reaches keyPressEvent.
    return false; // Tab belongs to the grid
}

} // namespace tq::gui
