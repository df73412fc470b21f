/*
 * Checks the generated demo data in three ways. The committed demo files must match the
 * generator's output byte for byte. The demo month must have the expected shape: its size, every
 * pairing valid, a mix of held and open flying, and lines that carry exceptions, warnings, reserve
 * days, requests, bids and history. The full-size month must fill both tables, with each day of
 * every line covered by a pairing or a code.
 */
#include "demo/DemoMonth.h"
#include "demo/FullSizeMonth.h"
#include "demo/GeneratorPlatform.h"
#include "rules/LineDays.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tq {
namespace {

// The committed demo files, the block file included, are the generator's output: after a change of
// the generator run build/tools/demo_month data/demo (the demo_month target of the build folder).
TEST(DemoMonth, CommittedFilesAreTheGeneratorsBytes) {
    demo::GeneratorWorkspace g;
    const auto files = demo::DemoFiles(g.ws);
    // The first generator message, if any, explains why fewer than three files came out.
    ASSERT_EQ(files.size(), 3u) << (g.ui.messages.empty() ? "" : g.ui.messages.front());
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string committed = test::ReadWholeFile(test::SourcePath("data/demo/" + file.name));
        ASSERT_FALSE(committed.empty());
        // The bytes are compared inside EXPECT_TRUE, so a failure reports only the file name, not
        // both whole contents.
        EXPECT_TRUE(committed == file.bytes) << "data/demo/" << file.name << " differs from the generator";
    }
}

TEST(DemoMonth, BuildsAMonthHalfAssignedWithFindings) {
    demo::GeneratorWorkspace g;
    ASSERT_TRUE(demo::BuildDemoMonth(g.ws));
    const Schedule& s = g.ws.schedule;
    // A message streamed after an expectation is only evaluated when it fails, so front() is read
    // only when a message exists.
    EXPECT_TRUE(g.ui.messages.empty()) << g.ui.messages.front();
    EXPECT_EQ(s.FileKey, demo::kDemoFileKey);
    EXPECT_EQ(s.DaysInMonth, 31);
    EXPECT_EQ(s.EmployeeCount, 40);
    EXPECT_GT(s.CodeCount, 10);
    EXPECT_GE(s.LastPairingIndex + 1, 240);
    EXPECT_TRUE(s.BlocksBuilt);

    int held = 0, open = 0, usa = 0, training = 0;
    for (int i = 0; i <= s.LastPairingIndex; ++i) {
        const TPair& p = s.Pairings[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.Valid, 1) << PairingLabel(p) << " " << p.ValidationMessage;
        usa += p.PairingText.find("USA SEGMENT") != std::string::npos ? 1 : 0;
        for (int d = 0; d < s.DaysInMonth; ++d) {
            const auto day = static_cast<std::size_t>(d);
            // Credit is added once per day the pairing operates, so a pairing held on three days
            // counts its TotalCredit three times.
            held += p.OperatesOn[day] == kHeld ? p.TotalCredit : 0;
            open += p.OperatesOn[day] == kOpen ? p.TotalCredit : 0;
            training += p.DayType[day] != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(usa, 0);
    EXPECT_GT(training, 0);
    // Roughly half of the month's flying is on lines, the rest still open.
    EXPECT_GT(held, (held + open) / 3);
    EXPECT_GT(open, (held + open) / 3);

    int withExceptions = 0, withWarnings = 0, reserveDays = 0, requests = 0, bids = 0;
    for (int e = 0; e < s.EmployeeCount; ++e) {
        const TPilot& line = s.Employees[static_cast<std::size_t>(e)];
        withExceptions += line.ExceptionText.empty() ? 0 : 1;
        withWarnings += line.WarningText.empty() ? 0 : 1;
        bids += line.BidText.empty() ? 0 : 1;
        for (int d = 0; d < s.DaysInMonth; ++d) {
            reserveDays += ReadLineDay(s, line, d).reserve ? 1 : 0;
            requests += line.DayOffRequest[static_cast<std::size_t>(d)] != 0 ? 1 : 0;
        }
    }
    EXPECT_GE(withExceptions, 4);
    EXPECT_GE(withWarnings, 2);
    EXPECT_GT(reserveDays, 50);
    EXPECT_GT(requests, 20);
    EXPECT_GT(bids, 20);
    EXPECT_FALSE(s.History.ToText().empty());
}

TEST(FullSizeMonth, HoldsFullTablesWithEveryDayInUse) {
    demo::GeneratorWorkspace g;
    ASSERT_TRUE(demo::BuildFullSizeMonth(g.ws));
    const Schedule& s = g.ws.schedule;
    EXPECT_EQ(s.LastPairingIndex + 1, kMaxPairings);
    EXPECT_EQ(s.EmployeeCount, kMaxEmployees);
    EXPECT_TRUE(s.BlocksBuilt);
    int uncovered = 0;
    for (int e = 0; e < s.EmployeeCount; ++e) {
        const TPilot& line = s.Employees[static_cast<std::size_t>(e)];
        int coveredTo = 0; // the first day after the last pairing's days
        for (int d = 0; d < s.DaysInMonth; ++d) {
            const LineDay day = ReadLineDay(s, line, d);
            // A pairing starting on day 5 with LengthDays 3 sets coveredTo to 8, so days 6 and 7
            // are not counted as uncovered; a length of 0 still covers its own day.
            if (day.IsPairing()) coveredTo = d + std::max<int>(1, day.pairing->LengthDays);
            if (!day.IsPairing() && !day.IsCode() && d >= coveredTo) ++uncovered;
        }
    }
    EXPECT_EQ(uncovered, 0);
}

} // namespace
} // namespace tq
