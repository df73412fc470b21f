/*
 * Prepares a loaded schedule for work on the grid, and offers each step of that preparation on its
 * own as well. BuildBlocks runs the steps in a fixed order. RepairAssignmentMarks comes first, so
 * the held and open marks match the lines. Then come pairing validation, credit classes and line
 * credits, the open-time and block-holder passes, the daylight-saving setup and day names, the
 * per-line checks, the balance row and the pairings window. Schedule.BlocksBuilt is the shared
 * state: BuildBlocks returns at once while it is set and sets it partway through.
 * RunInsideRebuildBracket relies on CloseViews clearing it, so that the rebuild runs in full.
 */
#include "shell/BuildBlocks.h"

#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/LineChecks.h"
#include "rules/PairingReport.h"
#include "rules/RuleText.h"
#include "shell/Commands.h"
#include "shell/Workspace.h"
#include "views/GridFigures.h"

#include <algorithm>

namespace tq {

namespace {

// Casts a signed index to std::size_t for subscripts. A negative value would wrap to a huge index,
// so callers check ranges before calling.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Caption of every message box this build step shows.
constexpr const char* kCaption = "Tarvelstrand";

// Validates every pairing; the index of the first invalid one, or -1.
int ValidateAllPairings(Schedule& schedule) {
    int firstInvalid = -1;
    // Stops at LastPairingIndex or at the end of the vector, whichever comes first, so it never
    // indexes past the table.
    for (int p = 0; p <= schedule.LastPairingIndex && p < static_cast<int>(schedule.Pairings.size()); ++p) {
        TPair& pairing = schedule.Pairings[At(p)];
        // Validate runs on every pairing even after a failure. Only the first failing index is
        // kept.
        if (!pairing.Validate(schedule.DaysInMonth, schedule.StationTable, schedule.Log) && firstInvalid < 0)
            firstInvalid = p;
    }
    return firstInvalid;
}

// Reads the stored Valid flag without validating again. BuildBlocks calls it after
// ShowPairingReport to choose the pairing the editor opens on.
int FirstInvalidPairing(const Schedule& schedule) {
    for (int p = 0; p <= schedule.LastPairingIndex && p < static_cast<int>(schedule.Pairings.size()); ++p)
        if (!schedule.Pairings[At(p)].Valid) return p;
    return -1;
}

} // namespace

// Works in two passes and keeps the sign of each status. Held becomes open (kHeld to kOpen, -kHeld
// to -kOpen). Then each day a line assigns marks its pairing held again, so marks with no line
// behind them end up open.
std::string RepairAssignmentMarks(Schedule& schedule) {
    const int pairings = std::min(schedule.LastPairingIndex + 1, static_cast<int>(schedule.Pairings.size()));
    for (int p = 0; p < pairings; ++p)
        for (int& status : schedule.Pairings[At(p)].OperatesOn) {
            if (status == kHeld)
                status = kOpen;
            else if (status == -kHeld)
                status = -kOpen;
        }

    std::string notes;
    const int lines = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    for (int e = 0; e < lines; ++e) {
        TPilot& line = schedule.Employees[At(e)];
        for (int d = 0; d < kLineDays; ++d) {
            int& slot = line.DayPairing[At(d)];
            // Slots equal to kNoPairing or kCodeOnDay are left as they are and need no mark.
            if (slot == kNoPairing || slot == kCodeOnDay) continue;
            // Values outside kCodeOnDay..LastPairingIndex+1 are cleared with an Error 100 note.
            // Example: with LastPairingIndex 40, slot 42 is cleared here. Slot 41 passes this test
            // but is not below `pairings` (41), so it gets no status and falls to Error 101 below.
            if (slot < kCodeOnDay || slot > schedule.LastPairingIndex + 1) {
                slot = kNoPairing;
                notes += "Error 100 Emp " + line.Name + " ";
                continue;
            }
            // The day's status: only a pairing of the table, on a day of the month, has one.
            int* status = nullptr;
            if (slot < pairings && d < schedule.DaysInMonth && d < kMaxMonthDays)
                status = &schedule.Pairings[At(slot)].OperatesOn[At(d)];
            // Only an open day can be taken. A second line holding the same pairing day finds it
            // already held, and its slot is cleared with an Error 101 note.
            if (status && (*status == kOpen || *status == -kOpen)) {
                *status = *status > 0 ? kHeld : -kHeld;
                continue;
            }
            slot = kNoPairing;
            notes += "Error 101 Emp " + line.Name + " Day ";
            // The note ends with the day of the month, not the slot index.
            AppendInt(notes, DayOfMonth(schedule, d));
        }
    }
    return notes;
}

// The calendar is usable only when DaysInMonth is within 1..kMaxMonthDays and both the first and
// last day form valid dates. Otherwise both DST fields are zeroed rather than left from before.
bool SetUpDaylightSaving(Schedule& schedule) {
    const bool usable = schedule.DaysInMonth >= 1 && schedule.DaysInMonth <= kMaxMonthDays && [&] {
        const auto& first = schedule.MonthDays[0];
        const auto& last = schedule.MonthDays[At(schedule.DaysInMonth - 1)];
        return Date::FromDmy(first.day, first.month, first.year).Valid() &&
               Date::FromDmy(last.day, last.month, last.year).Valid();
    }();
    if (!usable) {
        schedule.DstChangeTime = 0;
        schedule.DstShift = 0;
        return false;
    }
    schedule.DetermineDst();
    return true;
}

// Starts at the first slot after the month (a negative DaysInMonth counts as 0). It stops at the
// first invalid date and leaves the later slots untouched.
void FillDayNames(Schedule& schedule) {
    for (int d = std::max(schedule.DaysInMonth, 0); d < kMaxMonthDays; ++d) {
        const DayMonthYear date = DateOfDay(schedule, d);
        const Date day = Date::FromDmy(date.day, date.month, date.year);
        if (!day.Valid()) return;
        schedule.MonthDays[At(d)] = date;
        const std::string code = WeekdayCode(day.Weekday());
        auto& name = schedule.DayWeekday[At(d)];
        // The name is cleared first, so a code shorter than two letters leaves no old letter
        // behind. At most two characters are copied.
        name = {};
        std::copy_n(code.begin(), std::min<std::size_t>(code.size(), 2), name.begin());
        schedule.Weekend[At(d)] = code == "SA" || code == "SU";
    }
}

// A day is completed only when its duty start is positive and its home start is exactly 0. A home
// start that is already set is kept.
void CompletePriorHomeDutyStarts(TPilot& line) {
    for (auto& day : line.PriorDay)
        if (day[kPriorDutyStart] > 0 && day[kPriorHomeDutyStart] == 0)
            day[kPriorHomeDutyStart] = day[kPriorDutyStart];
}

// Each day's value is compared with the workspace's cached row. Only the cells that changed are
// updated and repainted.
void UpdateDailyBalance(Workspace& workspace) {
    const auto balance = ComputeDailyBalance(workspace.schedule);
    for (int d = 0; d < kLineDays; ++d) {
        if (balance[At(d)] == workspace.dailyBalance[At(d)]) continue;
        workspace.dailyBalance[At(d)] = balance[At(d)];
        workspace.views.RepaintBalanceCell(d);
    }
}

bool BuildBlocks(Workspace& workspace, bool showPairingsWindow) {
    Schedule& schedule = workspace.schedule;
    UserInterface& ui = workspace.Ui();
    // Already built: nothing is redone, and the result is still true.
    if (schedule.BlocksBuilt) return true;
    workspace.LogLine("BuildBlocksBegin\n");

    // Repair runs before validation and credits. Any note marks the schedule modified and is shown
    // once.
    if (const std::string notes = RepairAssignmentMarks(schedule); !notes.empty()) {
        schedule.Modified = true;
        ui.ShowMessage(notes + " Errors Corrected OK to proceed", kCaption, MessageIcon::Information);
    }

    // The pairing report is shown whenever some pairing fails, whatever the answer to the
    // question.
    if (ValidateAllPairings(schedule) >= 0) {
        ShowPairingReport(workspace);
        const int invalid = FirstInvalidPairing(schedule);
        // Offering an editor the front end does not have would leave the grid unbuilt for
        // nothing; without one the scheduler goes on as after No.
        if (invalid >= 0 && workspace.views.HasPairingEditor() &&
            ui.Ask("Not all Pairings are Valid. Do you want to edit the pairings to correct "
                   "the errors as noted.",
                   kCaption, Buttons::YesNo) == Answer::Yes) {
            workspace.views.OpenPairingEditor(invalid);
            // Returns with BlocksBuilt still false, so the next Build Blocks starts again from the
            // repair.
            return false;
        }
    }

    const int lines = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    workspace.views.ClearGridSelection();
    for (int p = 0; p <= schedule.LastPairingIndex && p < static_cast<int>(schedule.Pairings.size()); ++p)
        schedule.Pairings[At(p)].ComputeCreditClass();
    workspace.views.RefreshPairingsWindow();
    for (int e = 0; e < lines; ++e) {
        CreditTotal(schedule, e, false, ui);
        workspace.views.RepaintCredit(e);
    }
    RefreshTimeBank(workspace);
    // The scroll range allows ten rows beyond the roster.
    workspace.views.SetGridScrollRange(kLineDays, schedule.EmployeeCount + 10);
    // The flag is set before OpenTime and LastBlockHolder run. Nothing after this point returns
    // early.
    schedule.BlocksBuilt = true;
    OpenTime(workspace);
    LastBlockHolder(workspace);

    workspace.views.ApplyBlockFilters();
    // A DST failure only warns. The build goes on with the DST fields zeroed.
    if (!SetUpDaylightSaving(schedule))
        ui.ShowMessage(
            "Problem occured in Setting up Daylight Savings Time Data. Please contact support. You may "
            "continue to Build Blocks",
            kCaption, MessageIcon::Information);
    FillDayNames(schedule);

    // Each line's home duty starts are completed before CheckEmployeeLine checks that line.
    for (int e = 0; e < lines; ++e) {
        TPilot& line = schedule.Employees[At(e)];
        CompletePriorHomeDutyStarts(line);
        line.UpdateOnLeaveAllMonth(schedule.DaysInMonth);
        line.ParsePriorHardTime();
        CheckEmployeeLine(schedule, e, false);
    }
    // The two-captain rule runs only for a captains' file.
    if (schedule.CrewType == kCaptains) TwoCaptainRule(schedule);

    UpdateDailyBalance(workspace);

    // The pairings window is opened or closed only when its state differs from the one asked for.
    const bool open = workspace.views.PairingsWindowOpen();
    if (showPairingsWindow && !open)
        workspace.views.OpenPairingsWindow();
    else if (!showPairingsWindow && open)
        workspace.views.ClosePairingsWindow();

    workspace.views.RepaintGrid();
    workspace.LogLine("BuildBlocksEnd\n");
    return true;
}

void RunInsideRebuildBracket(Workspace& workspace, const std::function<void()>& dialog) {
    // Read before CloseViews clears BlocksBuilt. A grid that was not built stays unbuilt after the
    // dialog.
    const bool wasBuilt = workspace.schedule.BlocksBuilt;
    CloseViews(workspace);
    dialog();
    if (wasBuilt) BuildBlocks(workspace, true);
}

} // namespace tq
