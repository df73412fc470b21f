// tarvelstrand-cli import: opens a block file, runs one import with its input file, writes -o OUT.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "imports/PairingFile.h"
#include "imports/PairingLoadDialog.h"
#include "imports/ToolboxFile.h"
#include "shell/BuildBlocks.h"
#include "shell/Commands.h"

#include <memory>
#include <optional>

namespace tq::cli {

namespace {

// CLI11 fills these while parsing. RunImportPairings reads them only when the stored action runs.
struct PairingsOptions {
    std::string file, prg, base, eqp, out;
    bool manual = false; // --base given, even empty
};

// The load dialog's OK: the manual settings with --base, else the file key's settings.
std::optional<PairingSelection> SelectionOf(CommandSchedule& opened, const PairingsOptions& o) {
    // Builds the dialog input from the options alone. manualSettings decides whether the base and
    // eqp texts count; they are passed even when it is false.
    PairingLoadDialogInput input;
    input.manualSettings = o.manual;
    input.baseCode = o.base;
    input.eqpCode = o.eqp;
    // An empty result is a refusal, and RunImportPairings then stops before any view is closed or
    // any pairing replaced.
    return AcceptPairingLoadDialog(opened.workspace.Ui(), input, opened.schedule().CrewType);
}

// Runs in a fixed order: open, dialog selection, close views, load PRG, build, write. A refusal at
// any step before the write leaves OUT unwritten.
int RunImportPairings(CliContext& context, const PairingsOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    const std::optional<PairingSelection> selection = SelectionOf(*opened, o);
    if (!selection) return kExitRefused;
    Workspace& ws = opened->workspace;
    // The views are closed before LoadPairingFile replaces the month's pairings.
    CloseViews(ws);
    const bool loaded = LoadPairingFile(ws, o.prg, selection->text, selection->allEquipment);
    // The build runs even when the load failed, with true as in LoadBlockFile, so the workspace is
    // rebuilt either way; only the write depends on the load.
    BuildBlocks(ws, true);
    // A failed load returns kExitRefused after the build. Nothing is written to OUT, and FILE
    // itself is never written by this command.
    if (!loaded) return kExitRefused;
    return WriteScheduleForCommand(*opened, o.out);
}

struct ToolboxOptions {
    std::string file, box, out;
};

// Unlike the pairings import, this closes no views and runs no build. A toolbox that cannot be
// loaded returns kExitRefused before anything is written.
int RunImportToolbox(CliContext& context, const ToolboxOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    if (!LoadToolboxFile(opened->workspace, o.box)) return kExitRefused;
    return WriteScheduleForCommand(*opened, o.out);
}

void RegisterPairings(CLI::App& import, CliContext& context) {
    auto options = std::make_shared<PairingsOptions>();
    CLI::App* cmd = import.add_subcommand(
        "pairings",
        "Opens the block file FILE, replaces the month's pairings by those of the pairing file PRG, "
        "builds the blocks again and writes -o OUT. Without --base the base and equipment come from the "
        "file key; --base B (with --eqp E, or without it or with --eqp \"\" for every equipment) are the "
        "load dialog's manual settings. The pairing warnings and report go to the transcript. Nothing is "
        "written when the load fails.");
    cmd->add_option("FILE", options->file, "Block file (.tq2)")->required();
    cmd->add_option("PRG", options->prg, "Pairing file")->required();
    CLI::Option* base = cmd->add_option("--base", options->base, "Manual base code");
    // needs(base) makes CLI11 reject --eqp without --base at parse time, so a manual equipment
    // code never arrives without a manual base.
    cmd->add_option("--eqp", options->eqp, "Manual eqp code; empty for every equipment")->needs(base);
    cmd->add_option("-o", options->out, "The file to write")->required();
    cmd->callback([&context, options, base] {
        // count() tells "--base" given from not given, even when its value is empty. For example,
        // --base "" still selects the manual settings, which the string alone could not show.
        options->manual = base->count() > 0;
        context.action = [&context, options] { return RunImportPairings(context, *options); };
    });
}

void RegisterToolbox(CLI::App& import, CliContext& context) {
    auto options = std::make_shared<ToolboxOptions>();
    CLI::App* cmd = import.add_subcommand(
        "toolbox", "Opens the block file FILE, loads the codes and airports of the toolbox file BOX and "
                   "writes -o OUT. Nothing is written when BOX cannot be opened.");
    cmd->add_option("FILE", options->file, "Block file (.tq2)")->required();
    cmd->add_option("BOX", options->box, "Toolbox file (.box)")->required();
    cmd->add_option("-o", options->out, "The file to write")->required();
    cmd->callback([&context, options] {
        context.action = [&context, options] { return RunImportToolbox(context, *options); };
    });
}

void RegisterImport(CLI::App& root, CliContext& context) {
    // The import command has no action of its own. require_subcommand(1) makes a bare "import" a
    // usage error and allows exactly one of pairings or toolbox.
    CLI::App* import = root.add_subcommand(
        "import", "Reads FILE, runs an import with the given input files, writes -o OUT.");
    import->require_subcommand(1);
    RegisterPairings(*import, context);
    RegisterToolbox(*import, context);
}

const CommandRegistration kRegisterImport("import", RegisterImport);

} // namespace

} // namespace tq::cli
