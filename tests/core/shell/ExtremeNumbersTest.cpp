// A block file whose every time, duration and credit is an extreme number opens and builds: the
// rule arithmetic neither overflows (which the sanitizer builds would stop on) nor wraps into
// figures of the other sign.
#include "files/BlockStream.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/PairingReport.h"
#include "shell/FileCommands.h"
#include "support/ExtremeMonth.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

namespace tq {
namespace {

long long Clamped(long long value) {
    return std::clamp<long long>(value, INT_MIN, INT_MAX);
}

std::string HoursMinutes(long long minutes) {
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes / 60, minutes % 60);
    return text;
}

TEST(ExtremeNumbers, ABlockFileOfThemOpensAndBuilds) {
    test::TempDir dir;
    const std::string path = (dir / "extreme.tq2").string();
    for (const std::uint8_t crew : {kCaptains, kFirstOfficers, kCabinCrew}) {
        for (const int v : test::kExtremeValues) {
            const std::string what = std::to_string(crew) + " " + std::to_string(v);
            {
                auto writer = std::make_unique<test::TestWorkspace>();
                test::FillExtremeMonth(writer->schedule(), crew, v);
                test::WriteWholeFile(path, WriteBlockStream(writer->schedule(), kBlockFileVariant, {}));
            }
            auto t = std::make_unique<test::TestWorkspace>();
            t->views.pairingEditor = false;
            ASSERT_TRUE(OpenFileByName(t->ws, path)) << what;
            const Schedule& s = t->schedule();
            ASSERT_TRUE(s.BlocksBuilt) << what;
            ASSERT_EQ(s.EmployeeCount, 3) << what;

            // Seven operating days of the two pairings, each of TotalCredit v.
            EXPECT_EQ(PairingReportLines(t->schedule()).back(),
                      "Total Hours including Carry Over " + HoursMinutes(7LL * v))
                << what;
            EXPECT_EQ(ComputeOpenTime(s).total, Clamped(7LL * v)) << what;
            // BRAVO holds nothing: carried-in, draft, extra, time-bank and training credit.
            EXPECT_EQ(StoredCreditTotal(s.Employees[2]), Clamped(5LL * v)) << what;
            // Three lines' time bank and CHARLIE's time-bank code.
            EXPECT_EQ(TimeBankTotal(s), Clamped(4LL * v)) << what;
        }
    }
}

} // namespace
} // namespace tq
