/*
 * Checks two parts of the day-code model. The first is which tracking code and code pairs count as
 * reserve for each crew kind. The second is how placing a code fills one day of a line's per-day
 * arrays, and that day indices outside the line are ignored.
 */
#include "model/CodeDay.h"
#include "model/Schedule.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(CodeDay, ReserveCodesByCrewKind) {
    struct Case {
        const char* tracking;
        const char* code;
        int crewType;
        bool reserve;
    };
    // Reserve status depends on the crew kind as well as the code. "RCK" is reserve for first
    // officers but not for cabin crew, "BRG" only for captains, and "RTB" is not reserve even
    // though its tracking code is "RA". Empty strings are never reserve.
    const Case cases[] = {
        {"RA", "RA", kCaptains, true},       {"RE", "RE", kCabinCrew, true},
        {"RK", "RCK", kFirstOfficers, true}, {"RK", "RCK", kCabinCrew, false},
        {"RA", "RTB", kCaptains, false},     {"BR", "BRG", kCaptains, true},
        {"BR", "BRG", kCabinCrew, false},    {"SM", "SIM", kCaptains, false},
        {"", "", kCaptains, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReserveCode(c.tracking, c.code, c.crewType), c.reserve) << c.tracking << " " << c.code;
}

TEST(CodeDay, PlacedCodeFillsTheDay) {
    TPilot line;
    line.DayDetail[4][8] = 7; // a reserved element is cleared too
    TAbsence rb;
    rb.Code = "RB";
    rb.TrackingCode = "RB";
    rb.StartTime = 720;
    rb.EndTime = 120; // the next day
    rb.Credit = 240;
    rb.HardTime = 30;
    rb.ContainsDuty = true;
    rb.CarsDuty = true;
    rb.CountsCredit = false;
    PlaceCodeOnDay(line, 4, rb, true);
    EXPECT_EQ(line.DayPairing[4], kCodeOnDay);
    EXPECT_EQ(line.DayCode[4], "RB");
    EXPECT_EQ(line.DayText[4], "RB");
    // The detail row starts at 720, then has length 840 (12:00 to 02:00 the next day), credit 240
    // and hard time 30. The last element is 0, so the 7 placed earlier at index 8 is overwritten
    // rather than kept.
    const std::array<int, 10> expected = {720, 840, 240, 30, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(line.DayDetail[4], expected);

    // kLineDays is one past the last day and -1 is before the first. Both calls must leave the
    // line alone, so the last day still shows kNoPairing.
    PlaceCodeOnDay(line, kLineDays, rb, true);
    PlaceCodeOnDay(line, -1, rb, true);
    EXPECT_EQ(line.DayPairing[kLineDays - 1], kNoPairing);
}

} // namespace
} // namespace tq
