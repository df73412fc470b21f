#pragma once
// What the demo and the full-size month put on employee lines besides pairings: the previous
// month's activity with its 89 days of hard time, and toolbox codes on days.
#include "Dice.h"
#include "model/Schedule.h"

#include <string_view>

namespace tq::demo {

// How busy the previous month was: hard time per worked day, and reserve instead of trips.
struct PriorProfile {
    int hardPerDay = 300;
    bool reserve = false;
    bool idle = false; // on leave: nothing worked
    // The last trip runs into the month's first day: its credit is carried in and the line is
    // legal again only after the rest.
    bool carryIn = false;
};

// Fills the previous-month window (slots 0..30) with trips of two to four days and days off, or
// reserve days, and PriorHardTimeText with the hard time of the 89 days before the month.
void FillPriorMonth(TPilot& line, Dice& dice, const PriorProfile& profile);

// The code table's entry for `code`; the first code when there is none.
const TAbsence& CodeNamed(const Schedule& schedule, std::string_view code);

// Puts the code of the schedule's code table on the line's month day.
void PutCode(const Schedule& schedule, TPilot& line, int day, std::string_view code);

} // namespace tq::demo
