// tarvelstrand-cli who-is-legal and global-info: the lists of the two dialogs on standard output.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "platform/Cp1252.h"
#include "rules/GlobalInformation.h"
#include "rules/WhoIsLegal.h"

#include <memory>

namespace tq::cli {

namespace {

// Shared by both commands. global-info fills only file, and pairing and day stay 0 there.
struct ListOptions {
    std::string file;
    int pairing = 0, day = 0;
};

int RunWhoIsLegal(CliContext& context, const ListOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    Schedule& s = opened->schedule();
    // Both indexes are 0-based. With DaysInMonth 30, day 29 is the last one accepted and day 30 is
    // refused. One message covers either failure, naming both values.
    if (!s.ValidPairingIndex(o.pairing) || o.day < 0 || o.day >= s.DaysInMonth) {
        context.transcript << "tarvelstrand-cli: who-is-legal: no pairing " << o.pairing
                           << " or no month day " << o.day << " in this file\n";
        return kExitRefused;
    }
    // Built only after the bounds check, so BuildWhoIsLegalLists never receives an invalid pairing
    // or day.
    const WhoIsLegalLists lists = BuildWhoIsLegalLists(s, o.pairing, o.day);
    // The caption and lines are CP1252 and are converted to UTF-8 for output.
    context.out << Cp1252ToUtf8(lists.caption) << '\n';
    // All legal lines come before all bid lines. The prefixes let a reader split the two lists.
    for (const std::string& line : lists.legal) context.out << "legal: " << Cp1252ToUtf8(line) << '\n';
    for (const std::string& line : lists.bids) context.out << "bid: " << Cp1252ToUtf8(line) << '\n';
    return kExitDone;
}

int RunGlobalInfo(CliContext& context, const ListOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    for (const std::string& line : GlobalInformationLines(opened->schedule()))
        context.out << Cp1252ToUtf8(line) << '\n';
    return kExitDone;
}

// Registers two subcommands. The single registration under "who-is-legal" also brings in
// global-info.
void RegisterLists(CLI::App& root, CliContext& context) {
    auto who = std::make_shared<ListOptions>();
    CLI::App* cmd = root.add_subcommand(
        "who-is-legal",
        "Opens FILE and prints the who-is-legal dialog for PAIRING (0-based index) on DAY "
        "(0-based month day): its caption, then 'legal: LINE' for each line of the legal list "
        "and 'bid: LINE' for each line of the bid list, in list order. Changes nothing.");
    cmd->add_option("FILE", who->file, "Block file")->required();
    cmd->add_option("PAIRING", who->pairing, "Pairing index")->required();
    cmd->add_option("DAY", who->day, "Month day index")->required();
    cmd->callback(
        [&context, who] { context.action = [&context, who] { return RunWhoIsLegal(context, *who); }; });

    auto info = std::make_shared<ListOptions>();
    // cmd is reused for the second subcommand, and each lambda captures its own ListOptions.
    cmd = root.add_subcommand(
        "global-info", "Opens FILE and prints the lines of the Global Information dialog, one per line.");
    cmd->add_option("FILE", info->file, "Block file")->required();
    cmd->callback(
        [&context, info] { context.action = [&context, info] { return RunGlobalInfo(context, *info); }; });
}

const CommandRegistration kRegisterLists("who-is-legal", RegisterLists);

} // namespace

} // namespace tq::cli
