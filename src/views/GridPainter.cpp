/*
 * Paints the block grid for one paint request. PaintGrid builds a GridPainter that holds the
 * schedule, grid state, metrics, preferences, update rectangle and the last-month flag as read at
 * construction. Paint draws in layers: background, vertical day lines, the DST marker, the header
 * bands, the corner icon, then each visible row through one GridRowPainter, and in the normal view
 * the reserve summary under the last line. Day columns map to dates through GridDayOf, or through
 * DateOfPosition when the last month is shown. The watermark text for viewer copies is also built
 * here.
 */
#include "views/GridPainter.h"

#include "platform/Format.h"
#include "rules/CabinRules.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/LineDays.h"
#include "rules/RuleText.h"
#include "shell/Workspace.h"
#include "views/GridFigures.h"
#include "views/GridRowPainter.h"

#include <algorithm>

namespace tq {

namespace {
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kGrey = Rgb(128, 128, 128);

// The reserve summary rows under the last line: label and the day texts counted.
struct ReserveSummaryRow {
    // Text printed in the name column's place on the summary row.
    const char* label;
    // Up to two day texts are counted; a null entry marks an unused slot.
    const char* codes[2];
};
// One summary row per entry, painted top to bottom in this order, one row height apart.
constexpr ReserveSummaryRow kReserveSummary[] = {
    {"E RESERVE DAYS", {"RE", "ER"}},
    {"A RESERVE DAYS", {"RA", "AR"}},
    {"B RESERVE DAYS", {"RB", "BR"}},
    {"RK RESERVE DAY", {"RK", nullptr}},
};

// An exact match with either non-null code counts; partial matches do not.
bool Counted(const ReserveSummaryRow& row, const std::string& text) {
    for (const char* code : row.codes)
        if (code && text == code) return true;
    return false;
}

// Rounds toward negative infinity for a positive divisor, where plain division would round toward
// zero: FloorDiv(-5, 3) gives -(7 / 3) = -2, while -5 / 3 gives -1. An update area above the
// header therefore maps to a row before 0.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The columns a painting covers: from the first visible one to `last`, cut to the update area.
struct ColumnSpan {
    // The default last of -1 leaves the span empty, so loops over it do nothing.
    int first = 0, last = -1;
};
// first is the later of the first scrolled-to column and the column under update.left; last is the
// column holding pixel update.right - 1, capped at `last`. CellWidth is kept at least 1 so unset
// metrics cannot divide by zero. With NameColumnWidth 100, CellWidth 30 and an update from 130 to
// 190: first = max(firstColumn, 1), last = min(last, 89 / 30 = 2). An update ending at or left of
// the name column gives last -1 and no columns.
ColumnSpan VisibleColumns(const GridState& grid, const Rect& update, int last) {
    const GridMetrics& m = grid.metrics;
    const int cw = std::max(1, m.CellWidth);
    ColumnSpan span;
    span.first = std::max(grid.firstColumn,
                          update.left > m.NameColumnWidth ? (update.left - m.NameColumnWidth) / cw : 0);
    span.last =
        update.right > m.NameColumnWidth ? std::min(last, (update.right - 1 - m.NameColumnWidth) / cw) : -1;
    return span;
}

// Built once per paint and discarded afterwards; it reads the workspace and never changes it.
class GridPainter {
public:
    // The last-month flag is copied once, so a whole paint uses one view even if the flag changes
    // meanwhile.
    GridPainter(Canvas& canvas, const Workspace& ws)
        : c_(canvas), ws_(ws), s_(ws.schedule), g_(ws.grid), m_(ws.grid.metrics), prefs_(ws.preferences),
          update_(canvas.UpdateRect()), lastMonth_(ws.grid.ShowLastMonth) {}

    // The background is filled first and everything else is drawn over it. ResetClip at the end
    // removes the name-column exclusions that the row painter adds for each row.
    void Paint() {
        c_.FillRect(update_, Colour(kBlockBackgroundColour));
        if (!s_.BlocksBuilt) return;
        c_.SelectFont(prefs_.font);
        c_.SetTextColor(kBlack);
        PaintDayLines();
        if (!lastMonth_) PaintDstMarker();
        // The header is skipped when the update area lies wholly below the header band.
        if (update_.top < g_.OriginY() + m_.HeaderHeight) PaintHeader();
        PaintCorner();
        PaintRows();
        if (!lastMonth_) PaintReserveSummary();
        c_.ResetClip();
    }

private:
    Color Colour(int index) const { return prefs_.colours[static_cast<std::size_t>(index)]; }
    int GridBottom() const { return m_.RowTop(g_.display.DisplayedCount); }
    // Column that receives the red double line. In the last-month view this is column
    // kMaxMonthDays, where the month's own days begin after the leading days.
    int MonthEndColumn() const { return lastMonth_ ? kMaxMonthDays : s_.DaysInMonth; }

    // The day of a column: the month's days, or in the last-month view the 31 days before it
    // followed by the month's.
    GridDay DayOfColumn(int column) const {
        if (!lastMonth_) return GridDayOf(s_, column);
        // DateOfPosition maps the column into the window that starts before the month.
        const DayMonthYear dmy = DateOfPosition(s_, column);
        return GridDayOfDate(dmy.day, dmy.month, dmy.year);
    }

    void PaintDayLines() {
        const ColumnSpan span = VisibleColumns(g_, update_, s_.DaysInMonth + 31);
        const int bottom = GridBottom();
        for (int d = span.first; d <= span.last; ++d) {
            const int x = m_.ColumnBase(d) + 1;
            // The month-end column gets two red lines, one pixel either side of its edge, in place
            // of a weekday line.
            if (d == MonthEndColumn()) {
                c_.DrawLine({x - 1, 0}, {x - 1, bottom}, kRed);
                c_.DrawLine({x + 1, 0}, {x + 1, bottom}, kRed);
                continue;
            }
            const GridDay day = DayOfColumn(d);
            const std::string_view name = day.Name();
            // A yellow line at the left edge of each Saturday and each Monday brackets the
            // weekend. Other edges get a grey line only when the grid preference is on.
            if (name == "SA" || name == "MO")
                c_.DrawLine({x, 0}, {x, bottom}, kYellow, 1, PenStyle::Dotted);
            else if (prefs_.grid)
                c_.DrawLine({x, 0}, {x, bottom}, kGrey, 1, PenStyle::Dotted);
        }
    }

    void PaintDstMarker() {
        // A DstChangeTime of zero draws no marker. Otherwise the minutes scale into the first day
        // column: half of kMinutesPerDay lands half a cell width right of the name column.
        if (s_.DstChangeTime == 0) return;
        const int x = m_.NameColumnWidth + s_.DstChangeTime * m_.CellWidth / kMinutesPerDay;
        c_.DrawLine({x, 0}, {x, GridBottom()}, kYellow, 1, PenStyle::Dotted);
    }

    void PaintHeader() {
        // The header is split into three equal bands: the weekday name, the two-digit day of the
        // month, and the daily balance.
        const int band = m_.HeaderHeight / 3;
        const int top = g_.OriginY();
        const ColumnSpan span = VisibleColumns(g_, update_, s_.DaysInMonth + 30);
        for (int d = span.first; d <= span.last; ++d) {
            const GridDay day = DayOfColumn(d);
            const int base = m_.ColumnBase(d);
            c_.SetTextColor(day.Name() == "SA" || day.Name() == "SU" ? kBlue : kBlack);
            c_.DrawTextInRect({base, top, base + m_.CellWidth, top + band}, day.Name(), TextAlign::Centre,
                              false);
            c_.DrawTextInRect({base, top + band, base + m_.CellWidth, top + 2 * band},
                              Format("%02d", day.dayOfMonth), TextAlign::Centre, false);
            // The balance band is drawn only in the normal view and only for the month's own days,
            // which keeps d within dailyBalance.
            if (lastMonth_ || d >= s_.DaysInMonth) continue;
            const int balance = ws_.dailyBalance[static_cast<std::size_t>(d)];
            // A positive balance is grey; zero or negative is red. The magnitude is shown with two
            // digits, so -3 shows as a red "03".
            c_.SetTextColor(balance > 0 ? kGrey : kRed);
            c_.DrawTextInRect({base, top + 2 * band, base + m_.CellWidth, top + 3 * band},
                              Format("%02d", balance > 0 ? balance : -balance), TextAlign::Centre, false);
        }
        // The last-month banner is written in the top two header bands, starting at column 12.
        if (lastMonth_) {
            const int base = m_.ColumnBase(12);
            c_.SetTextColor(kYellow);
            for (int b = 0; b < 2; ++b) c_.DrawText({base, top + b * band}, "L  A  S  T   M  O  N  T  H");
        }
        c_.SetTextColor(kBlack);
    }

    void PaintCorner() {
        // The icon reflects whether the pairings window is open.
        c_.DrawIcon({g_.OriginX() + 4, g_.OriginY() + 4},
                    ws_.views.PairingsWindowOpen() ? "ICON_8" : "ICON_4");
    }

    void PaintRows() {
        const int rh = std::max(1, m_.RowHeight);
        // The first row is the later of the scrolled-to row and the row under update.top. With
        // HeaderHeight 60, RowHeight 20 and update.top 0, FloorDiv(-60, 20) = -3, so firstRow is
        // used. The last row never passes the final displayed row.
        const int firstRow = std::max(g_.firstRow, FloorDiv(update_.top - m_.HeaderHeight, rh));
        const int lastRow =
            std::min(g_.display.DisplayedCount - 1, FloorDiv(update_.bottom - 1 - m_.HeaderHeight, rh));
        c_.SetTextBackground(Colour(kBlockBackgroundColour), false);
        const ColumnSpan columns = VisibleColumns(g_, update_, kLineDays - 1);
        GridRowPainter row(c_, ws_, columns.first, columns.last);
        for (int r = firstRow; r <= lastRow; ++r) {
            const int employee = g_.display.EmployeeOfRow(r);
            // A row whose line index is invalid draws nothing, not even its separators.
            if (!s_.ValidEmployeeIndex(employee)) continue;
            // Only the first painted row draws its top separator; every row draws its bottom one,
            // which is the next row's top. Each line is coloured by the row above it.
            if (r == firstRow)
                c_.DrawLine({0, m_.RowTop(r)}, {m_.ColumnBase(kLineDays), m_.RowTop(r)}, RowLine(r - 1));
            c_.DrawLine({0, m_.RowTop(r + 1)}, {m_.ColumnBase(kLineDays), m_.RowTop(r + 1)}, RowLine(r));
            if (lastMonth_)
                row.PaintLastMonth(r, employee);
            else
                row.Paint(r, employee);
        }
    }

    // Even rows give light grey and odd rows grey. For row -1, -1 % 2 is -1 in C++, so grey.
    static Color RowLine(int row) { return row % 2 == 0 ? Rgb(224, 224, 224) : kGrey; }

    // The summary band starts 4 pixels under the last row and is ten row heights tall. It is
    // skipped unless the update area reaches into it.
    void PaintReserveSummary() {
        const int top = GridBottom() + 4;
        const int height = m_.RowHeight * 10;
        if (!update_.Intersects({update_.left, top, update_.right, top + height})) return;
        const int left = g_.OriginX();
        c_.FillRect({left, top, std::max(update_.right, m_.ColumnBase(kLineDays)), top + height},
                    Colour(kBlockBackgroundColour));
        c_.SetTextColor(kBlue);
        c_.SetTextBackground(Colour(kBlockBackgroundColour), false);
        const ColumnSpan span = VisibleColumns(g_, update_, s_.DaysInMonth - 1);
        const int lines = std::min(s_.EmployeeCount, kMaxEmployees);
        // The labels stand in the name column's place.
        const bool labels = update_.left < left + m_.NameColumnWidth;
        int y = top;
        // For each summary row and each visible month day, counts the lines whose day text
        // matches. A day with "RE" on two lines and "ER" on one shows 3.
        for (const ReserveSummaryRow& row : kReserveSummary) {
            if (labels) c_.DrawText({left, y}, row.label);
            for (int d = span.first; d <= span.last; ++d) {
                int count = 0;
                for (int e = 0; e < lines; ++e)
                    if (Counted(
                            row,
                            s_.Employees[static_cast<std::size_t>(e)].DayText[static_cast<std::size_t>(d)]))
                        ++count;
                // Two-digit counts start 4 pixels further left so they stay inside the cell.
                c_.DrawText({m_.ColumnBase(d) + (count > 9 ? 5 : 9), y}, Format("%d", count));
            }
            y += m_.RowHeight;
        }
    }

    Canvas& c_;
    const Workspace& ws_;
    const Schedule& s_;
    const GridState& g_;
    const GridMetrics& m_;
    const Preferences& prefs_;
    const Rect update_;
    const bool lastMonth_;
};
} // namespace

// dayOfMonth is always set. For an invalid date the name stays all zero, so Name() returns an
// empty view.
GridDay GridDayOfDate(int day, int month, int year) {
    GridDay result;
    result.dayOfMonth = day;
    const Date date = Date::FromDmy(day, month, year);
    if (!date.Valid()) return result;
    const std::string code = WeekdayCode(date.Weekday());
    // At most two characters are copied; name[2] keeps the terminating zero from the initializer.
    std::copy_n(code.begin(), std::min<std::size_t>(code.size(), 2), result.name);
    return result;
}

GridDay GridDayOf(const Schedule& schedule, int column) {
    const DayMonthYear dmy = DateOfDay(schedule, column);
    return GridDayOfDate(dmy.day, dmy.month, dmy.year);
}

// Modes 1 to 3 choose a word; mode 1 uses a two-space gap instead of three. The word and gap
// repeat until the text reaches at least 176 characters, and the text is then cut to exactly 176.
std::string ViewerWatermark(int viewerMode) {
    const char* word = nullptr;
    const char* gap = "   ";
    switch (viewerMode) {
    case 1:
        word = "P  R  E  B  U  I  L  D";
        gap = "  ";
        break;
    case 2:
        word = "P  R  E  S  K  E  D";
        break;
    case 3:
        word = "F  I  N  A  L";
        break;
    default:
        return {};
    }
    std::string text;
    while (text.size() < 176) text += std::string(word) + gap;
    text.resize(176);
    return text;
}

// The painter is a temporary that lives for this one call.
void PaintGrid(Canvas& canvas, const Workspace& workspace) {
    GridPainter(canvas, workspace).Paint();
}

} // namespace tq
