#pragma once
#include "model/Schedule.h"

#include <string>
#include <vector>

namespace tq {

class Workspace;

inline constexpr const char* kGlobalInformationTitle = "Global Information";

// The lines of the "Global Information" list: the month's pairing credit (with the credit kept
// for two-captain pairings in a first officers' file), the open time, the last block holder,
// the averages of completed blocks, the carried-in, draft and extra credits, the codes with their
// credit, the month's totals and the average pairing credit per day.
std::vector<std::string> GlobalInformationLines(const Schedule& schedule);

// Shows the dialog; its "Copy to Clipboard" copies the same lines.
void ShowGlobalInformation(Workspace& ws);

} // namespace tq
