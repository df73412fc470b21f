// tarvelstrand-cli crew-complement: the crew complement dialog with the given lines selected.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "rules/CrewComplement.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace tq::cli {

namespace {

// select holds the raw --select text, which is checked by ParseSelection before FILE is opened.
struct CrewComplementOptions {
    std::string file, out, select;
};

// "INDEX:DAY[,INDEX:DAY...]"; false for anything else.
bool ParseSelection(const std::string& text, std::vector<std::pair<int, int>>& picks) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        // Because of the trailing %c, sscanf returns 2 only when nothing follows the day. "3:5" is
        // accepted. "3:5x" returns 3 and "3" returns 1, and both are refused.
        int index = 0, day = 0;
        char tail = 0;
        if (std::sscanf(item.c_str(), "%d:%d%c", &index, &day, &tail) != 2) return false;
        picks.emplace_back(index, day);
    }
    // An empty --select produces no items and is accepted, which leaves picks empty so that no
    // line is selected.
    return true;
}

int RunCrewComplement(CliContext& context, const CrewComplementOptions& o) {
    std::vector<std::pair<int, int>> picks;
    // A bad selection is reported as a usage error before the file is opened, so nothing is
    // written.
    if (!ParseSelection(o.select, picks)) {
        context.transcript << "tarvelstrand-cli: crew-complement: --select takes INDEX:DAY[,INDEX:DAY...]\n";
        return kExitUsage;
    }
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    int unmatched = 0;
    ChangeCrewComplement(opened->workspace, [&](CrewComplementList& list) {
        // Every line is cleared first, so after the edit exactly the picked lines are selected.
        for (auto& line : list.lines) line.selected = false;
        for (const auto& [index, day] : picks) {
            bool found = false;
            for (auto& line : list.lines)
                if (line.pairing == index && line.day == day) found = line.selected = true;
            if (!found) ++unmatched;
        }
    });
    if (unmatched > 0)
        context.transcript << "tarvelstrand-cli: crew-complement: " << unmatched
                           << " of the --select items name no line of the list\n";
    // OUT is written with the matched picks applied, even when some picks were unmatched. A failed
    // write takes precedence over the unmatched status.
    const int written = WriteScheduleForCommand(*opened, o.out);
    if (written != kExitDone) return written;
    return unmatched > 0 ? kExitRefused : kExitDone;
}

void RegisterCrewComplement(CLI::App& root, CliContext& context) {
    auto options = std::make_shared<CrewComplementOptions>();
    CLI::App* cmd = root.add_subcommand(
        "crew-complement",
        "Opens FILE, opens the crew complement dialog with exactly the list lines of --select selected "
        "(pairing index and month day index of each line; an empty list selects none), then Done and "
        "Build Blocks; writes -o OUT. Items that name no line of the list are reported and give exit "
        "status 1 (the others are applied and OUT is written).");
    cmd->add_option("FILE", options->file, "Block file")->required();
    cmd->add_option("--select", options->select, "INDEX:DAY[,INDEX:DAY...]")->required();
    cmd->add_option("-o", options->out, "The file to write")->required();
    cmd->callback([&context, options] {
        context.action = [&context, options] { return RunCrewComplement(context, *options); };
    });
}

const CommandRegistration kRegisterCrewComplement("crew-complement", RegisterCrewComplement);

} // namespace

} // namespace tq::cli
