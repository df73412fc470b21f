/*
 * Derives open time, block limits and the last line whose block the open credit can still fill.
 * ComputeOpenTime sums pairing credit over the month's operating days. WalkBlocks goes through the
 * lines in order, moving credit above a line's maximum into the open pool and drawing from it for
 * lines below their minimum. UpdateLastBlockHolder turns the walk's stopping point into
 * LastBlockHolder and the BelowLastBlockHolder marks. The Workspace functions run these and notify
 * the views.
 */
#include "rules/CreditSummaries.h"

#include "model/Saturating.h"
#include "rules/Credit.h"
#include "rules/LineDays.h"
#include "rules/PairingReport.h"
#include "shell/Workspace.h"

#include <algorithm>

namespace tq {

namespace {
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}
} // namespace

OpenTimeFigures ComputeOpenTime(const Schedule& schedule) {
    long long total = 0, open = 0;
    const int days = std::clamp(schedule.DaysInMonth, 0, kMaxMonthDays);
    // LastPairingIndex bounds the walk, but never past the pairings vector.
    const int last = std::min(schedule.LastPairingIndex, static_cast<int>(schedule.Pairings.size()) - 1);
    for (int p = 0; p <= last; ++p) {
        const TPair& pairing = schedule.Pairings[At(p)];
        for (int d = 0; d < days; ++d) {
            const int status = pairing.OperatesOn[At(d)];
            // Each nonzero operating day adds the full TotalCredit to the total. Only a status of
            // 1 or -1 adds to open time, and then only the part of the credit inside the month.
            if (status == 0) continue;
            total += pairing.TotalCredit;
            if (status == 1 || status == -1) open += CreditInsideMonth(pairing, d, schedule.DaysInMonth);
        }
    }
    return {ClampToInt(total), ClampToInt(open)};
}

int OpenTime(Workspace& workspace) {
    const OpenTimeFigures figures = ComputeOpenTime(workspace.schedule);
    workspace.views.OpenTimeChanged(figures.total, figures.open);
    return figures.open;
}

int BlockMaximum(const Schedule& schedule, const TPilot& line) {
    return line.MaxBlockOverride > 0 ? line.MaxBlockOverride : schedule.MaxBlockCredit;
}

int BlockMinimum(const Schedule& schedule, const TPilot& line) {
    return line.MinBlockOverride > 0 ? line.MinBlockOverride : schedule.MinBlockCredit;
}

int BlockTarget(const Schedule& schedule, const TPilot& line) {
    // With either override set, the target is the midpoint of the effective limits; for example, a
    // maximum of 4800 and a minimum of 4200 give 4500. A limit that is not overridden comes from
    // the schedule.
    if (line.MaxBlockOverride > 0 || line.MinBlockOverride > 0)
        return static_cast<int>(
            (static_cast<long long>(BlockMaximum(schedule, line)) + BlockMinimum(schedule, line)) / 2);
    return schedule.AvgBlockCredit;
}

BlockWalk WalkBlocks(const Schedule& schedule) {
    BlockWalk walk;
    const int lines = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    long long open = ComputeOpenTime(schedule).open;
    // stop stays at the line count when every line can be filled.
    walk.stop = std::max(lines, 0);
    for (int e = 0; e < lines; ++e) {
        const TPilot& line = schedule.Employees[At(e)];
        // Reserve or LOA lines take no part in the balance. reserveRun counts those directly
        // before the current line and is cleared by any other line.
        if (line.BidReserveOrLoa) {
            ++walk.reserveRun;
            continue;
        }
        walk.reserveRun = 0;
        const long long credit = StoredCreditTotal(line);
        const int maximum = BlockMaximum(schedule, line), minimum = BlockMinimum(schedule, line);
        // Credit between the minimum and the maximum leaves open unchanged. A line above its
        // maximum adds its credit beyond the target to open.
        if (credit > maximum) {
            open += credit - BlockTarget(schedule, line);
        } else if (credit < minimum) {
            // The open credit no longer fills this line's block.
            if (open < minimum - credit) {
                walk.stop = e;
                break;
            }
            // Example: with open 1000, credit 3600, minimum 4200 and target 4500, the 600 needed
            // fits, and open becomes 1000+3600-4500 = 100. A next line short by 200 then stops the
            // walk.
            open += credit - BlockTarget(schedule, line);
        }
    }
    walk.open = ClampToInt(open);
    return walk;
}

int UpdateLastBlockHolder(Schedule& schedule, bool& changed) {
    changed = false;
    const int lines = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    // With no lines, LastBlockHolder and the marks are left alone and 0 is returned.
    if (lines <= 0) return 0;
    const BlockWalk walk = WalkBlocks(schedule);
    const int last = walk.stop - 1 - walk.reserveRun;
    changed = last != schedule.LastBlockHolder;
    schedule.LastBlockHolder = last;
    // The marks are set every time: lines come from the file unmarked, so a last block holder
    // equal to the stored one must still mark the lines after it.
    for (int e = 0; e < lines; ++e) {
        TPilot& line = schedule.Employees[At(e)];
        const bool below = e > last;
        if (line.BelowLastBlockHolder != below) changed = true;
        line.BelowLastBlockHolder = below;
    }
    return last;
}

int LastBlockHolder(Workspace& workspace) {
    bool changed = false;
    const int last = UpdateLastBlockHolder(workspace.schedule, changed);
    // The grid and block filters are refreshed only when the holder or any line's mark changed.
    if (changed) {
        workspace.views.RepaintGrid();
        workspace.views.ApplyBlockFilters();
    }
    return last;
}

} // namespace tq
