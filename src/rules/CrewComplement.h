#pragma once
#include "model/Schedule.h"

#include <functional>
#include <string>
#include <vector>

namespace tq {

class Workspace;

// One line of the crew complement list: a pairing on one of its days, and the holder of the
// extra seat (the copy) while the dialog is open.
struct CrewComplementLine {
    std::string text; // " %c%04d   %-30s%03d%02d", then "%03d" with the holder of the copy
    int pairing = -1;
    int day = -1;
    int holder = -1;
    bool selected = false;
};

// The dialog's title, note and list: every operating day of each loaded pairing (in a flight
// attendants' file only the purser pairings), selected where the day has two captains (an extra
// flight attendant).
struct CrewComplementList {
    std::string title;
    std::string note;
    std::vector<CrewComplementLine> lines;
};

inline constexpr const char* kTwoCaptainsRemark = " TWO CAPTS ON";
inline constexpr const char* kExtraAttendantRemark = " EXTRA FA ON";

// Opening the dialog takes the current marks off the schedule and shows them as selections:
// remarks cut from the pairing texts, statuses made positive, the copies (captains, flight
// attendants) or the captain-pairings lines (first officers) dropped, their holders remembered in
// the lines. Done must follow, or the marks are lost.
CrewComplementList OpenCrewComplement(Schedule& schedule);

// "Done": puts the selected marks back: copies with their holders and the negative statuses, or
// the pairings parked on captain-pairings lines through AssignPair; the remarks in the pairing
// texts.
void ApplyCrewComplement(Workspace& ws, const CrewComplementList& list);

// The command: leaves building mode, opens the dialog (the scheduler's choice is `choose`, by
// default the crew complement window of the views), applies it and builds the blocks again.
void ChangeCrewComplement(Workspace& ws);
void ChangeCrewComplement(Workspace& ws, const std::function<void(CrewComplementList&)>& choose);

// After a block file is read (it stores every status positive): the negative statuses of the
// pairings on captain-pairings lines (first officers) and of the two-captain copies and their
// loaded pairings (captains); a flight attendants' file keeps its statuses.
void FlagTwoCaptPairs(Schedule& schedule);

} // namespace tq
