// tarvelstrand-cli pairing-report: the lines of the "Pairing Warnings and Report" list.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "rules/PairingReport.h"

#include <memory>

namespace tq::cli {

namespace {

// Opens FILE as Open does, with a build, unlike dump. A file that cannot be opened returns
// kExitRefused with no lines printed. The lines are written as PairingReportLines returns them,
// without the CP1252 conversion of who-is-legal.
int RunPairingReport(CliContext& context, const std::string& file) {
    const auto opened = OpenScheduleForCommand(context, file);
    if (!opened) return kExitRefused;
    for (const std::string& line : PairingReportLines(opened->schedule())) context.out << line << '\n';
    return kExitDone;
}

void RegisterPairingReport(CLI::App& root, CliContext& context) {
    auto file = std::make_shared<std::string>();
    CLI::App* cmd = root.add_subcommand(
        "pairing-report", "Opens the block file FILE and prints the lines of the Pairing Warnings and Report "
                          "list on standard output, one per line, in list order.");
    cmd->add_option("FILE", *file, "Block file (.tq2)")->required();
    cmd->callback(
        [&context, file] { context.action = [&context, file] { return RunPairingReport(context, *file); }; });
}

const CommandRegistration kRegisterPairingReport("pairing-report", RegisterPairingReport);

} // namespace

} // namespace tq::cli
