/*
 * Turns the settings file's text into the start-up Preferences and back. ReadStartupPreferences
 * reads the flags through ReadFlag, the paddings through Number, the font through ParseFontSetting
 * and the colours through ParseCustomColors. CustomColorsText writes colours in the form
 * ParseCustomColors reads.
 */
#include "files/Preferences.h"
#include "files/PreferencesDialog.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tq {

namespace {
constexpr std::size_t kElevenColourLength = 155;

// The three-digit number at `pos`; -1 when the text holds none there.
int NumberAt(std::string_view text, std::size_t pos) {
    // Exactly three characters are parsed, so a short number such as "12," still gives 12.
    if (pos + 3 > text.size()) return -1;
    int value = 0;
    const char* first = text.data() + pos;
    const auto [end, ec] = std::from_chars(first, first + 3, value);
    if (ec != std::errc() || end == first || value < 0 || value > 255) return -1;
    return value;
}

// Up to two digits of a number key; a value that is not a number gives the reader's default.
int Number(SettingsStore& settings, const SettingKey& key) {
    const auto number = [](std::string_view text, int& n) {
        // Only the first two characters count: "09" gives 9, "123" gives 12, and an empty or
        // non-digit value fails.
        const auto [end, ec] =
            std::from_chars(text.data(), text.data() + std::min<std::size_t>(text.size(), 2), n);
        return ec == std::errc() && n >= 0;
    };
    int n = 0;
    if (const auto value = settings.Read(key.section, key.name); value && number(*value, n)) return n;
    // The reader's default is parsed the same way; "09" for XPadding gives 9.
    number(key.fallback, n);
    return n;
}
} // namespace

ColourTable ParseCustomColors(std::string_view stored) {
    std::string text(stored);
    // Shorter texts get two grey groups appended for the two window backgrounds.
    if (text.size() < kElevenColourLength) text += "192,192,192,192,192,192";
    const std::string_view defaults = kDefaultCustomColors;
    ColourTable colours{};
    for (int i = 0; i < kGridColours; ++i) {
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            // Colour i's component k starts at 12*i+4*k, so colour 2's green is at 28. A bad group
            // falls back to the same place in the default text.
            const std::size_t pos = static_cast<std::size_t>(12 * i + 4 * k);
            const int value = NumberAt(text, pos);
            rgb[k] = value >= 0 ? value : NumberAt(defaults, pos);
        }
        colours[static_cast<std::size_t>(i)] = Rgb(rgb[0], rgb[1], rgb[2]);
    }
    return colours;
}

std::string CustomColorsText(const ColourTable& colours) {
    std::string text;
    char group[16];
    for (const Color c : colours) {
        std::snprintf(group, sizeof group, "%03d,%03d,%03d,", c.r, c.g, c.b);
        text += group;
    }
    return text;
}

FontSpec Preferences::BoldFont() const {
    // Without a stored font the font field is ignored.
    if (!fontStored) return {.face = "Arial", .height = 14, .width = 5, .weight = 700};
    FontSpec bold = font;
    bold.weight = 700;
    return bold;
}

Preferences ReadStartupPreferences(SettingsStore& settings) {
    Preferences p;
    p.colours = ParseCustomColors(ReadSetting(settings, setting::kCustomColors));
    p.grid = ReadFlag(settings, setting::kGrid);
    p.layovers = ReadFlag(settings, setting::kLayovers);
    p.autoSave = ReadFlag(settings, setting::kAutoSave);
    p.showFullPair = ReadFlag(settings, setting::kShowFullPair);
    p.showFullLayOver = ReadFlag(settings, setting::kShowFullLayOver);
    p.allowIllegal = ReadFlag(settings, setting::kAllowIllegal);
    p.holdCtrlKey = ReadFlag(settings, setting::kHoldCtrlKey);
    p.debugFile = ReadFlag(settings, setting::kDebugFile);
    p.xPadding = Number(settings, setting::kXPadding);
    p.yPadding = Number(settings, setting::kYPadding);
    // The default is parsed first, so p.font holds it even when the stored text is unreadable.
    // fontStored is true only when the stored text parses.
    ParseFontSetting(setting::kFont.fallback, p.font);
    if (const auto font = settings.Read(setting::kFont.section, setting::kFont.name))
        p.fontStored = ParseFontSetting(*font, p.font);
    return p;
}

} // namespace tq
