/*
 * Tests for the toolbox. ToolboxButtons builds the button list from built-in codes that depend on
 * the crew kind. When a toolbox date is set, it puts the schedule's own codes after 12 leading
 * buttons, and ToolboxCaption names that source. PlaceToolOnDay applies a button to one day of a
 * line and returns a status code. A refused placement leaves the schedule unmodified, and a placed
 * one updates the day's fields and the line's credit.
 */
#include "shell/Toolbox.h"

#include "support/LineBuilder.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::LineBuilder;

TEST(ToolboxButtons, BuiltInCodesByCrewKind) {
    struct Case {
        std::uint8_t crew;
        std::size_t buttons;
    } cases[] = {{kCaptains, 60}, {kFirstOfficers, 60}, {kCabinCrew, 53}};
    for (const auto& c : cases) {
        LineBuilder b(c.crew);
        const auto buttons = ToolboxButtons(b.schedule());
        EXPECT_EQ(buttons.size(), c.buttons) << int(c.crew);
        EXPECT_EQ(ToolboxCaption(b.schedule()), "Default ToolBox");
        EXPECT_EQ(buttons[10].text, "XP");
        EXPECT_EQ(buttons[10].caption, "X2 Off in the PM");
        EXPECT_EQ(buttons[10].value, -11);
        // Rows from "IPW" on never get a button.
        EXPECT_EQ(FindToolboxButton(buttons, "IPW"), nullptr);
    }
    // The default builder's RB button is a reserve of 840 minutes, and SIW is a button whose time
    // is not counted.
    LineBuilder pilots;
    const auto buttons = ToolboxButtons(pilots.schedule());
    const ToolboxTool* rb = FindToolboxButton(buttons, "RB");
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->reserve);
    EXPECT_EQ(rb->length, 14 * 60);
    const ToolboxTool* siw = FindToolboxButton(buttons, "SIW");
    ASSERT_NE(siw, nullptr);
    EXPECT_TRUE(siw->notCounted); // outside the window
}

TEST(ToolboxButtons, CodeTable) {
    LineBuilder b;
    Schedule& s = b.schedule();
    s.ToolboxDate = "01/07/2026";
    // Appends one code to the schedule's table and bumps CodeCount, so the buttons follow the
    // order of these calls.
    auto code = [&](const char* c, const char* tracking, int start, int end, bool inToolbox = true) {
        TAbsence& a = s.Codes[static_cast<std::size_t>(s.CodeCount++)];
        a.Code = c;
        a.TrackingCode = tracking;
        a.StartTime = start;
        a.EndTime = end;
        a.InToolbox = inToolbox;
    };
    // The end is before the start, so the time wraps past midnight: 720 to 1440 + 120 is 840
    // minutes, the 14 hours checked below.
    code("RSA", "RA", 720, 120); // 12:00 to 02:00
    code("RTB", "RB", 0, 0);
    code("HID", "HD", 0, 0, false);
    const auto buttons = ToolboxButtons(s);
    // 12 leading buttons, then RSA and RTB; HID is not marked InToolbox, so it gets no button.
    ASSERT_EQ(buttons.size(), 14u);
    EXPECT_EQ(ToolboxCaption(s), "ToolBox Date 01/07/2026");
    EXPECT_EQ(buttons[12].text, "RA"); // a reserve code shows its tracking code
    EXPECT_EQ(buttons[12].code, "RSA");
    EXPECT_EQ(buttons[12].length, 14 * 60);
    EXPECT_TRUE(buttons[12].reserve);
    EXPECT_EQ(buttons[13].text, "RB");
    EXPECT_FALSE(buttons[13].reserve); // never for "RTB"
}

TEST(PlaceToolOnDay, CodesRequestsAndRefusals) {
    test::TestWorkspace t;
    LineBuilder b(t.schedule());
    const int e = b.AddLine("ANNE");
    const int held = b.HoldDuty(e, 4, 480, 1080);
    const auto buttons = ToolboxButtons(t.schedule());
    const ToolboxTool& vac = *FindToolboxButton(buttons, "VAC");
    const ToolboxTool& x3 = *FindToolboxButton(buttons, "X3");

    // Three refusals: day 4 already holds a pairing, index 31 is no day of the month, and e + 1 is
    // no line; none of them marks the schedule modified.
    EXPECT_EQ(PlaceToolOnDay(t.ws, e, 4, vac), kToolDayHoldsPairing);
    EXPECT_EQ(PlaceToolOnDay(t.ws, e, 31, vac), kToolNoMonthDay);
    EXPECT_EQ(PlaceToolOnDay(t.ws, e + 1, 2, vac), kToolEmployeeOutOfRange);
    EXPECT_FALSE(t.schedule().Modified);

    EXPECT_EQ(PlaceToolOnDay(t.ws, e, 2, vac), kToolPlaced);
    const TPilot& line = b.line(e);
    EXPECT_EQ(line.DayPairing[2], kCodeOnDay);
    EXPECT_EQ(line.DayCode[2], "VAC");
    EXPECT_EQ(line.DayText[2], "VC");
    // VAC is placed as a code with 170 minutes of credit over a length of 240.
    EXPECT_EQ(line.DayDetail[2][kDetailCredit], 170);
    EXPECT_EQ(line.DayDetail[2][kDetailLength], 240);
    // X3 is a request, not a code, so it sits beside the pairing rather than replacing it.
    EXPECT_EQ(PlaceToolOnDay(t.ws, e, 4, x3), kToolPlaced); // a request goes beside the pairing
    EXPECT_EQ(line.DayOffRequest[4], 3);
    EXPECT_EQ(line.DayPairing[4], held);
    EXPECT_TRUE(t.schedule().Modified);
    // The held duty's 300 minutes of credit plus VAC's 170; the X3 request adds no credit.
    EXPECT_EQ(line.CreditTotalMinutes, 300 + 170);
}

} // namespace
} // namespace tq
