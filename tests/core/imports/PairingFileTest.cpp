/*
 * Exercises the pairing-file loader through a Month fixture that sets up a one-month schedule for
 * one crew type. The fixture feeds generated or raw PRG text to LoadPairingInput, or a path to
 * LoadPairingFile, then reads back the stored pairings, the fake UI's messages and events,
 * settings, view calls and the log. Refused inputs must leave a preloaded pairing and the Modified
 * flag as they were. Accepted inputs are checked for header values, credit balancing, length and
 * overnight rules, clock-change shifts, seats per crew type, base and equipment filtering,
 * operating days, assignment clean-up, buffer and bounds limits, the pairing cap, progress and the
 * city-pair report. Each case builds its own Month, so no state carries from one case to the next.
 */
#include "imports/PairingFile.h"

#include "support/PrgFixtures.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tq {
namespace {

using prg::Ymd;
using test::DayTrip;
using Kind = test::UiEvent::Kind;

// A July 2026 schedule of Toronto DH8 captains (or another crew type) with the loader's fakes.
struct Month : test::TestWorkspace {
    // SetMonthDates must succeed before CrewType and FileKey are set; the defaults give a captain
    // schedule spanning one whole month.
    explicit Month(int crewType = kCaptains, Date start = Date::FromDmy(1, 7, 2026),
                   Date end = Date::FromDmy(31, 7, 2026)) {
        EXPECT_TRUE(schedule().SetMonthDates(start, end));
        schedule().CrewType = static_cast<std::uint8_t>(crewType);
        // Only cabin crew get the key with blanks in place of equipment letters; every other crew
        // type, including an unknown value such as 7, gets the other key.
        schedule().FileKey = crewType == kCabinCrew ? "YYZ   FAZ" : "YYZDH8CAZ";
    }

    // Wraps the bytes in a stream and passes their size as the length, so a test can feed exact
    // byte strings, embedded NULs included, without touching disk; the loader's result is
    // returned.
    bool Load(const std::string& bytes, std::string_view selection = "", bool allEquipment = false) {
        std::istringstream in(bytes);
        return LoadPairingInput(ws, in, bytes.size(), selection, allEquipment);
    }
    // Convenience overload for files built with the PrgFile builder; only the builder's text is
    // used.
    bool Load(const prg::PrgFile& file, std::string_view selection = "", bool allEquipment = false) {
        return Load(file.Text(), selection, allEquipment);
    }

    // No bounds check is made here, so callers must keep i below Count().
    const TPair& P(int i) const { return ws.schedule.Pairings[static_cast<std::size_t>(i)]; }
    // LastPairingIndex holds the index of the last stored pairing, so one stored pairing gives
    // LastPairingIndex 0 and a count of 1.
    int Count() const { return ws.schedule.LastPairingIndex + 1; }
    // Month day indexes (0 = 1 July) on which pairing i operates.
    std::vector<int> Days(int i) const {
        std::vector<int> days;
        // Any nonzero OperatesOn entry counts, so days marked kHeld by the assignment check are
        // listed too.
        for (int d = 0; d < ws.schedule.DaysInMonth; ++d)
            if (P(i).OperatesOn[static_cast<std::size_t>(d)] != 0) days.push_back(d);
        return days;
    }
    // The texts of the message boxes the fake UI has shown, in the order shown.
    std::vector<std::string> Messages() const { return fakes.ui.Messages(); }
};

// A schedule already holding one loaded pairing, to see what a refused load leaves.
void PreloadOne(Month& m) {
    // A failing ASSERT in this void helper returns only from the helper, so the caller's own
    // checks still run and then fail on the missing pairing.
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(DayTrip(8001, {2026, 7, 2}))));
    // Clearing Modified and the recorded UI events after the preload means any change seen later
    // can only come from the refused load.
    m.schedule().Modified = false;
    m.ui().events.clear();
}

// Every malformed input must make the load return false, show exactly the listed messages, keep
// pairing 8001 as the only one, leave Modified false and show no List report.
TEST(PairingFile, RefusedFilesLeaveTheScheduleAsItWas) {
    // A valid header for pairing 8124, reused below as the tail of the binary case and, cut short,
    // in the truncated case.
    const std::string header = prg::HeaderLine(DayTrip(8124, {2026, 7, 3}), {2026, 7, 3});
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> messages;
    } cases[] = {
        {"empty",
         "",
         {"[Tarvelstrand] This does not appear to be a valid PRG file. The first char should be 1"}},
        {"leg first",
         prg::PrgFile()
             .Raw(prg::LegLine(DayTrip(8123, {}), {2026, 7, 3}, {}))
             .Add(DayTrip(8123, {2026, 7, 3}))
             .Text(),
         {"[Tarvelstrand] This does not appear to be a valid PRG file. The first char should be 1"}},
        {"binary",
         std::string("\x00\x01\x89PNG\r\n\x1a\n\xff\xfe", 12) + header,
         {"[Tarvelstrand] This does not appear to be a valid PRG file. The first char should be 1"}},
        {"header cut short",
         prg::PrgFile().Add(DayTrip(8123, {2026, 7, 3})).Raw(header.substr(0, 112)).Text(),
         {"[Tarvelstrand] File Error - Unable to Load Pairings from this file. See Next Message Box for "
          "Progress",
          "[Pair Loading Progress] 8123 8124 "}},
        {"no pairing of the base",
         prg::PrgFile()
             .Add([] {
                 // A base letter other than the schedule's Z, so the file's only pairing is
                 // filtered out and nothing at all is stored.
                 auto p = DayTrip(8123, {2026, 7, 3});
                 p.base = 'M';
                 return p;
             }())
             .Text(),
         {"[Tarvelstrand] Unable to load pairings from this file"}},
    };
    for (const auto& c : cases) {
        // A fresh Month for every case, each holding the same single preloaded pairing.
        Month m;
        PreloadOne(m);
        EXPECT_FALSE(m.Load(c.bytes)) << c.name;
        EXPECT_EQ(m.Messages(), c.messages) << c.name;
        // The refused load neither adds a pairing nor replaces the one from the preload.
        EXPECT_EQ(m.Count(), 1) << c.name;
        EXPECT_EQ(m.P(0).PairingNumber, 8001) << c.name;
        EXPECT_FALSE(m.schedule().Modified) << c.name;
        // A count of zero List events means no load report was shown.
        EXPECT_EQ(m.ui().Count(Kind::List), 0) << c.name;
    }
}

TEST(PairingFile, AMissingFileIsNamedInTheMessage) {
    Month m;
    PreloadOne(m);
    test::TempDir dir;
    // The folder exists and only the file is missing, so the message can be checked to carry the
    // full path.
    const std::string name = (dir / "nosuch.PRG").string();
    EXPECT_FALSE(LoadPairingFile(m.ws, name, "", false));
    EXPECT_EQ(m.Messages(), std::vector<std::string>{"[Unable to Open File] " + name});
    EXPECT_EQ(m.Count(), 1);
    // The folder is remembered even so, as the file dialog had gone there.
    EXPECT_EQ(m.fakes.settings.Read("TQ", "LastPRGPath"), dir.Path().string());
}

TEST(PairingFile, LoadsAFileFromDiskAndRemembersItsFolder) {
    Month m;
    test::TempDir dir;
    // Save writes the builder's text to disk; the ASSERT stops the test if that fails.
    ASSERT_TRUE(prg::PrgFile().Add(test::ThreeDayLayoverTrip()).Save(dir / "JUL.PRG"));
    EXPECT_TRUE(LoadPairingFile(m.ws, (dir / "JUL.PRG").string(), "", false));
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.fakes.settings.Read("TQ", "LastPrgPath"), dir.Path().string());
    // A successful load marks the schedule modified and records the index of the last pairing it
    // stored, here 0.
    EXPECT_TRUE(m.schedule().Modified);
    EXPECT_EQ(m.schedule().LastLoadedPairingIndex, 0);
}

TEST(PairingFile, HeaderFieldsAndTheLayoverPairing) {
    Month m;
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(test::ThreeDayLayoverTrip())));
    const TPair& p = m.P(0);
    EXPECT_EQ(p.PairingNumber, 8123);
    EXPECT_EQ(p.BaseEqp, "Z8");
    // The label puts the base and equipment code in front of the pairing number.
    EXPECT_EQ(PairingLabel(p), "Z8123");
    EXPECT_EQ(p.CrewPosition, "CA");
    // Times are minutes from midnight: a report at 420 is 07:00, the end at 780 is 13:00, and the
    // TAFB of 3240 is 54 hours.
    EXPECT_EQ(p.DutyStartTime, 420);
    EXPECT_EQ(p.DutyEndTime, 780);
    EXPECT_EQ(p.Tafb, 3240);
    EXPECT_EQ(p.LengthDays, 3);
    EXPECT_EQ(p.TotalCredit, 870);
    // The three daily credits, 330 + 240 + 300, add up exactly to the total credit of 870.
    EXPECT_EQ((std::vector<int>{p.DailyCredit[0], p.DailyCredit[1], p.DailyCredit[2]}),
              (std::vector<int>{330, 240, 300}));
    EXPECT_EQ((std::vector<int>{p.DailyStartTime[0], p.DailyStartTime[1], p.DailyStartTime[2]}),
              (std::vector<int>{420, 405, 345}));
    EXPECT_EQ((std::vector<int>{p.DailyDutyTime[0], p.DailyDutyTime[1], p.DailyDutyTime[2]}),
              (std::vector<int>{345, 180, 435}));
    EXPECT_EQ((std::vector<int>{p.DailyHardTime[0], p.DailyHardTime[1], p.DailyHardTime[2]}),
              (std::vector<int>{190, 90, 120}));
    EXPECT_EQ(p.Stations, "YHZBOS"); // the return to base is dropped
    // The expected value works out to 240 + 60 + 345 + 180 + 435 = 1260, where the last three
    // terms are the daily duty times checked above.
    EXPECT_EQ(p.FatigueUnits, 4 * 60 + 60 + 345 + 180 + 435);
    EXPECT_EQ(p.MinRestAfter, 660);
    // Both operating dates; the second header's detail records are not read again.
    EXPECT_EQ(m.Days(0), (std::vector<int>{5, 12}));
    // PrgText must equal the records of the same trip with a single date, so the repeated header
    // for the second operating date is not appended.
    const std::string prgText = prg::PrgFile()
                                    .Add([] {
                                        auto t = test::ThreeDayLayoverTrip();
                                        t.dates.resize(1);
                                        return t;
                                    }())
                                    .Text();
    EXPECT_EQ(p.PrgText, prgText);
}

TEST(PairingFile, ARepeatedHeaderOnlyAddsItsDateAndANumberReusedLaterIsASecondPairing) {
    Month m;
    prg::Pairing first = DayTrip(8123, {2026, 7, 3});
    // Two dates give two headers for 8123 in a row; the second only adds day index 3 to the
    // pairing the first one built.
    first.dates = {{2026, 7, 3}, {2026, 7, 4}};
    prg::Pairing second = DayTrip(8124, {2026, 7, 3});
    // The same number coming back after a different pairing starts a third pairing rather than
    // adding a date to the first.
    prg::Pairing again = DayTrip(8123, {2026, 7, 10});
    again.credit = 400;
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(first).Add(second).Add(again)));
    ASSERT_EQ(m.Count(), 3);
    EXPECT_EQ(m.P(0).PairingNumber, 8123);
    EXPECT_EQ(m.Days(0), (std::vector<int>{2, 3}));
    EXPECT_EQ(m.P(0).FatigueUnits, 2 * 60 + 360); // the details under the second date are ignored
    EXPECT_EQ(m.P(0).DailyCredit[0], 330);
    EXPECT_EQ(m.P(1).PairingNumber, 8124);
    EXPECT_EQ(m.P(2).PairingNumber, 8123);
    EXPECT_EQ(m.Days(2), (std::vector<int>{9}));
    // The third pairing keeps its own credit of 400 and does not inherit the first pairing's
    // values.
    EXPECT_EQ(m.P(2).TotalCredit, 400);
    // The log names every header with the count stored before it (the pairing before is stored after).
    EXPECT_EQ(m.log.text, "BeginLoadPRGPairs\nLoading Pair 8123  Index is 0\nLoading Pair 8123  Index is 0\n"
                          "Loading Pair 8124  Index is 0\nLoading Pair 8123  Index is 1\nEndLoadPRGPairs\n");
}

TEST(PairingFile, AReportAt2400OperatesOnTheNextDayFromMidnight) {
    // Reporting 24:00 on 3 July, two duty days. Crew systems date such duties from the day the
    // pairing reports (4 July) or from the header's own date (3 July); both give the same days.
    struct Case {
        const char* dating;
        int firstDutyDay; // the first duty's pairing day in the file (1 = the header's date)
    } cases[] = {{"dated on the day it reports", 2}, {"dated on the header's day", 1}};
    for (const auto& c : cases) {
        Month m;
        // A report at 1440 minutes, that is 24:00 on day index 2.
        prg::Pairing p = DayTrip(8123, {2026, 7, 3}, 1440);
        // Release comes 2280 minutes after the report: counted from midnight at the start of day
        // index 3, that is one full day plus 840, so 14:00 on day index 4 and a length of two
        // days.
        p.tafb = 1440 + 840;
        p.credit = 530;
        p.hard = {120, 180};
        const int first = c.firstDutyDay, second = c.firstDutyDay + 1;
        p.details = {
            prg::Leg{.day = first,
                     .flight = 1,
                     .from = "YYZ",
                     .to = "YUL",
                     .departs = 60,
                     .arrives = 120,
                     .block = 60},
            prg::Duty{.day = first,
                      .start = 0,
                      .end = 360,
                      .duty = 360,
                      .rest = 480,
                      .station = "YUL",
                      .remarks = "HOTEL",
                      .credit = 330},
            prg::Leg{.day = second,
                     .flight = 2,
                     .from = "YUL",
                     .to = "YYZ",
                     .departs = 540,
                     .arrives = 600,
                     .block = 60},
            prg::Duty{.day = second, .start = 480, .end = 840, .duty = 360, .station = "YYZ", .credit = 200}};
        ASSERT_TRUE(m.Load(prg::PrgFile().Add(p))) << c.dating;
        const TPair& q = m.P(0);
        // The report is moved to 0, the start of the following day, and the operating day moves
        // with it.
        EXPECT_EQ(q.DutyStartTime, 0) << c.dating;
        EXPECT_EQ(q.DutyEndTime, 840) << c.dating;
        EXPECT_EQ(q.LengthDays, 2) << c.dating;
        EXPECT_EQ(m.Days(0), std::vector<int>{3}) << c.dating; // 4 July
        // The first duty is the pairing's first day, the second its second.
        EXPECT_EQ((std::vector<int>{q.DailyCredit[0], q.DailyCredit[1], q.DailyCredit[2]}),
                  (std::vector<int>{330, 200, 0}))
            << c.dating;
        EXPECT_EQ((std::vector<int>{q.DailyStartTime[0], q.DailyStartTime[1]}), (std::vector<int>{0, 480}))
            << c.dating;
        // Only the first duty's overnight station is listed, because the second duty ends back at
        // base.
        EXPECT_EQ(q.Stations, "YUL") << c.dating;
        EXPECT_EQ(q.FatigueUnits, 2 * 60 + 2 * 360) << c.dating;
        // The pairing's built display text includes a totals section.
        EXPECT_NE(q.PairingText.find("TOTALS"), std::string::npos) << c.dating;
    }
}

TEST(PairingFile, SeatsOfTheCrewTypeMakeOneRecordEach) {
    struct Case {
        int crewType;
        const char* complement;
        std::vector<std::string> positions;
    } cases[] = {
        {kCabinCrew, "PU01FA02", {"PU", "FA", "FA"}},
        {kCabinCrew, "FA03", {"FA", "FA", "FA"}},
        {kCaptains, "CA02FO01", {"CA", "CA"}},
        {kFirstOfficers, "CA02FO01", {"FO"}},
        {kCaptains, "FO01PU01FA02", {}}, // no captain's seat: not stored
        {7, "", {""}},                   // any other crew type: one seat without a position
    };
    // Each two-letter position followed by a two-digit count yields that many records for the
    // positions the crew type holds: PU01FA02 gives PU, FA, FA for cabin crew, and CA02FO01 gives
    // two CA records for captains and one FO record for first officers.
    for (const auto& c : cases) {
        Month m(c.crewType);
        // allEquipment is set for every crew type except captains.
        const bool loaded = m.Load(prg::PrgFile().Add(DayTrip(8123, {2026, 7, 3}, 480, c.complement)), "",
                                   c.crewType != kCaptains);
        // A load succeeds exactly when at least one seat record is stored.
        EXPECT_EQ(loaded, !c.positions.empty()) << c.complement;
        std::vector<std::string> positions;
        for (int i = 0; i < m.Count(); ++i) positions.push_back(m.P(i).CrewPosition);
        EXPECT_EQ(positions, c.positions) << c.crewType << " " << c.complement;
        // Every seat record carries the header's operating day, day index 2.
        for (int i = 0; i < m.Count(); ++i) EXPECT_EQ(m.Days(i), std::vector<int>{2});
    }
}

TEST(PairingFile, DailyCreditsAreBalancedToTheLastDayOrTheDayBefore) {
    struct Case {
        int day1, day2, total;
        int expected1, expected2;
    } cases[] = {
        {300, 0, 450, 450, 0}, // day 2 carries no credit: the day before takes the difference
        {300, 100, 450, 300, 150},
        {300, 200, 450, 300, 150}, // too much is taken off the last day
        {300, 150, 450, 300, 150},
    };
    // With a total of 450 and 300 on day 1, the last day is set to 450 - 300 = 150 whether it
    // carried 100, 150 or 200; only when it carries no credit does day 1 absorb the whole
    // difference and become 450.
    for (const auto& c : cases) {
        Month m;
        prg::Pairing p = DayTrip(8123, {2026, 7, 3});
        // A report at 480 plus 1800 minutes is a release at 2280, which is 14:00 on the second
        // day, so the pairing lasts two days.
        p.tafb = 1800;
        p.credit = c.total;
        p.details = {
            prg::Duty{.day = 1,
                      .start = 480,
                      .end = 900,
                      .duty = 420,
                      .rest = 900,
                      .station = "YUL",
                      .remarks = "HOTEL",
                      .credit = c.day1},
            prg::Duty{.day = 2, .start = 360, .end = 840, .duty = 480, .station = "YYZ", .credit = c.day2}};
        ASSERT_TRUE(m.Load(prg::PrgFile().Add(p)));
        EXPECT_EQ(m.P(0).LengthDays, 2);
        EXPECT_EQ(m.P(0).DailyCredit[0], c.expected1) << c.day1 << "/" << c.day2;
        EXPECT_EQ(m.P(0).DailyCredit[1], c.expected2) << c.day1 << "/" << c.day2;
    }
}

TEST(PairingFile, LengthAndOvernightFollowTheReleaseTime) {
    struct Case {
        int report, tafb;
        int length;
        bool overnight;
    } cases[] = {
        {360, 1080, 1, false}, // release at midnight exactly: still one day
        {1320, 240, 2, false}, // 22:00 to 02:00 the next day: not before 02:00
        {1320, 180, 2, true},  // release 01:00: an overnight duty
        {480, 360, 1, false},
    };
    // Release is report plus TAFB. 360 + 1080 = 1440 ends exactly at midnight and stays one day.
    // 1320 + 240 = 1560 is 02:00 the next day: two days, not overnight. 1320 + 180 = 1500 is
    // 01:00: two days and overnight.
    for (const auto& c : cases) {
        Month m;
        prg::Pairing p = DayTrip(8123, {2026, 7, 3}, c.report);
        p.tafb = c.tafb;
        ASSERT_TRUE(m.Load(prg::PrgFile().Add(p)));
        EXPECT_EQ(m.P(0).LengthDays, c.length) << c.report << "+" << c.tafb;
        EXPECT_EQ(m.P(0).OvernightDuty, c.overnight ? 1 : 0) << c.report << "+" << c.tafb;
    }
}

TEST(PairingFile, RecordsOfAnotherBaseOrEquipmentAreSkippedWhole) {
    Month m;
    prg::Pairing otherBase = DayTrip(8200, {2026, 7, 3});
    otherBase.base = 'M';
    prg::Pairing otherEqp = DayTrip(5300, {2026, 7, 3});
    // Used only in the second load below, on day index 4.
    prg::Pairing anyEqp = DayTrip(4400, {2026, 7, 5});
    // Headers and details alike: 8123, still being built, takes none of the others' details.
    prg::PrgFile file;
    // The other-base and other-equipment pairings sit between 8123 and 8124, so their detail
    // records come while 8123 is still the pairing being built.
    file.Add(DayTrip(8123, {2026, 7, 3})).Add(otherBase).Add(otherEqp).Add(DayTrip(8124, {2026, 7, 4}));
    ASSERT_TRUE(m.Load(file));
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.P(0).PairingNumber, 8123);
    // 8123 keeps a single day trip's fatigue value, so no detail record of the skipped pairings
    // was added to it.
    EXPECT_EQ(m.P(0).FatigueUnits, 2 * 60 + 360);
    EXPECT_EQ(m.P(1).PairingNumber, 8124);

    Month all;
    // With selection "Z" and allEquipment set, base Z pairings are kept whatever their equipment,
    // while the base M pairing is still skipped.
    ASSERT_TRUE(all.Load(prg::PrgFile().Add(otherEqp).Add(anyEqp).Add(otherBase), "Z", true));
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.P(0).PairingNumber, 5300);
    EXPECT_EQ(all.P(1).PairingNumber, 4400);
}

TEST(PairingFile, ADateOutsideTheMonthAddsNoOperatingDay) {
    Month m;
    prg::Pairing p = DayTrip(8123, {2026, 6, 30});
    // Of three dates only the one falling in the schedule's month, day index 0, becomes an
    // operating day; the dates either side are dropped.
    p.dates = {{2026, 6, 30}, {2026, 7, 1}, {2026, 8, 1}};
    // A pairing whose only date lies after the month is still stored but never operates.
    prg::Pairing never = DayTrip(8124, {2026, 8, 2});
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(p).Add(never)));
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Days(0), std::vector<int>{0});
    EXPECT_EQ(m.Days(1), std::vector<int>{});
    const auto* report = m.ui().LastOf(Kind::List);
    ASSERT_NE(report, nullptr);
    // The load report names such a pairing on its own line, trailing space included.
    EXPECT_NE(std::find(report->lines.begin(), report->lines.end(), "Pair 8124  Never Operates "),
              report->lines.end());
}

TEST(PairingFile, AssignmentsAreKeptOnlyWherePairingsStillOperate) {
    Month m;
    Schedule& s = m.schedule();
    // Two employees, whose day-by-day pairing indexes are checked against the pairings after the
    // load.
    s.EmployeeCount = 2;
    auto& a = s.Employees[0].DayPairing;
    auto& b = s.Employees[1].DayPairing;
    a.fill(kNoPairing);
    b.fill(kNoPairing);
    a[2] = 0; // operates on 3 July: held
    a[5] = 0; // no longer operates on 6 July: cleared
    a[6] = kCodeOnDay;
    b[2] = 0; // the same seat already held: cleared
    b[3] = 1; // operates on 4 July
    b[8] = 7; // no such pairing any more
    prg::Pairing p = DayTrip(8123, {2026, 7, 3});
    prg::Pairing q = DayTrip(8124, {2026, 7, 4});
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(p).Add(q)));
    EXPECT_EQ(a[2], 0);
    EXPECT_EQ(a[5], kNoPairing);
    // A code other than a pairing index is left in place.
    EXPECT_EQ(a[6], kCodeOnDay);
    EXPECT_EQ(b[2], kNoPairing);
    EXPECT_EQ(b[3], 1);
    EXPECT_EQ(b[8], kNoPairing);
    // Each day that an assignment keeps is marked kHeld on the pairing for that day.
    EXPECT_EQ(m.P(0).OperatesOn[2], kHeld);
    EXPECT_EQ(m.P(1).OperatesOn[3], kHeld);
}

TEST(PairingFile, APairingOverTheClockChangeReleasesAnHourLaterOrEarlier) {
    // March 2026 changes on Sunday 8 March (day 7) at 02:00; November 2026 on Sunday 1 November.
    // Only the first operating day is looked at.
    const Date march1 = Date::FromDmy(1, 3, 2026), march31 = Date::FromDmy(31, 3, 2026);
    const Date october1 = Date::FromDmy(1, 10, 2026), october31 = Date::FromDmy(31, 10, 2026);
    const Date november1 = Date::FromDmy(1, 11, 2026), november30 = Date::FromDmy(30, 11, 2026);
    struct Case {
        const char* what;
        Date start, end;
        std::vector<Ymd> dates;
        int report, tafb;
        int endTime, length;
    } cases[] = {
        {"across", march1, march31, {{2026, 3, 7}}, 1200, 600, 420, 2},
        {"ends at 02:00", march1, march31, {{2026, 3, 7}}, 1200, 360, 180, 2},
        {"after", march1, march31, {{2026, 3, 8}}, 480, 360, 840, 1},
        {"before", march1, march31, {{2026, 3, 6}}, 480, 360, 840, 1},
        {"across first, later days too", march1, march31, {{2026, 3, 7}, {2026, 3, 20}}, 1200, 600, 420, 2},
        {"across only on a later day", march1, march31, {{2026, 3, 6}, {2026, 3, 7}}, 1200, 600, 360, 2},
        {"none in October", october1, october31, {{2026, 10, 31}}, 1200, 600, 360, 2},
        {"back an hour", november1, november30, {{2026, 11, 1}}, 60, 360, 360, 1},
    };
    // Each case sets up a month holding the case's dates; the naive release is report plus TAFB.
    // Across the spring change, 1200 + 600 gives 06:00 (360), expected 420, an hour later; ending
    // at exactly 02:00 (180 expected from 120) still shifts. On the autumn date, 60 + 360 gives
    // 07:00, expected 360, an hour earlier. A first date that does not cross leaves 360 unchanged.
    for (const auto& c : cases) {
        Month m(kCaptains, c.start, c.end);
        prg::Pairing p = DayTrip(8123, c.dates.front(), c.report);
        p.dates = c.dates;
        p.tafb = c.tafb;
        ASSERT_TRUE(m.Load(prg::PrgFile().Add(p))) << c.what;
        EXPECT_EQ(m.P(0).DutyEndTime, c.endTime) << c.what;
        EXPECT_EQ(m.P(0).LengthDays, c.length) << c.what;
    }
}

TEST(PairingFile, SegmentsLeavingUsAirportsMarkThePairing) {
    Month m;
    prg::Pairing toBoston = DayTrip(8123, {2026, 7, 3});
    // The outbound leg departs the home station and the return leg departs BOS, so exactly one
    // segment leaves a US airport.
    std::get<prg::Leg>(toBoston.details[0]).to = "BOS";
    std::get<prg::Leg>(toBoston.details[1]).from = "BOS";
    prg::Pairing domestic = DayTrip(8124, {2026, 7, 3});
    prg::Pairing intoUs = DayTrip(8125, {2026, 7, 3});
    std::get<prg::Leg>(intoUs.details[0]).to = "JFK"; // arriving only: "JFK-" never appears
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(toBoston).Add(domestic).Add(intoUs)));
    EXPECT_EQ(m.P(0).UsaSegments, 1);
    // A marked pairing's display text ends with the USA segment line.
    EXPECT_TRUE(m.P(0).PairingText.ends_with("\n   USA SEGMENT "));
    EXPECT_EQ(m.P(1).UsaSegments, 0);
    EXPECT_EQ(m.P(2).UsaSegments, 0);
    EXPECT_EQ(m.P(2).PairingText.find("USA"), std::string::npos);
}

TEST(PairingFile, LayoverStationsFollowThePairingDays) {
    Month m;
    prg::Pairing p = DayTrip(8123, {2026, 7, 3});
    // A report at 480 plus four days of TAFB ends at 480 on the fifth day, giving the length of 5
    // checked below.
    p.tafb = 4 * 1440;
    auto duty = [](int day, const char* station, bool layover = true) {
        return prg::Duty{.day = day,
                         .start = 480,
                         .end = 900,
                         .duty = 420,
                         .rest = layover ? 900 : 0,
                         .station = station,
                         .remarks = layover ? "HOTEL" : ""};
    };
    // Two duties on day 1 (the first ends in Montreal), two days off in Halifax, home on day 5:
    // one station for each of the four nights away.
    p.details = {duty(1, "YUL"), duty(1, "YHZ"), duty(4, "YQM"), duty(5, "YYZ", false)};
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(p)));
    EXPECT_EQ(m.P(0).LengthDays, 5);
    // Each night takes the station where the latest duty before it ended: YHZ for nights one to
    // three and YQM for night four; the earlier day-1 duty ending at YUL is overridden.
    EXPECT_EQ(m.P(0).Stations, "YHZYHZYHZYQM");
}

TEST(PairingFile, ADutyDatedOutsideThePairingsThirtyOneDaysIsNotUsed) {
    // A day trip of 3 July with a second duty record dated `day` (1 = 3 July) whose clock times
    // show a time-zone change: used, it adds its credit, its fatigue and the longer rest.
    struct Case {
        int day;
        bool used;
    } cases[] = {{0, false}, {31, true}, {32, false}};
    for (const auto& c : cases) {
        Month m;
        prg::Pairing p = DayTrip(8123, {2026, 7, 3});
        // A 600-minute duty between clocks 480 and 900, which show only 420 minutes, reads as a
        // time-zone change.
        const prg::Duty extra{
            .day = c.day, .start = 480, .end = 900, .duty = 600, .station = "YHZ", .credit = 77};
        p.details.insert(p.details.end(), extra);
        ASSERT_TRUE(m.Load(prg::PrgFile().Add(p))) << c.day;
        const TPair& q = m.P(0);
        EXPECT_EQ(q.FatigueUnits, 2 * 60 + 360 + (c.used ? 600 : 0)) << c.day;
        EXPECT_EQ(q.MinRestAfter, c.used ? 780 : 660) << c.day;
        EXPECT_EQ(q.DailyCredit[30], c.used ? 77 : 0) << c.day;
        EXPECT_EQ(q.DailyCredit[0], 330) << c.day;
        // The record's text is kept in PrgText whether or not its day is used.
        EXPECT_NE(q.PrgText.find(prg::DutyLine(p, {2026, 7, 3}, extra)), std::string::npos)
            << c.day << ": the record's text is kept";
    }
}

TEST(PairingFile, PilotsGetLongerRestAfterALargeTimeZoneChange) {
    struct Case {
        int crewType, start, end, duty;
        int rest;
    } cases[] = {
        {kCaptains, 480, 900, 420, 660},      // clock times agree with the duty
        {kFirstOfficers, 480, 900, 600, 780}, // three hours more than the clock shows
        {kCaptains, 1380, 60, 120, 660},      // across midnight
        {kCabinCrew, 480, 900, 600, 555},     // cabin crews keep the header's rest
    };
    // Pilots get 660 even though the header says 555, and 780 when the duty runs three hours past
    // the clock times; the duty across midnight, 1380 to 60, shows 120 on the clocks and matches
    // its duty. Cabin crew keep the header's 555 despite the same mismatch.
    for (const auto& c : cases) {
        Month m(c.crewType);
        // A complement holding a CA, an FO and an FA seat, so every crew type under test gets one
        // seat record.
        prg::Pairing p = DayTrip(8123, {2026, 7, 3}, 480, "CA01FO01FA01");
        p.minRest = 555;
        p.details = {prg::Duty{.start = c.start, .end = c.end, .duty = c.duty, .station = "YYZ"}};
        // allEquipment is set only for cabin crew.
        ASSERT_TRUE(m.Load(prg::PrgFile().Add(p), "", c.crewType == kCabinCrew));
        EXPECT_EQ(m.P(0).MinRestAfter, c.rest) << c.start << "-" << c.end << " " << c.duty;
    }
}

TEST(PairingFile, LongLinesAreCutAtTheBufferAndNeverReadAsRecords) {
    Month m;
    prg::PrgFile file;
    file.Add(DayTrip(8123, {2026, 7, 3}));
    // A line of 1500 characters whose tail would be a header of its own.
    const std::string tail = prg::HeaderLine(DayTrip(8999, {2026, 7, 9}), {2026, 7, 9});
    // The first 999 characters fill the read buffer; the rest of the line, a complete header for
    // 8999, must be thrown away rather than read as a new record.
    file.Raw("5Z8123" + std::string(999 - 6, ' ') + tail);
    file.Add(DayTrip(8124, {2026, 7, 4}));
    ASSERT_TRUE(m.Load(file));
    // Only 8123 and 8124 are stored, so the header hidden in the long line never became a pairing.
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.P(0).PairingNumber, 8123);
    EXPECT_EQ(m.P(1).PairingNumber, 8124);
    // The record that was kept holds exactly the buffer's 999 characters.
    EXPECT_NE(m.P(0).PrgText.find("5Z8123" + std::string(999 - 6, ' ') + "\n"), std::string::npos);
}

TEST(PairingFile, ShortAndGarbledRecordsNeverReadOutOfBounds) {
    Month m;
    prg::PrgFile file;
    file.Add(DayTrip(8123, {2026, 7, 3}));
    file.Raw("2Z8"); // a leg too short for its first text field
    Month shortNumbers;
    prg::PrgFile numbers;
    prg::Pairing p = DayTrip(8123, {2026, 7, 3});
    numbers.Raw(prg::HeaderLine(p, {2026, 7, 3}).substr(0, 150));  // hard times and credit read 0
    numbers.Raw(std::string("3Z8123 ") + std::string(20, '\xff')); // a duty without its columns
    numbers.Raw("3");
    numbers.Raw(std::string("\0\0\0", 3));
    numbers.Raw("4Z7\r");
    // A leg too short for its first text field fails the whole load, and the progress message ends
    // at 8123.
    EXPECT_FALSE(m.Load(file));
    EXPECT_EQ(m.Messages().back(), "[Pair Loading Progress] 8123 ");
    // The truncated header still loads with its missing numbers read as 0 and the short read
    // logged; the garbled, one-character, NUL and carriage-return records do not make the load
    // fail.
    EXPECT_TRUE(shortNumbers.Load(numbers));
    EXPECT_EQ(shortNumbers.P(0).TotalCredit, 0);
    EXPECT_NE(shortNumbers.log.text.find("Cannot GetInt. String too Short\n"), std::string::npos);
}

TEST(PairingFile, ThreeThousandPairingsLoadAndTheNextIsRefused) {
    auto file = [](int pairings) {
        prg::PrgFile f;
        // Numbers cycle through 8000 to 8999 and dates through days 1 to 28; a reused number never
        // follows itself directly, so each header starts its own pairing.
        for (int i = 0; i < pairings; ++i) f.Add(DayTrip(8000 + i % 1000, {2026, 7, 1 + i % 28}));
        return f;
    };
    Month full;
    ASSERT_TRUE(full.Load(file(kMaxPairings)));
    EXPECT_EQ(full.Count(), kMaxPairings);
    // Filling the schedule exactly to the cap raises no message.
    EXPECT_EQ(full.Messages(), std::vector<std::string>{});

    Month over;
    // Going over the cap still counts as a successful load, with a warning.
    ASSERT_TRUE(over.Load(file(kMaxPairings + 2)));
    EXPECT_EQ(over.Count(), kMaxPairings);
    EXPECT_EQ(over.Messages(),
              std::vector<std::string>{
                  "[Tarvelstrand] Maximum Number of Pairings Reached. Not all Pairings Loaded"});
    // The last stored pairing is 8999, from header kMaxPairings - 1; both extra headers are
    // refused.
    EXPECT_EQ(over.P(kMaxPairings - 1).PairingNumber, 8999);
    EXPECT_EQ(over.schedule().LastLoadedPairingIndex, kMaxPairings - 1);
}

TEST(PairingFile, ProgressGaugeAndCaptionDuringTheLoad) {
    Month m;
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(DayTrip(8123, {2026, 7, 3})).Add(DayTrip(8124, {2026, 7, 4}))));
    std::vector<std::string> progress;
    for (const auto& e : m.ui().events)
        if (e.kind == Kind::Progress) progress.push_back(e.text);
    // The reading phase and the US-segment scan each show their own progress caption, in that
    // order.
    EXPECT_EQ(progress, (std::vector<std::string>{"Loading PRG Pairings", "Scanning for USA Segments"}));
    const auto& reading = *std::find_if(m.ui().events.begin(), m.ui().events.end(),
                                        [](const auto& e) { return e.kind == Kind::Progress; });
    // The first progress event is the reading phase, and its last line reports the gauge at 100.
    EXPECT_EQ(reading.lines.back(), "gauge 100 100%");
    ASSERT_FALSE(m.views.calls.empty());
    EXPECT_EQ(m.views.calls.front(), "Gauge 0/0 Loading Pairs"); // a file of a few hundred bytes
    // The gauge ends with an empty caption.
    EXPECT_EQ(m.views.calls.back(), "Gauge 0/0 ");
    // The loader notifies the views that the file state has changed.
    EXPECT_NE(std::find(m.views.calls.begin(), m.views.calls.end(), "FileStateChanged"), m.views.calls.end());
}

TEST(PairingFile, CityPairReportCountsBlockTimeAndDeadheadsOfEveryBase) {
    Month m;
    prg::Pairing a = DayTrip(8123, {2026, 7, 3});
    prg::Pairing b = DayTrip(8124, {2026, 7, 4});
    // A deadhead inserted as b's third detail record adds one to the YOW-YYZ row under base Z8.
    b.details.insert(b.details.begin() + 2,
                     prg::Deadhead{.carrierFlight = "XY0001", .from = "YOW", .to = "YYZ"});
    prg::Pairing other = DayTrip(5123, {2026, 7, 4});
    other.base = 'M';
    ASSERT_TRUE(m.Load(prg::PrgFile().Add(a).Add(b).Add(other)));
    // One column pair per base in the order met, including base M, which the load skipped: the two
    // Z8 day trips give 04:00 on each city pair and the single M5 trip gives 02:00.
    EXPECT_EQ(m.schedule().CityPairReport, std::string(8, ' ') + " ----- Z8 -----  ----- M5 ----- \n"
                                                                 "YYZ-YOW    04:00  DH  0    02:00  DH  0\n"
                                                                 "YOW-YYZ    04:00  DH  1    02:00  DH  0\n");
}

} // namespace
} // namespace tq
