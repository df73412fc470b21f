/*
 * Tests how summary text becomes list lines and is shown. The text is cut at each period, the
 * lines are copied to the clipboard joined by newlines, and they are shown as one list under the
 * title. If the clipboard refuses, a message appears and the list is still shown.
 */
#include "platform/SummaryList.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using Lines = std::vector<std::string>;

TEST(SummaryList, TextIsCutAtEveryPeriod) {
    struct Case {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"One problem", {"One problem"}},
        {"No Matching Code for ZZ. No Credit", {"No Matching Code for ZZ", " No Credit"}},
        {"First. Second. ", {"First", " Second", " "}},
        {"Ends with a period.", {"Ends with a period", ""}},
        {"..", {"", "", ""}},
    };
    // The period is dropped and the text after it, leading space included, starts the next line. A
    // trailing period therefore leaves an empty last line, and ".." yields three empty lines.
    for (const auto& c : cases) EXPECT_EQ(SummaryLines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(SummaryList, LinesAreCopiedThenShownUnderTheTitle) {
    test::RecordingPlatform p;
    ShowSummaryList(p.platform, "Warnings from Absences Extract Load", "A. B");
    // Each line, the last included, is followed by a newline on the clipboard.
    EXPECT_EQ(p.clipboard.plain, "A\n B\n");
    ASSERT_EQ(p.ui.events.size(), 1u);
    const auto* list = p.ui.LastOf(test::UiEvent::Kind::List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text, "Warnings from Absences Extract Load");
    EXPECT_EQ(list->lines, (Lines{"A", " B"}));
}

TEST(SummaryList, ARefusedClipboardIsReportedAndTheListStillShows) {
    test::RecordingPlatform p;
    p.clipboard.refuse = true;
    ShowSummaryList(p.platform, "Errors", "Bad line.");
    // The refused clipboard shows up as a question-kind event carrying the Tarvelstrand title.
    EXPECT_EQ(p.ui.Questions(), (Lines{"[Tarvelstrand] Error Copying to Windows Clipboard."}));
    ASSERT_EQ(p.ui.Count(test::UiEvent::Kind::List), 1);
    EXPECT_EQ(p.ui.LastOf(test::UiEvent::Kind::List)->lines, (Lines{"Bad line", ""}));
}

} // namespace
} // namespace tq
