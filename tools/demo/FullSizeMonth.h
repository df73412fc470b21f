#pragma once
// The month at full size for the benchmarks and the tests that need the tables full: 3000
// pairings from a pairing file and 999 lines on which every day of the month holds a pairing or
// a code, built (pairings validated, every line checked).
#include "prgwriter/PrgWriter.h"
#include "shell/Workspace.h"

namespace tq::demo {

// 3000 pairings of one to four days, each flown on four dates of October 2026.
prg::PrgFile FullSizePairingFile();

// Clears the workspace's schedule and builds the full-size month in it. False when a step refused.
bool BuildFullSizeMonth(Workspace& ws);

} // namespace tq::demo
