// tarvelstrand-cli build: opens a block file (Build Blocks) and prints what the checks found.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "platform/Cp1252.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/LineChecks.h"
#include "views/GridFigures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace tq::cli {

namespace {

using Json = nlohmann::ordered_json;

// The values parsed for one build run. An empty out means no -o was given, and nothing is written.
struct BuildOptions {
    std::string file, out;
    bool oldRules = false, payView = false;
};

// "0"/"1" per day slot.
std::string DayMarks(const LineBytes& marks) {
    // One character per slot, so a 31-slot array gives a 31-character string such as "0010…".
    std::string text;
    for (const auto mark : marks) text += mark ? '1' : '0';
    return text;
}

Json DutyTotalsOf(const TPilot& line) {
    Json rows = Json::array();
    // Only the first three values of each day's totals go out, as one [a, b, c] row per day.
    for (const auto& day : line.DutyTotals) rows.push_back({day[0], day[1], day[2]});
    return rows;
}

Json LineJson(Schedule& schedule, int e, bool payView, UserInterface& ui) {
    // CreditTotal runs before any field of the line is read. The CreditHours and CreditMinutes
    // written below are therefore read after it has run in the chosen view.
    const int credit = CreditTotal(schedule, e, payView, ui);
    const TPilot& line = schedule.Employees[static_cast<std::size_t>(e)];
    Json j;
    j["index"] = e;
    j["Name"] = Cp1252ToUtf8(line.Name);
    j["EmployeeNumber"] = line.EmployeeNumber;
    j["ExceptionText"] = Cp1252ToUtf8(line.ExceptionText);
    j["WarningText"] = Cp1252ToUtf8(line.WarningText);
    j["DutyRuleText"] = Cp1252ToUtf8(line.DutyRuleText);
    j["DayException"] = DayMarks(line.DayException);
    j["DayWarning"] = DayMarks(line.DayWarning);
    j["CreditTotal"] = credit;
    j["CreditHours"] = line.CreditHours;
    j["CreditMinutes"] = line.CreditMinutes;
    j["DaysOffCount"] = DaysOffCount(schedule, e);
    j["DaysOffMet"] = DaysOffRequirementMet(schedule, e);
    j["BelowLastBlockHolder"] = line.BelowLastBlockHolder;
    j["DutyTotals"] = DutyTotalsOf(line);
    return j;
}

// A null open means the message is already in the transcript, so the command only returns exit
// status 1.
int RunBuild(CliContext& context, const BuildOptions& o) {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    Schedule& schedule = opened->schedule();
    // The lines are checked again under the previous rules. The two-captain rule is run only for a
    // captains schedule.
    if (o.oldRules) {
        CheckAllLines(schedule, true);
        if (schedule.CrewType == kCaptains) TwoCaptainRule(schedule, true);
    }

    Json lines = Json::array();
    // The count is clamped to the vector size, so a stored EmployeeCount larger than the table
    // cannot index past it.
    const int count = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    for (int e = 0; e < count; ++e) lines.push_back(LineJson(schedule, e, o.payView, context.ui));

    Json result;
    Json messages = Json::array();
    // Holds every message the batch UI showed during the open, the build and the credit totals, in
    // the order they were shown.
    for (const std::string& m : context.ui.shownMessages) messages.push_back(Cp1252ToUtf8(m));
    result["messages"] = std::move(messages);
    // The pay view only shows the totals: the lines keep their normal ones, which the balance row
    // and a written file read.
    if (o.payView)
        for (int e = 0; e < count; ++e) CreditTotal(schedule, e, false, context.ui);
    result["lines"] = std::move(lines);
    result["OpenTime"] = ComputeOpenTime(schedule).open;
    result["LastBlockHolder"] = schedule.LastBlockHolder;
    result["TimeBankTotal"] = TimeBankTotal(schedule);
    Json balance = Json::array();
    for (const int value : ComputeDailyBalance(schedule)) balance.push_back(value);
    result["DailyBalance"] = std::move(balance);
    context.out << result.dump(2) << '\n';
    // The JSON is printed even when -o is given. The exit status is then the write's result.
    return o.out.empty() ? kExitDone : WriteScheduleForCommand(*opened, o.out);
}

void RegisterBuild(CLI::App& root, CliContext& context) {
    // The options live in a shared_ptr so that the parser's callback and the stored action can
    // still use them after this function returns.
    auto options = std::make_shared<BuildOptions>();
    CLI::App* cmd = root.add_subcommand(
        "build",
        "Opens the block file FILE (Build Blocks with its repairs and checks) and prints JSON: the "
        "messages shown, every line's findings, credit, days off and duty totals, the open time, the last "
        "block holder, the time-bank total and the daily balance. --old-rules checks the lines again under "
        "the previous duty-time rules, --pay-view totals the credit in the pay view. With -o the built "
        "schedule is written to OUT.");
    cmd->add_option("FILE", options->file, "Block file (.tq2)")->required();
    cmd->add_flag("--old-rules", options->oldRules, "Check under the previous duty-time rules");
    cmd->add_flag("--pay-view", options->payView, "Credit totals in the pay view");
    cmd->add_option("-o", options->out, "Write the built schedule to this file");
    // The parse callback only stores the action. The command runs later, when RunCli calls
    // context.action.
    cmd->callback([&context, options] {
        context.action = [&context, options] { return RunBuild(context, *options); };
    });
}

// A static object, so the subcommand is registered before RunCli parses the command line.
const CommandRegistration kRegisterBuild("build", RegisterBuild);

} // namespace

} // namespace tq::cli
