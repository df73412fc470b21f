// tarvelstrand-cli copy: the backup, viewer and company copies of a block file.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "files/BlockStream.h"
#include "files/Copies.h"
#include "rules/ExceptionsReport.h"

#include <memory>

namespace tq::cli {

namespace {

// Shared by all three copy subcommands. Backup uses to and dated, viewer uses kind, and company
// uses only file.
struct CopyOptions {
    std::string file, to, kind;
    bool dated = false;
};

int RunBackup(CliContext& context, const CopyOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    const BackupChoice choice{o.to, o.dated};
    // The backup folder and name are checked first. A refusal stops the command before anything is
    // saved.
    if (!AcceptBackupChoice(opened->workspace, choice)) return kExitRefused;
    return SaveBackup(opened->workspace, choice) ? kExitDone : kExitRefused;
}

int ViewerVariant(const std::string& kind) {
    // Any kind other than prebuild or presked gives the final variant. The option's IsMember check
    // limits kind to the three names.
    if (kind == "prebuild") return kViewerPreBuild;
    if (kind == "presked") return kViewerPreSked;
    return kViewerFinal;
}

int RunViewer(CliContext& context, const CopyOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    // The exceptions report is shown before the copy is saved, so its text is in the transcript
    // ahead of the save's messages.
    ShowExceptionsReport(opened->workspace);
    return SaveViewerCopy(opened->workspace, ViewerVariant(o.kind)) ? kExitDone : kExitRefused;
}

int RunCompany(CliContext& context, const CopyOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    ShowExceptionsReport(opened->workspace);
    return SaveCompanyCopy(opened->workspace) ? kExitDone : kExitRefused;
}

using Runner = int (*)(CliContext&, const CopyOptions&);

// The options are captured by shared_ptr and the runner by value, so the action stays usable after
// registration returns.
void OnRun(CLI::App* cmd, CliContext& context, std::shared_ptr<CopyOptions> options, Runner run) {
    cmd->callback([&context, options, run] {
        context.action = [&context, options, run] { return run(context, *options); };
    });
}

void RegisterCopy(CLI::App& root, CliContext& context) {
    CLI::App* copy = root.add_subcommand(
        "copy", "Copies of a block file, each after opening it as Open does (Build Blocks). The viewer and "
                "company copies first save FILE itself, as the desktop program does, then write the copy "
                "without personal data and read FILE back. The e-mail question is answered from --answers.");
    // Exactly one of backup, viewer or company must follow copy, or parsing fails with a usage
    // error.
    copy->require_subcommand(1);

    auto backup = std::make_shared<CopyOptions>();
    CLI::App* b = copy->add_subcommand(
        "backup",
        "Saves FILE as DIR/NAME.TQ2; with --dated NAME gets ' D M YYYY at HHMM ' (--today, --now).");
    b->add_option("FILE", backup->file, "Block file")->required();
    b->add_option("--to", backup->to, "The backup folder")->required();
    b->add_flag("--dated", backup->dated, "A new dated name for each backup");
    OnRun(b, context, backup, RunBackup);

    auto viewer = std::make_shared<CopyOptions>();
    CLI::App* v = copy->add_subcommand(
        "viewer", "Writes Viewer/PREFIX_NAME.tqv beside FILE (PreBuild_, Presked_ or Final_).");
    v->add_option("FILE", viewer->file, "Block file")->required();
    v->add_option("--kind", viewer->kind, "prebuild, presked or final")
        ->required()
        ->check(CLI::IsMember({"prebuild", "presked", "final"}));
    OnRun(v, context, viewer, RunViewer);

    auto company = std::make_shared<CopyOptions>();
    CLI::App* c = copy->add_subcommand("company", "Writes Company/NAME beside FILE.");
    c->add_option("FILE", company->file, "Block file")->required();
    OnRun(c, context, company, RunCompany);
}

const CommandRegistration kRegisterCopy("copy", RegisterCopy);

} // namespace

} // namespace tq::cli
