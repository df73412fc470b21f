/*
 * Builds the status-bar text for the block grid from whatever the mouse is over. GridMouseMove
 * maps the pointer to a cell with GridCellAt and stores it in the grid's hover fields, so the same
 * cell is not described twice in a row. It then passes the text from GridCellDescription or
 * GridNameDescription to the views. Cell text depends on the mode: the last-month view reads the
 * prior-day tables, days past the month show only duty totals, and days in the month describe the
 * pairing or code that ReadLineDay finds, followed by the day's duty totals.
 */
#include "platform/Format.h"
#include "rules/LineDays.h"
#include "shell/Workspace.h"
#include "views/GridGestures.h"

namespace tq {

namespace {
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

std::string ClockText(int minutes) {
    return FormatTime(minutes, false, true);
}
// A negative start or length shows as empty.
std::string ClockOrEmpty(int minutes) {
    return minutes < 0 ? std::string() : ClockText(minutes);
}

// " Duty %s %s %s": the daily duty and the 7-day and 28-day totals of the day.
std::string DutyDescription(const TPilot& line, int day) {
    // The month's day d sits kPriorWindowOffset slots into DutyTotals, after the prior-month
    // window; the three totals are the daily duty and the 7-day and 28-day sums.
    const auto& totals = line.DutyTotals[At(day + kPriorWindowOffset)];
    return " Duty " + ClockText(totals[0]) + " " + ClockText(totals[1]) + " " + ClockText(totals[2]);
}

bool HasDutyPeriod(const TPilot& line, int day) {
    return line.DutyTotals[At(day + kPriorWindowOffset)][0] > 0;
}

std::string LastMonthDescription(const TPilot& line, int column) {
    // The prior-day tables only cover the columns before kPriorWindowOffset; any later column has
    // no last-month text.
    if (column >= kPriorWindowOffset) return {};
    const std::string& code = line.PriorDayCode[At(column)];
    if (code.empty()) return {};
    const auto& day = line.PriorDay[At(column)];
    const int worked = day[kPriorWorked];
    return code + "  On " + ClockText(day[kPriorStart]) + "  TAFB " + ClockText(day[kPriorTafb]) + "  Duty " +
           (worked == 0   ? "No"
            : worked == 1 ? "Yes"
                          : "Res");
}
} // namespace

std::string GridCellDescription(const Workspace& ws, int column, int row) {
    const Schedule& s = ws.schedule;
    const int employee = ws.grid.display.EmployeeOfRow(row);
    if (column < 0 || column >= kLineDays || !s.ValidEmployeeIndex(employee)) return {};
    const TPilot& line = s.Employees[At(employee)];
    if (ws.grid.ShowLastMonth) return LastMonthDescription(line, column);
    if (column >= s.DaysInMonth) {
        // Days past the month are described for up to 30 days and only while the shifted index
        // stays inside the timeline; with DaysInMonth 31, column 40 is described and column 61 is
        // not.
        if (column >= s.DaysInMonth + 30 || column + kPriorWindowOffset >= kTimelineDays) return {};
        return HasDutyPeriod(line, column) ? DutyDescription(line, column) : std::string();
    }
    const LineDay day = ReadLineDay(s, line, column);
    if (day.IsPairing()) {
        const TPair& p = *day.pairing;
        // %04d pads the pairing number to four digits, so pairing 42 shows as "Pair 0042".
        return Format("Pair %04d  On ", p.PairingNumber) + ClockText(p.DutyStartTime) + "  Off " +
               ClockText(p.DutyEndTime) + "  Credit " + ClockText(p.TotalCredit) + "  Type " +
               p.CrewPosition + " " + DutyDescription(line, column);
    }
    if (day.IsCode()) {
        return line.DayCode[At(column)] + "  On " + ClockOrEmpty(day.start) + "  TAFB " +
               ClockOrEmpty(day.length) + "  Credit " + ClockText(day.credit) + "  Hard " +
               ClockText(day.hard) + " " + DutyDescription(line, column);
    }
    return HasDutyPeriod(line, column) ? DutyDescription(line, column) : std::string();
}

std::string GridNameDescription(const Workspace& ws, int row) {
    const int employee = ws.grid.display.EmployeeOfRow(row);
    if (!ws.schedule.ValidEmployeeIndex(employee)) return {};
    const TPilot& line = ws.schedule.Employees[At(employee)];
    std::string text = line.Name;
    // Exception text is appended with no separator of its own, while warnings get a " WARN "
    // prefix.
    if (!line.ExceptionText.empty()) text += line.ExceptionText;
    if (!line.WarningText.empty()) text += " WARN " + line.WarningText;
    return text;
}

void GridMouseMove(Workspace& ws, Point p) {
    GridState& grid = ws.grid;
    // No hover text while a pairing is dragged or before the blocks exist.
    if (grid.DragDay != -1 || !ws.schedule.BlocksBuilt) return;
    // Points below the first two pixels are moved up by two before the hit test; the top two
    // pixels are left as they are.
    if (p.y > 2) p.y -= 2;
    const GridCell cell = GridCellAt(grid, p);
    if (p.x > grid.metrics.NameColumnWidth) {
        if (cell.column == grid.hoverColumn && cell.row == grid.hoverRow) return;
        grid.hoverColumn = cell.column;
        grid.hoverRow = cell.row;
        ws.views.StatusText(GridCellDescription(ws, cell.column, cell.row));
    } else {
        // A hover column of -1 marks the name column, so moving within one name cell does not
        // resend the same text.
        if (cell.row == grid.hoverRow && grid.hoverColumn == -1) return;
        grid.hoverColumn = -1;
        grid.hoverRow = cell.row;
        ws.views.StatusText(GridNameDescription(ws, cell.row));
    }
}

} // namespace tq
