/*
 * Tests the exceptions report. The report lists each rule finding of every line as its own report
 * line, prefixed with the line's 1-based position and name. It has one section set for the current
 * rules and another for the old rule checking. Report builds the expected layout, so each test
 * only states the findings of each section. Other tests cover where an item ends when a rule head
 * holds a "+", two-captain findings, and the dialog and clipboard paths.
 */
#include "rules/ExceptionsReport.h"
#include "rules/RuleText.h"
#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tq {
namespace {

using test::LineBuilder;
using test::PairingSpec;
using Lines = std::vector<std::string>;

const std::string kSeparator(50, '=');

// Expected layout: current exceptions and warnings, a 50-character "=" separator, then the same
// two sections under the old rule checking. Each header is followed by a blank line, and each list
// but the last is followed by one.
Lines Report(const Lines& exceptions, const Lines& warnings, const Lines& oldExceptions,
             const Lines& oldWarnings) {
    Lines lines{"------- EXCEPTIONS -------", ""};
    lines.insert(lines.end(), exceptions.begin(), exceptions.end());
    lines.insert(lines.end(), {"", "------ WARNINGS  ------", ""});
    lines.insert(lines.end(), warnings.begin(), warnings.end());
    lines.insert(lines.end(), {"", kSeparator, "", "------- EXCEPTIONS USING OLD RULE CHECKING -------", ""});
    lines.insert(lines.end(), oldExceptions.begin(), oldExceptions.end());
    lines.insert(lines.end(), {"", "------ WARNINGS USING OLD RULE CHECKING ------", ""});
    lines.insert(lines.end(), oldWarnings.begin(), oldWarnings.end());
    return lines;
}

// A line with only a plain day duty yields no finding, so all four sections are empty while their
// headers stay.
TEST(ExceptionsReport, WithoutFindingsOnlyTheHeaders) {
    LineBuilder b;
    b.AddLine("SMITH");
    b.HoldDuty(0, 3, 480, 1080);
    EXPECT_EQ(BuildExceptionsReport(b.schedule()), Report({}, {}, {}, {}));
}

TEST(ExceptionsReport, EveryItemIsALineAfterThePrefix) {
    // SMITH: a rest exception, a night duty before an early one (current rules only), YTZ on two
    // days (each its own item), and a short-rest warning. JONES: nothing.
    LineBuilder b;
    b.AddLine("JONES");
    const int smith = b.AddLine("SMITH");
    b.line(smith).NoTz = 1;
    PairingSpec ytz;
    ytz.text = "YTZ";
    ytz.report = 1320;
    ytz.tafb = 300;
    ytz.operates = {2, 9};
    const int p = b.AddPairing(ytz);
    b.Hold(smith, p, 2);
    b.Hold(smith, p, 9);
    b.HoldDuty(smith, 3, 360, 720);
    b.HoldDuty(smith, 10, 870, 1200); // 03:00 release + 11:00 = 14:00; 14:30 is short of 12 hours

    // The prefix is the line's 1-based position (JONES was added first), two spaces, the name and
    // ": ". The item's own leading blank follows it.
    const std::string prefix = "2  SMITH: ";
    const Lines report = BuildExceptionsReport(b.schedule());
    // The early-duty item appears only in the current sections. The YTZ days 3 and 10 arrive as
    // two separate items.
    EXPECT_EQ(report, Report({prefix + "Rest  4",
                              prefix + " Early Duty preceded by Late or Night Duty to without LNR 04",
                              prefix + " Not Qualified for YTZ on 3", prefix + " 10"},
                             {prefix + " Rest  11"},
                             {prefix + "Rest  4", prefix + " Not Qualified for YTZ on 3", prefix + " 10"},
                             {prefix + " Rest  11"}));
    // Afterwards the line holds the current rules' findings.
    EXPECT_NE(b.line(smith).ExceptionText.find("Early Duty"), std::string::npos);
    // DayException is indexed from 0: index 3 is the day of the 06:00 report, printed as "04" in
    // the finding.
    EXPECT_EQ(b.line(smith).DayException[3], 1);
}

TEST(ExceptionsReport, APlusInsideARuleHeadDoesNotCutTheItem) {
    struct Case {
        const char* text;
        std::size_t end;
    } cases[] = {
        {" Rest  4+ 10+", 8},
        {" 112+ Hours Hard in 28 on 28+ Rest  4+", 28},
        {" 300+ Hours Hard in 90 on C/Out+", 31},
        {" 3+ 12 Hr Duty on 5 6 7+", 23},
        {" 192h+/28d On 3+", 15},
        {"Rest  4 112+", 11}, // only the whole head keeps its "+"
        {" 112+ Hours Hard in 28 on 28", std::string_view::npos},
    };
    // FindingItemEnd returns the index of the "+" that closes the first item, or npos when none
    // follows. It passes over a "+" that belongs to a rule head such as "112+" or "3+". Example: "
    // Rest  4+ 10+" ends at 8, the "+" right after "4".
    for (const auto& c : cases) EXPECT_EQ(FindingItemEnd(c.text), c.end) << c.text;

    // Twenty-eight days of four hours' hard time with one minute more on the last.
    LineBuilder b;
    const int e = b.AddLine("HARD");
    // 27 days of 240 hard minutes and one of 241 give 6721, one minute over 112 hours (6720), so
    // the 28-day hard-time finding lands on the 28th.
    for (int d = 0; d < 28; ++d) b.HoldDuty(e, d, 480, 900, d == 27 ? 241 : 240);
    const Lines report = BuildExceptionsReport(b.schedule());
    // The item is found whole, without its closing "+". Cutting at the "+" of "112+" would have
    // left a bare "112".
    EXPECT_NE(std::find(report.begin(), report.end(), "1  HARD:  112+ Hours Hard in 28 on 28"), report.end());
    EXPECT_EQ(std::find(report.begin(), report.end(), "1  HARD:  112"), report.end());
}

TEST(ExceptionsReport, TwoCaptainFindingsInBothPasses) {
    LineBuilder b;
    const int first = b.AddLine("FIRST");
    const int second = b.AddLine("SECOND");
    PairingSpec two;
    two.operates = {3};
    const int loaded = b.AddPairing(two);
    const int copy = b.AddCopy(loaded, 3);
    b.Hold(first, loaded, 3);
    b.Hold(second, copy, 3);
    b.line(first).AgeMedFlags = 1;
    b.line(second).AgeMedFlags = 1;
    // Only the second of the two lines holding the loaded pairing and its copy gets the finding,
    // and the item is the same in both passes.
    const std::string item = "2  SECOND:  Both 60 on 2 Capt Pair";
    EXPECT_EQ(BuildExceptionsReport(b.schedule()), Report({item}, {}, {item}, {}));
    // The line's own text keeps the closing "+" that the report drops.
    EXPECT_EQ(b.line(second).ExceptionText, " Both 60 on 2 Capt Pair+");
}

TEST(ExceptionsReport, DialogAndCopyToTheClipboard) {
    test::TestWorkspace t;
    LineBuilder b(t.schedule());
    b.AddLine("SMITH");
    ShowExceptionsReport(t.ws);
    // Showing the report repaints the grid first, then hands the built lines to the view.
    EXPECT_EQ(t.views.calls, (Lines{"RepaintGrid", "ShowExceptionsReport"}));
    EXPECT_EQ(t.views.reportLines, Report({}, {}, {}, {}));

    CopyReportToClipboard(t.ws, {"one", "", "two"});
    // Lines are joined with CRLF, including after the last one, and an empty line stays an empty
    // line.
    EXPECT_EQ(t.fakes.clipboard.plain, "one\r\n\r\ntwo\r\n");
    t.fakes.clipboard.refuse = true;
    CopyReportToClipboard(t.ws, {"one"});
    // Both a successful copy and a refused one are reported through a question box. The last one
    // offers OK and Cancel.
    EXPECT_EQ(t.ui().Questions(), (Lines{"[Tarvelstrand] Copied to Windows Clipboard.",
                                         "[Tarvelstrand] Error Copying to Windows Clipboard."}));
    EXPECT_EQ(t.ui().LastOf(test::UiEvent::Kind::Question)->buttons, Buttons::OkCancel);
}

} // namespace
} // namespace tq
