/*
 * Paints one grid row per call: the name column, then the day contents of one line. GridPainter
 * builds one instance per paint, giving it the visible column span, and calls Paint for the normal
 * view or PaintLastMonth, which draws the prior days at columns 0 onward and shifts the month's
 * days right by kPriorWindowOffset. The name column is drawn first and then excluded from the
 * clip, so day drawing that starts left of the visible columns cannot cover it. Day contents go
 * down in layers: exception and warning marks, request texts, then codes and pairing bars. Day
 * loops start a reach before the first visible column so overflowing contents stay whole.
 */
#include "views/GridRowPainter.h"

#include "model/TAbsence.h"
#include "platform/Format.h"
#include "rules/CabinRules.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/LineDays.h"
#include "shell/Workspace.h"
#include "views/GridFigures.h"
#include "views/GridPainter.h"

#include <algorithm>
#include <cstdlib>

namespace tq {

namespace {
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kLightGrey = Rgb(224, 224, 224);
constexpr Color kWatermarkGrey = Rgb(160, 160, 160);
constexpr Color kOrange = Rgb(255, 184, 113);
constexpr Color kOverrideBlue = Rgb(102, 178, 255);

// Converts an index to size_t without any range check; callers keep indices inside the arrays.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The fill of the name cell by the line's qualification.
Color QualificationFill(int specialQual) {
    // Only 1, 2 and 3 have their own fills; any other value, including 4, gets the default. The
    // caller uses this only for values 1 to 4.
    switch (specialQual) {
    case 1:
        return Rgb(128, 255, 255);
    case 2:
        return Rgb(255, 128, 192);
    case 3:
        return Rgb(128, 255, 128);
    default:
        return Rgb(0, 255, 171);
    }
}

std::string QualificationPrefix(int specialQual, bool cabin, bool lastMonth) {
    switch (specialQual) {
    case 1:
        return "# ";
    case 2:
        return cabin && !lastMonth ? ":" : "+ ";
    case 3:
        return "@ ";
    case 4:
        return lastMonth ? "" : "@ ";
    default:
        return "";
    }
}

// The colour of a line day type (line indoctrination, line check, recurrent line check).
bool DayTypeColour(int dayType, Color& colour) {
    // Returns false and leaves `colour` untouched for any other day type, so the caller keeps its
    // default.
    switch (dayType) {
    case 1:
        colour = Rgb(102, 178, 255);
        return true;
    case 2:
        colour = Rgb(255, 51, 153);
        return true;
    case 3:
        colour = Rgb(196, 255, 128);
        return true;
    default:
        return false;
    }
}

// A code of the day shown red over a request, except the ones the request asked for.
bool CodeOverRequest(int request, const std::string& code) {
    // Any positive request makes the code red, except request 13 with code "GDO" and request 14
    // with code "PDO".
    if (request <= 0) return false;
    if (request == 13 && code == "GDO") return false;
    if (request == 14 && code == "PDO") return false;
    return true;
}

int CodeOffset(std::size_t length) {
    return length == 1 ? 8 : length == 2 ? 5 : 2;
}

// How many columns left of its own a day's contents can reach: a pairing spans up to 31 columns
// and its release and the rest bar after it run into two more (trips of the previous month the
// same); a code's box, a text or a mark runs at most into the column after the next.
constexpr int kBarReach = kMaxMonthDays + 2;
// Days whose contents can reach the first painted column are visited from this many columns before
// it; the constant above is the wider reach used for pairing and trip bars.
constexpr int kCellReach = 2;

// "%0Ns": right-aligned in `width`.
std::string RightAligned(const std::string& text, std::size_t width) {
    // Longer text is returned whole, never cut: RightAligned("AB", 3) gives " AB".
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
// LastChars("0123", 3) gives "123"; shorter text is returned whole.
std::string LastChars(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}
} // namespace

// The last column is clamped to kLineDays - 1, so the day loops below never pass the line's last
// day.
GridRowPainter::GridRowPainter(Canvas& canvas, const Workspace& workspace, int firstColumn, int lastColumn)
    : c_(canvas), ws_(workspace), firstColumn_(firstColumn),
      lastColumn_(std::min(lastColumn, kLineDays - 1)) {}

// True when the update area starts left of the name column's right edge, so the name cell needs
// repainting.
bool GridRowPainter::NameColumnInUpdate() const {
    return c_.UpdateRect().left < ws_.grid.OriginX() + ws_.grid.metrics.NameColumnWidth;
}

// The first day whose contents, drawn `columnOffset` columns further right, can reach the first
// column painted.
int GridRowPainter::FirstDayFrom(int reach, int columnOffset) const {
    // Day d is drawn at column d + columnOffset, so the first day worth visiting is firstColumn_ -
    // reach - columnOffset, but never below 0. With firstColumn_ 10, reach 2 and offset 0, this
    // gives 8.
    return std::max(0, firstColumn_ - reach - columnOffset);
}

// Returns the row's top, its bottom one row height lower, and the text y. With YPadding 6 the text
// sits at top + 5.
GridRowPainter::Row GridRowPainter::RowAt(int row) const {
    const GridMetrics& m = ws_.grid.metrics;
    const int top = m.RowTop(row);
    // Text sits in the middle of the row's padding.
    return {top, top + m.RowHeight, top + (m.YPadding + 2) / 2 + 1};
}

// The cell starts 4 pixels below the row's top and ends 3 pixels before the days-off figure, so
// the name text is clipped there.
Rect GridRowPainter::NameCell(const Row& row) const {
    const int left = ws_.grid.OriginX();
    return {left, row.top + 4, left + ws_.grid.metrics.DaysOffOffset - 3, row.bottom};
}

// Scales minutes linearly to the cell width; integer division rounds toward zero.
int GridRowPainter::MinutesToPixels(int minutes) const {
    return minutes * ws_.grid.metrics.CellWidth / kMinutesPerDay;
}

// Draws a horizontal line two pixels thick, at y and y + 1.
void GridRowPainter::DoubleLine(int y, int fromX, int toX, Color colour) {
    c_.DrawLine({fromX, y}, {toX, y}, colour);
    c_.DrawLine({fromX, y + 1}, {toX, y + 1}, colour);
}

// Order matters: fills come before the name text, the rule marker goes over both, and the clip
// exclusion comes last so the day contents cannot touch the name column.
void GridRowPainter::Paint(int r, int employee) {
    const Row row = RowAt(r);
    if (NameColumnInUpdate()) {
        PaintNameFills(row, employee, false);
        PaintNameColumn(row, employee);
        PaintRuleMarker(row, employee);
        ExcludeNameColumn(row);
    }
    PaintWatermark(row);
    const TPilot& line = ws_.schedule.Employees[At(employee)];
    const GridMetrics& m = ws_.grid.metrics;
    const int checkInEnd = m.NameColumnWidth + 1 + MinutesToPixels(line.LegalCheckIn);
    // The check-in bar runs LegalCheckIn minutes from the name column's edge in the rest colour.
    // It is skipped when the value is zero or the bar ends left of the update area.
    if (line.LegalCheckIn > 0 && checkInEnd > c_.UpdateRect().left)
        c_.FillRect({m.NameColumnWidth + 1, row.top + 4, checkInEnd, row.bottom - 2},
                    ws_.preferences.colours[kRestColour]);
    PaintDays(row, employee, 0);
}

// The check-in bar is left out: it tells the rest owed at the start of the month, which the
// previous month's trips and their rest bars show here themselves.
void GridRowPainter::PaintLastMonth(int r, int employee) {
    // The name here is coloured only by whether the line has exceptions, and shows neither days
    // off nor credit.
    const Row row = RowAt(r);
    if (NameColumnInUpdate()) {
        PaintNameFills(row, employee, true);
        const TPilot& line = ws_.schedule.Employees[At(employee)];
        const Rect cell = NameCell(row);
        c_.SetTextColor(
            ws_.preferences.colours[line.ExceptionText.empty() ? kInRangeColour : kOutOfRangeColour]);
        // The last-month view never uses the cabin prefix, and it drops the prefix for
        // qualification 4.
        const std::string prefix = QualificationPrefix(line.SpecialQual, false, true);
        c_.DrawTextInRect({cell.left, row.text, cell.right, cell.bottom},
                          Format("%d %s", employee + 1, prefix) + line.Name, TextAlign::Left, true);
        if (line.AgeMedFlags == 2 || line.AgeMedFlags == 3) {
            const int y = (cell.top + cell.bottom) / 2;
            c_.DrawLine({cell.left + 3, y}, {cell.right - 3, y}, kGrey);
        }
        PaintRuleMarker(row, employee);
        ExcludeNameColumn(row);
    }
    PaintWatermark(row);
    PaintPriorDays(row, employee);
    PaintDays(row, employee, kPriorWindowOffset);
}

// Later fills cover earlier ones: the yellow age/medical fill first, then the qualification fill,
// then a 30-pixel orange strip at the right, then a blue frame when MaxBlockOverride lies strictly
// between 0 and 4500. The last-month view keeps only the first fill.
void GridRowPainter::PaintNameFills(const Row& row, int employee, bool lastMonth) {
    const TPilot& line = ws_.schedule.Employees[At(employee)];
    const Rect cell = NameCell(row);
    if (line.AgeMedFlags == 1 || line.AgeMedFlags == 3) c_.FillRect(cell, Rgb(255, 255, 128));
    if (lastMonth) return;
    if (line.SpecialQual >= 1 && line.SpecialQual <= 4)
        c_.FillRect(cell, QualificationFill(line.SpecialQual));
    if (line.TrnFlag || line.NoTz || line.NoYcg)
        c_.FillRect({cell.right - 30, cell.top, cell.right, cell.bottom}, kOrange);
    if (line.MaxBlockOverride > 0 && line.MaxBlockOverride < 4500) c_.FrameRect(cell, kOverrideBlue, 1);
}

void GridRowPainter::PaintNameColumn(const Row& row, int employee) {
    const Schedule& s = ws_.schedule;
    const TPilot& line = s.Employees[At(employee)];
    const ColourTable& colours = ws_.preferences.colours;
    const GridMetrics& m = ws_.grid.metrics;
    const Rect cell = NameCell(row);

    Color name;
    // Exceptions override everything else. Otherwise whether the bid text contains "SIM:" and
    // either TBANK pattern selects one of four colours.
    if (!line.ExceptionText.empty()) {
        name = colours[kOutOfRangeColour];
    } else {
        const bool sim = Contains(line.BidText, "SIM:");
        const bool timeBank = Contains(line.BidText, "TBANK: 00.0") || Contains(line.BidText, "TBANK:   ");
        name = sim ? (timeBank ? colours[kReserveColour] : Rgb(153, 50, 204))
                   : (timeBank ? colours[kInRangeColour] : Rgb(0, 100, 0));
    }
    c_.SetTextColor(name);
    const std::string prefix = QualificationPrefix(line.SpecialQual, s.CrewType == kCabinCrew, false);
    c_.DrawTextInRect({cell.left, row.text, cell.right, cell.bottom},
                      Format("%d %s", employee + 1, prefix) + line.Name, TextAlign::Left, true);
    if (line.AgeMedFlags == 2 || line.AgeMedFlags == 3) {
        const int y = (cell.top + cell.bottom) / 2;
        c_.DrawLine({cell.left + 3, y}, {cell.right - 3, y}, kGrey);
    }

    const bool reserve = IsReserveLine(line);
    const int left = cell.left;
    // Reserve lines always use the reserve colour. Other lines are in range only when the days-off
    // requirement is met.
    c_.SetTextColor(reserve
                        ? colours[kReserveColour]
                        : colours[DaysOffRequirementMet(s, employee) ? kInRangeColour : kOutOfRangeColour]);
    c_.DrawText({left + m.DaysOffOffset, row.text}, Format("%02d", DaysOffCount(s, employee)));

    const int credit = StoredCreditTotal(line);
    // A credit outside the line's block minimum and maximum is out of range; the reserve colour
    // and then the full-credit yellow override this.
    const bool outside = credit > BlockMaximum(s, line) || credit < BlockMinimum(s, line);
    Color creditColour =
        reserve ? colours[kReserveColour] : colours[outside ? kOutOfRangeColour : kInRangeColour];
    if (ws_.grid.ShowAllCredits) creditColour = kYellow;
    c_.SetTextColor(creditColour);
    // The credit is shown as hours:minutes with a separate sign: -125 shows as "-02:05".
    const int shown = std::abs(credit);
    c_.DrawText({left + m.CreditOffset, row.text},
                (credit < 0 ? "-" : "") + Format("%02d:%02d", shown / 60, shown % 60));
}

// Drawn once the name column is excluded: a viewer copy scrolled to the right keeps its names,
// days off and credit readable.
void GridRowPainter::PaintWatermark(const Row& row) {
    const std::string watermark = ViewerWatermark(ws_.schedule.ViewerMode);
    if (watermark.empty()) return;
    c_.SetTextColor(kWatermarkGrey);
    c_.DrawText({ws_.grid.metrics.NameColumnWidth + 2, row.text}, watermark);
}

// A "<-" in the exception text wins over one in the warning text (red over blue). The double line
// runs along the top of the name column's last cell width.
void GridRowPainter::PaintRuleMarker(const Row& row, int employee) {
    const TPilot& line = ws_.schedule.Employees[At(employee)];
    Color colour;
    if (Contains(line.ExceptionText, "<-"))
        colour = kRed;
    else if (Contains(line.WarningText, "<-"))
        colour = kBlue;
    else
        return;
    const GridMetrics& m = ws_.grid.metrics;
    const int left = ws_.grid.OriginX();
    DoubleLine(row.top + 2, left + m.NameColumnWidth - m.CellWidth + 3, left + m.NameColumnWidth - 3, colour);
}

// Nothing of the days, not even a bar of a day scrolled out to the left, paints over the name
// column of the row.
void GridRowPainter::ExcludeNameColumn(const Row& row) {
    const int left = ws_.grid.OriginX();
    c_.ExcludeClip({left, row.top, left + ws_.grid.metrics.NameColumnWidth, row.bottom});
}

void GridRowPainter::PaintDays(const Row& row, int employee, int columnOffset) {
    const Schedule& s = ws_.schedule;
    const TPilot& line = s.Employees[At(employee)];
    const GridMetrics& m = ws_.grid.metrics;
    // Marks reach at most DaysInMonth + 29 days and never pass the line's last day.
    const int markDays = std::min(s.DaysInMonth + 29, kLineDays - 1);
    for (int d = FirstDayFrom(kCellReach, columnOffset); d <= markDays && d + columnOffset <= lastColumn_;
         ++d) {
        const int base = m.ColumnBase(d + columnOffset);
        // A day with an exception gets a red mark, which takes precedence over a warning's blue
        // one.
        if (line.DayException[At(d)])
            DoubleLine(row.top + 2, base + 3, base + m.CellWidth, kRed);
        else if (line.DayWarning[At(d)])
            DoubleLine(row.top + 2, base + 3, base + m.CellWidth, kBlue);
    }
    // Requests are drawn before the codes and bars so those paint over them.
    PaintRequests(row, employee, columnOffset);
    const int firstCode = FirstDayFrom(kCellReach, columnOffset);
    // Pairings are visited from kBarReach columns back because a bar that starts well left of the
    // view can still reach into it. Codes are drawn only from the narrower cell reach.
    for (int d = FirstDayFrom(kBarReach, columnOffset); d < kLineDays && d + columnOffset <= lastColumn_;
         ++d) {
        const int slot = line.DayPairing[At(d)];
        if (slot == kNoPairing) continue;
        if (slot == kCodeOnDay) {
            if (d >= firstCode) PaintCode(row, employee, d, d + columnOffset);
        } else {
            PaintPairing(row, employee, d, d + columnOffset);
        }
    }
    // Restores the transparent block-background text background after PaintCode set opaque white.
    c_.SetTextBackground(ws_.preferences.colours[kBlockBackgroundColour], false);
}

void GridRowPainter::PaintRequests(const Row& row, int employee, int columnOffset) {
    const TPilot& line = ws_.schedule.Employees[At(employee)];
    c_.SetTextColor(kBlue);
    for (int d = FirstDayFrom(kCellReach, columnOffset); d < kLineDays && d + columnOffset <= lastColumn_;
         ++d) {
        // Requests appear only on days with no code or pairing and a non-zero request, and only
        // when CodeName gives text.
        if (line.DayPairing[At(d)] != kNoPairing || line.DayOffRequest[At(d)] == 0) continue;
        const std::string text = CodeName(line.DayOffRequest[At(d)]);
        if (text.empty()) continue;
        const int base = ws_.grid.metrics.ColumnBase(d + columnOffset);
        // Texts of three or more characters start at 3 pixels into the cell, shorter ones at 6.
        c_.DrawText({base + (text.size() >= 3 ? 3 : 6), row.text}, text);
    }
}

void GridRowPainter::PaintCode(const Row& row, int employee, int day, int column) {
    const Schedule& s = ws_.schedule;
    const TPilot& line = s.Employees[At(employee)];
    const int base = ws_.grid.metrics.ColumnBase(column);
    const std::string& code = line.DayCode[At(day)];
    // For cabin crew, an "RB" code also gets a light grey bar, starting at the detail start time
    // and lasting the detail length.
    if (s.CrewType == kCabinCrew && code == "RB") {
        const int from = base + MinutesToPixels(line.DayDetail[At(day)][kDetailStart]);
        c_.FillRect({from, row.top + 4, from + MinutesToPixels(line.DayDetail[At(day)][kDetailLength]),
                     row.bottom - 2},
                    kLightGrey);
    }
    // The code text is drawn on an opaque white background so it stays legible over marks and
    // bars.
    c_.SetTextBackground(kWhite, true);
    c_.SetTextColor(CodeOverRequest(line.DayOffRequest[At(day)], code) ? kRed : kBlack);
    // Only the first three characters are shown; an empty code draws nothing.
    const std::string shown = code.substr(0, 3);
    if (!shown.empty()) c_.DrawText({base + CodeOffset(shown.size()), row.text}, shown);
}

// The duty bar runs from the start time in the pairing's first column to the end time in its last
// column. With length 3 and column 5, it ends at ColumnBase(7) plus the end-time pixels. A rest
// bar follows the duty bar, then the number, lock mark and layovers.
void GridRowPainter::PaintPairing(const Row& row, int employee, int day, int column) {
    const Schedule& s = ws_.schedule;
    const TPilot& line = s.Employees[At(employee)];
    const LineDay slot = ReadLineDay(s, line, day);
    if (!slot.IsPairing()) return;
    const TPair& p = *slot.pairing;
    const GridMetrics& m = ws_.grid.metrics;
    const ColourTable& colours = ws_.preferences.colours;
    const bool cabin = s.CrewType == kCabinCrew;
    const bool purser = p.CrewPosition == "PU";
    // Type colours and operating days apply only to the month's own days.
    const bool monthDay = day < s.DaysInMonth && day < kMaxMonthDays;
    const int length = std::max(1, PairingDays(p));
    const int base = m.ColumnBase(column);
    const int top = row.top + 4, bottom = row.bottom - 2;
    const int start = base + MinutesToPixels(p.DutyStartTime);
    const int end = m.ColumnBase(column + length - 1) + MinutesToPixels(p.DutyEndTime);

    Color bar = colours[kDutyColour];
    Color typeColour{};
    const bool typed = monthDay && DayTypeColour(p.DayType[At(day)], typeColour);
    // A purser pairing uses the rest colour, which wins over the day-type colour; otherwise the
    // duty colour is used.
    if (purser)
        bar = colours[kRestColour];
    else if (typed)
        bar = typeColour;
    // When OperatesOn is negative the bar is white. A coloured strip along its bottom keeps the
    // day type visible for types other than 3.
    if (monthDay && p.OperatesOn[At(day)] < 0) {
        c_.FillRect({start, top, end, bottom}, kWhite);
        if (typed && p.DayType[At(day)] != 3) c_.FillRect({start, bottom - 2, end, bottom}, typeColour);
    } else {
        c_.FillRect({start, top, end, bottom}, bar);
    }
    // Each day of the pairing that has a request gets an overlay, limited to where that day's
    // column overlaps the bar.
    for (int k = day; k < day + length && k < kLineDays; ++k) {
        if (line.DayOffRequest[At(k)] == 0) continue;
        const int from = std::max(start, m.ColumnBase(column + k - day));
        const int to = std::min(end, m.ColumnBase(column + k - day + 1));
        if (from < to) c_.FillRect({from, top, to, bottom}, colours[kPairOverRequestColour]);
    }
    // The rest bar after the duty is 720 minutes for cabin crew and 660 otherwise. Purser pairings
    // swap the colours and draw it in the duty colour.
    const int rest = cabin ? 720 : 660;
    c_.FillRect({end, top, end + MinutesToPixels(rest), bottom}, colours[purser ? kDutyColour : kRestColour]);

    c_.SetTextBackground(colours[kBlockBackgroundColour], false);
    c_.SetTextColor(kBlack);
    // Text is drawn only when the pairing's first column is within kCellReach of the first visible
    // column; the bar itself is always drawn.
    if (column >= firstColumn_ - kCellReach) {
        const std::string number = Format("%04d", p.PairingNumber);
        const bool french = cabin && Contains(p.PairingText, "FRENCH PAIRING");
        if (french) c_.SelectFont(ws_.preferences.BoldFont());
        // The number has four digits, or its last three unless showFullPair is set. French cabin
        // pairings are set in bold, and the normal font is restored afterwards.
        c_.DrawText({base + 2, row.text}, ws_.preferences.showFullPair ? number : LastChars(number, 3));
        if (french) c_.SelectFont(ws_.preferences.font);
        if (cabin && purser)
            c_.DrawLine({base + 2, row.top + 5}, {base + m.CellWidth - 4, row.top + 5}, kBlack);
        if (line.DayLocked[At(day)]) DoubleLine(row.bottom - 2, base + 2, base + m.CellWidth - 4, kBlack);
    }
    // Layovers are drawn only for pairings longer than one day, and only when the layovers
    // preference is on.
    if (ws_.preferences.layovers && p.LengthDays > 1) PaintLayovers(row, p.Stations, column);
}

void GridRowPainter::PaintLayovers(const Row& row, const std::string& stations, int column) {
    const GridMetrics& m = ws_.grid.metrics;
    // Stations come in 3-character groups; group i goes in column column + 1 + i, and a trailing
    // partial group is ignored. "YULYVR" at column 4 puts "YUL" in 5 and "YVR" in 6. Without
    // showFullLayOver each group's first character is dropped.
    for (std::size_t i = 0; i + 3 <= stations.size(); i += 3) {
        const int next = column + 1 + static_cast<int>(i / 3);
        if (next > lastColumn_) break;
        if (next < firstColumn_ - kCellReach) continue;
        const std::string group = stations.substr(i, 3);
        const std::string shown = ws_.preferences.showFullLayOver ? group : group.substr(1);
        c_.DrawText({m.ColumnBase(next) + (shown.size() >= 3 ? 2 : 5), row.text}, shown);
    }
}

// Prior days 0 to kPriorWindowOffset - 1 are drawn at their own columns, ahead of the shifted
// month days.
void GridRowPainter::PaintPriorDays(const Row& row, int employee) {
    const TPilot& line = ws_.schedule.Employees[At(employee)];
    const GridMetrics& m = ws_.grid.metrics;
    const ColourTable& colours = ws_.preferences.colours;
    const Preferences& prefs = ws_.preferences;
    const int rest = ws_.schedule.CrewType == kCabinCrew ? 720 : 660;
    c_.SetTextBackground(colours[kBlockBackgroundColour], false);
    for (int d = FirstDayFrom(kBarReach, 0); d < kPriorWindowOffset && d <= lastColumn_; ++d) {
        const std::string& code = line.PriorDayCode[At(d)];
        if (code.empty()) continue;
        const int base = m.ColumnBase(d);
        // A code longer than four characters is a trip: a duty bar covering the TAFB minutes from
        // its start time, followed by a rest bar.
        if (code.size() > 4) {
            const int start = base + MinutesToPixels(line.PriorDay[At(d)][kPriorStart]);
            const int end = start + MinutesToPixels(line.PriorDay[At(d)][kPriorTafb]);
            c_.FillRect({start, row.top + 4, end, row.bottom - 2}, colours[kDutyColour]);
            c_.FillRect({end, row.top + 4, end + MinutesToPixels(rest), row.bottom - 2},
                        colours[kRestColour]);
        }
        // Text is skipped for days too far left, but their bars above are still drawn.
        if (d < firstColumn_ - kCellReach) continue;
        std::string shown;
        // Short codes are right-aligned to 3 and show their last 2 characters unless
        // showFullLayOver is set. Longer ones are right-aligned to 5 and show 4 characters with
        // showFullPair, otherwise their last 3: "1234" shows "1234" or "234".
        if (code.size() <= 3) {
            const std::string aligned = RightAligned(code, 3);
            shown = prefs.showFullLayOver ? aligned : LastChars(aligned, 2);
        } else {
            const std::string aligned = RightAligned(code, 5);
            shown = prefs.showFullPair ? aligned.substr(1) : LastChars(aligned, 3);
        }
        c_.SetTextColor(kBlack);
        c_.DrawText({base + 2, row.text}, shown);
    }
}

} // namespace tq
