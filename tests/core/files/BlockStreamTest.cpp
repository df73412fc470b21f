/*
 * Checks that a Schedule written with WriteBlockStream reads back through ReadBlockStream and
 * rewrites to the same bytes, and that files of older layouts and damaged files are read item by
 * item as far as they go. HandBuilt assembles older layouts with ByteWriter in the reader's order,
 * adding each later item only when the version text compares greater than a gate. Other tests
 * overwrite chosen byte offsets (header, object framing, record versions, counts) and check the
 * returned status and that the schedule's counts stay inside its tables. Each read goes into a
 * fresh schedule from NewSchedule, so no state carries over between cases.
 */
#include "files/BlockStream.h"
#include "model/Schedule.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace tq {
namespace {

// Converts a loop index to the size_t the tables are indexed with; callers pass only non-negative
// values, since a negative one would wrap to a huge index.
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// The constructor's month is June while Fill sets July, so the round trip only passes if reading
// replaces the month dates and the tables derived from them.
std::unique_ptr<Schedule> NewSchedule() {
    return std::make_unique<Schedule>(Date::FromDmy(1, 6, 2026));
}

// A month in which every stored item holds something other than its reset value.
void Fill(Schedule& s) {
    // SetMonthDates also fills the derived tables (days, prior days, weekday texts, weekend flags,
    // month and year text); the round trip compares them with those of a second Fill.
    s.SetMonthDates(Date::FromDmy(1, 7, 2026), Date::FromDmy(31, 7, 2026));
    s.FileKey = "YYZDH8CAZ";
    s.CrewType = kFirstOfficers;
    s.AvgBlockCredit = 4700;
    s.MaxBlockCredit = 4900;
    s.MinBlockCredit = 4400;
    s.DaysOffBlockHolder = 10;
    s.DaysOffReserve = 12;
    s.ReducedMaxBlock = 3000;
    s.ReducedMinBlock = 2500;
    s.ReducedMinDaysOff = 14;
    s.CheckPilotMaxHours = 5000;
    s.FilterToggle = false;
    s.ToolboxDate = "2026-06-01";
    s.StationTable = "YUL+0000YVR-0180";
    s.CityPairReport = "YYZ-YUL 4";
    // The notes hold bytes above 0x7F, so the text writer and reader must carry them through
    // unchanged for the byte comparison to hold.
    s.SharedNotes = "notes \xE9t\xE9";
    for (int i = 0; i < kFilterTexts; ++i) s.FilterTexts[At(i)] = "F" + std::to_string(i);
    s.History.Insert({1, 3, 1, 0});
    s.History.Insert({0, 4, 0, 1});
    // The reserved items are given values too, so the round trip proves that they are stored and
    // not just skipped.
    s.Reserved.textA = {'a', 'b', 0, 0, 0, 0};
    s.Reserved.textB = {'c', 0, 0, 0, 0, 0};
    s.Reserved.afterFilterToggle = 7;
    s.Reserved.flags[3] = true;
    s.Reserved.texts[2] = "kept";
    s.Reserved.afterCheckPilotMaxHours = {1, 2, 3, 4};

    for (int p = 0; p < 2; ++p) {
        TPair& pairing = s.Pairings[At(p)];
        pairing.PairingNumber = 1000 + p;
        pairing.BaseEqp = "Z8";
        pairing.CrewPosition = "FO";
        pairing.LengthDays = 2;
        pairing.DutyStartTime = 420 + p;
        pairing.TotalCredit = 600;
        pairing.PairingText = "text " + std::to_string(p);
        pairing.PrgText = "1Z8100" + std::to_string(p);
        pairing.MinRestAfter = 720;
        pairing.CreatedDate = Date::FromDmy(2, 6, 2026);
        // The modulo patterns give each day slot a different value, so a shifted or misaligned
        // table read would not compare equal.
        for (std::size_t d = 0; d < kMaxMonthDays; ++d) {
            pairing.OperatesOn[d] = static_cast<int>(d % 3);
            pairing.DayType[d] = static_cast<int>(d % 4);
            pairing.ExcludedCredit[d] = static_cast<int>(d);
            pairing.DailyCredit[d] = static_cast<int>(300 + d);
        }
    }
    // The round trip expects this slot to read back as kHeld and the rewrite to give the original
    // bytes anyway.
    s.Pairings[1].OperatesOn[4] = -2; // the crew-complement sign
    // Pairings 0 through LastPairingIndex are written; the empty schedule's -1 means none, as the
    // empty-file test shows.
    s.LastPairingIndex = 1;
    s.LastLoadedPairingIndex = 0;

    for (int e = 0; e < 2; ++e) {
        TPilot& line = s.Employees[At(e)];
        line.Name = e ? "JONES B" : "SMITH A";
        line.Phone1 = "555 010" + std::to_string(e);
        line.QuickNotes = "quick";
        line.EmployeeNumber = 12345 + e;
        line.DayPairing[3] = e;
        line.DayLocked[3] = 1;
        line.DayOffRequest[9] = 2;
        line.DayCode[5] = "VAC";
        line.PriorDay[2][kPriorCredit] = 300;
        line.SetBlock20(8, 2);
        line.TimeBank = 90;
        line.PriorHardTimeText = "0100";
    }
    // Only the first EmployeeCount lines are written, which is why the expected log names exactly
    // two employees.
    s.EmployeeCount = 2;

    for (int c = 0; c < 2; ++c) {
        TAbsence& code = s.Codes[At(c)];
        code.Code = c ? "SIM" : "VAC";
        code.TrackingCode = c ? "SI" : "VA";
        code.Caption = "Caption " + std::to_string(c);
        code.StartTime = 480;
        code.EndTime = 1020;
        code.ContainsDuty = c == 1;
    }
    s.CodeCount = 2;
}

// The variant picks the 14-character header; everything after it is identical across variants, as
// the variants test checks.
std::string FullFile(int variant = kBlockFileVariant) {
    auto s = NewSchedule();
    Fill(*s);
    return WriteBlockStream(*s, variant, {});
}

TEST(BlockStream, WrittenScheduleReadsBackAndWritesTheSameBytes) {
    const std::string bytes = FullFile();
    auto s = NewSchedule();
    test::RecordingEventLog log;
    s->Log = &log;
    // ASSERT rather than EXPECT, since every later check is meaningless if the read failed.
    ASSERT_EQ(ReadBlockStream(bytes, *s), BlockReadStatus::Read);
    EXPECT_EQ(WriteBlockStream(*s, kBlockFileVariant, {}), bytes);

    // A second filled schedule gives the derived month tables to compare against, without
    // repeating them in the test.
    auto original = NewSchedule();
    Fill(*original);
    EXPECT_EQ(s->FileKey, "YYZDH8CAZ");
    EXPECT_EQ(s->DaysInMonth, 31);
    EXPECT_EQ(s->MonthDays[30], (DayMonthYear{31, 7, 2026}));
    EXPECT_EQ(s->PriorDays, original->PriorDays);
    EXPECT_EQ(s->DayWeekday, original->DayWeekday);
    EXPECT_EQ(s->Weekend, original->Weekend);
    EXPECT_EQ(s->MonthText, original->MonthText);
    EXPECT_EQ(s->YearText, "2026");
    EXPECT_EQ(s->ReferenceMonth, 7);
    EXPECT_FALSE(s->FilterToggle);
    EXPECT_EQ(s->CrewType, kFirstOfficers);
    EXPECT_EQ(s->History.ToText(), original->History.ToText());
    EXPECT_EQ(s->LastLoadedPairingIndex, 0);
    EXPECT_EQ(s->FilterTexts, original->FilterTexts);
    EXPECT_EQ(s->CodeCount, 2);
    EXPECT_EQ(s->Codes[1].Caption, "Caption 1");
    EXPECT_EQ(s->ToolboxDate, "2026-06-01");
    EXPECT_EQ(s->ReducedMinDaysOff, 14);
    EXPECT_EQ(s->CheckPilotMaxHours, 5000);
    EXPECT_EQ(s->CityPairReport, "YYZ-YUL 4");
    EXPECT_EQ(s->SharedNotes, original->SharedNotes);
    EXPECT_EQ(s->StationTable, original->StationTable);
    EXPECT_EQ(s->Reserved, original->Reserved);
    EXPECT_EQ(s->ViewerMode, 0);
    EXPECT_EQ(s->Pairings[1].PrgText, "1Z81001");
    EXPECT_EQ(s->Pairings[1].OperatesOn[4], kHeld); // absolute value
    EXPECT_EQ(s->Employees[1].Phone1, "555 0101");
    EXPECT_EQ(s->Employees[0].DayLocked[3], 1);
    // The log order is the order of the read: pairings, then employees, then the month data and
    // the undo and redo text.
    EXPECT_EQ(log.text,
              "LoadBlksLoadPairs\nPairing 1000 Loaded\nPairing 1001 Loaded\nLoadBlksLoadEmployees\n"
              "Employee SMITH A Loaded\nEmployee JONES B Loaded\nLoadMonthDataBegin\nLoadUndoRedoString\n");
}

TEST(BlockStream, VariantsDifferOnlyInTheHeaderAndSetTheViewerMode) {
    const std::string block = FullFile();
    const struct {
        int variant;
        const char* header;
    } cases[] = {{kBlockFileVariant, "Tarvelstrand29"},
                 {kViewerPreBuild, "TQViewPrRost29"},
                 {kViewerPreSked, "TQViewPrSked29"},
                 {kViewerFinal, "TQView_Final29"}};
    for (const auto& c : cases) {
        const std::string bytes = FullFile(c.variant);
        // Byte 0 is one byte and bytes 1 to 4 an unsigned integer; bytes 5 to 8 hold the text
        // length 14, so the header spans bytes 9 to 22 and the variant-independent part starts at
        // 23.
        EXPECT_EQ(bytes.substr(9, 14), c.header);
        EXPECT_EQ(bytes.substr(23), block.substr(23)) << c.variant;
        auto s = NewSchedule();
        EXPECT_EQ(ReadBlockStream(bytes, *s), BlockReadStatus::Read);
        EXPECT_EQ(s->ViewerMode, c.variant);
    }
}

TEST(BlockStream, EmptyScheduleHasNoObjectsAndAHeaderOfFixedBytes) {
    auto s = NewSchedule();
    const std::string bytes = WriteBlockStream(*s, kBlockFileVariant, {true, false, true});
    // These are the 0x3A byte and the unsigned 0x101 in little-endian order, the same start
    // HandBuilt writes.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x3A\x01\x01\x00\x00", 5));
    EXPECT_EQ(bytes.substr(5, 4), std::string("\x0E\x00\x00\x00", 4));
    // no file key, reserved 1, weekday, 0 days, rules, then 0 lines and pairing index -1
    EXPECT_EQ(bytes.substr(23, 8), std::string("\0\0\0\0\x01\0\0\0", 8));
    // Offset 59 traced: 23 + 4 (key length) + 4 (reserved) + 4 (weekday) + 4 (day count 0) + 5
    // rules * 4 = 59, where the line count 0 and then the pairing index -1 as four 0xFF bytes
    // follow.
    EXPECT_EQ(bytes.substr(59, 8), std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8));
    EXPECT_EQ(bytes.find("TPair"), std::string::npos);
    // A text is a 4-byte length and its characters, so the end marker takes 4 + 9 = 13 bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 13), std::string("\x09\0\0\0EndOfFile", 13));

    auto back = NewSchedule();
    EXPECT_EQ(ReadBlockStream(bytes, *back), BlockReadStatus::Read);
    EXPECT_EQ(back->LastPairingIndex, -1);
    EXPECT_EQ(back->EmployeeCount, 0);
}

TEST(BlockStream, NoTextLengthReadsAsEmpty) {
    auto s = NewSchedule();
    std::string bytes = WriteBlockStream(*s, kBlockFileVariant, {});
    // A length of all ones reads as no text, and it must also clear the key that was already in
    // the schedule.
    bytes.replace(23, 4, "\xFF\xFF\xFF\xFF"); // the file key
    auto back = NewSchedule();
    back->FileKey = "before";
    EXPECT_EQ(ReadBlockStream(bytes, *back), BlockReadStatus::Read);
    EXPECT_EQ(back->FileKey, "");
}

// A stored zero is replaced on reading by 5400, as the older-layout table also expects for files
// without the item.
TEST(BlockStream, CheckPilotHoursOfZeroBecomeTheDefault) {
    auto s = NewSchedule();
    s->CheckPilotMaxHours = 0;
    auto back = NewSchedule();
    back->CheckPilotMaxHours = 1;
    EXPECT_EQ(ReadBlockStream(WriteBlockStream(*s, kBlockFileVariant, {}), *back), BlockReadStatus::Read);
    EXPECT_EQ(back->CheckPilotMaxHours, 5400);
}

// Comparison is by character then by length: "3" is after "28" because '3' > '2', and "21" is
// after "2" because it is longer with the same start; an empty text is never after.
TEST(BlockStream, VersionTextsCompareCharacterByCharacter) {
    EXPECT_TRUE(VersionAfter("29", "28"));
    EXPECT_TRUE(VersionAfter("21", "2"));
    EXPECT_FALSE(VersionAfter("2", "2"));
    EXPECT_FALSE(VersionAfter("25", "25"));
    EXPECT_TRUE(VersionAfter("3", "28"));
    EXPECT_FALSE(VersionAfter("", "2"));
}

// A file of an older layout, item by item, with one pairing and one line of the given record
// versions.
struct OldLayout {
    std::string version = "29";
    // Record versions default to the current ones; a test lowers them to 1 to check the version-1
    // readers.
    std::uint32_t pairingVersion = TPair::kStreamVersion;
    std::uint32_t lineVersion = TPilot::kStreamVersion;
};

// Builds the body of a pairing record at its current version; every item after CrewPosition gets a
// distinct value so a test can tell whether a version-1 reader took it.
std::string PairingFields() {
    TPair p;
    p.PairingNumber = 4321;
    p.BaseEqp = "Z8";
    p.OperatesOn[2] = kOpen;
    p.CreatedDate = Date::FromDmy(2, 6, 2026);
    p.CrewPosition = "FO"; // the last item of version 1
    p.ExcludedCredit[1] = 5;
    p.MinRestAfter = 900;
    p.PrgText = "prg";
    p.DayType[1] = 2;
    ByteWriter w;
    p.WriteFields(w);
    return w.TakeBytes();
}

// Builds the body of a line record at its current version; items that version 1 lacks get values
// the test looks for.
std::string LineFields() {
    TPilot line;
    line.Name = "OLD LINE";
    line.SetBlock20(3, 77);
    line.SetBlock20(12, 88); // past the ten integers of version 1
    line.BidReserveOrLoa = 2;
    line.CreditHours = 70;
    line.CreditMinutes = 30;
    line.DraftCredits = 4100;
    line.ReservedAfterDraft = 9;
    line.ExtraCredits = 120;
    line.TimeBank = 5;
    line.TrainingAtHome = 2;
    line.TrainingOutsideW = true;
    line.PriorHardTimeText = "0001";
    ByteWriter w;
    line.WriteFields(w);
    return w.TakeBytes();
}

// Writes every item in the order the reader takes them; after(gate) uses std::string::compare, the
// same rule as VersionAfter, so the file holds exactly the items its version has.
std::string HandBuilt(const OldLayout& o) {
    const std::string v = o.version;
    const auto after = [&v](const char* gate) { return v.compare(gate) > 0; };
    ByteWriter w;
    w.Byte(0x3A);
    w.U32(0x101);
    const std::string header = "Tarvelstrand" + v;
    w.Text(header);
    w.Text("YULA32FAZ");
    w.Int(1);
    w.Int(3);
    // From the empty-file test's layout: the reserved integer, the weekday, then the day count.
    w.Int(2); // two days
    for (int rule : {4600, 4700, 4500, 11, 13}) w.Int(rule);
    // Each day is day, month, year, a 2-character weekday with a terminating zero byte, and a
    // weekend flag.
    for (int d = 1; d <= 2; ++d) {
        w.Int(d);
        w.Int(7);
        w.Int(2026);
        w.Raw(std::string(d == 1 ? "WE" : "TH") + '\0');
        w.Bool(false);
    }
    w.Int(1); // lines
    w.Int(0); // last pairing index

    std::string pairing = PairingFields();
    // The 259 bytes cut are two tables of 31 integers, one integer and the 3-character text with
    // its 4-byte length, which is what version 1 lacks.
    if (o.pairingVersion == 1) pairing.resize(pairing.size() - (31 * 4 + 4 + (4 + 3) + 31 * 4));
    // An object is framed as '[', the class name as text, an unsigned version, the body, and ']';
    // the offset tests below rely on this framing.
    w.Byte('[');
    w.Text("TPair");
    w.U32(o.pairingVersion);
    w.Raw(pairing);
    w.Byte(']');

    std::string line = LineFields();
    if (o.lineVersion == 1) {
        // The last 115 bytes start with the 20 block integers; version 1 keeps the first ten (40
        // bytes) and the 15 bytes after the block, dropping the other ten integers and the last 20
        // bytes.
        const std::size_t blockAt = line.size() - (20 * 4 + 3 + 12 + 12 + 4 + 4);
        line = line.substr(0, blockAt + 10 * 4) + line.substr(blockAt + 20 * 4, 3 + 12);
    }
    w.Byte('[');
    w.Text("TPilot");
    w.U32(o.lineVersion);
    w.Raw(line);
    w.Byte(']');

    for (int i = 0; i < 6; ++i) {
        w.Byte(static_cast<std::uint8_t>("JUL\0\0\0"[i]));
        w.Byte(static_cast<std::uint8_t>("2026\0\0"[i]));
        w.Byte(0);
        w.Byte(0);
    }
    // 93 integers are 31 prior days of three each, so entry 30 reads as {90, 91, 92}.
    for (int i = 0; i < 93; ++i) w.Int(i);
    w.Int(7);
    w.Int(1);
    w.Bool(true);
    w.Int(0);
    w.Bool(false);
    w.Bool(false);
    w.Byte(kCabinCrew);
    // The older-layout test expects this history text to give one entry.
    w.Text("000101000200030000");

    // Version "2" files lack this item, and the table expects 0 instead of -1 for them.
    if (after("2")) w.Int(-1);
    // Version "21" lacks this group, so Reserved.flags[9] keeps false there and becomes true for
    // later versions.
    if (after("21")) {
        for (int i = 0; i < 10; ++i) w.Bool(true);
        for (int i = 0; i < 3; ++i) w.Text("r");
        w.Bool(true);
    }
    if (after("22"))
        for (int i = 0; i < 20; ++i) w.Text("filter");
    if (after("23")) w.Bool(false);
    if (after("25")) {
        w.Int(1);
        TAbsence code;
        code.Code = "VAC";
        code.Write(w);
    }
    if (after("26")) w.Text("toolbox date");
    if (after("27")) {
        for (int x : {3100, 2900, 11, 0, 9, 9, 9, 9}) w.Int(x);
        w.Text("city pairs");
    }
    if (after("28")) {
        w.Text("shared");
        w.Text("YUL+0000");
        for (int i = 0; i < 19; ++i) w.Text("");
    }
    // Version "25" ends with a copy of the header, later versions with "EndOfFile", and earlier
    // ones with no marker at all, yet they still read as Read.
    if (v == "25") w.Text(header);
    if (after("25")) w.Text("EndOfFile");
    return w.TakeBytes();
}

TEST(BlockStream, OlderLayoutsReadTheItemsTheirVersionHas) {
    const struct {
        const char* version;
        int lastLoaded;
        const char* filter;
        int codes;
        const char* toolboxDate;
        int reducedMax;
        const char* cityPairs;
        int checkPilotHours;
        bool reservedFlag;
    } cases[] = {
        {"29", -1, "filter", 1, "toolbox date", 3100, "city pairs", 5400, true},
        {"28", -1, "filter", 1, "toolbox date", 3100, "city pairs", 5400, true},
        {"25", -1, "filter", 0, "before", 3420, "", 5400, true},
        {"23", -1, "filter", 0, "before", 3420, "", 5400, true},
        {"21", -1, "", 0, "before", 3420, "", 5400, false},
        {"2", 0, "", 0, "before", 3420, "", 5400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto s = NewSchedule();
        s->ToolboxDate = "before";
        s->SharedNotes = "before";
        // Only the version is given, so both records stay at their current versions.
        ASSERT_EQ(ReadBlockStream(HandBuilt({c.version}), *s), BlockReadStatus::Read);
        EXPECT_EQ(s->FileKey, "YULA32FAZ");
        EXPECT_EQ(s->DaysInMonth, 2);
        EXPECT_EQ(s->MonthDays[1], (DayMonthYear{2, 7, 2026}));
        EXPECT_EQ(std::string(s->DayWeekday[1].data()), "TH");
        EXPECT_EQ(s->Pairings[0].PairingNumber, 4321);
        EXPECT_EQ(s->Employees[0].Name, "OLD LINE");
        EXPECT_EQ(s->MonthText, "JUL");
        EXPECT_EQ(s->PriorDays[30], (DayMonthYear{90, 91, 92}));
        EXPECT_EQ(s->CrewType, kCabinCrew);
        EXPECT_EQ(s->History.Size(), 1u);
        EXPECT_EQ(s->LastLoadedPairingIndex, c.lastLoaded);
        EXPECT_EQ(s->FilterTexts[19], c.filter);
        EXPECT_EQ(s->CodeCount, c.codes);
        EXPECT_EQ(s->ToolboxDate, c.toolboxDate);
        EXPECT_EQ(s->ReducedMaxBlock, c.reducedMax);
        EXPECT_EQ(s->CityPairReport, c.cityPairs);
        EXPECT_EQ(s->CheckPilotMaxHours, c.checkPilotHours);
        // Only version "29" carries the shared notes; older ones keep the value set above.
        EXPECT_EQ(s->SharedNotes, std::string(c.version) == "29" ? "shared" : "before");
        EXPECT_EQ(s->Reserved.flags[9], c.reservedFlag);
    }
}

TEST(BlockStream, Version25WithoutTheSecondHeaderMissesItsEndMarker) {
    std::string bytes = HandBuilt({"25"});
    // Cutting 4 + 14 bytes removes the repeated header, and the added "EndOfFile" is not accepted
    // in its place for version "25".
    bytes.resize(bytes.size() - (4 + 14));
    auto s = NewSchedule();
    EXPECT_EQ(ReadBlockStream(bytes, *s), BlockReadStatus::NoEndMarker);
    bytes += std::string("\x09\0\0\0EndOfFile", 13);
    EXPECT_EQ(ReadBlockStream(bytes, *NewSchedule()), BlockReadStatus::NoEndMarker);
}

// Version-1 records read what they hold, the items after them stay in step, and every item
// version 1 lacks keeps the value it had.
TEST(BlockStream, VersionOneRecordsInsideACurrentFile) {
    // These values are set before the read so that the checks can show which items the version-1
    // readers leave as they were.
    auto s = NewSchedule();
    TPair& p = s->Pairings[0];
    p.ExcludedCredit[1] = 7;
    p.MinRestAfter = 123;
    p.PrgText = "kept";
    p.DayType[1] = 3;
    TPilot& line = s->Employees[0];
    line.SetBlock20(12, 55);
    line.TimeBank = 44;
    line.TrainingAtHome = 6;
    line.TrainingOutsideW = false;
    line.PriorHardTimeText = "kept";
    ASSERT_EQ(ReadBlockStream(HandBuilt({"29", 1, 1}), *s), BlockReadStatus::Read);

    EXPECT_EQ(p.PairingNumber, 4321);
    EXPECT_EQ(p.OperatesOn[2], kOpen);
    EXPECT_EQ(p.BaseEqp, "Z8");
    EXPECT_EQ(p.CreatedDate, Date::FromDmy(2, 6, 2026));
    EXPECT_EQ(p.CrewPosition, "FO");
    EXPECT_EQ(p.ExcludedCredit[1], 7);
    EXPECT_EQ(p.MinRestAfter, 123);
    EXPECT_EQ(p.PrgText, "kept");
    EXPECT_EQ(p.DayType[1], 3);

    EXPECT_EQ(line.Name, "OLD LINE");
    EXPECT_EQ(line.Block20(3), 77);
    EXPECT_EQ(line.Block20(12), 55);
    EXPECT_EQ(line.BidReserveOrLoa, 2);
    EXPECT_EQ(line.CreditHours, 70);
    EXPECT_EQ(line.CreditMinutes, 30);
    EXPECT_EQ(line.DraftCredits, 4100);
    EXPECT_EQ(line.ReservedAfterDraft, 9);
    EXPECT_EQ(line.ExtraCredits, 120);
    EXPECT_EQ(line.TimeBank, 44);
    EXPECT_EQ(line.TrainingAtHome, 6);
    EXPECT_FALSE(line.TrainingOutsideW);
    EXPECT_EQ(line.PriorHardTimeText, "kept");

    // What follows the records is read in step.
    EXPECT_EQ(s->CodeCount, 1);
    EXPECT_EQ(s->Codes[0].Code, "VAC");
    EXPECT_EQ(s->ToolboxDate, "toolbox date");

    // The same records at their current versions carry every item.
    auto current = NewSchedule();
    ASSERT_EQ(ReadBlockStream(HandBuilt({"29"}), *current), BlockReadStatus::Read);
    EXPECT_EQ(current->Pairings[0].ExcludedCredit[1], 5);
    EXPECT_EQ(current->Pairings[0].MinRestAfter, 900);
    EXPECT_EQ(current->Pairings[0].DayType[1], 2);
    EXPECT_EQ(current->Employees[0].Block20(12), 88);
    EXPECT_EQ(current->Employees[0].TimeBank, 5);
    EXPECT_EQ(current->Employees[0].TrainingAtHome, 2);
    EXPECT_TRUE(current->Employees[0].TrainingOutsideW);
    EXPECT_EQ(current->Employees[0].PriorHardTimeText, "0001");
}

TEST(BlockStream, FilesThatAreNotBlockFilesAreRefusedUntouched) {
    const std::string good = FullFile();
    std::string wrongMagic = good;
    // 9 + 11 is the twelfth header character; index 2 is the second byte of the unsigned 0x101.
    wrongMagic[9 + 11] = 'x';
    std::string wrongStream = good;
    wrongStream[2] = 0x02;
    ByteWriter shortHeader;
    shortHeader.Byte(0x3A);
    shortHeader.U32(0x101);
    shortHeader.Text("Tarvelstran");
    const std::string cases[] = {"",
                                 "hello",
                                 std::string("\x3A\x01\x01", 3),
                                 wrongMagic,
                                 wrongStream,
                                 shortHeader.Bytes(),
                                 good.substr(0, 15)};
    for (const auto& bytes : cases) {
        auto s = NewSchedule();
        EXPECT_EQ(ReadBlockStream(bytes, *s), BlockReadStatus::NotBlockFile) << bytes.size();
        // A refused file changes nothing, not even the key or the viewer mode.
        EXPECT_EQ(s->FileKey, "");
        EXPECT_EQ(s->ViewerMode, 0);
        // The first bytes alone already tell.
        EXPECT_FALSE(StartsAsBlockFile(bytes.substr(0, kBlockHeadBytes))) << bytes.size();
    }
    // The loop relies on the variants being consecutive integers from kBlockFileVariant to
    // kViewerFinal.
    for (int variant = kBlockFileVariant; variant <= kViewerFinal; ++variant)
        EXPECT_TRUE(
            StartsAsBlockFile(WriteBlockStream(*NewSchedule(), variant, {}).substr(0, kBlockHeadBytes)));
    for (const char* old : {"2", "21", "25", "28"}) EXPECT_TRUE(StartsAsBlockFile(HandBuilt({old})));
}

TEST(BlockStream, CutFileKeepsWhatCameBeforeTheCut) {
    const std::string bytes = FullFile();
    // The pairing object starts 5 bytes before its class name: the '[' and the 4-byte name length.
    const std::size_t pairingsAt = bytes.find("TPair") - 5;
    for (std::size_t cut :
         {std::size_t{40}, pairingsAt + 40, bytes.find("TPilot") + 30, bytes.size() - 40, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        auto s = NewSchedule();
        EXPECT_EQ(ReadBlockStream(std::string_view(bytes).substr(0, cut), *s), BlockReadStatus::NoEndMarker);
        EXPECT_EQ(s->FileKey, "YYZDH8CAZ");
        if (cut > pairingsAt) {
            EXPECT_EQ(s->DaysInMonth, 31);
        }
        // A cut more than 120 bytes before the end stops ahead of the station table, so it must
        // stay empty.
        if (cut < bytes.size() - 120) {
            EXPECT_EQ(s->StationTable, "");
        }
        EXPECT_LE(s->LastPairingIndex, 1);
        EXPECT_LE(s->EmployeeCount, 2);
    }
}

// Each case checks how far the read got: a failure in a pairing loses pairing 1, one at the line
// keeps both pairings, and nothing after the failure (history, codes) is read.
TEST(BlockStream, FramingErrorsFailTheRestOfTheFile) {
    const std::string good = FullFile();
    const std::size_t pairing = good.find("TPair") - 5;
    const std::size_t line = good.find("TPilot") - 5;
    std::string badOpen = good;
    badOpen[pairing] = 'X';
    std::string badName = good;
    badName[pairing + 9] = 'x';
    std::string wrongClass = good;
    wrongClass.replace(line + 5, 6, "TPairs");
    std::string badClose = good;
    // The byte just before the line's '[' is the closing ']' of the last pairing.
    badClose[line - 1] = ')';
    // Object versions the records do not know: 0 and one past the newest.
    ASSERT_EQ(good[pairing + 10], 5);
    ASSERT_EQ(good[line + 11], 3);
    std::string pairingVersion0 = good;
    pairingVersion0[pairing + 10] = 0;
    std::string pairingVersion6 = good;
    pairingVersion6[pairing + 10] = 6;
    std::string lineVersion4 = good;
    lineVersion4[line + 11] = 4;
    const struct {
        std::string bytes;
        int pairingNumber; // of pairing 1
        std::string name;  // of line 0
    } cases[] = {
        {badOpen, 0, ""},         {badName, 0, ""},         {badClose, 1001, ""},     {wrongClass, 1001, ""},
        {pairingVersion0, 0, ""}, {pairingVersion6, 0, ""}, {lineVersion4, 1001, ""},
    };
    for (const auto& c : cases) {
        auto s = NewSchedule();
        EXPECT_EQ(ReadBlockStream(c.bytes, *s), BlockReadStatus::NoEndMarker);
        EXPECT_EQ(s->Pairings[1].PairingNumber, c.pairingNumber);
        EXPECT_EQ(s->Employees[0].Name, c.name);
        EXPECT_EQ(s->History.Size(), 0u);
        EXPECT_EQ(s->CodeCount, 0);
    }
}

TEST(BlockStream, CountsBeyondTheTablesFailTheStream) {
    auto empty = NewSchedule();
    const std::string base = WriteBlockStream(*empty, kBlockFileVariant, {});
    const auto withInt = [&base](std::size_t at, std::uint32_t v) {
        std::string b = base;
        for (int i = 0; i < 4; ++i) b[at + At(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    // 35 is the day count's offset in the empty file: 23, then the empty key's length, the
    // reserved integer and the weekday.
    const std::size_t days = 23 + 4 + 4 + 4;
    const std::size_t lines = 59, lastPairing = 63;
    // The codes count is found by counting back over the fixed-size tail of an empty schedule,
    // from the end marker.
    const std::size_t codes = base.size() - (13 + 20 * 4 + 4 + 4 + 4 * 8 + 4 + 4);
    ASSERT_EQ(base.substr(codes - 4, 4), std::string(4, '\0')); // the bids window flag before the count
    // Each count is one past its table or a value that reads as negative or huge; the last case
    // gives the file key a length far beyond the file.
    const std::string cases[] = {
        withInt(days, 32),
        withInt(days, 0xFFFFFFFF),
        withInt(lines, 1000),
        withInt(lines, 0xFFFFFFFF),
        withInt(lastPairing, kPairingSlots),
        withInt(lastPairing, 0xFFFFFFFE),
        withInt(codes, kMaxCodes + 1),
        withInt(codes, 0x80000000),
        withInt(23, 0x7FFFFFFF),
    };
    for (const auto& bytes : cases) {
        auto s = NewSchedule();
        EXPECT_EQ(ReadBlockStream(bytes, *s), BlockReadStatus::NoEndMarker);
        EXPECT_GE(s->DaysInMonth, 0);
        EXPECT_LE(s->DaysInMonth, kMaxMonthDays);
        EXPECT_GE(s->LastPairingIndex, -1);
        EXPECT_LT(s->LastPairingIndex, kPairingSlots);
        EXPECT_LE(s->EmployeeCount, kMaxEmployees);
        EXPECT_LE(s->CodeCount, kMaxCodes);
        EXPECT_GE(s->CodeCount, 0);
    }
}

} // namespace
} // namespace tq
