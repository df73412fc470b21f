/*
 * Tests for PaintGrid. GridFixture fills a month with lines and fixed metrics, then paints into a
 * RecordingCanvas limited to an update rectangle. Tests compare the recorded commands as strings
 * such as "fill l,t,r,b rgb(...)", "text x,y 's' rgb(...)" and "line x1,y1-x2,y2 w1 ...". Each
 * test sets up one feature, such as month-end lines, weekend marks, the header and balance, name
 * cells, day marks, codes, pairing bars, watermarks, the reserve summary, clipping, scrolling or
 * the last-month view. Base(column) gives a column's left x from the metrics, so the expected
 * positions follow the 34-pixel cells.
 */
#include "views/GridPainter.h"

#include "platform/Format.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tq {
namespace {

using test::CodeSpec;
using test::LineBuilder;
using test::PairingSpec;
using test::RecordingCanvas;
using testing::Contains;
using testing::Not;

// A month on the grid with the default font (7 × 16) and whitespace (9, 5): cells of 34 × 23,
// name column 204, header 49; row 0 lies at 49..72 with its text at 53 and its bars at 53..70.
struct GridFixture {
    // Defaults to captains and a 31-day month; BlocksBuilt is set because painting draws only the
    // background without it.
    explicit GridFixture(std::uint8_t crew = kCaptains, Date first = Date::FromDmy(1, 7, 2026), int days = 31)
        : b(tw.schedule(), crew, first, days) {
        tw.schedule().BlocksBuilt = true;
        tw.ws.grid.metrics = ComputeGridMetrics({.height = 16, .averageCharWidth = 7}, 9, 5);
    }
    // Relists the display after each added line; without this, the new line has no grid row to
    // paint.
    int AddLine(const std::string& name = "SMITH J") {
        const int e = b.AddLine(name);
        ListAllLines(tw.ws.grid.display, tw.schedule());
        return e;
    }
    // Only what meets the update rectangle is painted; the default covers the whole grid.
    RecordingCanvas Paint(Rect update = {0, 0, 4000, 2000}) {
        RecordingCanvas canvas(update);
        PaintGrid(canvas, tw.ws);
        return canvas;
    }
    int Base(int column) const { return tw.ws.grid.metrics.ColumnBase(column); }

    test::TestWorkspace tw;
    LineBuilder b;
};

// Keeps the lines that contain part, in their original order.
std::vector<std::string> Matching(const std::vector<std::string>& lines, std::string_view part) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

TEST(PaintGrid, BeforeTheBlocksAreBuiltOnlyTheBackground) {
    GridFixture f;
    f.AddLine();
    f.tw.schedule().BlocksBuilt = false;
    // Without built blocks, the update area gets one grey fill and nothing else.
    EXPECT_EQ(f.Paint({0, 0, 300, 200}).Lines(),
              std::vector<std::string>{"fill 0,0,300,200 rgb(192,192,192)"});
}

TEST(PaintGrid, MonthEndRedDoubleLineAfterTheLastDay) {
    struct Case {
        int days;
        Date first;
    } cases[] = {
        {28, Date::FromDmy(1, 2, 2026)}, {31, Date::FromDmy(1, 7, 2026)}, {30, Date::FromDmy(1, 6, 2026)}};
    for (const Case& c : cases) {
        GridFixture f(kCaptains, c.first, c.days);
        f.AddLine();
        // The two red lines sit one pixel either side of x = Base(days) + 1 and run from the top
        // to row 0's bottom at 72, for months of 28, 30 and 31 days.
        const int x = f.Base(c.days) + 1;
        const int bottom = 49 + 23;
        const std::vector<std::string> red = Matching(f.Paint().With("line"), "rgb(255,0,0)");
        EXPECT_EQ(red,
                  (std::vector<std::string>{Format("line %d,0-%d,%d w1 rgb(255,0,0)", x - 1, x - 1, bottom),
                                            Format("line %d,0-%d,%d w1 rgb(255,0,0)", x + 1, x + 1, bottom)}))
            << c.days;
    }
}

TEST(PaintGrid, WeekendsFramedYellowAndWeekdaysGreyOnlyWithTheGridSetting) {
    GridFixture f; // 1 July 2026 is a Wednesday: day 3 is a Saturday, day 5 a Monday
    f.AddLine();
    // Collects vertical dotted lines that start at the top and turns each x back into a column:
    // positive if yellow, negative for any other colour.
    auto dotted = [&] {
        std::vector<int> columns;
        for (const auto& c : f.Paint().commands)
            if (c.op == test::DrawCommand::Op::Line && c.flag && c.rect.left == c.rect.right &&
                c.rect.top == 0)
                columns.push_back((c.rect.left - 1 - 204) / 34 * (c.color == Rgb(255, 255, 0) ? 1 : -1));
        return columns;
    };
    const std::vector<int> weekend = dotted();
    // Yellow lines at columns 3 and 5 frame the weekend between them; column 4 gets a line of
    // another colour only when the grid preference is on.
    EXPECT_THAT(weekend, Contains(3));
    EXPECT_THAT(weekend, Contains(5));
    EXPECT_THAT(weekend, Not(Contains(4)));
    EXPECT_THAT(weekend, Not(Contains(-4)));
    f.tw.ws.preferences.grid = true;
    EXPECT_THAT(dotted(), Contains(-4));
}

TEST(PaintGrid, DaylightSavingMarkerAtTheMinuteOfTheChange) {
    struct Case {
        const char* what;
        int changeMinute;
        bool lastMonth;
        bool drawn;
    } cases[] = {
        {"no change", 0, false, false},
        {"02:00 on the 8th", 7 * 1440 + 120, false, true},
        {"not over the previous month", 7 * 1440 + 120, true, false},
    };
    for (const Case& c : cases) {
        GridFixture f;
        f.AddLine();
        f.tw.schedule().DstChangeTime = c.changeMinute;
        f.tw.ws.grid.ShowLastMonth = c.lastMonth;
        // 7 × 1440 + 120 = 10200 minutes, and 10200 × 34 / 1440 = 240 in integer division, so x =
        // 444.
        const int x = 204 + (7 * 1440 + 120) * 34 / 1440; // 444, beside day 7's line at 443
        const std::vector<std::string> marker = f.Paint().With(Format("line %d,0-", x));
        EXPECT_EQ(marker,
                  c.drawn ? std::vector<std::string>{Format("line %d,0-%d,72 w1 dotted rgb(255,255,0)", x, x)}
                          : std::vector<std::string>{})
            << c.what;
    }
}

TEST(PaintGrid, HeaderNamesTheDaysAndShowsTheBalance) {
    GridFixture f;
    f.AddLine();
    f.tw.ws.dailyBalance[0] = 3;
    f.tw.ws.dailyBalance[1] = -2;
    f.tw.ws.dailyBalance[2] = 0;
    // The update rectangle covers the header and the first four columns. Each column shows the day
    // name, the day number and the balance. A positive balance is grey; negative and zero are red,
    // and a negative one shows its size; Saturday's name and number are blue.
    const std::vector<std::string> texts = f.Paint({0, 0, 320, 49}).With("text ");
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "text 204,0,238,16 centre 'WE' rgb(0,0,0)", "text 204,16,238,32 centre '01' rgb(0,0,0)",
            "text 204,32,238,48 centre '03' rgb(128,128,128)", "text 238,0,272,16 centre 'TH' rgb(0,0,0)",
            "text 238,16,272,32 centre '02' rgb(0,0,0)", "text 238,32,272,48 centre '02' rgb(255,0,0)",
            "text 272,0,306,16 centre 'FR' rgb(0,0,0)", "text 272,16,306,32 centre '03' rgb(0,0,0)",
            "text 272,32,306,48 centre '00' rgb(255,0,0)", "text 306,0,340,16 centre 'SA' rgb(0,0,255)",
            "text 306,16,340,32 centre '04' rgb(0,0,255)", "text 306,32,340,48 centre '00' rgb(255,0,0)"}));
}

TEST(PaintGrid, CornerIconFollowsThePairingsWindow) {
    GridFixture f;
    f.AddLine();
    // ICON_4 is drawn while the pairings window is closed, ICON_8 while it is open.
    EXPECT_EQ(f.Paint().With("icon"), std::vector<std::string>{"icon 4,4 ICON_4"});
    f.tw.views.pairingsOpen = true;
    EXPECT_EQ(f.Paint().With("icon"), std::vector<std::string>{"icon 4,4 ICON_8"});
}

TEST(PaintGrid, NameCellTextFillsAndColours) {
    struct Case {
        const char* what;
        int specialQual, ageMed;
        std::string bid, exception;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain", 0, 0, "", "", {"text 0,53,129,72 left clip '1 SMITH J' rgb(0,100,0)"}},
        {"lead",
         1,
         0,
         "SIM:",
         "",
         {"fill 0,53,129,72 rgb(128,255,255)", "text 0,53,129,72 left clip '1 # SMITH J' rgb(153,50,204)"}},
        {"check",
         2,
         1,
         "TBANK: 00.0",
         "",
         {"fill 0,53,129,72 rgb(255,255,128)", "fill 0,53,129,72 rgb(255,128,192)",
          "text 0,53,129,72 left clip '1 + SMITH J' rgb(0,0,0)"}},
        {"exceptions",
         3,
         2,
         "SIM: TBANK:   ",
         "Rest <-+",
         {"fill 0,53,129,72 rgb(128,255,128)", "text 0,53,129,72 left clip '1 @ SMITH J' rgb(255,0,0)",
          "line 3,62-126,62 w1 rgb(128,128,128)"}},
        {"sim and time bank",
         4,
         0,
         "SIM: TBANK:   ",
         "",
         {"fill 0,53,129,72 rgb(0,255,171)", "text 0,53,129,72 left clip '1 @ SMITH J' rgb(0,0,255)"}},
    };
    for (const Case& c : cases) {
        GridFixture f;
        const int e = f.AddLine();
        f.b.line(e).SpecialQual = c.specialQual;
        f.b.line(e).AgeMedFlags = c.ageMed;
        f.b.line(e).BidText = c.bid;
        f.b.line(e).ExceptionText = c.exception;
        const RecordingCanvas canvas = f.Paint({0, 49, 129, 72});
        std::vector<std::string> got;
        // Keeps the fills and texts that start on row 0's text band at x 0, and the lines that
        // start at x 3.
        for (const auto& l : canvas.Lines())
            if ((l.starts_with("fill 0,53") || l.starts_with("text 0,53") || l.starts_with("line 3,")))
                got.push_back(l);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(PaintGrid, NameCellStripForRestrictionsAndFrameForALowMaximum) {
    struct Case {
        const char* what;
        int trn, noTz, noYcg, maxOverride;
        std::vector<std::string> marks;
    } cases[] = {
        {"none", 0, 0, 0, 0, {}},
        {"training", 1, 0, 0, 0, {"fill 99,53,129,72 rgb(255,184,113)"}},
        {"no YTZ", 0, 1, 0, 0, {"fill 99,53,129,72 rgb(255,184,113)"}},
        {"no YCG", 0, 0, 1, 0, {"fill 99,53,129,72 rgb(255,184,113)"}},
        {"maximum below 75:00", 0, 0, 0, 4499, {"frame 0,53,129,72 w1 rgb(102,178,255)"}},
        {"maximum of 75:00", 0, 0, 0, 4500, {}},
        {"both",
         1,
         0,
         0,
         3000,
         {"fill 99,53,129,72 rgb(255,184,113)", "frame 0,53,129,72 w1 rgb(102,178,255)"}},
    };
    for (const Case& c : cases) {
        GridFixture f;
        const int e = f.AddLine();
        TPilot& line = f.b.line(e);
        line.TrnFlag = c.trn;
        line.NoTz = c.noTz;
        line.NoYcg = c.noYcg;
        line.MaxBlockOverride = c.maxOverride;
        std::vector<std::string> got;
        for (const auto& l : f.Paint({0, 49, 129, 72}).Lines())
            if (l.starts_with("fill 99,53") || l.starts_with("frame ")) got.push_back(l);
        EXPECT_EQ(got, c.marks) << c.what;
    }
}

TEST(PaintGrid, DaysOffAndCreditOutsideTheirLimitsAreRed) {
    constexpr Color kBlack = Rgb(0, 0, 0), kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255);
    struct Case {
        const char* what;
        int credit, minOverride, maxOverride;
        int daysOff, minDaysOffOverride, timeBankCode;
        bool reserve;
        Color creditColour, daysOffColour;
    } cases[] = {
        {"inside", 4620, 0, 0, 10, 0, 0, false, kBlack, kBlack},
        {"below the minimum", 4499, 0, 0, 10, 0, 0, false, kRed, kBlack},
        {"at the minimum", 4500, 0, 0, 10, 0, 0, false, kBlack, kBlack},
        {"above the line's own minimum", 4400, 4000, 0, 10, 0, 0, false, kBlack, kBlack},
        {"above the line's own maximum", 4620, 0, 4600, 10, 0, 0, false, kRed, kBlack},
        {"more days off needed than the month has", 4620, 0, 0, 32, 0, 0, false, kBlack, kRed},
        {"the line's own days off", 4620, 0, 0, 10, 32, 0, false, kBlack, kRed},
        {"time bank codes need days off", 4620, 0, 0, 10, 0, 22 * 270, false, kBlack, kRed},
        {"a reserve line is never red", 100, 0, 0, 32, 0, 0, true, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        GridFixture f;
        f.tw.schedule().MinBlockCredit = 4500;
        f.tw.schedule().MaxBlockCredit = 4800;
        f.tw.schedule().DaysOffBlockHolder = c.daysOff;
        const int e = f.AddLine();
        TPilot& line = f.b.line(e);
        line.CreditTotalMinutes = c.credit;
        line.MinBlockOverride = c.minOverride;
        line.MaxBlockOverride = c.maxOverride;
        line.MinDaysOffOverride = c.minDaysOffOverride;
        line.TimeBankCodeCredit = c.timeBankCode;
        line.BidReserveOrLoa = c.reserve ? 1 : 0;
        const std::vector<std::string> texts = f.Paint().With("text 1");
        // x 132 holds the days-off count and x 160 the credit, on row 0's text line at y 53.
        EXPECT_THAT(texts, Contains("text 132,53 '31' " + test::Describe(c.daysOffColour))) << c.what;
        EXPECT_THAT(texts, Contains(Format("text 160,53 '%02d:%02d' ", c.credit / 60, c.credit % 60) +
                                    test::Describe(c.creditColour)))
            << c.what;
    }
}

TEST(PaintGrid, DaysOffAndCreditColouredByTheirLimits) {
    GridFixture f;
    f.tw.schedule().MinBlockCredit = 4500;
    f.tw.schedule().MaxBlockCredit = 4800;
    f.tw.schedule().DaysOffBlockHolder = 10;
    const int inside = f.AddLine("INSIDE");
    f.b.line(inside).CreditTotalMinutes = 4620;
    const int above = f.AddLine("ABOVE");
    f.b.line(above).CreditTotalMinutes = 4801;
    // Rows are 23 apart, so the three lines' texts sit at y 53, 76 and 99; 4620, 4801 and 100
    // minutes print as 77:00, 80:01 and 01:40.
    f.tw.schedule().DaysOffBlockHolder = 10;
    const int reserve = f.AddLine("RESERVE");
    f.b.line(reserve).BidReserveOrLoa = 1;
    f.b.line(reserve).CreditTotalMinutes = 100;
    const std::vector<std::string> texts = f.Paint().With("text 1");
    EXPECT_THAT(texts, Contains("text 132,53 '31' rgb(0,0,0)"));
    EXPECT_THAT(texts, Contains("text 160,53 '77:00' rgb(0,0,0)"));
    EXPECT_THAT(texts, Contains("text 160,76 '80:01' rgb(255,0,0)"));
    EXPECT_THAT(texts, Contains("text 132,99 '31' rgb(0,0,255)"));
    EXPECT_THAT(texts, Contains("text 160,99 '01:40' rgb(0,0,255)"));
    f.tw.ws.grid.ShowAllCredits = true;
    // With ShowAllCredits set, an in-range credit is drawn yellow.
    EXPECT_THAT(f.Paint().With("text 1"), Contains("text 160,53 '77:00' rgb(255,255,0)"));
}

TEST(PaintGrid, RuleMarkerInTheNameColumn) {
    struct Case {
        std::string exception, warning;
        std::vector<std::string> marker;
    } cases[] = {
        {"Rest <-+", "", {"line 173,51-201,51 w1 rgb(255,0,0)", "line 173,52-201,52 w1 rgb(255,0,0)"}},
        {"", "Reserve <-+", {"line 173,51-201,51 w1 rgb(0,0,255)", "line 173,52-201,52 w1 rgb(0,0,255)"}},
        {"Rest <-+",
         "Reserve <-+",
         {"line 173,51-201,51 w1 rgb(255,0,0)", "line 173,52-201,52 w1 rgb(255,0,0)"}},
        {"Hard 28 Days+", "Reserve+", {}},
    };
    for (const Case& c : cases) {
        GridFixture f;
        const int e = f.AddLine();
        f.b.line(e).ExceptionText = c.exception;
        f.b.line(e).WarningText = c.warning;
        EXPECT_EQ(f.Paint().With("line 173,"), c.marker) << c.exception << "/" << c.warning;
    }
}

TEST(PaintGrid, DayMarksRequestsAndCheckInBar) {
    GridFixture f;
    const int e = f.AddLine();
    TPilot& line = f.b.line(e);
    line.DayException[2] = 1;
    line.DayWarning[2] = 1;
    line.DayWarning[4] = 1;
    line.DayOffRequest[6] = 13; // RGD
    line.DayOffRequest[7] = 3;  // X3
    line.LegalCheckIn = 720;
    const std::vector<std::string> lines = f.Paint().Lines();
    // A day exception draws a red line at y 51 from Base + 3 to the next column, and a warning
    // draws a blue one at y 52. Day 2 has both, and no blue line takes y 51 there.
    EXPECT_THAT(lines, Contains(Format("line %d,51-%d,51 w1 rgb(255,0,0)", f.Base(2) + 3, f.Base(3))));
    EXPECT_THAT(lines, Contains(Format("line %d,52-%d,52 w1 rgb(0,0,255)", f.Base(4) + 3, f.Base(5))));
    EXPECT_THAT(lines, Not(Contains(Format("line %d,51-%d,51 w1 rgb(0,0,255)", f.Base(2) + 3, f.Base(3)))));
    // Request 13 prints RGD at Base + 3, and request 3 prints X3 at Base + 6.
    EXPECT_THAT(lines, Contains(Format("text %d,53 'RGD' rgb(0,0,255)", f.Base(6) + 3)));
    EXPECT_THAT(lines, Contains(Format("text %d,53 'X3' rgb(0,0,255)", f.Base(7) + 6)));
    // A LegalCheckIn of 720 gives the yellow bar from 205 to 222 in day 0.
    EXPECT_THAT(lines, Contains("fill 205,53,222,70 rgb(255,255,0)"));
}

TEST(PaintGrid, CodeOnARequestedDayIsRedExceptTheOneAskedFor) {
    struct Case {
        std::string code;
        int request;
        Color colour;
    } cases[] = {
        {"SIM", 0, Rgb(0, 0, 0)},    {"SIM", 3, Rgb(255, 0, 0)}, {"GDO", 13, Rgb(0, 0, 0)},
        {"GDO", 14, Rgb(255, 0, 0)}, {"PDO", 14, Rgb(0, 0, 0)},  {"PDO", 13, Rgb(255, 0, 0)},
        {"VAC", 25, Rgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        GridFixture f;
        const int e = f.AddLine();
        f.b.PlaceCode(e, 9, {.code = c.code});
        f.b.line(e).DayOffRequest[9] = static_cast<std::uint8_t>(c.request);
        EXPECT_THAT(f.Paint().Lines(),
                    Contains(Format("text %d,53 '%s' ", f.Base(9) + 2, c.code) + test::Describe(c.colour)))
            << c.code << " " << c.request;
    }
}

TEST(PaintGrid, CodeTextPlacedByItsLength) {
    GridFixture f;
    const int e = f.AddLine();
    f.b.PlaceCode(e, 1, {.code = "V"});
    f.b.PlaceCode(e, 2, {.code = "OF"});
    f.b.PlaceCode(e, 3, {.code = "LOAX"});
    const std::vector<std::string> texts = f.Paint().With("text");
    // The text offset follows the length: +8 for one character, +5 for two, +2 for three; LOAX is
    // cut to three.
    EXPECT_THAT(texts, Contains(Format("text %d,53 'V' rgb(0,0,0)", f.Base(1) + 8)));
    EXPECT_THAT(texts, Contains(Format("text %d,53 'OF' rgb(0,0,0)", f.Base(2) + 5)));
    EXPECT_THAT(texts, Contains(Format("text %d,53 'LOA' rgb(0,0,0)", f.Base(3) + 2)));
}

TEST(PaintGrid, PairingOnTheLastDayCrossesTheMonthEnd) {
    GridFixture f;
    const int e = f.AddLine();
    PairingSpec spec;
    spec.number = 123;
    spec.report = 480;
    spec.tafb = 2 * 1440 + 600; // released on the third day at 18:00
    spec.operates = {30};
    f.b.Hold(e, f.b.AddPairing(spec), 30);
    f.b.line(e).DayLocked[30] = 1;
    const std::vector<std::string> lines = f.Paint().Lines();
    // 08:00 on day 30 to 18:00 on day 32, then 11:00 of rest.
    const int start = f.Base(30) + 480 * 34 / 1440, end = f.Base(32) + 1080 * 34 / 1440;
    EXPECT_GT(end, f.Base(31) + 1);
    EXPECT_THAT(lines, Contains(Format("fill %d,53,%d,70 rgb(0,255,0)", start, end)));
    EXPECT_THAT(lines, Contains(Format("fill %d,53,%d,70 rgb(255,255,0)", end, end + 660 * 34 / 1440)));
    EXPECT_THAT(lines, Contains(Format("text %d,53 '123' rgb(0,0,0)", f.Base(30) + 2)));
    // The lock on day 30 draws two black lines at y 70 and 71 under the number, from Base(30) + 2
    // to Base(31) - 4.
    EXPECT_THAT(lines, Contains(Format("line %d,70-%d,70 w1 rgb(0,0,0)", f.Base(30) + 2, f.Base(31) - 4)));
    EXPECT_THAT(lines, Contains(Format("line %d,71-%d,71 w1 rgb(0,0,0)", f.Base(30) + 2, f.Base(31) - 4)));
}

TEST(PaintGrid, PairingNumberFullOrItsLastThreeDigits) {
    for (const bool full : {false, true}) {
        GridFixture f;
        const int e = f.AddLine();
        f.tw.ws.preferences.showFullPair = full;
        f.b.HoldDuty(e, 4, 480, 1000);
        f.b.pairing(0).PairingNumber = 123;
        // With showFullPair off, the number shows its last three digits; on, it shows four digits
        // padded with a zero.
        EXPECT_THAT(f.Paint().With("text"),
                    Contains(Format("text %d,53 '%s' rgb(0,0,0)", f.Base(4) + 2, full ? "0123" : "123")));
    }
}

TEST(PaintGrid, PairingBarColoursByDayTypeSeatAndCrewComplement) {
    struct Case {
        const char* what;
        std::uint8_t crew;
        std::string position;
        int dayType;
        bool flagged;
        std::vector<std::string> fills; // bar, strip, rest
    } cases[] = {
        {"normal", kCaptains, "CA", 0, false, {"rgb(0,255,0)", "rgb(255,255,0)"}},
        {"line indoc", kCaptains, "CA", 1, false, {"rgb(102,178,255)", "rgb(255,255,0)"}},
        {"line check", kCaptains, "CA", 2, false, {"rgb(255,51,153)", "rgb(255,255,0)"}},
        {"recurrent", kCaptains, "CA", 3, false, {"rgb(196,255,128)", "rgb(255,255,0)"}},
        {"flagged check",
         kCaptains,
         "CA",
         2,
         true,
         {"rgb(255,255,255)", "rgb(255,51,153)", "rgb(255,255,0)"}},
        {"flagged recurrent", kCaptains, "CA", 3, true, {"rgb(255,255,255)", "rgb(255,255,0)"}},
        {"purser", kCabinCrew, "PU", 1, false, {"rgb(255,255,0)", "rgb(0,255,0)"}},
    };
    for (const Case& c : cases) {
        GridFixture f(c.crew);
        const int e = f.AddLine();
        const int p = f.b.HoldDuty(e, 4, 480, 1000);
        f.b.pairing(p).CrewPosition = c.position;
        f.b.pairing(p).DayType[4] = c.dayType;
        if (c.flagged) f.b.pairing(p).OperatesOn[4] = -kHeld;
        std::vector<std::string> fills;
        for (const auto& l : f.Paint().With("fill"))
            if (l.starts_with(Format("fill %d,", f.Base(4) + 11)) ||
                l.starts_with(Format("fill %d,", f.Base(4) + 23)))
                fills.push_back(l.substr(l.rfind(' ') + 1));
        EXPECT_EQ(fills, c.fills) << c.what;
    }
}

TEST(PaintGrid, CabinPursersUnderlinedAndFrenchPairingsBold) {
    struct Case {
        const char* what;
        std::uint8_t crew;
        std::string position, text;
        bool pursersLine, bold;
    } cases[] = {
        {"cabin purser", kCabinCrew, "PU", "", true, false},
        {"cabin attendant", kCabinCrew, "FA", "", false, false},
        {"French cabin pairing", kCabinCrew, "FA", "LINE 1 FRENCH PAIRING", false, true},
        {"captains' purser seat", kCaptains, "PU", "", false, false},
        {"captains' French pairing", kCaptains, "CA", "FRENCH PAIRING", false, false},
    };
    for (const Case& c : cases) {
        GridFixture f(c.crew);
        const int e = f.AddLine();
        const int p = f.b.HoldDuty(e, 4, 480, 1000);
        f.b.pairing(p).PairingNumber = 321;
        f.b.pairing(p).CrewPosition = c.position;
        f.b.pairing(p).PairingText = c.text;
        const std::vector<std::string> lines = f.Paint().Lines();
        EXPECT_EQ(
            !Matching(lines, Format("line %d,54-%d,54 w1 rgb(0,0,0)", f.Base(4) + 2, f.Base(5) - 4)).empty(),
            c.pursersLine)
            << c.what;
        // The number in the bold grid font (Arial 14), then the grid font again.
        const auto number =
            std::find(lines.begin(), lines.end(), Format("text %d,53 '321' rgb(0,0,0)", f.Base(4) + 2));
        ASSERT_NE(number, lines.end()) << c.what;
        ASSERT_GT(number - lines.begin(), 1);
        // Bold means the font switches to Arial 14 just before the number and back to Arial 16
        // just after it.
        const bool bold = *(number - 1) == "font 'Arial' 14" && *(number + 1) == "font 'Arial' 16";
        EXPECT_EQ(bold, c.bold) << c.what;
    }
}

TEST(PaintGrid, CabinReserveCodeRbInAGreyBoxForItsHours) {
    struct Case {
        std::uint8_t crew;
        std::string code;
        bool box;
    } cases[] = {{kCabinCrew, "RB", true}, {kCabinCrew, "RA", false}, {kCaptains, "RB", false}};
    for (const Case& c : cases) {
        GridFixture f(c.crew);
        const int e = f.AddLine();
        f.b.PlaceCode(e, 6, {.code = c.code, .start = 720, .length = 840}); // 12:00 for 14 hours
        // 720 minutes is 17 pixels in and 840 minutes is 19 pixels wide; only cabin crew RB gets
        // the grey box.
        const int from = f.Base(6) + 720 * 34 / 1440, to = from + 840 * 34 / 1440;
        EXPECT_EQ(f.Paint().With(Format("fill %d,53,", from)),
                  c.box ? std::vector<std::string>{Format("fill %d,53,%d,70 rgb(224,224,224)", from, to)}
                        : std::vector<std::string>{})
            << c.code << " " << int(c.crew);
    }
}

TEST(PaintGrid, RequestedDaysUnderAPairingInTheRequestColour) {
    GridFixture f;
    const int e = f.AddLine();
    PairingSpec spec;
    spec.report = 720;
    spec.tafb = 1440 + 360; // 12:00 on day 8 to 18:00 on day 9
    spec.operates = {8};
    f.b.Hold(e, f.b.AddPairing(spec), 8);
    // Request 2 on day 9, under the pairing, is filled from Base(9) to 18:00, which is 25 pixels
    // in.
    f.b.line(e).DayOffRequest[9] = 2;
    EXPECT_THAT(f.Paint().Lines(), Contains(Format("fill %d,53,%d,70 rgb(128,255,255)", f.Base(9),
                                                   f.Base(9) + 1080 * 34 / 1440)));
}

TEST(PaintGrid, LayoverStationsInTheFollowingColumns) {
    for (const bool full : {false, true}) {
        GridFixture f;
        const int e = f.AddLine();
        PairingSpec spec;
        spec.tafb = 2 * 1440;
        spec.operates = {1};
        const int p = f.b.AddPairing(spec);
        // "YVRLHR" holds two three-letter stations shown in days 2 and 3. The short form shows the
        // last two letters at +5 and the full form all three at +2; the layovers preference off
        // hides them.
        f.b.pairing(p).Stations = "YVRLHR";
        f.b.Hold(e, p, 1);
        f.tw.ws.preferences.showFullLayOver = full;
        const std::vector<std::string> texts = f.Paint().With("text");
        EXPECT_THAT(texts, Contains(full ? Format("text %d,53 'YVR' rgb(0,0,0)", f.Base(2) + 2)
                                         : Format("text %d,53 'VR' rgb(0,0,0)", f.Base(2) + 5)));
        EXPECT_THAT(texts, Contains(full ? Format("text %d,53 'LHR' rgb(0,0,0)", f.Base(3) + 2)
                                         : Format("text %d,53 'HR' rgb(0,0,0)", f.Base(3) + 5)));
        f.tw.ws.preferences.layovers = false;
        EXPECT_THAT(f.Paint().Texts(), Not(Contains(full ? "YVR" : "VR")));
    }
}

TEST(PaintGrid, ViewerCopiesCarryAWatermarkAcrossEachRow) {
    struct Case {
        int mode;
        std::string start;
    } cases[] = {{1, "P  R  E  B  U  I  L  D  P  R  E"},
                 {2, "P  R  E  S  K  E  D   P  R"},
                 {3, "F  I  N  A  L   F  I"}};
    for (const Case& c : cases) {
        // Each mode gives a 176-character mark, and mode 0 gives an empty one; the mark is drawn
        // grey at 206,53 across row 0.
        const std::string mark = ViewerWatermark(c.mode);
        EXPECT_EQ(mark.size(), 176u);
        EXPECT_TRUE(mark.starts_with(c.start)) << mark;
        GridFixture f;
        f.AddLine();
        f.tw.schedule().ViewerMode = c.mode;
        EXPECT_THAT(f.Paint().Lines(), Contains("text 206,53 '" + mark + "' rgb(160,160,160)"));
    }
    EXPECT_EQ(ViewerWatermark(0), "");
}

TEST(PaintGrid, ReserveSummaryCountsEveryLineAndPlacesOneDigitFurtherRight) {
    GridFixture f;
    for (int i = 0; i < 12; ++i) f.b.PlaceCode(f.AddLine(), 0, {.code = "RE"});
    for (int i = 0; i < 3; ++i) f.b.PlaceCode(i, 1, {.code = "AR"});
    f.b.PlaceCode(5, 1, {.code = "RK"});
    // Only three lines shown: the counts still take all twelve.
    f.tw.ws.grid.display.DisplayedCount = 3;
    // The summary starts 4 pixels below the last displayed row: 49 + 3 × 23 + 4 = 122.
    const int top = 49 + 3 * 23 + 4;
    const std::vector<std::string> texts = f.Paint().With("text");
    EXPECT_THAT(texts, Contains(Format("text 0,%d 'E RESERVE DAYS' rgb(0,0,255)", top)));
    // A two-digit count is drawn at Base + 5 and a one-digit count at Base + 9.
    EXPECT_THAT(texts, Contains(Format("text %d,%d '12' rgb(0,0,255)", f.Base(0) + 5, top)));
    EXPECT_THAT(texts, Contains(Format("text %d,%d '3' rgb(0,0,255)", f.Base(1) + 9, top + 23)));
    EXPECT_THAT(texts, Contains(Format("text %d,%d '1' rgb(0,0,255)", f.Base(1) + 9, top + 3 * 23)));
    EXPECT_THAT(texts, Contains(Format("text 0,%d 'RK RESERVE DAY' rgb(0,0,255)", top + 3 * 23)));
}

TEST(PaintGrid, OnlyTheRowsInTheUpdateAreaArePainted) {
    GridFixture f;
    for (const char* name : {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"}) f.AddLine(name);
    // The update rectangle covers only row 4, y 141 to 164, so only FIVE's name is painted.
    const std::vector<std::string> texts = f.Paint({0, 49 + 4 * 23, 300, 49 + 5 * 23}).Texts();
    for (const char* name : {"1 ONE", "2 TWO", "6 SIX"}) EXPECT_THAT(texts, Not(Contains(name)));
    EXPECT_THAT(texts, Contains("5 FIVE"));
}

TEST(PaintGrid, AStripOfDaysPaintsOnlyWhatReachesIt) {
    GridFixture f;
    const int smith = f.AddLine("SMITH J");
    f.b.PlaceCode(smith, 2, {.code = "SIM"});
    f.b.line(smith).DayOffRequest[3] = 3;
    f.b.line(smith).DayException[5] = 1;
    PairingSpec longTrip; // 08:00 on day 10 to 18:00 on day 39: 30 columns
    longTrip.number = 777;
    longTrip.tafb = 29 * 1440 + 600;
    longTrip.operates = {10};
    f.b.Hold(smith, f.b.AddPairing(longTrip), 10);
    f.b.PlaceCode(f.AddLine("JONES K"), 38, {.code = "RES"});

    // The update strip is column 38 alone.
    const RecordingCanvas strip = f.Paint({f.Base(38), 0, f.Base(39), 200});
    // The bar that started 28 days earlier reaches the strip; the code of the strip is there.
    EXPECT_THAT(strip.Lines(), Contains(Format("fill %d,53,%d,70 rgb(0,255,0)", f.Base(10) + 480 * 34 / 1440,
                                               f.Base(39) + 1080 * 34 / 1440)));
    EXPECT_THAT(strip.Texts(), Contains("RES"));
    // Nothing of the days far left of it, nothing of the name column.
    for (const test::DrawCommand& c : strip.commands) {
        using Op = test::DrawCommand::Op;
        const int left = c.op == Op::Text ? c.at.x : c.rect.left;
        if (c.op == Op::Text || c.op == Op::TextInRect) {
            EXPECT_GE(left, f.Base(36)) << c.ToString();
        }
        EXPECT_FALSE(c.op == Op::Line && c.rect.top == 51) << c.ToString(); // the day mark of day 5
        // No clip exclusion and no frame are drawn when the strip misses the name column.
        EXPECT_NE(c.op, Op::ExcludeClip);
        EXPECT_NE(c.op, Op::Frame);
    }

    // The whole rows paint them all.
    const std::vector<std::string> all = f.Paint().Texts();
    for (const char* text : {"SIM", "X3", "1 SMITH J", "777", "RES"}) EXPECT_THAT(all, Contains(text));
}

TEST(PaintGrid, ViewerWatermarkStaysOffTheScrolledNameColumn) {
    for (const bool lastMonth : {false, true}) {
        GridFixture f;
        f.AddLine();
        f.tw.schedule().ViewerMode = 3;
        f.tw.ws.grid.firstColumn = 2;
        f.tw.ws.grid.ShowLastMonth = lastMonth;
        // The grid is scrolled 2 columns, so the update starts at ox.
        const int ox = 2 * 34;
        const std::vector<std::string> lines = f.Paint({ox, 0, ox + 800, 200}).Lines();
        const auto exclude =
            std::find(lines.begin(), lines.end(), Format("exclude %d,49,%d,72", ox, ox + 204));
        const auto mark = std::find(lines.begin(), lines.end(),
                                    "text 206,53 '" + ViewerWatermark(3) + "' rgb(160,160,160)");
        ASSERT_NE(exclude, lines.end()) << lastMonth;
        ASSERT_NE(mark, lines.end()) << lastMonth;
        // In both views, the name column's area is excluded before the watermark, which keeps the
        // mark out of it.
        EXPECT_LT(exclude, mark) << "drawn before the name column is kept out of it";
    }
}

TEST(PaintGrid, ScrolledGridKeepsNameColumnAndHeaderAtTheVisibleTopLeft) {
    GridFixture f;
    for (int i = 0; i < 8; ++i) f.AddLine("LINE" + std::to_string(i));
    f.tw.ws.grid.firstColumn = 2;
    f.tw.ws.grid.firstRow = 3;
    // Scrolled by 2 columns and 3 rows, the icon, the names and the header move with ox and oy so
    // they stay at the visible top-left. Screen row 0 is line index 3, numbered 4, and the
    // header's first column shows column 2's day.
    const int ox = 2 * 34, oy = 3 * 23;
    const RecordingCanvas canvas = f.Paint({ox, oy, ox + 400, oy + 200});
    EXPECT_EQ(canvas.With("icon"), std::vector<std::string>{Format("icon %d,%d ICON_4", ox + 4, oy + 4)});
    EXPECT_THAT(canvas.Texts(), Contains("4 LINE3"));
    EXPECT_THAT(canvas.Texts(), Not(Contains("3 LINE2")));
    EXPECT_THAT(canvas.Lines(), Contains(Format("text %d,%d,%d,%d left clip '4 LINE3' rgb(0,100,0)", ox,
                                                oy + 53, ox + 129, oy + 72)));
    EXPECT_THAT(canvas.Lines(), Contains(Format("text %d,%d,%d,%d centre 'FR' rgb(0,0,0)", f.Base(2), oy,
                                                f.Base(3), oy + 16)));
    EXPECT_THAT(canvas.Lines(), Contains(Format("exclude %d,%d,%d,%d", ox, oy + 49, ox + 204, oy + 72)));
}

TEST(PaintGrid, LastMonthViewShowsThePreviousMonthBeforeTheMonth) {
    GridFixture f;
    const int e = f.AddLine();
    f.b.line(e).CreditTotalMinutes = 4620;
    f.b.line(e).SpecialQual = 4;
    f.b.PriorTrip(e, 29, 600, 1440 + 120, 600, 0, "Z0456");
    f.b.PriorCode(e, 27, "RES", 0, 0);
    f.b.PlaceCode(e, 0, {.code = "SIM"});
    f.tw.ws.grid.ShowLastMonth = true;
    const std::vector<std::string> lines = f.Paint().Lines();
    // Column 31 is the month's first day, so the red line sits at Base(31) and the previous month
    // fills the columns before it.
    const int x = f.Base(31) + 1;
    EXPECT_THAT(lines, Contains(Format("line %d,0-%d,72 w1 rgb(255,0,0)", x - 1, x - 1)));
    EXPECT_THAT(lines, Contains(Format("text %d,0 'L  A  S  T   M  O  N  T  H' rgb(255,255,0)", f.Base(12))));
    // In this view the name is black rather than green, and no text is drawn at y 32, where the
    // balance would go.
    EXPECT_THAT(lines, Contains("text 0,53,129,72 left clip '1 SMITH J' rgb(0,0,0)"));
    // 30 June, then 1 July in column 31; no balance band.
    EXPECT_THAT(lines, Contains(Format("text %d,16,%d,32 centre '30' rgb(0,0,0)", f.Base(30), f.Base(31))));
    EXPECT_THAT(lines, Contains(Format("text %d,16,%d,32 centre '01' rgb(0,0,0)", f.Base(31), f.Base(32))));
    EXPECT_TRUE(Matching(lines, ",32,").empty());
    // The trip: a bar for its time away and the rest after it, its number's last three digits.
    const int start = f.Base(29) + 600 * 34 / 1440, end = start + 1560 * 34 / 1440;
    EXPECT_THAT(lines, Contains(Format("fill %d,53,%d,70 rgb(0,255,0)", start, end)));
    EXPECT_THAT(lines, Contains(Format("fill %d,53,%d,70 rgb(255,255,0)", end, end + 660 * 34 / 1440)));
    EXPECT_THAT(lines, Contains(Format("text %d,53 '456' rgb(0,0,0)", f.Base(29) + 2)));
    EXPECT_THAT(lines, Contains(Format("text %d,53 'ES' rgb(0,0,0)", f.Base(27) + 2)));
    EXPECT_THAT(lines, Contains(Format("text %d,53 'SIM' rgb(0,0,0)", f.Base(31) + 2)));
    // No days off, no credit.
    for (const auto& t : f.Paint().Texts()) EXPECT_NE(t, "77:00");
    // The rule marker stays in the name column.
    f.b.line(e).ExceptionText = "Rest <-+";
    // The rule marker keeps its place in the name column in this view as well.
    EXPECT_EQ(f.Paint().With("line 173,"), (std::vector<std::string>{"line 173,51-201,51 w1 rgb(255,0,0)",
                                                                     "line 173,52-201,52 w1 rgb(255,0,0)"}));
    f.tw.ws.preferences.showFullPair = true;
    f.tw.ws.preferences.showFullLayOver = true;
    // The full preferences show the trip's four-digit number and the whole code.
    const std::vector<std::string> full = f.Paint().Texts();
    EXPECT_THAT(full, Contains("0456"));
    EXPECT_THAT(full, Contains("RES"));
}

} // namespace
} // namespace tq
