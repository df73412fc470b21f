#pragma once
#include "files/SettingsKeys.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <array>
#include <string>
#include <string_view>

namespace tq {

// The grid's colour list, by index: pairing credit classes, duty and rest bars, requests, credit
// and days-off texts, window backgrounds.
enum GridColour : int {
    kLowCreditColour = 0,
    kMediumCreditColour = 1,
    kHighCreditColour = 2,
    kVeryHighCreditColour = 3,
    kDutyColour = 4,
    kRestColour = 5,
    kPairOverRequestColour = 6,
    kBlockHolderColour = 7,
    kReserveColour = 8,
    kInRangeColour = 9,
    kOutOfRangeColour = 10,
    kBlockBackgroundColour = 11,
    kPairingBackgroundColour = 12,
};
constexpr int kGridColours = 13;
using ColourTable = std::array<Color, kGridColours>;

// The text of the default colours, thirteen "%03d,%03d,%03d," groups.
inline constexpr const char* kDefaultCustomColors = setting::kCustomColors.fallback.data();
// Colours from a "CustomColors" text. A text of an 11-colour version gets the two grey window
// backgrounds appended; a group that is missing or not a number keeps its default.
ColourTable ParseCustomColors(std::string_view text);
std::string CustomColorsText(const ColourTable& colours);

// What the program reads of the settings file at start-up for the grid and the commands.
struct Preferences {
    bool grid = false;    // dotted lines between weekdays
    bool layovers = true; // layover stations after a pairing's first day
    bool autoSave = true;
    bool showFullPair = false;    // all four digits of a pairing number
    bool showFullLayOver = false; // all three letters of a layover station
    bool allowIllegal = true;
    bool holdCtrlKey = true; // removing a pairing asks unless Ctrl is held
    bool debugFile = false;
    int xPadding = 9;
    int yPadding = 5;
    FontSpec font{.face = "Arial", .height = 16, .width = 7, .weight = 400};
    // Whether the grid font came from the settings (or "Font..."), even when it equals the default.
    bool fontStored = false;
    ColourTable colours = ParseCustomColors(kDefaultCustomColors);

    // The bold grid font: the stored grid font with weight 700; Arial 14/5/700 without one.
    FontSpec BoldFont() const;
};

Preferences ReadStartupPreferences(SettingsStore& settings);

} // namespace tq
