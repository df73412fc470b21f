/*
 * Tests the import pairings, import toolbox, pairing-report, build and report commands on a
 * two-line July month of Toronto DH8 captains. Most checks compare the command's output with what
 * the core functions give after the same file is opened in this process through OpenFileByName.
 * JulyFile builds the month in a TestWorkspace and can load pairings and plant one bad assignment,
 * for build to find and repair. Month owns the temp paths and prefixes every run with its own
 * settings file, so no test reads shared settings. Refusals are checked both by exit code and by
 * the output file staying absent.
 */
#include "boxwriter/BoxWriter.h"
#include "e2e/CliRunner.h"
#include "files/BlockStream.h"
#include "imports/PairingFile.h"
#include "rules/Credit.h"
#include "rules/ExceptionsReport.h"
#include "rules/LineChecks.h"
#include "rules/PairingReport.h"
#include "shell/FileCommands.h"
#include "support/PrgFixtures.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"
#include "views/GridFigures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

namespace tq::test {
namespace {

using nlohmann::json;

// Two one-day turns of Toronto DH8 captains (equipment digit 8) and one of another equipment.
prg::PrgFile JulyPairings() {
    // 8001 and 8002 match the file key's equipment digit 8; 3003 does not, so the file-key load
    // keeps only the first two.
    return prg::PrgFile()
        .Add(DayTrip(8001, {2026, 7, 2}))
        .Add(DayTrip(8002, {2026, 7, 3}))
        .Add(DayTrip(3003, {2026, 7, 4}));
}

// July 2026 of Toronto DH8 captains with lines ALPHA A and BRAVO B; with `pairings` loaded by the
// pairing-file load, ALPHA holds 8001 on 2 July and BRAVO claims it on 6 July, when it does not fly.
std::string JulyFile(bool pairings) {
    auto t = std::make_unique<TestWorkspace>();
    Schedule& s = t->schedule();
    // Sets the month to 1 to 31 July so that day index 0 is 1 July.
    EXPECT_TRUE(s.SetMonthDates(Date::FromDmy(1, 7, 2026), Date::FromDmy(31, 7, 2026)));
    s.CrewType = kCaptains;
    s.FileKey = "YYZDH8CAZ";
    s.Employees[0].Name = "ALPHA A";
    s.Employees[0].EmployeeNumber = 1001;
    s.Employees[1].Name = "BRAVO B";
    s.Employees[1].EmployeeNumber = 1002;
    s.EmployeeCount = 2;
    if (pairings) {
        const std::string text = JulyPairings().Text();
        std::istringstream in(text);
        // The text is read through a stream with its byte count given, the same load the import
        // command performs on a file.
        EXPECT_TRUE(LoadPairingInput(t->ws, in, text.size(), "", false));
        // Pairing index 0 is 8001, which flies on 2 July (day index 1): a valid assignment.
        s.Employees[0].DayPairing[1] = 0;
        // 6 July (day index 5) is a day 8001 does not fly; build reports Error 101 for BRAVO on
        // day 6 and writes the day back as kNoPairing.
        s.Employees[1].DayPairing[5] = 0;
    }
    // Only the block stream is returned, so the month is later read back the same way the commands
    // read it.
    return WriteBlockStream(s, kBlockFileVariant, {});
}

// The month opened in this process as the desktop program's Open does, to compare with.
std::unique_ptr<TestWorkspace> OpenedHere(const std::string& file) {
    auto t = std::make_unique<TestWorkspace>();
    // A failed open is reported but the workspace is still returned, so the comparisons that
    // follow fail with visible values.
    EXPECT_TRUE(OpenFileByName(t->ws, file));
    return t;
}

struct Month {
    TempDir dir;
    // Members initialize in declaration order, so dir exists before these paths are formed from
    // it; moving dir below them would break the paths.
    std::string file = (dir / "Jul.tq2").string();
    std::string out = (dir / "out.tq2").string();
    std::string prg = (dir / "jul.prg").string();

    explicit Month(bool pairings) {
        WriteWholeFile(file, JulyFile(pairings));
        // The pairing file always holds all three trips, whether or not the month already has them
        // loaded.
        EXPECT_TRUE(JulyPairings().Save(prg));
    }
    // The program with a settings file of its own.
    CliResult Run(std::vector<std::string> args) const {
        // Each run gets the same private settings file, so anything one run stores in it is seen
        // by the next run of the same test.
        args.insert(args.begin(), {"--settings", (dir / "tq.ini").string()});
        return RunCliProgram(args);
    }
    json Dump(const std::string& path) const { return json::parse(Run({"dump", path}).out); }
};

std::vector<int> PairingNumbers(const json& dumped) {
    std::vector<int> numbers;
    for (const json& p : dumped["Pairings"]) numbers.push_back(p["PairingNumber"]);
    return numbers;
}

bool HasLine(const std::string& transcript, const std::string& line) {
    for (const std::string& l : Lines(transcript))
        if (l == line) return true;
    return false;
}

TEST(CliImportPairings, FileKeyOrManualSettingsChooseThePairings) {
    const Month m(false);
    const std::string missing = (m.dir / "missing.prg").string();
    const struct {
        std::vector<std::string> options;
        // An empty list means the load is refused with exit 1 and no output file.
        std::vector<int> loaded; // empty: refused, nothing written
        std::string message;     // a transcript line
    } cases[] = {
        {{},
         {8001, 8002},
         "= [Pairing Warnings and Report] Number of Pairings 2  Average Pairing Credit per day is 5:30"},
        {{"--base", "Z", "--eqp", ""}, {8001, 8002, 3003}, ""},
        {{"--base", "Z"}, {8001, 8002, 3003}, ""},
        {{"--base", "Z", "--eqp", "3"}, {3003}, ""},
        {{"--base", "Q"}, {}, "! [Tarvelstrand] Unable to load pairings from this file"},
        {{"--base", ""}, {}, "! [Tarvelstrand] You have not entered a Base Code."},
    };
    for (const auto& c : cases) {
        // Removed each time so that a refused case proves it wrote nothing rather than leaving an
        // earlier output behind.
        std::filesystem::remove(m.out);
        std::vector<std::string> args{"import", "pairings", m.file, m.prg, "-o", m.out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = m.Run(args);
        EXPECT_EQ(r.exitCode, c.loaded.empty() ? 1 : 0) << c.message << r.err;
        // An empty message skips the transcript check for that case.
        if (!c.message.empty()) {
            EXPECT_TRUE(HasLine(r.err, c.message)) << r.err;
        }
        if (c.loaded.empty()) {
            EXPECT_FALSE(std::filesystem::exists(m.out));
        } else {
            EXPECT_EQ(PairingNumbers(m.Dump(m.out)), c.loaded) << r.err;
        }
    }

    // A missing pairing file is refused with its own message naming the path.
    const CliResult r = m.Run({"import", "pairings", m.file, missing, "-o", m.out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(HasLine(r.err, "! [Unable to Open File] " + missing)) << r.err;
}

TEST(CliImportPairings, AFileErrorAndAFullTableInTheTranscript) {
    const Month m(false);
    // A header cut short ends the load: both messages, nothing written.
    prg::PrgFile broken = JulyPairings();
    // A header cut to 112 characters makes 8004 unreadable; the progress message still lists it
    // after the two good trips.
    broken.Raw(prg::HeaderLine(DayTrip(8004, {2026, 7, 5}), {2026, 7, 5}).substr(0, 112));
    const std::string brokenPrg = (m.dir / "broken.prg").string();
    ASSERT_TRUE(broken.Save(brokenPrg));
    CliResult r = m.Run({"import", "pairings", m.file, brokenPrg, "-o", m.out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(HasLine(r.err,
                        "! [Tarvelstrand] File Error - Unable to Load Pairings from this file. See Next "
                        "Message Box for Progress"))
        << r.err;
    EXPECT_TRUE(HasLine(r.err, "! [Pair Loading Progress] 8001 8002 8004 ")) << r.err;
    EXPECT_FALSE(std::filesystem::exists(m.out));

    // One pairing more than the table holds: the message, and the month keeps what was read.
    prg::PrgFile full;
    // One trip beyond the table size. Numbers cycle through 1000 values and days through 1 to 28,
    // so every date stays within July.
    for (int i = 0; i <= kMaxPairings; ++i) full.Add(DayTrip(8000 + i % 1000, {2026, 7, 1 + i % 28}));
    const std::string fullPrg = (m.dir / "full.prg").string();
    ASSERT_TRUE(full.Save(fullPrg));
    r = m.Run({"import", "pairings", m.file, fullPrg, "-o", m.out});
    // A full table is not a failure: the load keeps what fits, exits 0 and warns.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(
        HasLine(r.err, "! [Tarvelstrand] Maximum Number of Pairings Reached. Not all Pairings Loaded"))
        << r.err;
    EXPECT_TRUE(HasLine(r.err,
                        "= [Pairing Warnings and Report] Number of Pairings 3000  Average Pairing Credit "
                        "per day is 5:30"))
        << r.err;
    // The last stored index is one under the table size, so the table is filled exactly.
    EXPECT_EQ(OpenedHere(m.out)->schedule().LastPairingIndex, kMaxPairings - 1);
}

TEST(CliImportToolbox, CodesAndAirportsOfTheBoxFile) {
    const Month m(false);
    box::BoxFile file;
    file.date = "2026-06-15";
    file.codes = {box::Code{.code = "VAC", .tracking = "VA", .caption = "Vacation", .credit = 240}};
    file.airports = {box::Airport{.code = "YYZ"}};
    ASSERT_TRUE(file.Save(m.dir / "codes.box"));

    const CliResult r = m.Run({"import", "toolbox", m.file, (m.dir / "codes.box").string(), "-o", m.out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json dumped = m.Dump(m.out);
    EXPECT_EQ(dumped["ToolboxDate"], "2026-06-15");
    ASSERT_EQ(dumped["Codes"].size(), 1u);
    EXPECT_EQ(dumped["Codes"][0]["Code"], "VAC");

    const std::string missing = (m.dir / "missing.box").string();
    std::filesystem::remove(m.out);
    // A missing box file is refused and nothing is written.
    const CliResult refused = m.Run({"import", "toolbox", m.file, missing, "-o", m.out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(HasLine(refused.err, "! [Tarvelstrand] Unable to Open File " + missing)) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(m.out));
}

TEST(CliPairingReport, TheListLinesOnStandardOutput) {
    const Month m(true);
    const CliResult r = m.Run({"pairing-report", m.file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto here = OpenedHere(m.file);
    const std::vector<std::string> expected = PairingReportLines(here->schedule());
    EXPECT_EQ(Lines(r.out), expected);
    ASSERT_FALSE(expected.empty());
    // 330 minutes per trip gives the 5:30 average for both loaded pairings.
    EXPECT_EQ(expected[0], "Number of Pairings 2  Average Pairing Credit per day is 5:30");
}

TEST(CliBuild, FindingsCreditsAndFiguresOfTheBuiltMonth) {
    const Month m(true);
    const CliResult r = m.Run({"build", m.file, "-o", m.out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json j = json::parse(r.out);
    // The only message is the repair of BRAVO's 6 July assignment, which build makes itself.
    EXPECT_EQ(j["messages"], json::array({"Error 101 Emp BRAVO B Day 6 Errors Corrected OK to proceed"}));
    ASSERT_EQ(j["lines"].size(), 2u);
    const json& alpha = j["lines"][0];
    EXPECT_EQ(alpha["index"], 0);
    EXPECT_EQ(alpha["Name"], "ALPHA A");
    EXPECT_EQ(alpha["EmployeeNumber"], 1001);
    // 330 minutes splits into 5 hours and 30 minutes.
    EXPECT_EQ(alpha["CreditTotal"], 330);
    EXPECT_EQ(alpha["CreditHours"], 5);
    EXPECT_EQ(alpha["CreditMinutes"], 30);
    EXPECT_EQ(alpha["DayException"].get<std::string>().size(), 62u);
    EXPECT_EQ(alpha["DayWarning"].get<std::string>().find_first_not_of("01"), std::string::npos);
    ASSERT_EQ(alpha["DutyTotals"].size(), 93u);
    EXPECT_EQ(alpha["DutyTotals"][31 + 1][0], 360); // the duty of 2 July
    EXPECT_EQ(j["lines"][1]["CreditTotal"], 0);
    // Open time counts only unheld pairings of this equipment: 8002 at 330, since ALPHA holds 8001
    // and 3003 is excluded.
    EXPECT_EQ(j["OpenTime"], 330); // 8002; 3003 is of another equipment
    EXPECT_EQ(j["DailyBalance"].size(), 62u);

    // The findings are the core's own after the same open.
    const auto here = OpenedHere(m.file);
    const Schedule& s = here->schedule();
    EXPECT_EQ(j["LastBlockHolder"], s.LastBlockHolder);
    EXPECT_EQ(j["TimeBankTotal"], TimeBankTotal(s));
    for (int e = 0; e < 2; ++e) {
        const json& line = j["lines"][static_cast<std::size_t>(e)];
        const TPilot& held = s.Employees[static_cast<std::size_t>(e)];
        EXPECT_EQ(line["ExceptionText"], held.ExceptionText);
        EXPECT_EQ(line["WarningText"], held.WarningText);
        EXPECT_EQ(line["DutyRuleText"], held.DutyRuleText);
        EXPECT_EQ(line["DaysOffCount"], DaysOffCount(s, e));
        EXPECT_EQ(line["BelowLastBlockHolder"], held.BelowLastBlockHolder);
    }

    // The written month holds the repair.
    const json written = m.Dump(m.out);
    // The repair made by build is saved, while ALPHA's valid assignment is kept.
    EXPECT_EQ(written["Employees"][1]["DayPairing"][5], kNoPairing);
    EXPECT_EQ(written["Employees"][0]["DayPairing"][1], 0);
}

TEST(CliBuild, OldRulesAndPayViewAreTheCoresChecks) {
    const Month m(true);
    const auto here = OpenedHere(m.file);
    Schedule& s = here->schedule();
    const CliResult old = m.Run({"build", m.file, "--old-rules"});
    ASSERT_EQ(old.exitCode, 0) << old.err;
    const CliResult pay = m.Run({"build", m.file, "--pay-view"});
    ASSERT_EQ(pay.exitCode, 0) << pay.err;
    const json oldLines = json::parse(old.out)["lines"];
    const json payLines = json::parse(pay.out)["lines"];
    // The core checks with old rules are run here to compare with --old-rules.
    CheckAllLines(s, true);
    for (std::size_t e = 0; e < 2; ++e) {
        const TPilot& held = s.Employees[e];
        EXPECT_EQ(oldLines[e]["DutyRuleText"], held.DutyRuleText);
        EXPECT_EQ(oldLines[e]["ExceptionText"], held.ExceptionText);
        // The final true asks CreditTotal for the pay view's total, the value --pay-view should
        // print.
        EXPECT_EQ(payLines[e]["CreditTotal"], CreditTotal(s, static_cast<int>(e), true, here->ui()));
    }
    // Neither run had -o, so nothing is written.
    EXPECT_FALSE(std::filesystem::exists(m.out));
}

TEST(CliBuild, ANegativeTotalKeepsItsSignAndThePayViewLeavesTheBalance) {
    const Month m(true);
    {
        // ALPHA: 5:30 of pairing credit inside her block limits, 2:00 of training only the pay
        // view counts, which takes her over the maximum. BRAVO: 1:30 owed from last month.
        const auto here = OpenedHere(m.file);
        Schedule& s = here->schedule();
        TPilot& alpha = s.Employees[0];
        // 330 of pairing credit sits inside 300 to 400, but adding the 120 of training the pay
        // view counts gives 450, over the maximum.
        alpha.MinBlockOverride = 300;
        alpha.MaxBlockOverride = 400;
        alpha.TrainingAtHome = 120;
        alpha.TrainingOutsideW = true;
        s.Employees[1].CreditCarriedIn = -90;
        // The changed month replaces the test file, so both runs below read these values.
        WriteWholeFile(m.file, WriteBlockStream(s, kBlockFileVariant, {}));
    }
    const CliResult normal = m.Run({"build", m.file});
    ASSERT_EQ(normal.exitCode, 0) << normal.err;
    const CliResult pay = m.Run({"build", m.file, "--pay-view", "-o", m.out});
    ASSERT_EQ(pay.exitCode, 0) << pay.err;
    const json n = json::parse(normal.out), p = json::parse(pay.out);

    EXPECT_EQ(n["lines"][1]["CreditTotal"], -90);
    EXPECT_EQ(n["lines"][1]["CreditHours"], -1);
    // The sign is carried into both parts: -90 splits into -1 hour and -30 minutes rather than -2
    // and 30.
    EXPECT_EQ(n["lines"][1]["CreditMinutes"], -30);
    EXPECT_EQ(n["lines"][0]["CreditTotal"], 330);
    EXPECT_EQ(p["lines"][0]["CreditTotal"], 450);
    // The pay view changes the line totals but leaves the daily balance as the normal build
    // computes it.
    EXPECT_EQ(p["DailyBalance"], n["DailyBalance"]);
    // The written file keeps the normal totals.
    EXPECT_EQ(m.Dump(m.out)["Employees"][0]["CreditHours"], 5);

    // The pay view's totals would have moved the balance: the comparison above means something.
    const auto here = OpenedHere(m.file);
    Schedule& s = here->schedule();
    // Totals are recomputed in the pay view here without saving; the balance that follows must
    // differ, or the equality above would prove nothing.
    for (int e = 0; e < 2; ++e) CreditTotal(s, e, true, here->ui());
    json payBalance = json::array();
    for (const int value : ComputeDailyBalance(s)) payBalance.push_back(value);
    EXPECT_NE(payBalance, n["DailyBalance"]);
}

TEST(CliReport, TheReportLinesInReportOrder) {
    const Month m(true);
    const CliResult r = m.Run({"report", m.file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto here = OpenedHere(m.file);
    const std::vector<std::string> expected = BuildExceptionsReport(here->schedule());
    EXPECT_EQ(Lines(r.out), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front(), "------- EXCEPTIONS -------");
    EXPECT_NE(
        std::find(expected.begin(), expected.end(), "------- EXCEPTIONS USING OLD RULE CHECKING -------"),
        expected.end());
}

TEST(CliImportAndBuild, AnUnreadableBlockFileIsRefused) {
    const Month m(false);
    const std::string missing = (m.dir / "missing.tq2").string();
    const std::vector<std::vector<std::string>> cases = {
        {"import", "pairings", missing, m.prg, "-o", m.out},
        {"import", "toolbox", missing, m.prg, "-o", m.out},
        {"pairing-report", missing},
        {"build", missing},
        {"report", missing},
    };
    for (const auto& args : cases) {
        const CliResult r = m.Run(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_EQ(r.err, "! [Tarvelstrand - Cannot Open File] " + missing + "\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(m.out));
}

TEST(CliImportAndBuild, UsageErrorsExit2) {
    const Month m(false);
    const std::vector<std::vector<std::string>> cases = {
        {"import"},
        {"import", "pairings", m.file, m.prg},
        {"import", "pairings", m.file, "-o", m.out},
        {"import", "pairings", m.file, m.prg, "--eqp", "8", "-o", m.out},
        {"import", "toolbox", m.file, "-o", m.out},
        {"import", "toolbox", m.file, m.prg},
        {"pairing-report"},
        {"build"},
        {"build", m.file, "--pay"},
        {"report"},
    };
    for (const auto& args : cases) EXPECT_EQ(m.Run(args).exitCode, 2) << args.size() << " " << args.back();
    EXPECT_FALSE(std::filesystem::exists(m.out));
}

} // namespace
} // namespace tq::test
