/*
 * Tests of Build Blocks and of the repair it runs first. Each test fills a test workspace's
 * schedule through LineBuilder, calls RepairAssignmentMarks, BuildBlocks, PairingReportLines or
 * RunCommand, then checks several things: the schedule, the recorded dialogs and answers of the
 * fake UI, the event log text, and the view calls logged by the recording views.
 * RepairAssignmentMarks makes each pairing's per-day held or open mark agree with the lines' day
 * assignments and returns its notes. BuildBlocks reports those notes, validates the pairings and
 * can hand off to the editor. It also prepares the month and checks every line before repainting
 * the grid.
 */
#include "shell/BuildBlocks.h"
#include "rules/Credit.h"
#include "rules/PairingReport.h"
#include "shell/Commands.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tq {
namespace {

using test::LineBuilder;
using test::PairingSpec;
using test::UiEvent;

// Looks for the exact call string anywhere in the recorded list, so the order of the view calls is
// not checked.
bool Called(const test::RecordingViews& views, const std::string& call) {
    return std::find(views.calls.begin(), views.calls.end(), call) != views.calls.end();
}

TEST(RepairAssignmentMarks, HeldMarksFollowTheLines) {
    test::TestWorkspace t;
    LineBuilder b(t.schedule());
    const int smith = b.AddLine("SMITH");
    const int jones = b.AddLine("JONES");
    PairingSpec p;
    p.operates = {2, 4, 7};
    const int index = b.AddPairing(p);
    b.Hold(smith, index, 2);
    b.pairing(index).OperatesOn[4] = kHeld;   // marked held, but nobody holds it
    b.line(jones).DayPairing[2] = index;      // a second holder of the same day
    b.line(jones).DayPairing[5] = index;      // a day it does not operate
    b.line(jones).DayPairing[7] = index;      // held properly
    b.line(smith).DayPairing[9] = -7;         // no such slot value
    b.line(smith).DayPairing[11] = index + 2; // beyond the pairings
    b.line(smith).DayPairing[12] = kCodeOnDay;

    // The two "Error 100" notes come from SMITH's slot values -7 and index + 2 on days 9 and 11.
    // The two "Error 101" notes come from JONES's days 2 and 5, printed one-based as Day 3 and Day
    // 6. The missing space before the second "Error 101" is part of the expected text. Day 12's
    // kCodeOnDay gives no note.
    const std::string notes = RepairAssignmentMarks(t.schedule());
    EXPECT_EQ(notes,
              "Error 100 Emp SMITH Error 100 Emp SMITH Error 101 Emp JONES Day 3Error 101 Emp JONES Day 6");
    const auto& status = b.pairing(index).OperatesOn;
    EXPECT_EQ(status[2], kHeld);
    // Day 4 was marked held with no line holding it, so it is reopened.
    EXPECT_EQ(status[4], kOpen);
    EXPECT_EQ(status[7], kHeld);
    // SMITH was given day 2 through Hold before JONES's direct assignment, and keeps it; the
    // second holder loses it.
    EXPECT_EQ(b.line(smith).DayPairing[2], index);
    EXPECT_EQ(b.line(jones).DayPairing[2], kNoPairing);
    EXPECT_EQ(b.line(jones).DayPairing[5], kNoPairing);
    EXPECT_EQ(b.line(jones).DayPairing[7], index);
    EXPECT_EQ(b.line(smith).DayPairing[9], kNoPairing);
    EXPECT_EQ(b.line(smith).DayPairing[11], kNoPairing);
    EXPECT_EQ(b.line(smith).DayPairing[12], kCodeOnDay);
}

// A line numbered -1 holds pairings under negative marks. The repair keeps the minus sign: the
// held day stays -kHeld, the unheld day 6 becomes -kOpen rather than kOpen, and nothing is
// reported.
TEST(RepairAssignmentMarks, CrewComplementMarksKeepTheirSign) {
    test::TestWorkspace t;
    LineBuilder b(t.schedule());
    const int capt = b.AddLine("CAPT PAIRINGS");
    b.line(capt).EmployeeNumber = -1;
    PairingSpec p;
    p.operates = {3, 6};
    const int index = b.AddPairing(p);
    b.pairing(index).OperatesOn[3] = -kHeld;
    b.pairing(index).OperatesOn[6] = -kHeld;
    b.line(capt).DayPairing[3] = index;
    EXPECT_EQ(RepairAssignmentMarks(t.schedule()), "");
    EXPECT_EQ(b.pairing(index).OperatesOn[3], -kHeld);
    EXPECT_EQ(b.pairing(index).OperatesOn[6], -kOpen);
}

TEST(BuildBlocks, RepairsAndReportsTheMarks) {
    test::TestWorkspace t;
    LineBuilder b(t.schedule());
    const int smith = b.AddLine("SMITH");
    PairingSpec p;
    p.operates = {2};
    const int index = b.AddPairing(p);
    // Day index 5 is shown to the user as "Day 6".
    b.line(smith).DayPairing[5] = index; // pairing not operating on the 6th
    ASSERT_TRUE(BuildBlocks(t.ws, true));
    EXPECT_EQ(t.ui().Messages(),
              std::vector<std::string>{"[Tarvelstrand] Error 101 Emp SMITH Day 6 Errors Corrected OK "
                                       "to proceed"});
    // A repaired file is reported as information, and the build still goes on.
    EXPECT_EQ(t.ui().LastOf(UiEvent::Kind::Message)->icon, MessageIcon::Information);
    EXPECT_EQ(b.line(smith).DayPairing[5], kNoPairing);
    // The repair changed a line, so the schedule is flagged for saving.
    EXPECT_TRUE(t.schedule().Modified);
}

TEST(BuildBlocks, PreparesTheMonthAndChecksEveryLine) {
    test::TestWorkspace t;
    // November 2026 for a daylight-saving change; 30 days.
    LineBuilder b(t.schedule(), kCaptains, Date::FromDmy(1, 11, 2026), 30);
    t.schedule().DstChangeTime = 0;
    t.schedule().DstShift = 0; // as a block file leaves them: Build Blocks works them out
    const int e = b.AddLine("SMITH");
    b.HoldDuty(e, 2, 600, 1200, 300, 300);
    b.HoldDuty(e, 3, 300, 900, 300, 240); // too little rest
    // Day 30 has only a duty start; day 29 also has a home-base start of its own. After the build,
    // day 30's home-base start has taken the duty start of 500, while day 29 keeps its 460.
    b.line(e).PriorDay[30][kPriorDutyStart] = 500;
    b.line(e).PriorDay[29][kPriorDutyStart] = 400;
    b.line(e).PriorDay[29][kPriorHomeDutyStart] = 460;
    // The text is all '0' while the array holds 99. After the build the first entry reads 0, so
    // the array is filled from the text.
    b.line(e).PriorHardTimeText = std::string(356, '0');
    b.line(e).PriorHardTime.fill(99);
    PairingSpec open;
    open.operates = {0};
    // An unheld pairing operating on day 0, which later shows as -1 in the daily balance row.
    b.AddPairing(open);
    t.views.pairingsOpen = false;

    ASSERT_TRUE(BuildBlocks(t.ws, true));
    const Schedule& s = t.schedule();
    EXPECT_TRUE(s.BlocksBuilt);
    // Only the begin and end marks are logged: no errors, and no dialog is shown.
    EXPECT_EQ(t.log.text, "BuildBlocksBegin\nBuildBlocksEnd\n");
    EXPECT_TRUE(t.ui().events.empty());
    // Both DST figures were zeroed beforehand, so these values are worked out by the build for the
    // month starting 1 November 2026.
    EXPECT_EQ(s.DstShift, -60);
    EXPECT_EQ(s.DstChangeTime, 120);
    // The days after the month get their dates and names.
    EXPECT_EQ(s.MonthDays[30], (DayMonthYear{1, 12, 2026}));
    EXPECT_EQ(std::string(s.DayWeekday[30].data()), "TU");
    EXPECT_FALSE(s.Weekend[30]);
    // The line's credit, home-base duty starts, hard time of 89 days and findings.
    EXPECT_EQ(StoredCreditTotal(b.line(e)), 540);
    EXPECT_EQ(b.line(e).PriorDay[30][kPriorHomeDutyStart], 500);
    EXPECT_EQ(b.line(e).PriorDay[29][kPriorHomeDutyStart], 460);
    EXPECT_EQ(b.line(e).PriorHardTime[0], 0);
    // The short rest between the two held duties is the first finding in the exception text.
    EXPECT_EQ(b.line(e).ExceptionText.substr(0, 8), "Rest  4+");
    EXPECT_FALSE(b.line(e).DutyRuleText.empty());
    // The grid: scroll range, balance row, pairings window.
    EXPECT_TRUE(Called(t.views, "SetGridScrollRange 62 11"));
    // The pairings window was closed and the flag passed was true, so the build opens it.
    EXPECT_TRUE(Called(t.views, "OpenPairingsWindow"));
    EXPECT_EQ(t.views.calls.back(), "RepaintGrid");
    EXPECT_EQ(t.ws.dailyBalance[0], -1) << "the open pairing; the line is below the last block holder";
    EXPECT_TRUE(b.line(e).BelowLastBlockHolder);
    EXPECT_TRUE(Called(t.views, "RepaintBalanceCell 0"));

    // Built already: nothing happens.
    t.views.calls.clear();
    // With BlocksBuilt already set, the call returns true and touches no view at all.
    EXPECT_TRUE(BuildBlocks(t.ws, false));
    EXPECT_TRUE(t.views.calls.empty());
}

TEST(BuildBlocks, HidesThePairingsWindowWhenAsked) {
    test::TestWorkspace t;
    LineBuilder b(t.schedule());
    b.AddLine();
    t.views.pairingsOpen = true;
    ASSERT_TRUE(BuildBlocks(t.ws, false));
    // With the window open and false passed, the build closes it.
    EXPECT_TRUE(Called(t.views, "ClosePairingsWindow"));
}

// The four cases are: Yes with no fix abandons the build; No builds anyway; a fix made while the
// report is shown builds without asking; and no editor available builds without asking.
TEST(BuildBlocks, InvalidPairingsOfferTheEditor) {
    // A front end without the editor is not offered it: the grid is built as after No.
    struct Case {
        Answer answer;
        bool fixedInTheDialog;
        bool built;
        bool editor = true;
    } cases[] = {{Answer::Yes, false, false},
                 {Answer::No, false, true},
                 {Answer::Yes, true, true},
                 {Answer::Yes, false, true, false}};
    for (const auto& c : cases) {
        test::TestWorkspace t;
        t.views.pairingEditor = c.editor;
        LineBuilder b(t.schedule());
        b.AddLine();
        PairingSpec good;
        good.operates = {1};
        b.AddPairing(good);
        PairingSpec bad;
        bad.operates = {2};
        const int invalid = b.AddPairing(bad);
        // Only the total changes, so the pairing fails validation while its days stay as they
        // were.
        b.pairing(invalid).TotalCredit += 10; // days no longer add up
        if (c.fixedInTheDialog)
            t.ui().onList = [&](std::string_view) {
                b.pairing(invalid).TotalCredit -= 10;
                b.pairing(invalid).Validate(t.schedule().DaysInMonth, t.schedule().StationTable);
            };
        t.ui().answers = {c.answer};
        EXPECT_EQ(BuildBlocks(t.ws, true), c.built);
        ASSERT_EQ(t.ui().Count(UiEvent::Kind::List), 1);
        EXPECT_EQ(t.ui().LastOf(UiEvent::Kind::List)->text, "Pairing Warnings and Report");
        const bool asked = !c.fixedInTheDialog && c.editor;
        EXPECT_EQ(t.ui().Questions().size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(t.ui().Questions().front(),
                      "[Tarvelstrand] Not all Pairings are Valid. Do you want to edit the "
                      "pairings to correct the errors as noted.");
        }
        // The editor is opened on the invalid pairing only when the build was abandoned for it.
        EXPECT_EQ(Called(t.views, "OpenPairingEditor 1"), !c.built);
        EXPECT_EQ(t.schedule().BlocksBuilt, c.built);
        // An abandoned build logs its begin mark but no end mark.
        EXPECT_EQ(t.log.text, c.built ? "BuildBlocksBegin\nBuildBlocksEnd\n" : "BuildBlocksBegin\n");
    }
}

TEST(BuildBlocks, ValidationLogsShortPairingRecordsAndKeepsTheUsaMark) {
    // A duty record too short for its duty and rest columns, and the pairing-file load's USA mark.
    // Build Blocks and the pairing report validate alike.
    for (const bool build : {true, false}) {
        test::TestWorkspace t;
        LineBuilder b(t.schedule());
        b.AddLine();
        PairingSpec p;
        p.operates = {1};
        p.text = "Z1000 YYZ-BOS\n   USA SEGMENT ";
        const int index = b.AddPairing(p);
        // The second duty record is too short to read its duty and rest numbers from, which is
        // what makes the log line appear.
        b.pairing(index).PrgText = "1Z81000\n3Z81000 short\n";
        b.pairing(index).UsaSegments = 1;
        if (build)
            ASSERT_TRUE(BuildBlocks(t.ws, true));
        else
            PairingReportLines(t.schedule());
        EXPECT_NE(t.log.text.find("Cannot GetInt. String too Short\n"), std::string::npos) << build;
        // The "USA SEGMENT" text does not recount the mark set by the load; it stays at 1 on both
        // paths.
        EXPECT_EQ(b.pairing(index).UsaSegments, 1) << build;
    }
}

// Two lines hold two copies of the same pairing on day 3, and both have AgeMedFlags 2. Only the
// second line's finding is checked. It appears in a captains file and stays empty for first
// officers.
TEST(BuildBlocks, TwoCaptainRuleInCaptainsFiles) {
    for (const std::uint8_t crew : {kCaptains, kFirstOfficers}) {
        test::TestWorkspace t;
        LineBuilder b(t.schedule(), crew);
        const int first = b.AddLine("FIRST");
        const int second = b.AddLine("SECOND");
        PairingSpec two;
        two.operates = {3};
        const int loaded = b.AddPairing(two);
        const int copy = b.AddCopy(loaded, 3);
        b.Hold(first, loaded, 3);
        b.Hold(second, copy, 3);
        b.line(first).AgeMedFlags = 2;
        b.line(second).AgeMedFlags = 2;
        ASSERT_TRUE(BuildBlocks(t.ws, true));
        EXPECT_EQ(b.line(second).ExceptionText, crew == kCaptains ? " Both MED on 2 Capt Pair+" : "");
    }
}

// Edit / Month runs the month rules dialog inside the rebuild bracket: a built grid is closed and
// built again afterwards, an unbuilt one is left unbuilt.
TEST(RebuildBracket, RebuildsOnlyWhatWasBuilt) {
    // Month is run once with a built grid and once without. In each case the calls before and
    // after the ShowMonthRules dialog are split at the dialog. This shows the closing happens
    // before the dialog and the grid selection is cleared after it.
    for (const bool built : {true, false}) {
        test::TestWorkspace t;
        LineBuilder b(t.schedule());
        b.AddLine();
        if (built) {
            ASSERT_TRUE(BuildBlocks(t.ws, true));
        }
        t.views.calls.clear();
        ASSERT_TRUE(RunCommand(t.ws, kCmdMonth));
        const auto& calls = t.views.calls;
        const auto dialog = std::find(calls.begin(), calls.end(), "ShowMonthRules");
        ASSERT_NE(dialog, calls.end());
        EXPECT_EQ(std::find(calls.begin(), dialog, "CloseToolWindows") != dialog, built);
        EXPECT_EQ(std::find(dialog, calls.end(), "ClearGridSelection") != calls.end(), built);
        EXPECT_EQ(t.schedule().BlocksBuilt, built);
    }
}

} // namespace
} // namespace tq
