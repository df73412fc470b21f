// tarvelstrand-cli assign, remove, move, undo and lock: the changes of a line through the same
// operations as the grid and the who-is-legal dialog, with their refusals and questions.
#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "platform/Cp1252.h"
#include "rules/Assignment.h"
#include "rules/TransactionHistory.h"
#include "shell/Toolbox.h"

#include <functional>
#include <memory>

namespace tq::cli {

namespace {

// The positional indices fill a, b and c in the order the command lists them. For assign that is
// EMPLOYEE, PAIRING and DAY. For lock, c is unused.
struct ChangeOptions {
    std::string file, out;
    int a = 0, b = 0, c = 0; // the command's indices in the order given
    std::string code;
};

// Opens FILE, runs the change, prints "result TEXT" and writes OUT, also after a refusal (with
// the content unchanged) so that scripts can chain. Exit status 1 for a refusal.
int RunChange(CliContext& context, const ChangeOptions& o,
              const std::function<std::string(Workspace&)>& change, const char* done = "0") {
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    // The change's result is a string, so commands can report codes such as "empty" as well as
    // numbers.
    const std::string result = change(opened->workspace);
    context.out << "result " << result << '\n';
    // OUT is written before the result is judged, so a refused change still produces a file. A
    // failed write overrides the change's own status.
    const int written = WriteScheduleForCommand(*opened, o.out);
    if (written != kExitDone) return written;
    // Success is a match with done. For assign, a result code 5 prints "result 5", writes OUT and
    // exits with 1.
    return result == done ? kExitDone : kExitRefused;
}

using Action = std::function<std::string(Workspace&, const ChangeOptions&)>;

void Register(CLI::App& root, CliContext& context, const char* name, const char* help,
              std::initializer_list<const char*> indices, Action action) {
    auto options = std::make_shared<ChangeOptions>();
    CLI::App* cmd = root.add_subcommand(name, help);
    cmd->add_option("FILE", options->file, "Block file")->required();
    // Each name in indices becomes a required option bound to the next slot. Upper-case names
    // without dashes are positional in CLI11, so they are taken in order after FILE.
    int* slots[] = {&options->a, &options->b, &options->c};
    int n = 0;
    for (const char* index : indices) cmd->add_option(index, *slots[n++], index)->required();
    cmd->add_option("-o", options->out, "The file to write (also after a refusal)")->required();
    cmd->callback([&context, options, action] {
        context.action = [&context, options, action] {
            // The action copies the options pointer and the action object, so both stay valid
            // until RunCli calls it after parsing.
            return RunChange(context, *options, [&](Workspace& ws) { return action(ws, *options); });
        };
    });
}

// Appended to the help of assign, remove and move. Each help string is built as a temporary and
// passed on while it still exists.
constexpr const char* kIndices =
    " Indices are 0-based table indices, DAY a 0-based month day index. Prints "
    "'result N'; exit status 1 when N is not 0. -o OUT is written in every case.";

void RegisterChanges(CLI::App& root, CliContext& context) {
    Register(root, context, "assign",
             (std::string("Puts PAIRING on EMPLOYEE's line on its start DAY (AssignPair, with its refusals "
                          "and questions); N is its result code.") +
              kIndices)
                 .c_str(),
             {"EMPLOYEE", "PAIRING", "DAY"}, [](Workspace& ws, const ChangeOptions& o) {
                 // The line index is a, the pairing is b and the start day is c. AssignPair's code
                 // becomes the result text as it is.
                 return std::to_string(AssignPair(ws, o.a, o.b, o.c));
             });
    Register(root, context, "remove",
             (std::string("Takes PAIRING off EMPLOYEE's line on DAY (RemovePair); N is its result code.") +
              kIndices)
                 .c_str(),
             {"EMPLOYEE", "PAIRING", "DAY"}, [](Workspace& ws, const ChangeOptions& o) {
                 return std::to_string(RemovePair(ws, o.a, o.b, o.c));
             });
    Register(root, context, "move",
             (std::string("Drags the pairing on FROM's DAY to TO's line, as the grid does (put back when "
                          "refused, a locked day is not dragged); N is 0 when moved, else the code of the "
                          "step that refused.") +
              kIndices)
                 .c_str(),
             {"FROM", "TO", "DAY"}, [](Workspace& ws, const ChangeOptions& o) {
                 // For move, a is the FROM line and b is the TO line. The day c names FROM's day
                 // that holds the pairing.
                 return std::to_string(MovePair(ws, o.a, o.b, o.c));
             });
    Register(root, context, "undo",
             "Undoes the newest transaction of the history (F1). Prints 'result 0', or 'result empty' "
             "(exit status 1) when the history is empty. -o OUT is written in every case.",
             {}, [](Workspace& ws, const ChangeOptions&) { return Undo(ws) ? "0" : "empty"; });
    Register(root, context, "lock",
             "Toggles the lock of the pairing held on EMPLOYEE's DAY, as the middle button does. Prints "
             "'result 0', or 'result 1' (exit status 1) when the day holds no pairing. -o OUT is written "
             "in every case.",
             {"EMPLOYEE", "DAY"},
             [](Workspace& ws, const ChangeOptions& o) { return ToggleDayLock(ws, o.a, o.b) ? "0" : "1"; });
}

// A toolbox button by its text or code, or 3 when the toolbox has none of that name.
std::string PlaceCode(Workspace& ws, const ChangeOptions& o) {
    const std::vector<ToolboxTool> buttons = ToolboxButtons(ws.schedule);
    // The argument comes from the command line as UTF-8 and is converted to Windows-1252 so it can
    // match the toolbox texts.
    const ToolboxTool* tool = FindToolboxButton(buttons, Utf8ToCp1252(o.code));
    if (!tool) {
        ws.Ui().ShowMessage("No ToolBox button " + o.code, "Tarvelstrand", MessageIcon::Stop);
        // Returns code 3, the "no such button" code in the place-code help, after showing a
        // message in the transcript.
        return "3";
    }
    return std::to_string(PlaceToolOnDay(ws, o.a, o.b, *tool));
}

void RegisterPlaceCode(CLI::App& root, CliContext& context) {
    // Registered on its own because it takes a CODE string besides the two indices, which the
    // shared Register cannot bind.
    auto options = std::make_shared<ChangeOptions>();
    CLI::App* cmd = root.add_subcommand(
        "place-code",
        "Puts the toolbox button CODE (its text or code: a code of the file's toolbox, of the default "
        "toolbox when the file has none, or a request X1..X9, XA, XP, XM) on EMPLOYEE's month DAY as the "
        "toolbox places it, then checks the line again. Prints 'result N': 0 placed, 1 the day holds a "
        "pairing, 2 no month day, 3 no such button, 4 employee out of range; exit status 1 when N is not "
        "0. -o OUT is written in every case.");
    cmd->add_option("FILE", options->file, "Block file")->required();
    cmd->add_option("EMPLOYEE", options->a, "Employee line index")->required();
    cmd->add_option("DAY", options->b, "Month day index")->required();
    cmd->add_option("CODE", options->code, "Toolbox button")->required();
    cmd->add_option("-o", options->out, "The file to write (also after a refusal)")->required();
    cmd->callback([&context, options] {
        context.action = [&context, options] {
            return RunChange(context, *options, [&](Workspace& ws) { return PlaceCode(ws, *options); });
        };
    });
}

const CommandRegistration kRegisterPlaceCode("place-code", RegisterPlaceCode);

// One registration object registers all five commands: assign, remove, move, undo and lock.
const CommandRegistration kRegisterChanges("assign", RegisterChanges);

} // namespace

} // namespace tq::cli
