/*
 * Tests the command-line runner end to end through RunCli, capturing its output and transcript in
 * string streams. Two probe subcommands are registered at static initialisation through
 * CommandRegistration. One has an action that throws, to check that an exception becomes a refused
 * status carrying its message. The other prints the clock's date, to check that --today accepts
 * only real calendar dates.
 */
#include "cli/CliApp.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tq::cli {
namespace {

// A command whose operation throws, as a fault deep in the core would, and one that only
// reports the date it was given as today.
void RegisterProbes(CLI::App& root, CliContext& context) {
    // The callback only stores an action in the context; the exception is raised when that action
    // runs, and the test expects it as the status and transcript.
    root.add_subcommand("probe-throw", "test: a command that throws")->callback([&context] {
        context.action = []() -> int { throw std::runtime_error("slot 3001 is out of range"); };
    });
    root.add_subcommand("probe-today", "test: prints the date taken as today")->callback([&context] {
        context.action = [&context] {
            const LocalDateTime now = context.clock.Now();
            context.out << now.year << "-" << now.month << "-" << now.day << "\n";
            return int{kExitDone};
        };
    });
}
const CommandRegistration kRegisterProbes("probe", RegisterProbes);

struct CliRun {
    int status;
    std::string out, transcript;
};

CliRun RunWith(std::vector<const char*> args) {
    // A program name is put in front as argv[0], so the arguments given start at argv[1].
    args.insert(args.begin(), "tarvelstrand-cli");
    std::ostringstream out, transcript;
    const int status = RunCli(static_cast<int>(args.size()), args.data(), out, transcript);
    return {status, out.str(), transcript.str()};
}

TEST(CliApp, AnExceptionInACommandIsAFailureWithItsMessage) {
    const CliRun r = RunWith({"probe-throw"});
    EXPECT_EQ(r.status, kExitRefused);
    EXPECT_EQ(r.transcript, "! [Tarvelstrand] Exception\ntarvelstrand-cli: slot 3001 is out of range\n");
}

TEST(CliApp, TodayMustBeADayOfTheCalendar) {
    struct Case {
        const char* today;
        int status;
    } cases[] = {{"2028-02-29", kExitDone},  {"2026-02-29", kExitUsage}, {"2026-02-31", kExitUsage},
                 {"2026-04-31", kExitUsage}, {"2026-13-01", kExitUsage}, {"2026-12-31", kExitDone}};
    for (const Case& c : cases) {
        // Settings are read from /dev/null, which is always empty.
        const CliRun r = RunWith({"--settings", "/dev/null", "--today", c.today, "probe-today"});
        EXPECT_EQ(r.status, c.status) << c.today;
        if (c.status == kExitUsage) {
            EXPECT_EQ(r.transcript, "tarvelstrand-cli: --today takes a date as YYYY-MM-DD\n") << c.today;
        }
    }
}

} // namespace
} // namespace tq::cli
