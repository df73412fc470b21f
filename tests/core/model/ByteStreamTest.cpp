#include "model/ByteStream.h"

#include <gtest/gtest.h>

#include <string>

namespace tq {
namespace {

using namespace std::string_literals;

TEST(ByteWriter, LittleEndianItemsAndLengthPrefixedTexts) {
    ByteWriter w;
    w.Byte(0x3A);
    w.U32(0x01020304);
    w.Int(-2);
    w.Bool(true);
    w.Text("AB");
    w.Text("");
    w.Raw("xy");
    EXPECT_EQ(w.Bytes(), "\x3A"
                         "\x04\x03\x02\x01"
                         "\xFE\xFF\xFF\xFF"
                         "\x01\x00\x00\x00"
                         "\x02\x00\x00\x00"
                         "AB"
                         "\x00\x00\x00\x00"
                         "xy"s);
}

// The writer grows ahead of what it holds; what it hands out is exactly what was written, also
// between writes and across many growths.
TEST(ByteWriter, BytesAreWhatWasWrittenWhileItGrows) {
    ByteWriter w;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        w.Int(i);
        expected.append(reinterpret_cast<const char*>(&i), 4); // the test machine is little-endian
        if (i % 997 == 0) {
            ASSERT_EQ(w.Bytes(), expected) << i;
        }
    }
    w.Text(std::string(100000, 'q'));
    expected += "\xA0\x86\x01\x00"s + std::string(100000, 'q');
    EXPECT_EQ(w.Bytes(), expected);
    EXPECT_EQ(w.TakeBytes(), expected);
    EXPECT_EQ(w.Bytes(), "");
    w.Byte(7);
    EXPECT_EQ(w.TakeBytes(), "\x07");
}

TEST(ByteReader, TextIntoAStringReadsAsTextDoesAndNeverTrustsALength) {
    const struct {
        std::string bytes;
        std::string text; // what both forms read
        bool failed;
    } cases[] = {
        {"\x03\x00\x00\x00SIMrest"s, "SIM", false},
        {"\x00\x00\x00\x00"s, "", false},
        {"\xFF\xFF\xFF\xFF"s, "", false},   // no text
        {"\x05\x00\x00\x00SIM"s, "", true}, // longer than what is left
        {"\xFE\xFF\xFF\xFF"s + std::string(16, 'x'), "", true},
        {"\x03\x00"s, "", true}, // cut in the length
    };
    for (const auto& c : cases) {
        ByteReader a(c.bytes), b(c.bytes);
        std::string into = "held before";
        b.Text(into);
        EXPECT_EQ(a.Text(), c.text) << c.bytes.size();
        EXPECT_EQ(into, c.text) << c.bytes.size();
        EXPECT_EQ(a.Failed(), c.failed);
        EXPECT_EQ(b.Failed(), c.failed);
        EXPECT_EQ(a.Position(), b.Position());
    }
    // After a failure every read yields nothing.
    const std::string cut = "\x09\x00\x00\x00"s;
    ByteReader r(cut);
    std::string into = "x";
    r.Text(into);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.U32(), 0u);
    into = "again";
    r.Text(into);
    EXPECT_EQ(into, "");
}

} // namespace
} // namespace tq
