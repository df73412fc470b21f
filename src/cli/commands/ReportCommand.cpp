// tarvelstrand-cli report: the lines of the exceptions and warnings report.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "rules/ExceptionsReport.h"

#include <memory>

namespace tq::cli {

namespace {

// Opens FILE as Open does, then writes each line of BuildExceptionsReport unchanged, one per
// output line. A file that cannot be opened returns kExitRefused, and standard output stays empty.
int RunReport(CliContext& context, const std::string& file) {
    const auto opened = OpenScheduleForCommand(context, file);
    if (!opened) return kExitRefused;
    for (const std::string& line : BuildExceptionsReport(opened->schedule())) context.out << line << '\n';
    return kExitDone;
}

void RegisterReport(CLI::App& root, CliContext& context) {
    auto file = std::make_shared<std::string>();
    CLI::App* cmd = root.add_subcommand(
        "report", "Opens the block file FILE and prints the lines of the exceptions and warnings report on "
                  "standard output, one per line, in report order: the current duty-time rules, then their "
                  "previous version.");
    cmd->add_option("FILE", *file, "Block file (.tq2)")->required();
    cmd->callback(
        [&context, file] { context.action = [&context, file] { return RunReport(context, *file); }; });
}

const CommandRegistration kRegisterReport("report", RegisterReport);

} // namespace

} // namespace tq::cli
