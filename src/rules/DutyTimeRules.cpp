/*
 * Checks one line's duty-time rules over a timeline of positions that starts with the prior
 * window, runs through the month and continues past it. The results go into the line's texts and
 * day flags. DutyTimeRules first places the prior month's trips and duties, and the month's duty
 * codes and pairings, on a Timeline. It then derives per-day marks in a fixed order: daily and
 * rolling duty totals, night rests, single days free, five-day blocks, early, late and night
 * duties, and WOCL intrusions. WalkRegimes then checks each duty day under 60/7 or 70/7, switching
 * between them at a five-day block, and the failures, messages and a dump of the marks are
 * appended.
 */
#include "rules/DutyTimeRules.h"

#include "model/Saturating.h"
#include "rules/LineDays.h"
#include "rules/RuleText.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace tq {

namespace {

constexpr int kT = kTimelineDays;
constexpr int kDay = kMinutesPerDay;
constexpr int kWindowMinutes = kPriorWindowOffset * kMinutesPerDay; // 44640: day 0 on the timeline
constexpr int kMapMinutes = 108000;
constexpr int kMapPositions = 70; // positions 0..69 go on the minute map
constexpr int kMapEnd = 100800;   // minutes tested: 2880 up to here

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// A span of minutes: the start counts from midnight of its own day, the length is in minutes, and
// a start of -1 means nothing is placed there.
struct Span {
    int start = -1; // -1: none
    int length = 0;
    bool Some() const { return start != -1; }
};

// A duty period worth judging: a start and some minutes of duty. Window days of a trip without a
// duty of their own come in as 00:00 for 0 minutes; they are not an early, late or night duty.
bool IsDuty(const Span& span) {
    return span.start != -1 && span.length > 0;
}

// One entry per timeline position. trip holds a whole trip span on its first day, duty holds each
// day's own duty, and daily holds the duty minutes falling on that calendar day. The byte arrays
// are per-day flags, except sequence, which holds a message type from 1 to 4. mapBuilt belongs to
// this timeline while the map belongs to the thread, so every call rebuilds the map before its
// first use.
struct Timeline {
    std::array<Span, kT> trip{};
    std::array<Span, kT> duty{};
    std::array<int, kT> daily{};
    std::array<std::uint8_t, kT> onDuty{}, reserve{}, lnr{}, sdfd{}, lnr5{}, over2448{};
    std::array<std::uint8_t, kT> early{}, late{}, night{}, wocl{}, keyInHand{}, sequence{}, fail{};
    std::array<DayMonthYear, kT> dates{};
    bool mapBuilt = false;
};

// The 24-in-48 minute map: large, so kept once per thread and built only when a 70/7 check
// reaches its test.
struct MinuteMap {
    std::array<std::uint8_t, kMapMinutes> marked;
};
// Each thread has its own map, so checks running on different threads never share minutes; within
// a thread, each BuildOver24In48 clears the map and writes it again.
thread_local MinuteMap minuteMap;

// Prior positions take the schedule's prior days and month positions take the month's days; with
// an empty month the positions after it keep default dates.
void FillDates(const Schedule& schedule, Timeline& tl) {
    for (int t = 0; t < kPriorWindowOffset; ++t) tl.dates[At(t)] = schedule.PriorDays[At(t)];
    const int days = std::clamp(schedule.DaysInMonth, 0, kMaxMonthDays);
    for (int d = 0; d < days; ++d) tl.dates[At(d + kPriorWindowOffset)] = schedule.MonthDays[At(d)];
    if (days == 0) return;
    // The days after the month follow on from its last day.
    DayMonthYear date = schedule.MonthDays[At(days - 1)];
    // When the month's last date is not valid, the positions after the month get empty dates
    // instead of counting on from it.
    const bool valid = Date::FromDmy(date.day, date.month, date.year).Valid();
    for (int t = kPriorWindowOffset + days; t < kT; ++t) {
        if (valid) {
            // Example: counting on from 31/12 gives 1/1 of the following year.
            if (++date.day > Date::DaysInMonthOf(date.month, date.year)) {
                date.day = 1;
                if (++date.month > 12) {
                    date.month = 1;
                    ++date.year;
                }
            }
            tl.dates[At(t)] = date;
        } else {
            tl.dates[At(t)] = {};
        }
    }
}

// A duty from start s lasting l goes on its calendar day, split at midnight; reserve counts a third.
void AddDailyDuty(Timeline& tl, int t, int start, int length, bool reserve) {
    auto add = [&tl, reserve](int u, long long minutes) {
        tl.daily[At(u)] = AddSaturated(tl.daily[At(u)], reserve ? minutes / 3 : minutes);
    };
    // Example: a 22:00 start (1320) lasting 180 minutes ends at 1500, so day t gets 120 minutes
    // and day t+1 gets 60; as reserve they get 40 and 20. Sums saturate instead of overflowing.
    if (t < 0 || t >= kT) return;
    const long long end = static_cast<long long>(start) + length;
    if (end <= kDay) {
        add(t, length);
    } else {
        add(t, kDay - static_cast<long long>(start));
        if (t + 1 < kT) add(t + 1, end - kDay);
    }
}

// Calendar days a duty touches from its own day on.
int LastDayTouched(int t, int start, int length) {
    // Example: 1320 + 180 = 1500 gives 1499 / 1440 = 1, so the last day is t+1; a duty ending
    // exactly at 1440 stays on t, and a zero-length duty touches only t.
    const long long end = static_cast<long long>(start) + length;
    return ClampToInt(t + (end > 0 ? (end - 1) / kDay : 0));
}

// Minutes of duty of duty day k in the previous version: from the pairing's header record.
int PreviousVersionDutyMinutes(const TPair& pairing, int k) {
    // Only the header's first line is read. Duty day k has a 4-digit field at column 343 + 4k, and
    // the last day also adds the following field when it is positive.
    std::string_view header = pairing.PrgText;
    if (const auto end = header.find('\n'); end != std::string_view::npos) header = header.substr(0, end);
    int minutes = GetInt(header, 343 + 4 * k, 4);
    if (k == pairing.LengthDays - 1) {
        const int last = GetInt(header, 347 + 4 * k, 4);
        if (last > 0) minutes += last;
    }
    return minutes;
}

void PlacePreviousMonth(const Schedule& schedule, const TPilot& line, Timeline& tl, long long changeMinute) {
    // Prior positions 0..59 are read, and a trip's later days may land on position 60.
    for (int t = 0; t <= 59; ++t) {
        const auto& prior = line.PriorDay[At(t)];
        if (prior[kPriorTafb] > 0) {
            const int start = prior[kPriorStart], span = prior[kPriorTafb];
            tl.trip[At(t)] = {start, span};
            long long end = static_cast<long long>(start) + span;
            const long long absoluteStart = static_cast<long long>(t) * kDay + start;
            // When the daylight-saving change falls inside the trip, its end moves by the shift,
            // so the day count below follows the clock.
            if (schedule.DstShift != 0 && absoluteStart < changeMinute &&
                changeMinute <= absoluteStart + span)
                end += schedule.DstShift;
            // A calendar day more for each day (or part of one) the trip runs past its first
            // midnight, as the month's pairings count their days.
            const long long days = 1 + (end > kDay ? (end - kDay + kDay - 1) / kDay : 0);
            // Example: a start of 600 with 2000 minutes ends at 2600, and (2600 - 1440 + 1439) /
            // 1440 = 1, so the trip covers two days.
            for (int k = 0; k < days && t + k <= 60; ++k) {
                const auto& dayOfTrip = line.PriorDay[At(t + k)];
                tl.onDuty[At(t + k)] = 1;
                tl.duty[At(t + k)] = {dayOfTrip[kPriorHomeDutyStart], dayOfTrip[kPriorDutyLength]};
                if (k > 0 && dayOfTrip[kPriorTafb] > 0) break; // the next trip places its own days
                AddDailyDuty(tl, t + k, dayOfTrip[kPriorHomeDutyStart], dayOfTrip[kPriorDutyLength], false);
            }
        } else if (prior[kPriorWorked] != 0 && prior[kPriorCarsDuty] != 0 &&
                   !line.PriorDayCode[At(t)].empty()) {
            const Span duty{prior[kPriorDutyStart], prior[kPriorDutyLength]};
            const bool reserve = prior[kPriorWorked] == 2;
            tl.trip[At(t)] = duty;
            if (reserve) tl.reserve[At(t)] = 1;
            AddDailyDuty(tl, t, duty.start, duty.length, reserve);
            const int last = std::min(LastDayTouched(t, duty.start, duty.length), kT - 1);
            for (int u = t; u <= last; ++u) {
                tl.onDuty[At(u)] = 1;
                tl.duty[At(u)] = duty;
            }
        }
    }
}

void PlaceMonth(const Schedule& schedule, const TPilot& line, Timeline& tl, bool previousVersion) {
    for (int d = 0; d < schedule.DaysInMonth && d < kMaxMonthDays; ++d) {
        const int t = d + kPriorWindowOffset;
        const LineDay day = ReadLineDay(schedule, line, d);
        // A duty code with a CARS duty flag is placed like a prior-month duty: one span, split at
        // midnight, with reserve counting a third.
        if (day.IsDutyCode() && day.carsDuty) {
            const Span duty{day.start, day.length};
            tl.trip[At(t)] = duty;
            tl.duty[At(t)] = duty;
            if (day.reserve) tl.reserve[At(t)] = 1;
            AddDailyDuty(tl, t, duty.start, duty.length, day.reserve);
            const int last = std::min(LastDayTouched(t, duty.start, duty.length), kT - 1);
            for (int u = t; u <= last; ++u) tl.onDuty[At(u)] = 1;
        } else if (day.IsPairing()) {
            const TPair& p = *day.pairing;
            // The pairing's whole span goes on its first day, and each of its days gets that day's
            // own duty.
            tl.trip[At(t)] = {p.DutyStartTime, p.Tafb};
            for (int k = 0; k < PairingDays(p) && t + k < kT; ++k) {
                const int u = t + k;
                tl.onDuty[At(u)] = 1;
                // The previous version takes the day's minutes from the header, adds them whole to
                // that day without a midnight split, and marks no key in hand.
                if (previousVersion) {
                    const int minutes = PreviousVersionDutyMinutes(p, k);
                    tl.duty[At(u)] = {p.DailyStartTime[At(k)], minutes};
                    tl.daily[At(u)] = AddSaturated(tl.daily[At(u)], minutes);
                } else {
                    tl.duty[At(u)] = {p.DutyStartOfDay[At(k)], p.DailyDutyTime[At(k)]};
                    AddDailyDuty(tl, u, p.DutyStartOfDay[At(k)], p.DailyDutyTime[At(k)], false);
                    // A layover rest of 180 minutes or more marks key in hand on the following
                    // day; MarkWoclIntrusions counts these.
                    if (p.LayoverRest[At(k)] > 179 && u + 1 < kT) tl.keyInHand[At(u + 1)] = 1;
                }
            }
        }
    }
}

// DutyTotals[t] holds the day's minutes, the 7-day sum over t-6..t and the 28-day sum over
// t-27..t. Positions up to 6 get 0 for the 7-day sum, and positions up to 28 get 0 for the 28-day
// sum. Check60 reads the 7-day sum.
void FillDutyTotals(const Timeline& tl, TPilot& line) {
    for (int t = 0; t < kT; ++t) {
        auto& totals = line.DutyTotals[At(t)];
        long long week = 0, fourWeeks = 0;
        if (t > 6)
            for (int u = t - 6; u <= t; ++u) week += tl.daily[At(u)];
        if (t > 28)
            for (int u = t - 27; u <= t; ++u) fourWeeks += tl.daily[At(u)];
        totals[0] = tl.daily[At(t)];
        // The sums are kept in long long and clamped back to int.
        totals[1] = ClampToInt(week);
        totals[2] = ClampToInt(fourWeeks);
    }
}

void MarkNightRests(Timeline& tl) {
    long long previousEnd = 0;
    for (int t = 0; t < kT; ++t) {
        const Span& trip = tl.trip[At(t)];
        if (!trip.Some()) continue;
        const long long dayStart = static_cast<long long>(t) * kDay;
        // For the 9-hour (540-minute) test the start counts as at most 09:30 (570), and a start
        // before 07:30 (450) never earns the rest; previousEnd uses the real start.
        const int start = std::min(trip.start, 570);
        const bool early = start < 450;
        if (previousEnd + 540 <= dayStart + start && !early) tl.lnr[At(t)] = 1;
        // Each whole day of the gap before this trip gives the night before it a rest.
        const long long gap = dayStart + 30 - previousEnd;
        // Example: the previous trip ends on day 10 at 20:00 (15600) and a trip on day 12 starts
        // at 08:00. Then 17280 + 30 - 15600 = 1710 is one night, so day 11 is marked; 15600 + 540
        // <= 17760 also marks day 12.
        const long long nights = gap >= kDay ? gap / kDay : 0;
        for (int back = 1; back <= nights && back <= t; ++back) tl.lnr[At(t - back)] = 1;
        // The first trip on the timeline measures its gap from minute 0.
        previousEnd = dayStart + trip.start + trip.length;
    }
}

void MarkSingleDaysFree(Timeline& tl) {
    long long previousEnd = 0;
    for (int t = 0; t < kT; ++t) {
        const Span& trip = tl.trip[At(t)];
        if (!trip.Some()) continue;
        const long long dayStart = static_cast<long long>(t) * kDay;
        // Days free before the trip: a gap of 23:30 is one, each further day one more.
        const long long gap = dayStart - previousEnd;
        const long long freeDays = gap >= 1410 ? (gap - 1410) / kDay + 1 : 0;
        // Day b-1 becomes a single day free when it and day b both have a night rest, walking back
        // one day per free day. Continuing the example: 17280 - 15600 = 1680 gives (1680 - 1410) /
        // 1440 + 1 = 1 free day, and with night rests on days 12 and 11, day 11 is marked.
        for (int b = t, n = 0; n < freeDays && b >= 1; ++n, --b)
            if (tl.lnr[At(b)] && tl.lnr[At(b - 1)]) tl.sdfd[At(b - 1)] = 1;
        previousEnd = dayStart + trip.start + trip.length;
    }
}

// lnr5 is set on the fifth and each further day of a run of consecutive single days free;
// WalkRegimes may switch regime there. The scan reaches position DaysInMonth + 36.
void MarkFiveDayBlocks(const Schedule& schedule, Timeline& tl) {
    int run = 0;
    for (int t = 0; t <= schedule.DaysInMonth + 36 && t < kT; ++t) {
        run = tl.sdfd[At(t)] ? run + 1 : 0;
        if (run > 4) tl.lnr5[At(t)] = 1;
    }
}

// Only real duties count. Early means a start from 02:00 to before 07:00 (120..419). Late means an
// end from midnight to before 02:00 next day (1440..1559). Night means a start at 13:00 or later
// with an end at 02:00 next day or later, or any start before 02:00.
void MarkDutyTypes(const Schedule& schedule, Timeline& tl) {
    for (int t = 0; t <= schedule.DaysInMonth + 36 && t < kT; ++t) {
        const Span& duty = tl.duty[At(t)];
        if (!IsDuty(duty)) continue;
        const int s = duty.start;
        const long long end = static_cast<long long>(duty.start) + duty.length;
        if (s >= 120 && s < 420) tl.early[At(t)] = 1;
        if (end >= kDay && end < 1560) tl.late[At(t)] = 1;
        if ((s >= 780 && end >= 1560) || s < 120) tl.night[At(t)] = 1;
    }
}

// A non-reserve duty starting after 01:59 and before 06:00 intrudes on its own day; one ending at
// 02:00 next day or later marks day t+1.
void MarkWocl(const Schedule& schedule, Timeline& tl) {
    for (int t = 0; t <= schedule.DaysInMonth + 40 && t < kT; ++t) {
        const Span& duty = tl.duty[At(t)];
        if (!IsDuty(duty) || tl.reserve[At(t)]) continue;
        const int s = duty.start;
        const long long end = static_cast<long long>(duty.start) + duty.length;
        if (end > 119 && s > 119 && s < 360) tl.wocl[At(t)] = 1;
        if (end >= 1560 && t + 1 < kT) tl.wocl[At(t + 1)] = 1;
    }
}

// The scan starts at 15 so that t-1 is always valid; a day with a night rest is never marked. Type
// 2 overwrites type 1 when both hold.
void MarkEarlyLateSequences(const Schedule& schedule, Timeline& tl) {
    for (int t = 15; t <= schedule.DaysInMonth + 40 && t < kT; ++t) {
        if (!tl.trip[At(t)].Some() || tl.lnr[At(t)]) continue;
        const bool lateOrNight = tl.late[At(t)] || tl.night[At(t)];
        const bool beforeLateOrNight = tl.late[At(t - 1)] || tl.night[At(t - 1)];
        if (tl.early[At(t)] && beforeLateOrNight) tl.sequence[At(t)] = 1;
        if (lateOrNight && tl.early[At(t - 1)]) tl.sequence[At(t)] = 2;
    }
}

// Counts consecutive WOCL days and, alongside them, consecutive key-in-hand days. Up to three WOCL
// days in a row pass. Four or five pass only while run <= keyRun, and they then raise a warning
// and require 56 hours off. Six or more, or four or five without that key in hand, mark type 4.
// Example: four WOCL days each with key in hand give run 4 and keyRun 4, so pending is set.
void MarkWoclIntrusions(const Schedule& schedule, TPilot& line, Timeline& tl) {
    int run = 0, keyRun = 0;
    bool pending = false;
    int runEnd = 0; // x: the day whose duty ends the run
    for (int t = 1; t <= schedule.DaysInMonth + 40 && t < kT; ++t) {
        if (!tl.wocl[At(t)]) {
            run = 0;
            if (pending) {
                // 56 hours off after the run: the next report within the three days after it.
                long long next = (runEnd + 4) * kDay;
                for (int y = runEnd + 1; y <= runEnd + 3 && y < kT; ++y) {
                    if (tl.duty[At(y)].start > 0) {
                        next = static_cast<long long>(y) * kDay + tl.duty[At(y)].start;
                        break;
                    }
                }
                // The release is the end of runEnd's duty. A next report less than 3360 minutes
                // (56 hours) later marks type 3 on the first day after the run; with no report in
                // three days, the start of the fourth day is used.
                const Span& last = tl.duty[At(runEnd)];
                const long long release =
                    static_cast<long long>(runEnd) * kDay + std::max(last.start, 0) + last.length;
                if (next - release < 3360) tl.sequence[At(t)] = 3;
                pending = false;
            }
            continue;
        }
        ++run;
        keyRun = tl.keyInHand[At(t)] ? keyRun + 1 : 0;
        if (run < 6 && (run < 4 || run <= keyRun)) {
            if (run > 3) {
                pending = true;
                runEnd = t - 1;
                // Warnings are written only for positions inside or after the month; a position
                // past the month is written C/Out+.
                const int d = t - kPriorWindowOffset;
                if (d >= 0) {
                    line.WarningText.append(" 3 Plus WOCL Intrusions. Check for Key In Hand > 3 Hours");
                    if (d < schedule.DaysInMonth) {
                        line.WarningText.push_back(' ');
                        AppendInt2(line.WarningText, tl.dates[At(t)].day);
                        line.WarningText.push_back('+');
                    } else {
                        line.WarningText.append(" C/Out+");
                    }
                    line.DayWarning[At(d)] = 1;
                }
            }
        } else {
            tl.sequence[At(t)] = 4;
        }
    }
}

void AppendSequenceMessages(const Schedule& schedule, TPilot& line, const Timeline& tl) {
    // Indexed by sequence type; index 0 is never used.
    static constexpr std::string_view kMessages[] = {
        "",
        " Early Duty preceded by Late or Night Duty to without LNR",
        " Late or Night Duty preceded by Early Duty without LNR",
        " Need 56 Hr Off after more than 3 to 5 WOCL Intrusions",
        " Key In Hand < 3 Hrs for 3-5 or > 5 WOCL Intrusions",
    };
    std::string& text = line.ExceptionText;
    for (int t = 0; t < kT; ++t) {
        const int type = tl.sequence[At(t)];
        if (type < 1 || type > 4) continue;
        text.append(kMessages[type]);
        const int d = t - kPriorWindowOffset;
        // Prior days get their full date and '.'. Month days get their day number and a day
        // exception. The first day past the month writes C/Out+ and ends the list.
        if (d < 0) {
            text.push_back(' ');
            AppendDate(text, tl.dates[At(t)]);
            text.push_back('.');
        } else if (d < schedule.DaysInMonth) {
            text.push_back(' ');
            AppendInt2(text, tl.dates[At(t)].day);
            line.DayException[At(d)] = 1;
        } else {
            text.append(" C/Out+");
            line.DayException[At(d)] = 1;
            return;
        }
        text.push_back('+');
    }
}

// Marks every duty minute of positions 0..69 on the map, with reserve duties marking every third
// minute so they count a third. It then flags a day when one of its marked minutes closes a
// 2880-minute window holding more than 1440 marked minutes.
void BuildOver24In48(Timeline& tl) {
    auto& map = minuteMap.marked;
    std::fill(map.begin(), map.end(), std::uint8_t{0});
    for (int p = 0; p < kMapPositions; ++p) {
        const Span& duty = tl.duty[At(p)];
        if (!duty.Some() || duty.length <= 0) continue;
        const int step = tl.reserve[At(p)] ? 3 : 1;
        const long long begin = static_cast<long long>(p) * kDay + duty.start;
        // Only the minutes on the map: the first step at or after its start, up to its end.
        const long long stop = std::min<long long>(duty.length, kMapMinutes - begin);
        for (long long i = begin < 0 ? (-begin + step - 1) / step * step : 0; i < stop; i += step)
            map[At(static_cast<int>(begin + i))] = 1;
    }
    // Per-day counts of marked minutes let a day with little duty around it be skipped without a
    // minute-by-minute scan.
    std::array<int, kMapMinutes / kDay + 1> perDay{};
    for (int d = 0; d * kDay < kMapMinutes; ++d) {
        const auto* minute = map.data() + At(d * kDay);
        const int minutes = std::min(kDay, kMapMinutes - d * kDay);
        int marked = 0;
        for (int m = 0; m < minutes; ++m) marked += minute[m];
        perDay[At(d)] = marked;
    }
    // A minute of day d looks back over days d-2..d; a day whose three days hold no more than
    // 24 hours of duty cannot be over. The window's count runs on from one day tested to the
    // next; it is summed afresh only after a day was skipped or left early.
    int count = 0;
    int next = -1; // the minute the window takes next: count covers the 2880 before it
    for (int d = 2; d * kDay < kMapEnd; ++d) {
        // Example: if days d-2..d hold 600, 500 and 400 marked minutes, the total of 1500 is over
        // 1440, so day d is tested minute by minute. Starting d at 2 keeps m - 2880 from going
        // negative.
        if (perDay[At(d - 2)] + perDay[At(d - 1)] + perDay[At(d)] <= kDay) continue;
        const int first = d * kDay;
        if (next != first) {
            count = 0;
            for (int m = first - 2880; m < first; ++m) count += map[At(m)];
        }
        next = first;
        for (int m = first; m < first + kDay && m < kMapEnd; ++m) {
            // The window becomes the 2880 minutes ending at m. A marked minute with more than 1440
            // in its window flags day d and stops the test of that day.
            count += map[At(m)] - map[At(m - 2880)];
            next = m + 1;
            if (map[At(m)] && count > kDay) {
                tl.over2448[At(d)] = 1;
                break;
            }
        }
    }
    tl.mapBuilt = true;
}

// from is clamped to 0; to has to lie inside the timeline.
bool AnySdfd(const Timeline& tl, int from, int to) {
    for (int u = std::max(from, 0); u <= to; ++u)
        if (tl.sdfd[At(u)]) return true;
    return false;
}

int CountSdfd(const Timeline& tl, int from, int to) {
    int n = 0;
    for (int u = std::max(from, 0); u <= to; ++u) n += tl.sdfd[At(u)];
    return n;
}

enum class Regime { Sixty, Seventy };

// One day of the 60/7 regime; appends its entry to the log. True when it failed.
bool Check60(const Schedule& schedule, const TPilot& line, const Timeline& tl, int t, bool tail,
             long long coverEnd, long long changeMinute, bool previousVersion, std::string& log) {
    // Fails when the 7-day duty total is over 3600 minutes (60 hours). A normal day also needs a
    // single day free in its last 7 days and 4 in its last 28. A tail day skips both, unless the
    // autumn change falls in the week before the trip's end; then it needs a single day free in
    // the 6 days before it.
    bool failed = false;
    if (line.DutyTotals[At(t)][1] > 3600) {
        log.append(" FAIL 60HR/7D");
        failed = true;
    }
    if (!tail) {
        if (!AnySdfd(tl, t - 6, t)) {
            log.append(" FAIL 2LNR");
            failed = true;
        }
        if (CountSdfd(tl, t - 27, t) < 4) {
            log.append(" FAIL 4SDFD");
            failed = true;
        }
    } else if (!previousVersion && schedule.DstShift == -60 && changeMinute >= coverEnd - 10080 &&
               changeMinute <= coverEnd) {
        // The autumn hour makes the trip's tail a day of its own: the night rest may fall before it.
        if (!AnySdfd(tl, t - 6, t - 1)) {
            log.append(" FAIL 2LNR");
            failed = true;
        }
    }
    // The entry says PASSED only when no test failed, and it always ends with '+'.
    if (!failed) log.append(" PASSED 2LNR 60/7 4SDFD");
    log.push_back('+');
    return failed;
}

// One day of the 70/7 regime; appends its entry to the log. True when it failed.
bool Check70(Timeline& tl, int t, std::string& log) {
    int block = -1; // F: the last day of five days free in a row within the last 21
    // Scanning down from t, the first five consecutive single days free within t-20..t form the
    // latest block, and block is its highest day. Example: with t = 40 and single days free on
    // 30..34, run reaches 5 at b = 30, so block = 34.
    for (int b = t, run = 0; b >= t - 20 && b >= 0; --b) {
        run = tl.sdfd[At(b)] ? run + 1 : 0;
        if (run == 5) {
            block = b + 4;
            break;
        }
    }
    bool failed = false;
    if (block < 0) {
        log.append(" FAIL 5LNR/21");
        failed = true;
    } else {
        // Each day from t back to block is tested for more than 720 minutes (12 hours) of duty,
        // for a duty starting before 07:00 or ending after midnight, and for an over-24-in-48
        // flag. Testing stops at the first failure, so one reason is logged.
        for (int p = t; p >= block && !failed; --p) {
            if (tl.daily[At(p)] > 720) {
                log.append(" FAIL 12HR DUTY");
                failed = true;
            }
        }
        for (int p = t; p >= block && !failed; --p) {
            const Span& duty = tl.duty[At(p)];
            if (IsDuty(duty) &&
                (duty.start < 420 || static_cast<long long>(duty.start) + duty.length > kDay)) {
                log.append(" FAIL EARLY/LATE DUTY");
                failed = true;
            }
        }
        if (!failed) {
            // The minute map is built once per call, only when this test is first reached.
            if (!tl.mapBuilt) BuildOver24In48(tl);
            for (int p = t; p >= block && !failed; --p) {
                if (tl.over2448[At(p)]) {
                    log.append(" FAIL 24DUTY in 48HR");
                    failed = true;
                }
            }
        }
    }
    log.append(failed ? " FAILED 70/7.+" : " PASSED 70/7.+");
    return failed;
}

void WalkRegimes(const Schedule& schedule, TPilot& line, Timeline& tl, long long changeMinute,
                 bool previousVersion) {
    std::string& log = line.DutyRuleText;
    Regime regime = Regime::Sixty;
    Regime beforeSwitch = Regime::Sixty;
    bool switchAllowed = true;
    bool switched = false;
    int lastSwitchDay = -2;  // k of the last switch
    int lastSwitchFrom = -1; // the position the last switch was attempted from
    const int last = std::min(schedule.DaysInMonth + 37, kT - 1);
    // Starts under 60/7 at position 27 and checks each on-duty position up to DaysInMonth + 37.
    for (int t = 27; t <= last; ++t) {
        if (!tl.onDuty[At(t)]) continue;

        // A tail day: nothing but the last half hour after midnight of a trip begun earlier.
        bool tail = false;
        long long coverEnd = 0;
        const Span& duty = tl.duty[At(t)];
        // A day with no duty of its own may be the tail of an earlier trip. The latest trip at
        // position 11 or later is found, and the day is a tail when that trip ends within 30
        // minutes after this day's midnight.
        if (duty.start <= 0 && duty.length <= 0) {
            for (int j = t - 1; j >= 11; --j) {
                const Span& trip = tl.trip[At(j)];
                if (!trip.Some()) continue;
                coverEnd = static_cast<long long>(j) * kDay + trip.start + trip.length;
                tail = coverEnd >= t * kDay && coverEnd <= t * kDay + 30;
                break;
            }
        }

        log.append("Checking ");
        AppendDate(log, tl.dates[At(t)]);
        const bool failed = regime == Regime::Sixty ? Check60(schedule, line, tl, t, tail, coverEnd,
                                                              changeMinute, previousVersion, log)
                                                    : Check70(tl, t, log);
        if (failed) {
            int k = -1;
            // A switch needs a five-day block at or before t that lies after the day following the
            // previous switch's block. No switch is tried for the first day checked after a
            // switch.
            if (switchAllowed)
                for (int u = t; u > lastSwitchDay + 1; --u)
                    if (tl.lnr5[At(u)]) {
                        k = u;
                        break;
                    }
            // Example: 60/7 fails on day 45 and lnr5 is set on day 40. The regime becomes 70/7 and
            // checking resumes at day 41. If the first day checked then also fails, t jumps back
            // to 45, day 45 is marked failed and 60/7 is restored.
            if (k >= 0) {
                beforeSwitch = regime;
                regime = regime == Regime::Sixty ? Regime::Seventy : Regime::Sixty;
                switched = true;
                lastSwitchDay = k;
                lastSwitchFrom = t;
                log.append("ATTEMPT LOGIC CHANGE to");
                log.append(regime == Regime::Seventy ? " 70/7 " : " 60/7 ");
                // A block past the month logs Next Month instead of a date.
                if (k - kPriorWindowOffset >= schedule.DaysInMonth) {
                    log.append("Next Month.+");
                } else {
                    const DayMonthYear& date = tl.dates[At(k)];
                    log.append("on ");
                    AppendInt(log, date.day);
                    log.push_back('/');
                    AppendInt(log, date.month);
                    log.push_back('/');
                    AppendInt(log, date.year);
                    log.append(".+");
                }
                // Re-check from the day after the block under the other regime.
                switchAllowed = false;
                t = k; // the loop's ++t continues with k + 1
                continue;
            }
            // After a failed re-check, t moves ahead to the day that caused the switch, so the
            // days between are not checked again and the failure is marked on that day.
            if (lastSwitchFrom > t) t = lastSwitchFrom;
            tl.fail[At(t)] = 1;
            if (switched) {
                regime = beforeSwitch;
                switched = false;
                log.append("ATTEMPT LOGIC CHANGE FAIL. +");
            }
        }
        // Reached only after a check that did not switch; an off-duty day leaves the flag as it
        // was.
        switchAllowed = true;
    }
}

// Adds a heading and the failed positions 17..68, only when some position failed. Prior days
// appear as full dates with '.', and month days as day numbers with a day exception. The first day
// past the month writes C/Out and ends the list, and the entry ends with '+'.
void AppendFailList(const Schedule& schedule, TPilot& line, const Timeline& tl) {
    bool any = false;
    for (int t = 0; t < kT && !any; ++t) any = tl.fail[At(t)] != 0;
    if (!any) return;
    std::string& text = line.ExceptionText;
    text.append(" 60h/7d 2LNR Rules");
    for (int t = 17; t <= 68; ++t) {
        if (!tl.fail[At(t)]) continue;
        const int d = t - kPriorWindowOffset;
        if (d < 0) {
            AppendDate(text, tl.dates[At(t)]);
            text.push_back('.');
        } else if (d < schedule.DaysInMonth) {
            text.push_back(' ');
            AppendInt(text, tl.dates[At(t)].day);
            line.DayException[At(d)] = 1;
        } else {
            text.append(" C/Out");
            line.DayException[At(d)] = 1;
            break;
        }
    }
    text.push_back('+');
}

// Writes a legend, then one line per timeline position with its date and flags, after the regime
// log.
void AppendDump(TPilot& line, const Timeline& tl) {
    static constexpr std::string_view kDashes =
        "--------------------------------------------------------------------------------+";
    std::string& text = line.DutyRuleText;
    text.append(kDashes);
    text.append("RULE CHECKING DATA ARRAYS+");
    text.append(kDashes);
    text.append("DUTY IS ANY QUALIFING DUTY THAT DAY+");
    text.append("LNR IS LOCAL NIGHT REST PROCEEDING NIGHT+2LNR&SDFD IS A SDFFD WITH A LNR ON EACH SIDE+");
    text.append("5LNR IS 5 LNR AND 5 DAYS OFF TO SWAP 70/7 OR 60/6+");
    text.append("BELOW POPULATED IF 70/7 AND DUTY <= 12 PASS+>2448 IS OVER 24 HR DUTY IN 48.+");
    text.append("ELN IS EARLY LATE OT NIGHT DUTY");
    text.append("+");
    text.append(kDashes);
    for (int t = 0; t < kT; ++t) {
        AppendDate(text, tl.dates[At(t)]);
        text.append("  ");
        if (tl.onDuty[At(t)]) text.append("DUTY   ");
        if (tl.lnr[At(t)]) text.append("LNR   ");
        if (tl.sdfd[At(t)]) text.append("2LNSDFD  ");
        if (tl.lnr5[At(t)]) text.append("5LNR   ");
        if (tl.over2448[At(t)]) text.append(">2448  ");
        if (tl.sequence[At(t)] == 1) text.append("ELN   ");
        text.push_back('+');
    }
}

} // namespace

// The order of steps matters. Every mark needs both months placed, single days free read the night
// rests, and five-day blocks read single days free. The sequence messages come after
// MarkWoclIntrusions, which sets types 3 and 4. The regime walk reads DutyTotals and lnr5, and the
// fail list reads what the walk marked.
void DutyTimeRules(const Schedule& schedule, TPilot& line, bool previousVersion) {
    Timeline tl;
    FillDates(schedule, tl);
    // The daylight-saving change time is moved onto the timeline's minute scale; with no shift the
    // value is LLONG_MIN, and every check tests DstShift first.
    const long long changeMinute =
        schedule.DstShift != 0 ? static_cast<long long>(schedule.DstChangeTime) + kWindowMinutes : LLONG_MIN;

    PlacePreviousMonth(schedule, line, tl, changeMinute);
    PlaceMonth(schedule, line, tl, previousVersion);
    FillDutyTotals(tl, line);
    MarkNightRests(tl);
    MarkSingleDaysFree(tl);
    MarkFiveDayBlocks(schedule, tl);
    MarkDutyTypes(schedule, tl);
    // The previous version skips the WOCL and early/late sequence checks, so those flags and
    // messages stay empty.
    if (!previousVersion) {
        MarkWocl(schedule, tl);
        MarkEarlyLateSequences(schedule, tl);
        MarkWoclIntrusions(schedule, line, tl);
        AppendSequenceMessages(schedule, line, tl);
    }
    WalkRegimes(schedule, line, tl, changeMinute, previousVersion);
    AppendFailList(schedule, line, tl);
    AppendDump(line, tl);
}

} // namespace tq
