/*
 * Tests who may legally take a pairing on a day, the dialog lists built from that answer, and
 * assignment from a selected list entry. Each test builds a month through the Month fixture, whose
 * LineBuilder adds lines and pairings to the TestWorkspace schedule. It then calls WhoIsLegal,
 * BuildWhoIsLegalLists or AssignFromWhoIsLegal. WhoIsLegal answers kNotLegal, kLegal or
 * kLegalWithException. List entries are the employee's three-digit number and name, and an
 * assignment reports its refusals as questions that the test UI records.
 */
#include "rules/WhoIsLegal.h"

#include "rules/Assignment.h"
#include "rules/LineChecks.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::LineBuilder;
using test::PairingSpec;
using test::TestWorkspace;
using test::UiEvent;

struct Month {
    explicit Month(std::uint8_t crew = kCaptains) : b(tw.schedule(), crew) {}
    // tw is declared before b, so it is built first and b's constructor can take tw.schedule().
    TestWorkspace tw;
    LineBuilder b;
    Schedule& s() { return tw.schedule(); }
    // Report and tafb are minutes, so Pairing(480, 600, {5}) reports 08:00 on day 5 and releases
    // 18:00 (480 + 600 = 1080); the result is the pairing's index for WhoIsLegal.
    int Pairing(int report, int tafb, std::vector<int> operates, int number = 1234, std::string text = "") {
        PairingSpec p;
        p.number = number;
        p.report = report;
        p.tafb = tafb;
        p.operates = std::move(operates);
        p.text = std::move(text);
        return b.AddPairing(p);
    }
};

// Pilots need 11:00 of rest and cabin crew 12:00, counted both from a release before the trial and
// up to a report after it. For example, a release of 1200 on day 4 and a report of 419 on day 5
// give 1440 + 419 - 1200 = 659 minutes, which is 10:59.
TEST(WhoIsLegal, RestChainOfTheWholeLine) {
    // Each case: the crew type, a release already on the line, a report already on it after the
    // trial, and where the trial pairing reports (day 5).
    struct Case {
        const char* what;
        std::uint8_t crew;
        int releaseDay4; // 0: nothing on day 4
        int trialReport;
        int laterReport; // report on day 6, 0: nothing
        int result;
    } cases[] = {
        {"pilot 10:59 after", kCaptains, 1200, 419, 0, kNotLegal},
        {"pilot 11:00 after", kCaptains, 1200, 420, 0, kLegal},
        {"attendant 11:59 after", kCabinCrew, 1200, 479, 0, kNotLegal},
        {"attendant 12:00 after", kCabinCrew, 1200, 480, 0, kLegal},
        // released 18:00 on day 5, the next report 05:00 on day 6
        {"pilot 10:59 before a later report", kCaptains, 0, 480, 299, kNotLegal},
        {"pilot 11:00 before a later report", kCaptains, 0, 480, 300, kLegal},
    };
    // A fresh Month per case keeps each case's lines and pairings from reaching the others.
    for (const auto& c : cases) {
        Month m(c.crew);
        const int e = m.b.AddLine("ANNE");
        if (c.releaseDay4) m.b.HoldDuty(e, 4, 600, c.releaseDay4);
        if (c.laterReport) m.b.HoldDuty(e, 6, c.laterReport, c.laterReport + 300);
        const int p = m.Pairing(c.trialReport, 600, {5});
        EXPECT_EQ(WhoIsLegal(m.s(), e, p, 5), c.result) << c.what;
    }
}

TEST(WhoIsLegal, ConflictsFarFromTheDayAndDaysOff) {
    Month m;
    // Its short rest lies on days 20 to 21, far from the trial on day 2, yet the expected
    // kNotLegal shows that the whole line's rest is checked.
    const int clash = m.b.AddLine("CLASH");
    m.b.HoldDuty(clash, 20, 600, 1200);
    m.b.HoldDuty(clash, 21, 300, 900); // 9:00 of rest, long before the trial's day
    const int dayOff = m.b.AddLine("DAYOFF");
    m.b.HoldDuty(dayOff, 9, 1200, 1439);
    m.b.PlaceDayOff(dayOff, 10); // starts after the 23:59 release
    const int lateOff = m.b.AddLine("LATEOFF");
    PairingSpec overnight;
    overnight.number = 3000;
    overnight.report = 1200;
    overnight.tafb = 600; // released 06:00 the next day
    overnight.operates = {9};
    m.b.Hold(lateOff, m.b.AddPairing(overnight), 9);
    m.b.PlaceDayOff(lateOff, 10); // a day off starting before that release
    const int checkIn = m.b.AddLine("CHECKIN");
    // 3 * kMinutesPerDay is midnight starting day 3, which is after the trial's 08:00 report on
    // day 2.
    m.b.line(checkIn).LegalCheckIn = 3 * kMinutesPerDay;
    const int p = m.Pairing(480, 600, {2});

    EXPECT_EQ(WhoIsLegal(m.s(), clash, p, 2), kNotLegal);
    EXPECT_NE(WhoIsLegal(m.s(), dayOff, p, 2), kNotLegal);
    EXPECT_EQ(WhoIsLegal(m.s(), lateOff, p, 2), kNotLegal);
    EXPECT_EQ(WhoIsLegal(m.s(), checkIn, p, 2), kNotLegal); // before the earliest legal report
}

TEST(WhoIsLegal, NewExceptionDaysAnywhereAreMarked) {
    Month m;
    const int ytz = m.b.AddLine("NOTZ");
    m.b.line(ytz).NoTz = 1;
    const int hard = m.b.AddLine("HARD");
    // Thirteen duties on odd days 1 to 25 at 480 minutes each make 6240 minutes of hard time.
    for (int d = 1; d < 27; d += 2) m.b.HoldDuty(hard, d, 480, 1080, 480); // 104:00 hard
    const int clean = m.b.AddLine("CLEAN");
    const int toYtz = m.Pairing(480, 600, {27}, 1111, "YTZ");
    // 6240 + 480 = 6720 is exactly 112:00, which is not over, while heavy's 481 makes 6721 and
    // adds an exception.
    m.b.pairing(toYtz).DailyHardTime[0] = 480; // 112:00 in 28 days with the HARD line's
    PairingSpec heavy;
    heavy.number = 2222;
    heavy.report = 480;
    heavy.tafb = 420;
    heavy.hard = 481;
    heavy.operates = {27};
    const int longHard = m.b.AddPairing(heavy);
    CheckAllLines(m.s(), false); // the marks the lines have before the trial

    struct Case {
        int employee, pairing, result;
    } cases[] = {
        {ytz, toYtz, kLegalWithException},     {ytz, longHard, kLegal}, {hard, toYtz, kLegal},
        {hard, longHard, kLegalWithException}, {clean, toYtz, kLegal},  {clean, longHard, kLegal},
    };
    // NOTZ gains an exception only from the YTZ pairing and HARD only from the heavy one; CLEAN
    // stays kLegal with both.
    for (const auto& c : cases)
        EXPECT_EQ(WhoIsLegal(m.s(), c.employee, c.pairing, 27), c.result) << c.employee << " " << c.pairing;

    // The dialog's legal list marks the lines whose trial adds exception days.
    EXPECT_EQ(BuildWhoIsLegalLists(m.s(), toYtz, 27).legal,
              (std::vector<std::string>{"001 Exception-> NOTZ", "002 HARD", "003 CLEAN"}));
    EXPECT_EQ(BuildWhoIsLegalLists(m.s(), longHard, 27).legal,
              (std::vector<std::string>{"001 NOTZ", "002 Exception-> HARD", "003 CLEAN"}));
}

// The trial runs on a scratch line, so the tested line, the pairing and other holders of the same
// number and text stay as they were.
TEST(WhoIsLegal, ChangesNothingButTheScratchLineWhichItClears) {
    Month m(kCabinCrew);
    const int french = m.Pairing(480, 600, {3}, 4000, "FRENCH PAIRING");
    const int seat = m.Pairing(480, 600, {3}, 4000, "FRENCH PAIRING");
    const int holder = m.b.AddLine("HOLDER");
    m.b.Hold(holder, seat, 3);
    const int e = m.b.AddLine("TRIAL");
    m.b.HoldDuty(e, 10, 480, 900);
    // Checking the line first fixes the exception text that must come back unchanged after
    // WhoIsLegal.
    CheckEmployeeLine(m.s(), e, false);
    const std::string exceptions = m.b.line(e).ExceptionText;

    EXPECT_NE(WhoIsLegal(m.s(), e, french, 3), kNotLegal);
    EXPECT_EQ(m.b.line(e).DayPairing[3], kNoPairing);
    EXPECT_EQ(m.b.line(e).ExceptionText, exceptions);
    EXPECT_EQ(m.b.pairing(french).OperatesOn[3], kOpen);
    EXPECT_TRUE(m.b.line(holder).RecheckDone); // the trial's French check marked nobody
    const TPilot& scratch = m.s().Employees[kScratchLine];
    EXPECT_EQ(scratch.Name, "");
    EXPECT_EQ(scratch.DayPairing[3], kNoPairing);
    EXPECT_EQ(scratch.ExceptionText, "");
}

// TAKEN is out of the legal list because of its day off on day 5, RESERVE because of
// BidReserveOrLoa, and BELOW because of BelowLastBlockHolder. In these cases, the bids list takes
// the lines where a four-character SavedFilters group equals the pairing number before a TEXT
// group. A line found in both lists is marked "<<<" in bids.
TEST(WhoIsLegalLists, ExclusionsBidsAndCaption) {
    Month m;
    const int p = m.Pairing(480, 600, {5, 6}, 1234);
    const int taken = m.b.AddLine("TAKEN");
    m.b.PlaceDayOff(taken, 5);
    m.b.line(taken).SavedFilters = "0999"
                                   "1234"
                                   "TEXT";
    const int reserve = m.b.AddLine("RESERVE");
    m.b.line(reserve).BidReserveOrLoa = 1;
    m.b.line(reserve).SavedFilters = "1234TEXT";
    const int legal = m.b.AddLine("LEGAL");
    m.b.line(legal).SavedFilters = "12341234TEXT1234"; // one line for the first matching group
    const int noMarker = m.b.AddLine("NOMARKER");
    m.b.line(noMarker).SavedFilters = "1234";
    const int bidder = m.b.AddLine("BIDDER");
    m.b.line(bidder).SavedFilters = "0001 123TEXT"; // " 123" is not 1234
    const int below = m.b.AddLine("BELOW");
    m.b.line(below).BelowLastBlockHolder = true;
    m.b.line(below).SavedFilters = "1234TEXT";
    m.b.AddLine("OTHER");

    const WhoIsLegalLists lists = BuildWhoIsLegalLists(m.s(), p, 5);
    // Day 5 is shown as the 6th, so the caption reads "06 JUL".
    EXPECT_EQ(lists.caption, "Tarvelstrand - 1234 on 06 JUL");
    EXPECT_EQ(lists.legal,
              (std::vector<std::string>{"003 LEGAL", "004 NOMARKER", "005 BIDDER", "007 OTHER"}));
    EXPECT_EQ(lists.bids,
              (std::vector<std::string>{"001 TAKEN", "002 RESERVE", "003 <<< LEGAL", "006 BELOW"}));
}

TEST(AssignFromWhoIsLegal, SelectionRefusalsAndAssignment) {
    Month m;
    const int p = m.Pairing(480, 600, {5});
    const int first = m.b.AddLine("FIRST");
    const int second = m.b.AddLine("SECOND");
    m.b.PlaceDayOff(second, 5);

    // An empty selection, a line already busy that day, and a number past the last line are each
    // refused with an OkCancel question and a false return.
    EXPECT_FALSE(AssignFromWhoIsLegal(m.tw.ws, "", p, 5));
    EXPECT_FALSE(AssignFromWhoIsLegal(m.tw.ws, "002 SECOND", p, 5));
    EXPECT_FALSE(AssignFromWhoIsLegal(m.tw.ws, "009 NOBODY", p, 5));
    EXPECT_EQ(m.tw.ui().Questions(),
              (std::vector<std::string>{"[Tarvelstrand] You have not Selected an Employee",
                                        "[Tarvelstrand] Can't Assign. Previous Assignment that day",
                                        "[Tarvelstrand] Can't Assign. Employee out of Range"}));
    EXPECT_EQ(m.tw.ui().LastOf(UiEvent::Kind::Question)->buttons, Buttons::OkCancel);

    // The "Exception->" prefix does not stop the assignment; the line is found by its leading
    // number.
    EXPECT_TRUE(AssignFromWhoIsLegal(m.tw.ws, "001 Exception-> FIRST", p, 5));
    EXPECT_EQ(m.b.line(first).DayPairing[5], p);
    EXPECT_EQ(m.b.pairing(p).OperatesOn[5], kHeld);

    // No to the bid-reserve question closes the dialog without a message.
    const int q = m.Pairing(480, 600, {8});
    m.b.line(first).BidReserveOrLoa = 1;
    m.tw.ui().answers = {Answer::No};
    // The fourth question is the one about the bid reserve. Answering No still returns true and
    // shows no further message.
    EXPECT_TRUE(AssignFromWhoIsLegal(m.tw.ws, "001 FIRST", q, 8));
    EXPECT_EQ(m.tw.ui().Count(UiEvent::Kind::Question), 4);
}

} // namespace
} // namespace tq
