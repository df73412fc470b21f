/*
 * Checks a cabin-crew line against the rest, consecutive-days, French-pairing, familiarisation and
 * RB-grouping rules. Each rule reads the line's days through ReadLineDay and gathers the offending
 * days in a MarkedDays set. It then appends a message to the line's ExceptionText or WarningText
 * and sets the matching day flags with FlagDays. Several rules merge the line's PriorDay record
 * into a day array so that runs crossing the month start are counted. In RbGroupingRule that array
 * is indexed on a timeline shifted by kPriorWindowOffset.
 */
#include "rules/CabinRules.h"

#include "rules/FrenchCabinCheck.h"
#include "rules/LineDays.h"
#include "rules/RuleText.h"

#include <algorithm>

namespace tq {

namespace {

// Minutes of rest (12:00) a cabin duty needs. It is added to the end of each duty to give the
// earliest legal next report.
constexpr int kCabinRest = 720;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

} // namespace

void CabinRestRule(const Schedule& schedule, TPilot& line) {
    MarkedDays exceptions;
    // An evening report of more than eight hours away at the end of the previous month, with
    // nothing credited on day 0, was an overnight duty.
    bool overnightBefore = line.PriorDay[30][kPriorStart] > 1080 && line.PriorDay[30][kPriorTafb] > 480 &&
                           line.PriorDay[31][kPriorCredit] == 0;
    // earliest and report are minutes from the start of day 0. earliest starts from the line's
    // LegalCheckIn.
    long long earliest = line.LegalCheckIn;
    long long report = 0;
    // The walk runs up to 30 days past the month so that the days after it are checked too, but
    // never past the last line day.
    const int lastDay = std::min(schedule.DaysInMonth + 30, kLineDays - 1);
    for (int d = 0; d <= lastDay; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        const long long base = static_cast<long long>(d) * kMinutesPerDay;
        if (day.IsPairing()) {
            const TPair& p = *day.pairing;
            report = AdjustReportForDst(schedule, report, base + p.DutyStartTime);
            if (p.OvernightDuty) {
                // Two overnight duties in a row: the second may report two hours sooner.
                if (overnightBefore) earliest -= 120;
                overnightBefore = true;
            } else {
                overnightBefore = false;
            }
            if (report < earliest) exceptions.Mark(d);
            // Example: a pairing on day 3 reporting at 06:00 (minute 4680) with a TAFB of 600 sets
            // earliest to 4680+600+720 = 6000, so any report on day 4 before 04:00 is marked.
            earliest = base + p.DutyStartTime + static_cast<long long>(p.Tafb) + kCabinRest;
        } else if (day.IsDutyCode()) {
            report = AdjustReportForDst(schedule, report, base + day.start);
            overnightBefore = false;
            // Duty codes keep the same rest, but a reserve day is never marked itself; it still
            // sets the earliest next report.
            if (report < earliest && !day.reserve) exceptions.Mark(d);
            earliest = base + day.start + static_cast<long long>(day.length) + kCabinRest;
        } else if (day.IsCode()) {
            report = base + day.start + kCabinRest;
            overnightBefore = false;
            if (report < earliest && !day.reserve) exceptions.Mark(d);
            // A non-duty code sets earliest to its own end, with no rest added after it.
            earliest = base + day.start + static_cast<long long>(day.length);
        }
    }
    // The flags cover every checked day, including those after the month.
    FlagDays(line.DayException, exceptions);
    // Only the month's own days are listed.
    MarkedDays listed;
    for (int d = 0; d < schedule.DaysInMonth; ++d)
        if (exceptions.IsMarked(d)) listed.Mark(d);
    AppendDayMessage(line.ExceptionText, " Rest ", listed, schedule, "");
}

void CabinConsecutiveDaysRule(const Schedule& schedule, TPilot& line) {
    const bool reserveLine = IsReserveLine(line);
    int onCount = 0;
    // onCount is the run of worked days ending on the last prior day, counted back at most six
    // days. offCount is the run of days off before the month minus one, so it is -1 when the last
    // prior day was worked and 0 after one day off.
    for (int t = 30; t >= 25 && line.PriorDay[At(t)][kPriorWorked] != 0; --t) ++onCount;
    int offCount = -1;
    for (int t = 30; t >= 0 && line.PriorDay[At(t)][kPriorWorked] == 0; --t) ++offCount;

    std::array<std::uint8_t, kLineDays> worked{};
    // The first five days take the worked marks of the prior record at their timeline positions,
    // before this month's pairings and duty codes are laid over them.
    for (int d = 0; d <= 4; ++d) worked[At(d)] = line.PriorDay[At(d + kPriorWindowOffset)][kPriorWorked] != 0;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        if (day.IsPairing()) {
            const int days = PairingWorkedDays(*day.pairing);
            // A pairing marks each of its worked days from its start day on.
            for (int k = 0; k < days && d + k < kLineDays; ++k) worked[At(d + k)] = 1;
        } else if (day.IsDutyCode()) {
            worked[At(d)] = 1;
        }
    }

    MarkedDays warnings;
    // The walk covers all line days, not just the month. Example: with prior days 28 to 30 worked,
    // onCount starts at 3, and a line working days 0 to 3 reaches 7 on day 3, which is marked.
    for (int d = 0; d < kLineDays; ++d) {
        if (!worked[At(d)]) {
            onCount = 0;
            ++offCount;
            continue;
        }
        // A reserve line needs more than one day off between its runs.
        if (reserveLine && offCount == 0) {
            // offCount is 0 here only after exactly one day off, so two days off pass.
            warnings.Mark(d);
            onCount = 0;
        }
        ++onCount;
        // Reserve lines are held to five days on and other lines to six. After a mark the count
        // restarts, so the next mark needs another full run.
        if (reserveLine && onCount > 5) {
            warnings.Mark(d);
            onCount = 0;
        } else if (onCount > 6) {
            warnings.Mark(d);
            onCount = 0;
            // A single day off after the run is flagged too.
            int free = d + 1;
            while (free < kLineDays && worked[At(free)]) ++free;
            if (free + 1 < kLineDays && worked[At(free + 1)]) warnings.Mark(free);
        }
        // Any worked day resets offCount to -1, so the next day off brings it to 0.
        offCount = -1;
    }
    AppendDayMessage(line.WarningText, "Con Days On/Off", warnings, schedule, " C/Out.");
    FlagDays(line.DayWarning, warnings);
}

void FrenchPairingRule(Schedule& schedule, int employee) {
    TPilot& line = schedule.Employees[At(employee)];
    MarkedDays exceptions;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        // Only a French pairing can fail, and only its seats depend on this line.
        if (!day.IsPairing() || !Contains(day.pairing->PairingText, "FRENCH PAIRING")) continue;
        const FrenchCabinResult result = FrenchCabinCheck(schedule, employee, day.pairingIndex, d);
        // A failure is listed on this line only when the check quotes this employee, so a failure
        // quoted against another line is not charged here.
        if (!result.passed && result.quoted == employee) exceptions.Mark(d);
    }
    AppendDayMessage(line.ExceptionText, " French Pair ", exceptions, schedule, "");
    FlagDays(line.DayException, exceptions);
}

void FamiliarisationRule(const Schedule& schedule, TPilot& line) {
    // Only lines with SpecialQual 2 are checked; on them any pairing whose text holds "EXTRA FA
    // ON" gives a warning.
    if (line.SpecialQual != 2) return;
    MarkedDays warnings;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        if (day.IsPairing() && Contains(day.pairing->PairingText, "EXTRA FA ON")) warnings.Mark(d);
    }
    AppendDayMessage(line.WarningText, "Fam Pairing in Block on", warnings, schedule, "");
    FlagDays(line.DayWarning, warnings);
}

void RbGroupingRule(const Schedule& schedule, TPilot& line) {
    // Both arrays are timeline-indexed: month day d sits at d + kPriorWindowOffset, and the prior
    // record fills the indexes before it.
    std::array<std::uint8_t, kTimelineDays> worked{}, rb{};
    for (int t = 0; t <= 35; ++t) worked[At(t)] = line.PriorDay[At(t)][kPriorWorked] != 0;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        const int t = d + kPriorWindowOffset;
        if (day.IsPairing()) {
            const int days = PairingWorkedDays(*day.pairing);
            for (int k = 0; k < days && t + k < kTimelineDays; ++k) worked[At(t + k)] = 1;
        } else if (day.IsDutyCode()) {
            worked[At(t)] = 1;
            // A duty code ending after minute 1560, 02:00 next day, also makes the next day
            // worked.
            if (static_cast<long long>(day.start) + day.length > 1560) worked[At(t + 1)] = 1;
        }
    }
    for (int t = 0; t < kPriorWindowOffset; ++t) {
        const std::string& code = line.PriorDayCode[At(t)];
        // An RB or RSB from the previous month makes its next day worked, so the scans below never
        // count that day as free.
        if (code == "RB " || code == "RSB") {
            rb[At(t)] = 1;
            worked[At(t + 1)] = 1;
        }
    }
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d)
        if (line.DayText[At(d)] == "RB") rb[At(d + kPriorWindowOffset)] = 1;

    // last stops two short of the array end so that the t + 1 reads below stay in range.
    const int last = std::min(schedule.DaysInMonth + 30, kTimelineDays - 2);
    auto inMonth = [&](int t) {
        return t >= kPriorWindowOffset && t - kPriorWindowOffset < schedule.DaysInMonth;
    };
    MarkedDays exceptions;
    // A block maximum override from 1 to 4200 minutes makes a reduced block, which is checked by
    // the pairing rule alone.
    const bool reducedBlock = line.MaxBlockOverride >= 1 && line.MaxBlockOverride <= 4200;
    if (reducedBlock) {
        // A reduced block takes its RB days in twos: a single RB day flags the day after it.
        for (int t = 20; t <= last; ++t)
            if (rb[At(t - 1)] && !rb[At(t - 2)] && !rb[At(t)] && inMonth(t))
                exceptions.Mark(t - kPriorWindowOffset);
        AppendDayMessage(line.ExceptionText, " RB Days Must be Grouped in 2s for Reduced Block on ",
                         exceptions, schedule, "");
        FlagDays(line.DayException, exceptions);
        return;
    }

    bool lastMonth = false;
    for (int t = 15; t <= last; ++t) {
        // Only a single RB day, with no RB on either side, is checked.
        if (!rb[At(t)] || rb[At(t - 1)] || rb[At(t + 1)]) continue;
        bool marked = false;
        // Each direction counts consecutive days off and stops at the second one; work right next
        // to the RB day (free 0) marks nothing. Example: RB on day 10, day 11 off, day 12 worked
        // gives free 1 at day 12, so day 10 is marked.
        for (const int step : {-1, 1}) {
            int free = 0;
            for (int p = t + step; step < 0 ? p >= 1 : p <= last; p += step) {
                if (worked[At(p)]) {
                    // Work after exactly one day off leaves the single RB day without two days off.
                    if (free == 1) marked = true;
                    free = 0;
                } else if (++free == 2) {
                    break;
                }
            }
        }
        if (!marked) continue;
        // A single RB day in the previous month has no day of this month to list, so " Last Month"
        // is added to the message instead.
        if (t < kPriorWindowOffset)
            lastMonth = true;
        else
            exceptions.Mark(t - kPriorWindowOffset);
    }
    // Nothing is written when no day failed.
    if (!lastMonth && !exceptions.any) return;
    std::string& text = line.ExceptionText;
    text.append(" Must Have 2 Days Off before and after RB periods on");
    if (lastMonth) text.append(" Last Month");
    for (int d = 0; d < schedule.DaysInMonth; ++d) {
        if (!exceptions.IsMarked(d)) continue;
        text.push_back(' ');
        AppendInt(text, DayOfMonth(schedule, d));
    }
    text.push_back('+');
    FlagDays(line.DayException, exceptions);
}

} // namespace tq
