#pragma once
#include "model/TAbsence.h"
#include "model/TPilot.h"

#include <string_view>

namespace tq {

// A tracking code that marks a reserve day for the crew type: RA, RB, RC and RE for cabin crew,
// those and the pilots' further reserve codes for captains and first officers; never the code
// "RTB".
bool IsReserveCode(std::string_view trackingCode, std::string_view code, int crewType);

// Puts `code` on month slot `day` of the line as the imports and the toolbox place a code: the
// day holds a code (-2), its code and tracking code texts, and the details start, length,
// credit, hard time, reserve, duty, credit not counted and CARs duty. A slot outside the line
// changes nothing.
void PlaceCodeOnDay(TPilot& line, int day, const TAbsence& code, bool reserve);

} // namespace tq
