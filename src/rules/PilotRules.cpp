/*
 * Checks a pilot's line against duty limits and records what breaks them. Most rules walk the
 * month's days through ReadLineDay, collect the days they flag in a MarkedDays, then append one
 * "+"-terminated item to the line's ExceptionText or WarningText and set DayException or
 * DayWarning through the RuleText helpers. The rolling hard-time rules read schedule.DailyHard as
 * RebuildDailyHard leaves it, so RebuildDailyHard must run for the same line first. Previous-month
 * data comes from PriorDay, indexed by timeline position, where kPriorWindowOffset is day 0 of the
 * month. No rule clears the texts, so the order of the rule calls sets the order of the items.
 */
#include "rules/PilotRules.h"

#include "model/Saturating.h"
#include "rules/LineDays.h"
#include "rules/PairingReport.h"
#include "rules/RuleText.h"

#include <algorithm>

namespace tq {

namespace {

// Minutes of rest required after a duty unless the pairing asks for more; kRestWarning - kRest
// gives a 60-minute band after the rest in which a report is only warned.
constexpr int kRest = 660;
constexpr int kRestWarning = 720;

bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Hard time of one day of a rolling sum: days before the month from the previous-month source,
// the first `overlapDays` month days from both the window and the month, later days from the month.
template <class Before>
long long HardOfDay(const Schedule& schedule, const TPilot& line, int day, int overlapDays, Before before) {
    // Negative days are read from the caller's previous-month source, so each rule chooses where
    // the days before the month come from.
    if (day < 0) return before(day);
    long long hard = schedule.DailyHard[At(day)];
    // For the first `overlapDays` days the previous-month hard time is added to the month's own.
    if (day < overlapDays) hard += line.PriorDay[At(day + kPriorWindowOffset)][kPriorHard];
    return hard;
}

// Marks each day 0..last whose hard time over the `window` days ending on it is above `limit`; the
// window's sum moves along with it.
template <class Before>
void MarkRollingHard(const Schedule& schedule, const TPilot& line, int window, int overlapDays, int last,
                     long long limit, Before before, MarkedDays& marks) {
    auto hard = [&](int day) { return HardOfDay(schedule, line, day, overlapDays, before); };
    long long sum = 0;
    // Primes the sum with the window - 1 days before day 0, so at p = 0 it covers days 1 -
    // window..0; with window 28 that is days -27..0.
    for (int q = 1 - window; q < 0; ++q) sum += hard(q);
    for (int p = 0; p <= last; ++p) {
        sum += hard(p);
        // At p = 0 the window is already full, so nothing leaves; later the day p - window drops
        // out, e.g. p = 1 drops day -27 and the window becomes -26..1.
        if (p > 0) sum -= hard(p - window);
        if (sum > limit) marks.Mark(p);
    }
}

} // namespace

// Spreads each pairing's DailyHardTime over the days it covers, starting on its start day and
// clipped at kLineDays, and adds a code's hard time on its own day. Overlapping days sum through
// AddSaturated.
void RebuildDailyHard(Schedule& schedule, const TPilot& line) {
    schedule.DailyHard.fill(0);
    for (int d = 0; d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        if (day.IsPairing()) {
            for (int k = 0; k < PairingDays(*day.pairing) && d + k < kLineDays; ++k)
                schedule.DailyHard[At(d + k)] =
                    AddSaturated(schedule.DailyHard[At(d + k)], day.pairing->DailyHardTime[At(k)]);
        } else if (day.IsCode()) {
            schedule.DailyHard[At(d)] = AddSaturated(schedule.DailyHard[At(d)], day.hard);
        }
    }
}

void PilotRestRule(const Schedule& schedule, TPilot& line) {
    MarkedDays exceptions, warnings;
    // Earliest minute, counted from midnight of day 0, at which the next report is legal; it
    // starts from the previous month's LegalCheckIn.
    long long earliest = line.LegalCheckIn; // L
    long long report = 0;                   // R
    long long rest = kRest, warnRest = kRestWarning;
    long long lastRest = kRest; // Q
    // Checks up to 30 days past the month but keeps the index inside the line arrays.
    const int lastDay = std::min(schedule.DaysInMonth + 30, kLineDays - 1);
    for (int d = 0; d <= lastDay; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        const long long base = static_cast<long long>(d) * kMinutesPerDay;
        if (day.IsPairing()) {
            const TPair& p = *day.pairing;
            // The pairing's report is passed through AdjustReportForDst, together with the
            // previous report, before the comparison.
            report = AdjustReportForDst(schedule, report, base + p.DutyStartTime);
            // A pairing that needs more than 660 minutes of rest raises the rest; the warning band
            // stays 60 minutes.
            if (p.MinRestAfter > kRest) {
                rest = p.MinRestAfter;
                warnRest = rest + 60;
            } else {
                rest = kRest;
                warnRest = kRestWarning;
            }
            // A report before `earliest` is an exception; one less than 60 minutes after it is a
            // warning. With earliest 1000, a report at 990 is an exception and one at 1030 a
            // warning.
            if (report < earliest)
                exceptions.Mark(d);
            else if (report < earliest + warnRest - rest)
                warnings.Mark(d);
            // Release plus rest, e.g. a pairing on day 2 starting at 420 with Tafb 600 gives 2880
            // + 420 + 600 + 660 = 4560.
            earliest = base + p.DutyStartTime + static_cast<long long>(p.Tafb) + rest;
            // Remembered for the STT, VAC, GO and STA codes, which place their report relative to
            // the last rest.
            lastRest = rest;
        } else if (day.IsDutyCode()) {
            // Duty codes always use the default rest and band, whatever the previous pairing
            // needed.
            rest = kRest;
            warnRest = kRestWarning;
            report = AdjustReportForDst(schedule, report, base + day.start);
            if (report < earliest) {
                if (!day.reserve) exceptions.Mark(d);
                // A reserve call-out may come up to two hours inside the rest, except straight
                // after a reserve day at the end of the previous month.
                else if ((d == 0 && line.PriorDay[30][kPriorWorked] == 2) || report < earliest - 121)
                    exceptions.Mark(d);
            } else if (!day.reserve && report < earliest + warnRest - rest) {
                // Reserve days never get a rest warning.
                warnings.Mark(d);
            }
            if (day.reserve) {
                // After a reserve day, 539 minutes of rest are required instead of the current
                // rest.
                earliest = base + day.start + static_cast<long long>(day.length) + 539;
                lastRest = 539;
            } else {
                earliest = base + day.start + static_cast<long long>(day.length) + rest;
                lastRest = rest;
            }
        } else if (day.IsCode()) {
            rest = kRest;
            warnRest = kRestWarning;
            // These four codes put the report lastRest + 120 minutes into the day; other codes use
            // their start plus the rest.
            const std::string& code = line.DayCode[At(d)];
            if (code == "STT" || code == "VAC" || code == "GO" || code == "STA")
                report = base + lastRest + 120;
            else
                report = base + day.start + rest;
            // Code days can raise an exception but never a warning, and reserve codes raise
            // neither.
            if (report < earliest && !day.reserve) exceptions.Mark(d);
            // No rest is added after a code, so the next duty only has to report after the code
            // ends; lastRest 0 reflects this.
            earliest = base + day.start + static_cast<long long>(day.length);
            lastRest = 0;
        }
    }
    // Days after the month stay in the list, marked with ">".
    auto append = [&](std::string& text, std::string_view head, const MarkedDays& days) {
        if (!days.any) return;
        text.append(head);
        for (int d = 0; d < kLineDays; ++d) {
            if (!days.IsMarked(d)) continue;
            text.push_back(' ');
            // Days past the month print the day of the following month's date.
            AppendInt(text, DayOfMonth(schedule, d));
            if (d >= schedule.DaysInMonth) text.push_back('>');
        }
        // Closes the item, so a report can split the text into items at "+".
        text.push_back('+');
    };
    append(line.ExceptionText, "Rest ", exceptions);
    append(line.WarningText, " Rest ", warnings);
    FlagDays(line.DayException, exceptions);
    FlagDays(line.DayWarning, warnings);
}

// Adds fatigue from FatigueCarriedIn: a pairing adds its FatigueUnits, a duty code its length, and
// any other code resets the sum to zero. A blank day resets it unless a pairing covers it. Going
// over 6000, sixty times the 100 of the message, marks the day and starts again from zero.
void FatigueRule(const Schedule& schedule, TPilot& line) {
    MarkedDays exceptions;
    std::array<std::uint8_t, kLineDays> covered{};
    long long sum = line.FatigueCarriedIn;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        if (day.IsPairing()) {
            const int days = PairingCoverDays(*day.pairing);
            // Marks every day the pairing spans, so its later days, which read as blank, keep the
            // sum.
            for (int k = 0; k < days && d + k < kLineDays; ++k) covered[At(d + k)] = 1;
            sum += day.pairing->FatigueUnits;
        } else if (day.IsDutyCode()) {
            sum += day.length;
        } else if (day.IsCode()) {
            sum = 0;
        } else {
            if (!covered[At(d)]) sum = 0;
            // Blank days skip the limit test, since they add nothing.
            continue;
        }
        if (sum > 6000) {
            exceptions.Mark(d);
            sum = 0;
        }
    }
    AppendDayMessage(line.ExceptionText, " 100 Plus Fatigue Units on", exceptions, schedule, "");
    FlagDays(line.DayException, exceptions);
}

// Limit 6720, sixty times the 112 of the head; it checks days up to DaysInMonth + 4, and a day
// past the month ends the list with " C/Out".
void HardTime28DayRule(const Schedule& schedule, TPilot& line) {
    MarkedDays exceptions;
    auto before = [&](int day) { return line.PriorDay[At(day + kPriorWindowOffset)][kPriorHard]; };
    MarkRollingHard(schedule, line, 28, 5, schedule.DaysInMonth + 4, 6720, before, exceptions);
    AppendDayMessage(line.ExceptionText, kHard28DayHead, exceptions, schedule, " C/Out");
    FlagDays(line.DayException, exceptions);
}

void HardTime90DayRule(const Schedule& schedule, TPilot& line) {
    // Without at least 356 characters of previous hard-time text the rule is skipped and nothing
    // is written.
    if (line.PriorHardTimeText.size() < 356) return;
    MarkedDays exceptions;
    auto before = [&](int day) { return line.PriorHardTime[At(day + kPriorHardDays)]; };
    // A 90-day window with a limit of 18000, sixty times the 300 of the head; it checks up to
    // DaysInMonth + 5, and days before the month come from PriorHardTime shifted by
    // kPriorHardDays.
    MarkRollingHard(schedule, line, 90, 6, schedule.DaysInMonth + 5, 18000, before, exceptions);
    AppendDayMessage(line.ExceptionText, kHard90DayHead, exceptions, schedule, " C/Out");
    FlagDays(line.DayException, exceptions);
}

void TwelveHourDutyRule(const Schedule& schedule, TPilot& line) {
    // Positions of one timeline: previous-month days first, then month days from
    // kPriorWindowOffset on.
    constexpr int kPositions = 69;
    struct DutyDay {
        int start = 0, length = 0;
        bool duty = false;
    };
    std::array<DutyDay, kPositions> days{};
    std::array<std::uint8_t, kPositions> freeBefore{}; // 24 hours free before the trip starting here
    long long previousEnd = 0;
    auto startTrip = [&](int t, long long start, long long end) {
        // A trip starting more than 1439 minutes after the previous trip's end has a full 24 hours
        // off before it, which ends any series there.
        if (start > previousEnd + 1439) freeBefore[At(t)] = 1;
        previousEnd = end;
    };

    for (int t = 0; t <= 44; ++t) {
        const auto& prior = line.PriorDay[At(t)];
        // Positions without a start hold no trip start of the previous month.
        if (prior[kPriorStart] <= 0) continue;
        const long long start = static_cast<long long>(t) * kMinutesPerDay + prior[kPriorStart];
        startTrip(t, start, start + prior[kPriorTafb]);
        // Calendar days the trip touches, e.g. start 1200 with Tafb 2000 gives 3200 / 1440 + 1 = 3
        // days.
        const long long span =
            (static_cast<long long>(prior[kPriorStart]) + prior[kPriorTafb]) / kMinutesPerDay + 1;
        for (int k = 0; k < span && t + k < kLineDays && t + k < kPositions; ++k) {
            const auto& dayOfTrip = line.PriorDay[At(t + k)];
            // Only worked days of the trip become duty days, with their own duty start and length.
            if (dayOfTrip[kPriorWorked] == 1)
                days[At(t + k)] = {dayOfTrip[kPriorDutyStart], dayOfTrip[kPriorDutyLength], true};
        }
    }
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        // Month day d becomes timeline position t; month data overwrites previous-month data at
        // the same position.
        const int t = d + kPriorWindowOffset;
        if (day.IsPairing()) {
            const TPair& p = *day.pairing;
            const long long start = static_cast<long long>(t) * kMinutesPerDay + p.DutyStartTime;
            startTrip(t, start, start + p.Tafb);
            // Only days of the pairing with hard time count as duty days.
            for (int k = 0; k < PairingDays(p) && t + k < kPositions; ++k)
                if (p.DailyHardTime[At(k)] > 0)
                    days[At(t + k)] = {p.DailyStartTime[At(k)], p.DailyDutyTime[At(k)], true};
        } else if (day.IsCode() && day.hard > 0) {
            days[At(t)] = {day.start, day.length, true};
        }
    }

    std::array<std::uint8_t, kPositions> marked{};
    bool any = false;
    int run = 0;
    // Starts one day before position 0, so the first short duty always resets the series.
    long long lastRelease = -kMinutesPerDay;
    for (int t = 0; t < kPositions; ++t) {
        if (freeBefore[At(t)]) run = 0;
        const DutyDay& duty = days[At(t)];
        if (duty.duty) {
            const long long start = static_cast<long long>(t) * kMinutesPerDay + duty.start;
            // A duty of 720 minutes or more extends the series and sets the release.
            if (duty.length >= 720) {
                ++run;
                lastRelease = start + duty.length;
            } else {
                // A short duty more than 1439 minutes after the last release ends the series.
                if (start > lastRelease + 1439) run = 0;
                lastRelease = start + duty.length;
                // A shorter duty inside a series of long ones carries the series on.
                if (run > 2)
                    ++run;
                else
                    run = 0;
            }
        }
        // The fourth duty of a series marks the position and starts again. Three long duties
        // followed by a short one give run 4 and mark the short one's day.
        if (run > 3) {
            marked[At(t)] = 1;
            any = true;
            run = 0;
        }
    }
    if (!any) return;
    std::string& text = line.ExceptionText;
    text.append(kTwelveHourDutyHead);
    bool lastMonthWritten = false;
    for (int t = 0; t < kPositions; ++t) {
        if (!marked[At(t)]) continue;
        const int d = t - kPriorWindowOffset;
        // All marks in the previous month print as a single " Last Month".
        if (d < 0) {
            if (!lastMonthWritten) text.append(" Last Month");
            lastMonthWritten = true;
        } else if (d < schedule.DaysInMonth) {
            text.push_back(' ');
            AppendInt(text, DayOfMonth(schedule, d));
            line.DayException[At(d)] = 1;
        } else {
            text.append(" C/O");
            line.DayException[At(d)] = 1;
            break;
        }
    }
    text.push_back('+');
}

void Duty192HourRule(const Schedule& schedule, TPilot& line) {
    MarkedDays exceptions;
    for (int d = 0; d <= schedule.DaysInMonth + 5; ++d)
        if (line.DutyTotals[At(d + kPriorWindowOffset)][2] > 11520) exceptions.Mark(d);
    AppendDayMessage(line.ExceptionText, kDuty192HourHead, exceptions, schedule, " C/O.");
    FlagDays(line.DayException, exceptions);
}

void PilotConsecutiveDaysRule(const Schedule& schedule, TPilot& line) {
    enum : std::uint8_t { kOff = 0, kOn = 1, kReserve = 2 };
    std::array<std::uint8_t, kTimelineDays> on{};
    // Previous-month positions 24..37: worked value 2 is a reserve day, any other non-zero value
    // is a day on.
    for (int t = 24; t <= 37; ++t) {
        const int worked = line.PriorDay[At(t)][kPriorWorked];
        on[At(t)] = worked == 2 ? kReserve : (worked != 0 ? kOn : kOff);
    }
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        const int t = d + kPriorWindowOffset;
        if (day.IsPairing()) {
            const int days = PairingCoverDays(*day.pairing);
            for (int k = 0; k < days && t + k < kTimelineDays; ++k) on[At(t + k)] = kOn;
        } else if (day.IsCode() && day.reserve) {
            on[At(t)] = kReserve;
            // A reserve ending after 1560 minutes, past 02:00 of the next day, makes the next day
            // reserve too.
            if (static_cast<long long>(day.start) + day.length > 1560 && t + 1 < kTimelineDays)
                on[At(t + 1)] = kReserve;
        } else if (day.IsDutyCode()) {
            on[At(t)] = kOn;
        }
    }

    std::array<std::uint8_t, kTimelineDays> warning{}, exception{};
    const auto inMonth = [&](int t) { return t >= kPriorWindowOffset; };
    int count = 0;
    // Counts consecutive days on, including reserve days, from position 24; the seventh in a row
    // is warned.
    for (int t = 24; t <= 69; ++t) {
        if (on[At(t)] != kOff)
            ++count;
        else
            count = 0;
        if (count > 6) {
            warning[At(t)] = 1;
            // In the previous month the run keeps counting; from day 0 on each flagged day starts a new one.
            if (inMonth(t)) {
                line.DayWarning[At(t - kPriorWindowOffset)] = 1;
                count = 0;
            }
        }
    }
    int reserveRun = 0;
    auto working = [&](int t) { return on[At(t)] != kOff; };
    // Counts consecutive reserve days; the loop stops at 61, so t + 2 stays inside the timeline.
    for (int t = 24; t <= 61; ++t) {
        if (on[At(t)] == kReserve)
            ++reserveRun;
        else
            reserveRun = 0;
        // After five reserve days (t - 4..t), a working day within two days after the run or two
        // days before it (t - 5, t - 6) warns the day after the run.
        if (reserveRun == 5 && (working(t + 1) || working(t + 2) || working(t - 5) || working(t - 6)))
            warning[At(t + 1)] = 1;
        // The same test for six reserve days, whose run starts at t - 5.
        if (reserveRun == 6 && (working(t + 1) || working(t + 2) || working(t - 6) || working(t - 7)))
            warning[At(t + 1)] = 1;
        // The eighth consecutive reserve day is an exception, and the count restarts.
        if (reserveRun > 7) {
            exception[At(t)] = 1;
            if (inMonth(t)) line.DayException[At(t - kPriorWindowOffset)] = 1;
            reserveRun = 0;
        }
    }

    auto append = [&](std::string& text, const std::array<std::uint8_t, kTimelineDays>& marks) {
        bool any = false;
        // Only positions from 29 on are listed; earlier marks are dropped from the text.
        for (int t = 29; t < kTimelineDays && !any; ++t) any = marks[At(t)] != 0;
        if (!any) return;
        text.append(" Con Days On");
        for (int t = 29; t < kTimelineDays; ++t) {
            if (!marks[At(t)]) continue;
            if (t < kPriorWindowOffset) {
                const DayMonthYear& date = schedule.PriorDays[At(t)];
                // Position 30, the last day before the month, is led by "<- "; previous-month days
                // print as day and month name.
                text.append(t == 30 ? " <- " : " ");
                AppendInt(text, date.day);
                text.push_back(' ');
                text.append(Date::FromDmy(date.day, date.month, date.year).MonthName());
                text.push_back(' ');
            } else if (t - kPriorWindowOffset < schedule.DaysInMonth) {
                text.push_back(' ');
                AppendInt(text, DayOfMonth(schedule, t - kPriorWindowOffset));
            } else {
                // The first mark past the month ends the list.
                text.append(" NextMonth.");
                break;
            }
        }
        text.push_back('+');
    };
    append(line.WarningText, warning);
    append(line.ExceptionText, exception);
}

// Looks for reserve types A, B and E placed too close: A after B, or B after A or E, with at most
// one day between, or E directly after A or within a day after B.
void ReserveMixRule(const Schedule& schedule, TPilot& line) {
    enum ReserveType { kNone, kA, kB, kE };
    auto is = [](const std::string& code, std::initializer_list<std::string_view> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    ReserveType last = kNone;
    int gap = 0;
    const std::string& day30 = line.PriorDayCode[30];
    const std::string& day29 = line.PriorDayCode[29];
    // The previous month's codes are padded to three characters, so "RB " matches but "RB" does
    // not.
    if (is(day30, {"RB ", "RSB"}))
        last = kB;
    else if (is(day30, {"RA ", "RSA", "AR ", "LRA"}))
        last = kA;
    else if (is(day30, {"RE ", "RSE", "ER ", "LRE"}))
        last = kE;
    // Nothing on the last day before the month: the previous day is tried, one day further back.
    if (last == kNone) {
        gap = 1;
        if (is(day29, {"RB ", "RSB", "BR ", "LRB"}))
            last = kB;
        else if (is(day29, {"RA ", "RSA", "AR ", "LRA"}))
            last = kA;
        else if (is(day29, {"RE ", "RSE", "ER ", "LRE"}))
            last = kE;
    }
    // Two days back only a B reserve is looked for.
    if (last == kNone && is(line.PriorDayCode[28], {"RB ", "RSB", "BR ", "LRB"})) {
        last = kB;
        gap = 2;
    }

    MarkedDays exceptions;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const std::string& text = line.DayText[At(d)];
        ReserveType type = kNone;
        if (text == "RA" || text == "AR")
            type = kA;
        else if (text == "RB" || text == "BR")
            type = kB;
        else if (text == "RE" || text == "ER")
            type = kE;
        // Every non-reserve day widens the gap since the last reserve.
        if (type == kNone) {
            ++gap;
            continue;
        }
        bool mixed = false;
        // E.g. RB on day 4, a non-reserve day 5 and RA on day 6 give gap 1 with last B, so day 6
        // is marked.
        if (type == kA)
            mixed = last == kB && gap < 2;
        else if (type == kB)
            mixed = (last == kA || last == kE) && gap < 2;
        else
            mixed = (last == kA && gap == 0) || (last == kB && gap < 2);
        if (mixed) exceptions.Mark(d);
        // Each reserve day, mixed or not, becomes the reference for the next one.
        last = type;
        gap = 0;
    }
    AppendDayMessage(line.ExceptionText, " RA RB RE Mix On", exceptions, schedule, "");
    FlagDays(line.DayException, exceptions);
}

void CheckPilotCreditRule(const Schedule& schedule, TPilot& line) {
    long long credit = line.CreditCarriedIn;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        // Adds only the part of each pairing's credit that falls inside the month, on top of
        // CreditCarriedIn.
        if (day.IsPairing()) credit += CreditInsideMonth(*day.pairing, d, schedule.DaysInMonth);
    }
    // The item names the maximum but no day, and no day flag is set.
    if (credit <= schedule.CheckPilotMaxHours) return;
    line.ExceptionText.append("Check Pilot Pair Credit > ");
    line.ExceptionText.append(FormatTime(schedule.CheckPilotMaxHours, false, true));
    line.ExceptionText.push_back('+');
}

void AirportQualificationRule(const Schedule& schedule, TPilot& line, std::string_view airport) {
    bool first = true;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        // Any pairing whose text holds the airport as a substring is flagged.
        if (!day.IsPairing() || !Contains(day.pairing->PairingText, airport)) continue;
        if (first) {
            line.ExceptionText.append(" Not Qualified for ");
            line.ExceptionText.append(airport);
            line.ExceptionText.append(" on");
            first = false;
        }
        // Each day is an item of its own.
        line.ExceptionText.push_back(' ');
        AppendInt(line.ExceptionText, DayOfMonth(schedule, d));
        line.ExceptionText.push_back('+');
        line.DayException[At(d)] = 1;
    }
}

void UsaRule(const Schedule& schedule, TPilot& line) {
    MarkedDays exceptions;
    for (int d = 0; d < schedule.DaysInMonth && d < kLineDays; ++d) {
        const LineDay day = ReadLineDay(schedule, line, d);
        // Pairings are flagged by the substring "USA SEGMENT" in their text.
        if (day.IsPairing() && Contains(day.pairing->PairingText, "USA SEGMENT")) exceptions.Mark(d);
    }
    AppendDayMessage(line.ExceptionText, " USA Pairing on", exceptions, schedule, "");
    FlagDays(line.DayException, exceptions);
}

} // namespace tq
