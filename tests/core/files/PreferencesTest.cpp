/*
 * Tests the stored colour list and the start-up read of preferences. ParseCustomColors turns the
 * comma-separated text into a ColourTable and takes the default for any group it cannot read.
 * CustomColorsText writes the table back as text. ReadStartupPreferences fills Preferences from a
 * settings store and uses start-up defaults for missing keys.
 */
#include "files/Preferences.h"

#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(ParseCustomColors, ThirteenGroupsWithElevenColourTextsCompleted) {
    const ColourTable defaults = ParseCustomColors(kDefaultCustomColors);
    EXPECT_EQ(defaults[kDutyColour], Rgb(0, 255, 0));
    EXPECT_EQ(defaults[kRestColour], Rgb(255, 255, 0));
    EXPECT_EQ(defaults[kPairingBackgroundColour], Rgb(192, 192, 192));
    // Thirteen groups of 11 characters with 12 commas make 155; the writer's trailing comma falls
    // outside the compared part.
    EXPECT_EQ(CustomColorsText(defaults).substr(0, 155), kDefaultCustomColors);

    // An older text of eleven colours: the two window backgrounds become grey.
    std::string eleven = std::string(kDefaultCustomColors).substr(0, 132);
    // Offset 48 is the fifth group, after four groups of 11 characters and four commas; 132
    // characters hold eleven groups, each with its comma.
    eleven.replace(48, 11, "010,020,030");
    const ColourTable read = ParseCustomColors(eleven);
    EXPECT_EQ(read[kDutyColour], Rgb(10, 20, 30));
    EXPECT_EQ(read[kBlockBackgroundColour], Rgb(192, 192, 192));
    EXPECT_EQ(read[kPairingBackgroundColour], Rgb(192, 192, 192));

    // Rubbish keeps the defaults group by group.
    EXPECT_EQ(ParseCustomColors("abc")[kHighCreditColour], Rgb(255, 0, 0));
    // Groups of nines cannot be read, so each one keeps its default, and the low-credit default is
    // black.
    EXPECT_EQ(ParseCustomColors(std::string(300, '9'))[kLowCreditColour], Rgb(0, 0, 0));
}

TEST(ReadStartupPreferences, DefaultsOfTheStartUpAndStoredValues) {
    test::MemorySettings settings;
    const Preferences defaults = ReadStartupPreferences(settings);
    EXPECT_EQ(defaults.xPadding, 9);
    EXPECT_EQ(defaults.yPadding, 5);
    EXPECT_FALSE(defaults.grid);
    EXPECT_TRUE(defaults.layovers);
    EXPECT_TRUE(defaults.holdCtrlKey);
    EXPECT_FALSE(defaults.showFullPair);

    settings.Write("TQ", "XPadding", "12");
    // The key is written as "grid" and is still read as Grid.
    settings.Write("TQ", "grid", "1");
    settings.Write("TQ", "HoldCtrlKey", "0");
    settings.Write("TQ", "ShowFullPair", "1");
    const Preferences stored = ReadStartupPreferences(settings);
    EXPECT_EQ(stored.xPadding, 12);
    EXPECT_TRUE(stored.grid);
    EXPECT_FALSE(stored.holdCtrlKey);
    EXPECT_TRUE(stored.showFullPair);
}

} // namespace
} // namespace tq
