/*
 * Works out a line's monthly credit from its carried-in, draft, extra, time-bank and training
 * figures plus its pairings and day codes. It stores the total and its TBB and ALB parts on the
 * line, and derives the schedule's time-bank sum and a line's days off. The Schedule overload of
 * CreditTotal computes and stores. The Workspace overload calls it and then repaints the line's
 * credit and the time-bank figure. TimeBankTotal sums the TimeBankCodeCredit that CreditTotal last
 * stored on each line.
 */
#include "rules/Credit.h"

#include "model/Saturating.h"
#include "platform/UserInterface.h"
#include "rules/LineDays.h"
#include "rules/PairingReport.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace tq {

namespace {
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

bool ValidLineIndex(const Schedule& schedule, int employee) {
    return employee >= 0 && employee < static_cast<int>(schedule.Employees.size());
}

// Hours and minutes of the total in the line's two signed bytes; a total beyond them is held as
// the nearest one they can show (127:59 or -128:-59) rather than wrapped into another.
void StoreCreditBytes(TPilot& line, int total) {
    // Example: 8000 minutes is 133 hours, above 127, so 127:59 is stored. -95 minutes gives -1
    // hour and -35 minutes, because integer division truncates toward zero.
    const int hours = total / 60;
    if (hours > INT8_MAX) {
        line.CreditHours = INT8_MAX;
        line.CreditMinutes = 59;
    } else if (hours < INT8_MIN) {
        line.CreditHours = INT8_MIN;
        line.CreditMinutes = -59;
    } else {
        line.CreditHours = static_cast<std::int8_t>(hours);
        line.CreditMinutes = static_cast<std::int8_t>(total - 60 * hours);
    }
}
} // namespace

int CreditTotal(Schedule& schedule, int employee, bool payView, UserInterface& ui) {
    // An index outside Employees returns 0 and stores nothing.
    if (!ValidLineIndex(schedule, employee)) return 0;
    TPilot& line = schedule.Employees[At(employee)];
    long long total =
        static_cast<long long>(line.CreditCarriedIn) + line.DraftCredits + line.ExtraCredits + line.TimeBank;
    // Training at home always counts in the pay view; otherwise it counts only when
    // TrainingOutsideW is false.
    if (payView || !line.TrainingOutsideW) total += line.TrainingAtHome;
    long long timeBankCodes = 0, albCodes = 0, leave = 0;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const int slot = line.DayPairing[At(d)];
        // A slot pointing past the pairings stops the walk after the message. The days before it
        // stay counted, and the partial totals are still stored.
        if (slot >= 0 && !schedule.ValidPairingIndex(slot)) {
            ui.ShowMessage("Pairing Number out of RANGE", "Internal Error", MessageIcon::Stop);
            break;
        }
        const LineDay day = ReadLineDay(schedule, line, d);
        if (day.IsPairing()) {
            // A pairing adds only the part of its credit inside the month. Outside the pay view,
            // the credit it excludes on that day is taken off.
            total += CreditInsideMonth(*day.pairing, d, schedule.DaysInMonth);
            if (!payView) total -= day.pairing->ExcludedCredit[At(d)];
        } else if (day.IsCode()) {
            // A code's credit enters the total in the pay view, or when the code is not marked as
            // not counted.
            if (payView || !day.creditNotCounted) total += day.credit;
            const std::string& code = line.DayCode[At(d)];
            // The leave, TBB and ALB tallies take each such code's credit, whether or not it
            // entered the total.
            if (code == "LOA" || code == "MED" || code == "MAT")
                leave += day.credit;
            else if (code == "TBB")
                timeBankCodes += day.credit;
            else if (code == "ALB")
                albCodes += day.credit;
        }
    }
    line.TimeBankCodeCredit = ClampToInt(timeBankCodes);
    line.AlbCodeCredit = ClampToInt(albCodes);
    line.CreditTotalMinutes = ClampToInt(total);
    StoreCreditBytes(line, line.CreditTotalMinutes);
    // The stored total includes leave codes; the returned value has their credit taken off.
    return ClampToInt(total - leave);
}

int CreditTotal(Workspace& workspace, int employee, bool payView) {
    const int total = CreditTotal(workspace.schedule, employee, payView, workspace.Ui());
    // The repaints follow the computation so that the views show the newly stored total and time
    // bank.
    workspace.views.RepaintCredit(employee);
    RefreshTimeBank(workspace);
    return total;
}

int TimeBankTotal(const Schedule& schedule) {
    long long total = 0;
    // Only lines below both EmployeeCount and the vector size are summed.
    const int lines = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    for (int e = 0; e < lines; ++e) {
        const TPilot& line = schedule.Employees[At(e)];
        total += static_cast<long long>(line.TimeBank) + line.TimeBankCodeCredit;
    }
    return ClampToInt(total);
}

std::string TimeBankText(int total) {
    // Example: 125 minutes gives " TB 2:05".
    const int hours = total / 60, minutes = total % 60;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " TB %d:%02d", hours, minutes);
    return buffer;
}

void RefreshTimeBank(Workspace& workspace) {
    workspace.views.TimeBankChanged(TimeBankText(TimeBankTotal(workspace.schedule)));
}

int DaysOffCount(const Schedule& schedule, int employee) {
    if (!ValidLineIndex(schedule, employee)) return 0;
    const TPilot& line = schedule.Employees[At(employee)];
    const int days = std::clamp(schedule.DaysInMonth, 0, kMaxMonthDays);
    std::array<std::uint8_t, kLineDays> worked{};
    // Worked marks start from the prior record at each month day's timeline position.
    for (int d = 0; d < kMaxMonthDays; ++d)
        if (line.PriorDay[At(d + kPriorWindowOffset)][kPriorWorked] != 0) worked[At(d)] = 1;
    int vacation = 0;
    for (int d = 0; d < days; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        if (day.IsPairing()) {
            const TPair& p = *day.pairing;
            // A pairing counts its last day only when it ends at 02:00 or later. A 20:00 report
            // with a TAFB of 1000 ends at minute 2200 and gives (1200+1000-120)/1440+1 = 2 days.
            const long long n = (static_cast<long long>(p.DutyStartTime) + p.Tafb - 120) / kMinutesPerDay + 1;
            for (int k = 0; k < n && d + k < kLineDays; ++k) worked[At(d + k)] = 1;
        } else if (day.IsDutyCode()) {
            worked[At(d)] = 1;
            // A duty code ending at minute 1600 (02:40 next day) gives (1600-121)/1440 = 1 more
            // day.
            const long long more = (static_cast<long long>(day.start) + day.length - 121) / kMinutesPerDay;
            for (int k = 1; k <= more && d + k < kLineDays; ++k) worked[At(d + k)] = 1;
        } else if (day.IsCode()) {
            const std::string& code = line.DayCode[At(d)];
            if (code == "STT" || code == "VAC" || code == "VAU")
                vacation += 1;
            else if (code == "VCI" || code == "SCI")
                vacation += day.credit / 240;
            else if (code == "VTP" || code == "STP")
                vacation += day.credit / 318;
        }
    }
    int workedDays = 0;
    for (int d = 0; d < days; ++d) workedDays += worked[At(d)];
    int off = days - workedDays;
    // Vacation days are taken off the days not worked for every crew type except cabin crew.
    if (schedule.CrewType != kCabinCrew) off -= vacation;
    return off;
}

} // namespace tq
