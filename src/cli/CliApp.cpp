/*
 * Builds the batch command line from commands that register themselves through static
 * CommandRegistration objects, parses it, and then runs the one chosen command. Parsing fills the
 * context's option strings. Prepare then turns them into the answer queue, a fixed clock,
 * settings, the Platform and the event log, in that order, before the command's action runs. Usage
 * errors give kExitUsage. An exception escaping the action gives kExitRefused, and the log is
 * closed normally only after an action that returned.
 */
#include "cli/CliApp.h"

#include "model/Date.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

namespace tq::cli {

namespace {
struct Registered {
    const char* name;
    CommandRegistrar registrar;
};
// A function-local static is built on first use, so the registry exists whenever a
// CommandRegistration constructor runs, whatever the order of static initialisation across files.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

bool ParseDate(const std::string& text, LocalDateTime& t) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The trailing %c makes sscanf return 4 when anything follows the day, so "2026-02-10x" is
    // refused; only an exact count of 3 passes.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    // Only the date fields are written, so the time of day taken from the clock stays.
    if (y < 1900 || y > 9999 || !Date::FromDmy(d, m, y).Valid()) return false; // no 31 February
    t.year = y;
    t.month = m;
    t.day = d;
    return true;
}

bool ParseClock(const std::string& text, LocalDateTime& t) {
    int h = 0, mi = 0;
    char tail = 0;
    // As in ParseDate, anything after the minutes is refused; seconds are set to zero.
    if (std::sscanf(text.c_str(), "%2d:%2d%c", &h, &mi, &tail) != 2) return false;
    if (h < 0 || h > 23 || mi < 0 || mi > 59) return false;
    t.hour = h;
    t.minute = mi;
    t.second = 0;
    return true;
}
} // namespace

CommandRegistration::CommandRegistration(const char* name, CommandRegistrar registrar) {
    Registry().push_back({name, registrar});
}

CliContext::CliContext(std::ostream& o, std::ostream& t) : out(o), transcript(t), ui(t), mailer(t) {}

std::string CliContext::Prepare() {
    if (!ui.SetAnswers(answers)) return "--answers takes a comma-separated list of y, n and c";
    if (!today.empty() || !now.empty()) {
        // Starts from the real clock, so --today alone keeps the current time and --now alone
        // keeps today's date.
        LocalDateTime fixed = SystemClock().Now();
        if (!today.empty() && !ParseDate(today, fixed)) return "--today takes a date as YYYY-MM-DD";
        if (!now.empty() && !ParseClock(now, fixed)) return "--now takes a time as HH:MM";
        clock.fixed = fixed;
    }
    // Settings are created before the Platform because the Platform holds a reference to
    // *settings.
    settings = std::make_unique<IniFileSettings>(
        settingsPath.empty() ? IniFileSettings::DefaultPath() : std::filesystem::path(settingsPath), disk);
    platform = std::make_unique<Platform>(Platform{ui, clock, *settings, clipboard, mailer, disk});
    if (logDir.empty()) {
        log = std::make_unique<ClosedEventLog>();
    } else {
        auto started = StartEventLog(logDir, ui, clock);
        // The raw pointer is taken before ownership moves into log, so RunCli can still call
        // CloseNormally on the file log.
        fileLog = started.get();
        log = std::move(started);
    }
    return {};
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& transcript) {
    CliContext context(out, transcript);
    CLI::App app{"tarvelstrand-cli: the batch interface of Tarvelstrand.\n"
                 "Every command that changes a schedule reads FILE and writes the result to -o OUT.\n"
                 "Messages (! [CAPTION] TEXT), questions with their answers (? [CAPTION] TEXT -> y) and\n"
                 "list lines (= [TITLE] LINE) go to standard error; results go to standard output.\n"
                 "A file the desktop program would hand to the mail client is named on standard error\n"
                 "as '> mail FILE'; the batch program starts no mail client.\n"
                 "Exit status: 0 done (also with findings), 1 refused or failed, 2 usage error.",
                 "tarvelstrand-cli"};
    // Exactly one subcommand is required.
    app.require_subcommand(1);
    // Global options such as --answers can also follow the subcommand name.
    app.fallthrough();
    app.add_option("--answers", context.answers,
                   "Answers to the questions asked, in order: comma-separated y, n, c; then y");
    app.add_option("--settings", context.settingsPath,
                   "Settings file to use instead of the user's tqplan.ini");
    app.add_option("--log-dir", context.logDir, "Switch the event log on and write it in DIR");
    app.add_option("--today", context.today, "The date taken as today, YYYY-MM-DD");
    app.add_option("--now", context.now, "The time taken as now, HH:MM");

    auto& registry = Registry();
    // Sorting by name makes the command order independent of static initialisation order.
    std::sort(registry.begin(), registry.end(),
              [](const Registered& a, const Registered& b) { return std::string_view(a.name) < b.name; });
    for (const auto& r : registry) r.registrar(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        out << app.help();
        return kExitDone;
    } catch (const CLI::CallForAllHelp& e) {
        out << app.help("", CLI::AppFormatMode::All);
        return kExitDone;
    } catch (const CLI::ParseError& e) {
        transcript << "tarvelstrand-cli: " << e.what() << "\n";
        transcript << "Run 'tarvelstrand-cli --help' for the commands.\n";
        return kExitUsage;
    }
    // Runs after parsing because it reads the option values parsing filled in.
    if (std::string problem = context.Prepare(); !problem.empty()) {
        transcript << "tarvelstrand-cli: " << problem << "\n";
        return kExitUsage;
    }
    if (!context.action) {
        transcript << "tarvelstrand-cli: no command given\n";
        return kExitUsage;
    }
    try {
        const int status = context.action();
        // Reached only after a normal return from the action.
        if (context.fileLog) context.fileLog->CloseNormally();
        return status;
    } catch (const std::exception& e) {
        // What the desktop program shows for an exception that escapes a command; the event log
        // keeps no termination line, as after any abnormal end.
        context.ui.ShowMessage("Exception", "Tarvelstrand", MessageIcon::Stop);
        transcript << "tarvelstrand-cli: " << e.what() << "\n";
    } catch (...) {
        context.ui.ShowMessage("Exception", "Tarvelstrand", MessageIcon::Stop);
    }
    return kExitRefused;
}

} // namespace tq::cli
