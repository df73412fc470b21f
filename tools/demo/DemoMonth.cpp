/*
 * Turns the demo generators into a built schedule and into the files that record it.
 * BuildDemoMonth runs its steps in a fixed order on one workspace: a new October month loaded from
 * the toolbox and pairing texts, then the roster, the training marks, the notes, Build Blocks and
 * the line assignments. DemoFiles runs that build and, only when it succeeds, returns the
 * regenerated pairing and toolbox texts together with the block stream of the resulting schedule.
 */
#include "DemoMonth.h"

#include "DemoPairings.h"
#include "DemoRoster.h"
#include "files/BlockStream.h"
#include "imports/PairingFile.h"
#include "imports/ToolboxFile.h"
#include "model/NewMonth.h"
#include "shell/BuildBlocks.h"

#include <sstream>

namespace tq::demo {

std::vector<GeneratedFile> DemoFiles(Workspace& ws) {
    if (!BuildDemoMonth(ws)) return {};
    // The pairing and toolbox texts are generated again here rather than read back from the
    // workspace; DemoPairingFile starts its own dice from a fixed seed on every call.
    const std::string name = kDemoName;
    // The generator's platform has no tool windows open, and its clock stands still: the same
    // month writes the same bytes on every run.
    return {{name + ".PRG", DemoPairingFile().Text()},
            {name + ".box", DemoToolbox().Text()},
            {name + ".tq2", WriteBlockStream(ws.schedule, kBlockFileVariant, {})}};
}

bool StartOctoberMonth(Workspace& ws, const std::string& pairingFileText) {
    Schedule& s = ws.schedule;
    if (!MakeNewMonth(s, ws.Ui(), Date::FromDmy(1, 10, 2026), Date::FromDmy(31, 10, 2026), kCaptains,
                      kDemoFileKey))
        return false;
    ParseToolboxText(s, ws.Ui(), DemoToolbox().Text());
    // The result of ParseToolboxText is not used; an import that left no codes counts as a failed
    // start.
    if (s.CodeCount == 0) return false;
    std::istringstream in(pairingFileText);
    return LoadPairingInput(ws, in, pairingFileText.size(), "", false);
}

bool BuildDemoMonth(Workspace& ws) {
    Schedule& s = ws.schedule;
    if (!StartOctoberMonth(ws, DemoPairingFile().Text())) return false;
    AddDemoRoster(s);
    // Must run before AssignDemoLines, which looks up the marked days in order to assign them;
    // Build Blocks runs on the month with these marks already in place.
    MarkTrainingDays(s);
    s.SharedNotes = "October block for RVH E75 captains. Lines built in seniority order down to "
                    "YARDLEY; the rest of the roster and the reserves still to do.";
    if (!BuildBlocks(ws, false)) return false;
    AssignDemoLines(ws);
    return true;
}

} // namespace tq::demo
