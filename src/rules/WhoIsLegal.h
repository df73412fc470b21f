#pragma once
#include "model/Schedule.h"

#include <string>
#include <vector>

namespace tq {

class Workspace;

// Result of a who-is-legal trial of one line.
enum WhoIsLegalResult : int {
    kNotLegal = 0,           // the day is taken, the line bids reserve, or the rest chain breaks
    kLegal = 1,              // the line stays as clean as it was
    kLegalWithException = 2, // legal, but the check run marks more exception days than before
};

// Tries `pairing` on `day` of a copy of `employee`'s line in the scratch line: the rest chain of
// the whole line (one rest value for every duty: 12:00 for flight attendants, 11:00 for pilots)
// and then the check run, whose exception days are compared with those the line has now. Changes
// nothing but the scratch line, which a completed trial leaves cleared.
int WhoIsLegal(Schedule& schedule, int employee, int pairing, int day);

// The two lists of the who-is-legal dialog for a pairing on a day: the legal lines ("%03d %s",
// "%03d Exception-> %s") in roster order, and the lines that bid its number ("%03d <<< %s" when
// also legal). Lines below the last block holder and bid-reserve lines are never tried.
struct WhoIsLegalLists {
    std::string caption; // "Tarvelstrand - %04d on %02d %s"
    std::vector<std::string> legal;
    std::vector<std::string> bids;
};
WhoIsLegalLists BuildWhoIsLegalLists(Schedule& schedule, int pairing, int day);

// The dialog's "Assign...": the employee of the selected legal line (none: `selected` empty) gets
// the pairing through AssignPair with all its questions; refusals are shown. True when the dialog
// closes (assigned, or No to the bid-reserve question).
bool AssignFromWhoIsLegal(Workspace& ws, const std::string& selected, int pairing, int day);

// Opens the dialog (the pairings window's request for an open pairing on one of its days).
void ShowWhoIsLegal(Workspace& ws, int pairing, int day);

} // namespace tq
