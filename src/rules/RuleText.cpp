/*
 * Writes the pieces of rule findings: numbers, dates, day lists and day flags. DateOfDay and
 * DateOfPosition turn month day indexes and timeline positions into calendar dates, and the day
 * lists print those dates' day of month. FindingItemEnd splits a finding text into "+"-closed
 * items while skipping the "+" inside rule heads.
 */
#include "rules/RuleText.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace tq {

void AppendInt(std::string& text, int value) {
    char buffer[16];
    // Sixteen characters hold any int, sign included.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void AppendInt2(std::string& text, int value) {
    if (value >= 0 && value < 10) text.push_back('0');
    AppendInt(text, value);
}

void AppendDate(std::string& text, const DayMonthYear& date) {
    AppendInt2(text, date.day);
    text.push_back('/');
    AppendInt2(text, date.month);
    text.push_back('/');
    // Years from 0 to 999 are padded to four digits, e.g. 7 gives "0007"; negative years are not
    // padded.
    if (date.year >= 0 && date.year < 1000) {
        text.push_back('0');
        if (date.year < 100) text.push_back('0');
        if (date.year < 10) text.push_back('0');
    }
    AppendInt(text, date.year);
}

DayMonthYear DateOfDay(const Schedule& schedule, int day) {
    if (day >= 0 && day < schedule.DaysInMonth && day < kMaxMonthDays)
        return schedule.MonthDays[static_cast<std::size_t>(day)];
    // Days after the month (and any day the table does not hold): count on from day 0.
    const auto& first = schedule.MonthDays[0];
    const Date start = Date::FromDmy(first.day, first.month, first.year);
    // An invalid first day of the month yields an empty date.
    if (!start.Valid()) return {};
    // E.g. day 31 of a 31-day month gives the first day of the next month.
    const Date date = start.AddDays(day);
    return {date.Day(), date.Month(), date.Year()};
}

DayMonthYear DateOfPosition(const Schedule& schedule, int position) {
    if (position >= 0 && position < kPriorWindowOffset)
        return schedule.PriorDays[static_cast<std::size_t>(position)];
    return DateOfDay(schedule, position - kPriorWindowOffset);
}

void AppendDayMessage(std::string& text, std::string_view head, const MarkedDays& days,
                      const Schedule& schedule, std::string_view carryWord) {
    if (!days.any) return;
    text.append(head);
    for (int d = 0; d < kLineDays; ++d) {
        if (!days.marked[static_cast<std::size_t>(d)]) continue;
        if (d >= schedule.DaysInMonth) {
            text.append(carryWord);
            break;
        }
        text.push_back(' ');
        AppendInt(text, DayOfMonth(schedule, d));
    }
    text.push_back('+');
}

void FlagDays(std::array<std::uint8_t, kLineDays>& flags, const MarkedDays& days) {
    if (!days.any) return;
    for (std::size_t d = 0; d < flags.size(); ++d)
        if (days.marked[d]) flags[d] = 1;
}

std::size_t FindingItemEnd(std::string_view text) {
    static constexpr std::string_view kHeads[] = {kHard28DayHead, kHard90DayHead, kTwelveHourDutyHead,
                                                  kDuty192HourHead};
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = text.find('+', from);
        if (plus == std::string_view::npos) return plus;
        from = plus + 1;
        const bool inHead = std::any_of(std::begin(kHeads), std::end(kHeads), [&](std::string_view head) {
            const std::size_t own = head.find('+');
            // The "+" belongs to a head when the text starting `own` characters before it begins
            // with that head; for " 112+ Hours..." own is 4.
            return plus >= own && text.substr(plus - own).starts_with(head);
        });
        if (!inHead) return plus;
    }
}

} // namespace tq
