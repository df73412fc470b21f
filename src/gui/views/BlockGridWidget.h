#pragma once
#include <QAbstractScrollArea>

namespace tq {
class Workspace;
}

namespace tq::gui {

// The block grid in the main window's client area. It only turns mouse, wheel, key and scroll
// bar events into the core's grid operations and paints through the core's painter; the name
// column and the header stay in place while the days scroll.
class BlockGridWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit BlockGridWidget(Workspace& workspace, QWidget* parent = nullptr);

    // The grid font measured, the metrics and scroll range set, everything repainted.
    void LayOut();
    void SetScrollRange(int columns, int rows);
    // The core moved the scroll position: the scroll bars follow and the drawn pixels move.
    void Scrolled(int oldColumn, int oldRow);
    void RepaintAll();
    // The cells of `days` days of a line from `firstDay`; the whole row, name column included, for
    // a change of the whole line.
    void RepaintLine(int employee, int firstDay, int days);
    void RepaintBalanceCell(int column);
    void RepaintCredit(int employee);

    // The grid as it would be painted now, for screenshots and tests.
    QImage Render(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    int RowOf(int employee) const;
    QRect VisibleRowRect(int row) const;

    Workspace& ws_;
    bool syncing_ = false;
};

} // namespace tq::gui
