/*
 * Tests the summary lines of pairing credit for the month, with overlap, and in open. They also
 * cover the last line reached while open credit is handed out, block averages by kind, and
 * carry-in, draft, misc and code credits with their totals. Times are minutes printed as h:mm and
 * right-aligned in eight columns. For first officers, the credit of pairings whose day is marked
 * -kOpen is listed apart as reserved. For captains it stays in the month's credit.
 */
#include "rules/GlobalInformation.h"

#include "support/LineBuilder.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::CodeSpec;
using test::LineBuilder;
using test::PairingSpec;

TEST(GlobalInformationLines, FirstOfficersWithTwoCaptainPairings) {
    LineBuilder b(kFirstOfficers);
    PairingSpec a;
    a.number = 1111;
    a.operates = {2, 3};
    b.AddPairing(a);
    PairingSpec overlap; // starts on the month's last day and runs two days
    overlap.number = 2222;
    overlap.report = 480;
    overlap.tafb = 1440 + 600;
    overlap.days = {{480, 600, 200, 250, 720}, {480, 600, 100, 150, 0}};
    overlap.operates = {30};
    b.AddPairing(overlap);
    PairingSpec twoCapt;
    twoCapt.number = 3333;
    twoCapt.credit = 500;
    twoCapt.operates = {10};
    const int c = b.AddPairing(twoCapt);
    // Marking the day -kOpen sets this pairing's 500 minutes apart. They show only as "Reserved
    // for Two Capt Pairings" (8:20).
    b.pairing(c).OperatesOn[10] = -kOpen;

    struct LineSpec {
        const char* name;
        int credit, minOverride, maxOverride, specialQual;
    } specs[] = {
        {"ANNE", 4600, 0, 0, 0},       // complete
        {"BERT", 4000, 0, 0, 0},       // takes 650 of the open credit
        {"CARL", 0, 0, 0, 0},          // the walk stops here
        {"DORA", 3200, 3000, 3500, 0}, // reduced
        {"EVE", 4900, 0, 5000, 3},     // CCP
    };
    for (const auto& spec : specs) {
        TPilot& line = b.line(b.AddLine(spec.name));
        line.CreditTotalMinutes = spec.credit;
        line.MinBlockOverride = spec.minOverride;
        line.MaxBlockOverride = spec.maxOverride;
        line.SpecialQual = spec.specialQual;
    }
    // ANNE carries in 90 minutes, BERT has 60 of draft and CARL 30 extra. These show as Carry In,
    // Draft Credits and Misc Hours.
    b.line(0).CreditCarriedIn = 90;
    b.line(1).DraftCredits = 60;
    b.line(2).ExtraCredits = 30;
    b.PlaceCode(0, 5, {.code = "SIM", .credit = 240});
    b.PlaceCode(1, 6, {.code = "VAC", .credit = 170});
    b.PlaceCode(2, 7, {.code = "SIM", .credit = 240});
    const int capt = b.AddLine("CAPT PAIRINGS");
    b.line(capt).EmployeeNumber = -1;
    b.Hold(capt, c, 10);

    // Month credit is 600 from pairing 1111's two days plus 250 from the overlap's in-month day:
    // 850 (14:10). Adding the overlap's later 150 gives 1000. The 28:00 total is 850 + 90 + 60 +
    // 30 + 480 + 170 = 1680, without the reserved 500. After BERT takes 650, 850 − 650 = 200
    // (03:20) stays in open. The 5:00 per day is 1500 minutes of all pairings over their 5 days.
    EXPECT_EQ(GlobalInformationLines(b.schedule()),
              (std::vector<std::string>{"   14:10  Pairing Credit for Current Month",
                                        "",
                                        "    8:20  Pairing Credit Reserved for Two Capt Pairings",
                                        "",
                                        "   16:40  Pairing Credit for Month with Overlap",
                                        "",
                                        "   14:10  Hours currently in Open",
                                        "",
                                        "Last Blockholder is BERT with 03:20 in open",
                                        "",
                                        "   76:40  Avg for Completed Regular Blocks",
                                        "",
                                        "   53:20  Avg for Completed Reduced Blocks",
                                        "",
                                        "   81:40  Avg for Non-Reduced Completed CCP Blocks",
                                        "",
                                        "    1:30  Carry In",
                                        "",
                                        "    1:00  Draft Credits",
                                        "",
                                        "    0:30  Misc Hours",
                                        "",
                                        "    8:00 in 002 Occurrences of SIM",
                                        "    2:50 in 001 Occurrences of VAC",
                                        "--------",
                                        "   28:00  Total Credits for Month",
                                        "   13:20  Total Hard Time",
                                        "",
                                        "Average Pairing Credit per day is 5:00"}));
}

TEST(GlobalInformationLines, CaptainsCountMarkedPairingsInTheMonth) {
    LineBuilder b(kCaptains);
    PairingSpec p;
    p.operates = {4};
    b.pairing(b.AddPairing(p)).OperatesOn[4] = -kOpen;
    // Captains count the marked pairing's 300 minutes in the month credit, in open and in hard
    // time. With no lines, "No Blocks" replaces the last blockholder and the averages.
    EXPECT_EQ(GlobalInformationLines(b.schedule()),
              (std::vector<std::string>{
                  "    5:00  Pairing Credit for Current Month", "",
                  "    5:00  Pairing Credit for Month with Overlap", "", "    5:00  Hours currently in Open",
                  "", "No Blocks", "", "    0:00  Carry In", "", "    0:00  Draft Credits", "",
                  "    0:00  Misc Hours", "", "--------", "    5:00  Total Credits for Month",
                  "    5:00  Total Hard Time", "", "Average Pairing Credit per day is 5:00"}));

    // With no pairings, the per-day average prints as 0:00.
    LineBuilder empty(kCaptains);
    EXPECT_EQ(GlobalInformationLines(empty.schedule()).back(), "Average Pairing Credit per day is 0:00");
}

} // namespace
} // namespace tq
