// The demo month that ships under data/demo/ opens, builds and shows its findings in the batch
// program, as it does in the desktop program's Open.
#include "e2e/CliRunner.h"
#include "rules/ExceptionsReport.h"
#include "shell/FileCommands.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>

namespace tq::test {
namespace {

using nlohmann::json;

const std::string kDemoFile = SourcePath("data/demo/ravenholt-captains-2026-10.tq2").string();

struct DemoMonth {
    TempDir dir;
    // The program with a settings file of its own; the demo file is only read.
    CliResult Run(const std::string& command) const {
        return RunCliProgram({"--settings", (dir / "tq.ini").string(), command, kDemoFile});
    }
};

TEST(CliDemoMonth, BuildsWithFindingsOnSeveralLines) {
    const DemoMonth demo;
    const CliResult r = demo.Run("build");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["messages"], json::array()) << r.err;
    ASSERT_EQ(j["lines"].size(), 40u);

    // The lines' findings are those the desktop program's Open shows.
    auto here = std::make_unique<TestWorkspace>();
    ASSERT_TRUE(OpenFileByName(here->ws, kDemoFile));
    const Schedule& s = here->schedule();
    ASSERT_TRUE(s.BlocksBuilt);
    int withExceptions = 0, withWarnings = 0, withCredit = 0;
    for (std::size_t e = 0; e < j["lines"].size(); ++e) {
        const json& line = j["lines"][e];
        const TPilot& opened = s.Employees[e];
        EXPECT_EQ(line["Name"], opened.Name);
        EXPECT_EQ(line["ExceptionText"], opened.ExceptionText) << opened.Name;
        EXPECT_EQ(line["WarningText"], opened.WarningText) << opened.Name;
        withExceptions += line["ExceptionText"].get<std::string>().empty() ? 0 : 1;
        withWarnings += line["WarningText"].get<std::string>().empty() ? 0 : 1;
        withCredit += line["CreditTotal"].get<int>() > 0 ? 1 : 0;
    }
    EXPECT_GE(withExceptions, 4);
    EXPECT_GE(withWarnings, 2);
    EXPECT_GE(withCredit, 20); // about half the month is on lines
    EXPECT_GT(j["OpenTime"].get<int>(), 0);
}

TEST(CliDemoMonth, ReportListsTheFindings) {
    const DemoMonth demo;
    const CliResult r = demo.Run("report");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto here = std::make_unique<TestWorkspace>();
    ASSERT_TRUE(OpenFileByName(here->ws, kDemoFile));
    const std::vector<std::string> expected = BuildExceptionsReport(here->schedule());
    EXPECT_EQ(Lines(r.out), expected);
    // Several lines are listed under the exceptions heading, before the warnings.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front(), "------- EXCEPTIONS -------");
    std::set<std::string> listed;
    for (std::size_t i = 1; i < expected.size() && expected[i].rfind("------", 0) != 0; ++i)
        if (const auto colon = expected[i].find(':'); colon != std::string::npos)
            listed.insert(expected[i].substr(0, colon));
    EXPECT_GE(listed.size(), 4u);
}

} // namespace
} // namespace tq::test
