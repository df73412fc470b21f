/*
 * Builds the pairing report as text lines. It starts with a header giving the pairing count and
 * the average credit per day. Next come messages for pairings that fail validation. Then each
 * pairing gets a line with its credit, hard time, operating-day count and a running total of
 * in-month credit, and a closing line gives the total including carry-over. The pairing loops stop
 * at LastPairingIndex capped to the slot count, and the day loops stop at the month length capped
 * to kMaxMonthDays.
 */
#include "rules/PairingReport.h"

#include "model/Saturating.h"
#include "platform/Format.h"
#include "shell/Workspace.h"

#include <algorithm>

namespace tq {

namespace {
std::string HoursMinutes(long long minutes) {
    // For example, 125 minutes gives "2:05".
    return Format("%lld:%02lld", minutes / 60, minutes % 60);
}

int PairingDays(const TPair& p) {
    return std::clamp<int>(p.LengthDays, 0, kMaxMonthDays);
}

int MonthDayCount(const Schedule& s) {
    return std::clamp(s.DaysInMonth, 0, kMaxMonthDays);
}
} // namespace

// Each operating day adds the pairing's full credit and length. A 2-day pairing worth 600 minutes
// on 3 days gives 1800 / 6 = 300, shown as "5:00". With no operating days it returns "0:00"
// instead of dividing by zero.
std::string AveragePairingCreditPerDay(const Schedule& s) {
    long long credit = 0, days = 0;
    const int last = std::min(s.LastPairingIndex, kPairingSlots - 1);
    for (int i = 0; i <= last; ++i) {
        const TPair& p = s.Pairings[static_cast<std::size_t>(i)];
        for (int d = 0; d < MonthDayCount(s); ++d) {
            if (p.OperatesOn[static_cast<std::size_t>(d)] == 0) continue;
            credit += p.TotalCredit;
            days += p.LengthDays;
        }
    }
    if (days == 0) return "0:00";
    return HoursMinutes(credit / days);
}

int CreditInsideMonth(const TPair& p, int day, int daysInMonth) {
    // A pairing that ends by month end keeps its full credit. Otherwise only the daily credit of
    // days before the end counts, so a 3-day pairing at index 29 of a 30-day month counts day 0
    // alone.
    if (day + p.LengthDays <= daysInMonth) return p.TotalCredit;
    long long credit = 0;
    for (int k = 0; k < PairingDays(p) && day + k < daysInMonth; ++k)
        credit += p.DailyCredit[static_cast<std::size_t>(k)];
    return ClampToInt(credit);
}

std::vector<std::string> PairingReportLines(Schedule& s) {
    std::vector<std::string> lines;
    const int last = std::min(s.LastPairingIndex, kPairingSlots - 1);
    lines.push_back(Format("Number of Pairings %d  Average Pairing Credit per day is %s",
                           s.LastPairingIndex + 1, AveragePairingCreditPerDay(s)));
    lines.insert(lines.end(), {"", "====== Pairing Warnings Report ======", ""});
    for (int i = 0; i <= last; ++i) {
        TPair& p = s.Pairings[static_cast<std::size_t>(i)];
        // Only pairings that fail validation produce a line here.
        if (!p.Validate(s.DaysInMonth, s.StationTable, s.Log))
            lines.push_back(Format("Pair %04d  %s", p.PairingNumber, p.ValidationMessage));
    }
    lines.insert(lines.end(),
                 {"", "====== End of Pairing Warnings ======", "", "====== Begin Pairing Report ======"});
    lines.push_back(
        Format("Pairing Report for %s %s Carry Over Removed from Running Total", s.MonthText, s.YearText));

    long long running = 0, withCarryOver = 0;
    for (int i = 0; i <= last; ++i) {
        const TPair& p = s.Pairings[static_cast<std::size_t>(i)];
        int operating = 0;
        for (int d = 0; d < MonthDayCount(s); ++d) {
            if (p.OperatesOn[static_cast<std::size_t>(d)] == 0) continue;
            ++operating;
            // The running total excludes carry-over, while withCarryOver takes each day's full
            // credit.
            running += CreditInsideMonth(p, d, s.DaysInMonth);
            withCarryOver += p.TotalCredit;
        }
        long long hard = 0;
        // Hard time here covers every pairing day, even those past the month's end.
        for (int k = 0; k < PairingDays(p); ++k) hard += p.DailyHardTime[static_cast<std::size_t>(k)];
        lines.push_back(Format("Pair %04d  Credit %s  Hard %s  OPER %02d  Running Total %s", p.PairingNumber,
                               FormatTime(p.TotalCredit, true, true),
                               FormatTime(ClampToInt(hard), true, true), operating, HoursMinutes(running)));
    }
    lines.push_back("Total Hours including Carry Over " + HoursMinutes(withCarryOver));
    return lines;
}

void ShowPairingReport(Workspace& ws) {
    ws.Ui().ShowList(kPairingReportTitle, PairingReportLines(ws.schedule));
}

} // namespace tq
