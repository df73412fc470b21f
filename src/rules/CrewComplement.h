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
    // The selection and holder the dialog opened with.
    bool openedSelected = false;
    int openedHolder = -1;

    bool Changed() const { return selected != openedSelected || holder != openedHolder; }
};

// What opening the dialog took off the schedule, to put it back exactly where Done changes
// nothing (or, in a first officers' file, where a line's selection did not change).
struct CrewComplementTaken {
    struct PairingMarks {
        int index = -1;
        std::string text;
        DayInts statuses{};
    };
    struct Slot {
        int employee = -1, day = -1, pairing = kNoPairing;
    };
    std::vector<PairingMarks> pairings; // loaded pairings whose remark or statuses opening changed
    std::vector<TPair> copies;          // the copies after the loaded pairings
    int lastPairingIndex = -1;
    std::vector<Slot> clearedSlots; // day slots cleared, in the order they were cleared
    std::vector<TPilot> lines;      // captain-pairings lines dropped from the end, last first
    int employeeCount = 0;
};

// The dialog's title, note and list: every operating day of each loaded pairing (in a flight
// attendants' file only the purser pairings), selected where the day has two captains (an extra
// flight attendant).
struct CrewComplementList {
    std::string title;
    std::string note;
    std::vector<CrewComplementLine> lines;
    CrewComplementTaken taken;
};

inline constexpr const char* kTwoCaptainsRemark = " TWO CAPTS ON";
inline constexpr const char* kExtraAttendantRemark = " EXTRA FA ON";

// Opening the dialog takes the current marks off the schedule and shows them as selections:
// remarks cut from the pairing texts, statuses made positive, the copies (captains, flight
// attendants) or the captain-pairings lines (first officers) dropped, their holders remembered in
// the lines. Done must follow, or the marks are lost.
CrewComplementList OpenCrewComplement(Schedule& schedule);

// "Done". When no line's selection (or holder) changed, the schedule is put back exactly as it
// was before opening: nothing is marked modified, assigned or logged. Otherwise, in a captains'
// or flight attendants' file, the selected marks are put back: copies with their holders and the
// negative statuses, and the remarks in the pairing texts. In a first officers' file only the
// lines whose selection changed act: a newly selected pairing day is parked on a captain-pairings
// line through AssignPair, a deselected one is taken off its line and open again; the remarks of
// those pairings are written again and captain-pairings lines left empty at the end are dropped.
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
