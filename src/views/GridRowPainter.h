#pragma once
#include "platform/Canvas.h"

#include <string>

namespace tq {

class Workspace;

// One row of the block grid: the name column of a line (name, days off, credit, marks) and its
// days (requests, codes, pairing bars with rest bars, locks, layovers), or in the last-month view
// the previous month's trips and codes before the month's own days.
class GridRowPainter {
public:
    // Only what can reach the columns `firstColumn` .. `lastColumn` (those inside the update area)
    // is painted, and the name column only when the update area reaches into it.
    GridRowPainter(Canvas& canvas, const Workspace& workspace, int firstColumn, int lastColumn);

    void Paint(int row, int employee);
    void PaintLastMonth(int row, int employee);

private:
    struct Row {
        int top, bottom, text;
    };
    Row RowAt(int row) const;
    Rect NameCell(const Row& row) const;
    void PaintNameFills(const Row& row, int employee, bool lastMonth);
    void PaintNameColumn(const Row& row, int employee);
    void PaintWatermark(const Row& row);
    bool NameColumnInUpdate() const;
    int FirstDayFrom(int reach, int columnOffset) const;
    void PaintRuleMarker(const Row& row, int employee);
    void ExcludeNameColumn(const Row& row);
    void PaintDays(const Row& row, int employee, int columnOffset);
    void PaintRequests(const Row& row, int employee, int columnOffset);
    void PaintCode(const Row& row, int employee, int day, int column);
    void PaintPairing(const Row& row, int employee, int day, int column);
    void PaintLayovers(const Row& row, const std::string& stations, int column);
    void PaintPriorDays(const Row& row, int employee);
    void DoubleLine(int y, int fromX, int toX, Color colour);
    int MinutesToPixels(int minutes) const;

    Canvas& c_;
    const Workspace& ws_;
    int firstColumn_;
    int lastColumn_;
};

} // namespace tq
