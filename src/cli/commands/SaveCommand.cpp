// tarvelstrand-cli save: reads a block file and writes it back with the block file writer.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"

#include <memory>

namespace tq::cli {

namespace {

// variant selects the header written; 0, the default, writes a block file.
struct SaveOptions {
    std::string file, out;
    int variant = 0;
};

// Reads without building, so the items go back to disk as they were read, under the variant given.
// A read failure returns kExitRefused and OUT is not touched.
int RunSave(CliContext& context, const SaveOptions& o) {
    const auto opened = ReadScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    return WriteScheduleForCommand(*opened, o.out, o.variant);
}

void RegisterSave(CLI::App& root, CliContext& context) {
    auto options = std::make_shared<SaveOptions>();
    CLI::App* cmd = root.add_subcommand(
        "save", "Reads the block or viewer file FILE and writes it to -o OUT in the current layout, without "
                "building. --variant 0 writes a block file, 1 a pre-build, 2 a pre-schedule and 3 a final "
                "viewer file. OUT is replaced only when the whole file was written.");
    cmd->add_option("FILE", options->file, "Block file (.tq2) or viewer file (.tqv)")->required();
    cmd->add_option("-o", options->out, "The file to write")->required();
    // Range(0, 3) rejects any other value while parsing, so the writer only ever receives one of
    // the four variants.
    cmd->add_option("--variant", options->variant, "0 block file (default), 1 pre-build, 2 pre-sked, 3 final")
        ->check(CLI::Range(0, 3));
    cmd->callback(
        [&context, options] { context.action = [&context, options] { return RunSave(context, *options); }; });
}

const CommandRegistration kRegisterSave("save", RegisterSave);

} // namespace

} // namespace tq::cli
