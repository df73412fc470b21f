#pragma once
// The demo month's forty captains: who they are, what the previous month left on their lines,
// their codes, requests and bids, and the pairings assigned to them.
#include "shell/Workspace.h"

namespace tq::demo {

// Adds the roster after the lines the schedule holds: names, numbers, qualifications and their
// flags, the previous month, vacations, training, reserve and leave days, day-off requests and
// bid texts.
void AddDemoRoster(Schedule& schedule);

// Marks the pairing days flown as line indoctrination, line check or recurrent line check.
void MarkTrainingDays(Schedule& schedule);

// Assigns pairings through AssignPair: first the training days, the pairings over the border and
// the two-captain pairings, then line by line in seniority order toward each line's credit.
void AssignDemoLines(Workspace& ws);

} // namespace tq::demo
