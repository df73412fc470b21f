// tarvelstrand-cli dump: every stored item of a block file as JSON, as read, before any build.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "cli/ScheduleJson.h"

#include <memory>

namespace tq::cli {

namespace {

// Uses ReadScheduleForCommand rather than the Open path of the report commands, so the JSON shows
// the items as read with no build in between. A file that cannot be read returns kExitRefused and
// prints nothing.
int RunDump(CliContext& context, const std::string& file) {
    const auto opened = ReadScheduleForCommand(context, file);
    if (!opened) return kExitRefused;
    // dump(2) indents the JSON by two spaces per level.
    context.out << ScheduleDumpJson(opened->schedule()).dump(2) << '\n';
    return kExitDone;
}

void RegisterDump(CLI::App& root, CliContext& context) {
    auto file = std::make_shared<std::string>();
    CLI::App* cmd = root.add_subcommand(
        "dump",
        "JSON of every stored item of the block or viewer file FILE, as read, before any build: the "
        "schedule items, then Pairings, Employees and Codes, keyed by the model's field names. A file "
        "without its end marker is dumped as far as it was read, after the load's message.");
    cmd->add_option("FILE", *file, "Block file (.tq2) or viewer file (.tqv)")->required();
    // The callback only stores the action, so no file is touched until parsing has finished. The
    // shared_ptr keeps the FILE string alive in both lambdas after RegisterDump returns.
    cmd->callback(
        [&context, file] { context.action = [&context, file] { return RunDump(context, *file); }; });
}

const CommandRegistration kRegisterDump("dump", RegisterDump);

} // namespace

} // namespace tq::cli
