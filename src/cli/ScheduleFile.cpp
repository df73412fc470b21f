/*
 * Builds the one-schedule workspace that each command works on, and connects the commands to the
 * shared file routines. OpenScheduleForCommand opens the file with the full open-and-build path.
 * ReadScheduleForCommand only reads the block file. WriteScheduleForCommand turns the writer's
 * success into an exit status. Both open functions return null on failure and leave the message in
 * the transcript.
 */
#include "cli/ScheduleFile.h"

#include "files/BlockFile.h"
#include "shell/FileCommands.h"

namespace tq::cli {

CommandSchedule::CommandSchedule(CliContext& context)
    : views(context.ui), workspace(*context.platform, views, context.Log()) {}

std::unique_ptr<CommandSchedule> OpenScheduleForCommand(CliContext& context, const std::string& file) {
    auto opened = std::make_unique<CommandSchedule>(context);
    if (!OpenFileByName(opened->workspace, file)) return nullptr;
    return opened;
}

std::unique_ptr<CommandSchedule> ReadScheduleForCommand(CliContext& context, const std::string& file) {
    auto opened = std::make_unique<CommandSchedule>(context);
    // The file name is set before the read, so the schedule carries its name even when it was only
    // read and never built.
    opened->schedule().FileName = file;
    if (!ReadBlockFile(opened->workspace, file)) return nullptr;
    return opened;
}

int WriteScheduleForCommand(CommandSchedule& opened, const std::string& out, int variant) {
    return SaveBlockFile(opened.workspace, out, variant) ? kExitDone : kExitRefused;
}

} // namespace tq::cli
