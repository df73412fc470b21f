#pragma once
#include "cli/CliApp.h"
#include "shell/Views.h"
#include "shell/Workspace.h"

#include <memory>
#include <string>

namespace tq::cli {

// The one schedule of a command, in a workspace over the batch platform, the batch views and
// the run's event log. Commands act on `workspace` (and its `schedule`).
struct CommandSchedule {
    explicit CommandSchedule(CliContext& context);
    CommandSchedule(const CommandSchedule&) = delete;
    CommandSchedule& operator=(const CommandSchedule&) = delete;

    BatchViews views;
    Workspace workspace;
    Schedule& schedule() { return workspace.schedule; }
};

// Opens FILE as the desktop program's Open does: the load, the crew-complement flags, Build
// Blocks with its repairs, checks and questions (answered from --answers, all in the
// transcript). Null when the file could not be read: its message is in the transcript and the
// command should return kExitRefused.
std::unique_ptr<CommandSchedule> OpenScheduleForCommand(CliContext& context, const std::string& file);

// Reads FILE and nothing more (no build): for dump and save. Null as above.
std::unique_ptr<CommandSchedule> ReadScheduleForCommand(CliContext& context, const std::string& file);

// Writes the schedule to OUT with the block file writer (variant 0 block file, 1..3 viewer
// files), replacing OUT only when the whole file was written. Returns the exit status: kExitDone,
// or kExitRefused after the writer's message.
int WriteScheduleForCommand(CommandSchedule& opened, const std::string& out, int variant = 0);

} // namespace tq::cli
