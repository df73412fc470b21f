/*
 * Tests TAbsence: its defaults and Reset, and its Length, which wraps past midnight and is clamped
 * when extreme times would overflow an int. It also tests its byte stream, which round-trips with
 * no header, and the tables that turn a day-off request value into a code and a toolbox caption.
 */
#include "model/TAbsence.h"

#include <gtest/gtest.h>

#include <climits>

namespace tq {
namespace {

TEST(TAbsence, ResetValuesAndLength) {
    TAbsence a;
    EXPECT_TRUE(a.CountsCredit);
    EXPECT_TRUE(a.InToolbox);
    EXPECT_FALSE(a.ContainsDuty);
    EXPECT_FALSE(a.CarsDuty);
    EXPECT_EQ(a.Length(), 0);
    a.StartTime = 720;
    a.EndTime = 120;
    // End before start wraps across midnight: 120 - 720 + 1440 = 840.
    EXPECT_EQ(a.Length(), 840); // 12:00 to 02:00 is 14:00
    a.EndTime = 960;
    // End after start needs no wrap: 960 - 720 = 240.
    EXPECT_EQ(a.Length(), 240);
    // Times of a damaged file: the length is held at the nearest int.
    a.StartTime = INT_MIN;
    EXPECT_EQ(a.Length(), INT_MAX);
    a.StartTime = INT_MAX;
    a.EndTime = INT_MIN;
    EXPECT_EQ(a.Length(), INT_MIN);
    a.Code = "SIM";
    a.InToolbox = false;
    // Reset brings back the constructor values, so the cleared InToolbox returns to true along
    // with the emptied Code.
    a.Reset();
    EXPECT_EQ(a.Code, "");
    EXPECT_TRUE(a.InToolbox);
}

TEST(TAbsence, StreamFormHasNoFraming) {
    TAbsence a;
    a.Code = "SIM";
    a.TrackingCode = "SM";
    a.Caption = "Simulator Day";
    a.StartTime = 540;
    a.EndTime = 900;
    a.Credit = 240;
    a.HardTime = 15;
    a.ContainsDuty = true;
    a.CarsDuty = true;
    a.CountsCredit = false;
    ByteWriter w;
    a.Write(w);
    // Each string is a 4-byte length followed by its characters: "SIM" 3, "SM" 2, "Simulator Day"
    // 13. After them come eight more 4-byte fields, one each for the four times and credits and
    // the four flags.
    EXPECT_EQ(w.Bytes().size(), (4 + 3) + (4 + 2) + (4 + 13) + 4 * 4 + 4 * 4u);
    // The length prefix is little-endian, so 3 is written as 03 00 00 00, directly followed by the
    // characters.
    EXPECT_EQ(w.Bytes().substr(0, 7), std::string("\x03\x00\x00\x00SIM", 7));
    TAbsence b;
    ByteReader r(w.Bytes());
    b.Read(r);
    EXPECT_FALSE(r.Failed());
    // AtEnd shows that Read takes exactly the bytes Write produced. Writing the copy again gives
    // identical bytes, so no field is lost in the round trip.
    EXPECT_TRUE(r.AtEnd());
    ByteWriter again;
    b.Write(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
}

TEST(DayOffRequests, CodesAndToolboxCaptions) {
    struct Case {
        int value;
        const char* code;
        const char* caption;
    } cases[] = {
        {0, "", ""},
        {1, "X1", "X1 First Request"},
        {4, "X4", "X4 Forth Request"},
        {9, "X9", "X9 Nineth Request"},
        {10, "XA", "XA Off in the AM"},
        {11, "XP", "X2 Off in the PM"},
        {12, "XM", "XM Off in the Middle of Day"},
        {13, "RGD", ""},
        {14, "RPD", ""},
        {15, "", ""},
        {19, "", ""},
        {20, "X1", ""},
        {51, "X32", ""},
        {52, "", ""},
        {255, "", ""},
        {-1, "", ""},
    };
    // Values 1-9 map to X1-X9, and 10-12 to XA, XP and XM. 13 and 14 map to RGD and RPD, and 15-19
    // to nothing. From 20 the codes restart at X1 and reach X32 at 51. Values of 52 and above and
    // negative values give empty results. Captions appear only for the tested values 1 to 12.
    for (const auto& c : cases) {
        EXPECT_EQ(CodeName(c.value), c.code) << c.value;
        EXPECT_EQ(RequestToolboxCaption(c.value), c.caption) << c.value;
    }
}

} // namespace
} // namespace tq
