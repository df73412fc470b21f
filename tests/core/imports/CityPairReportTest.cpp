#include "imports/CityPairReport.h"

#include "prgwriter/PrgWriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tq {
namespace {

// A leg record of base `base`, equipment '8', from `from` to `to` with `block` minutes.
std::string Leg(char base, const std::string& from, const std::string& to, int block) {
    prg::Pairing p;
    p.base = base;
    return prg::LegLine(p, {2026, 7, 3}, prg::Leg{.flight = 1, .from = from, .to = to, .block = block});
}

std::string Report(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    std::istringstream in(text);
    return BuildCityPairReport(in);
}

// "AAA".."ZZZ"-like station codes, distinct for 0..675.
std::string Station(int i) {
    return std::string{'Q', static_cast<char>('A' + i / 26 % 26), static_cast<char>('A' + i % 26)};
}

TEST(CityPairReport, LinesShorterThanEightyCharactersAreSkipped) {
    const std::string leg = Leg('Z', "YYZ", "YOW", 60);
    ASSERT_GE(leg.size(), 80u);
    const std::string expected = std::string(8, ' ') + " ----- Z8 ----- \nYYZ-YOW    02:00  DH  0\n";
    // 79 characters still hold every column the report reads, but the line is too short to count.
    EXPECT_EQ(Report({leg, leg.substr(0, 80), leg.substr(0, 79)}), expected);
}

TEST(CityPairReport, ATwentyFirstColumnEndsTheScan) {
    std::vector<std::string> lines;
    for (int c = 0; c < kCityPairColumns; ++c)
        lines.push_back(Leg(static_cast<char>('A' + c), "YYZ", "YOW", 60));
    lines.push_back(Leg(static_cast<char>('A' + kCityPairColumns), "YYZ", "YOW", 60)); // 21st column
    lines.push_back(Leg('A', "YYZ", "YOW", 60)); // after the end: not counted
    const std::string report = Report(lines);
    std::string header(8, ' ');
    std::string row = "YYZ-YOW";
    for (int c = 0; c < kCityPairColumns; ++c) {
        header += std::string(" ----- ") + static_cast<char>('A' + c) + "8 ----- ";
        row += "    01:00  DH  0";
    }
    EXPECT_EQ(report, header + "\n" + row + "\n");
}

TEST(CityPairReport, AFiveHundredAndFirstRowEndsTheScan) {
    std::vector<std::string> lines;
    for (int r = 0; r < kCityPairRows; ++r) lines.push_back(Leg('Z', "YYZ", Station(r), 60));
    lines.push_back(Leg('Z', "YYZ", Station(kCityPairRows), 60)); // 501st row
    lines.push_back(Leg('Z', "YYZ", Station(0), 60));             // after the end: not counted
    const std::string report = Report(lines);
    std::istringstream in(report);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 1u + kCityPairRows);
    EXPECT_EQ(rows[1], "YYZ-" + Station(0) + "    01:00  DH  0");
    EXPECT_EQ(rows.back(), "YYZ-" + Station(kCityPairRows - 1) + "    01:00  DH  0");
}

} // namespace
} // namespace tq
