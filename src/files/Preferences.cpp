#include "files/Preferences.h"
#include "files/PreferencesDialog.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tq {

const char* const kDefaultCustomColors =
    "000,000,000,000,000,255,255,000,000,128,000,128,000,255,000,255,255,000,128,255,255,000,000,000,000,000,"
    "255,000,000,000,255,000,000,192,192,192,192,192,192";

namespace {
constexpr std::size_t kElevenColourLength = 155;

// The three-digit number at `pos`; -1 when the text holds none there.
int NumberAt(std::string_view text, std::size_t pos) {
    if (pos + 3 > text.size()) return -1;
    int value = 0;
    const char* first = text.data() + pos;
    const auto [end, ec] = std::from_chars(first, first + 3, value);
    if (ec != std::errc() || end == first || value < 0 || value > 255) return -1;
    return value;
}

int Number(SettingsStore& settings, std::string_view key, int fallback) {
    const auto value = settings.Read("TQ", key);
    if (!value) return fallback;
    int n = 0;
    const auto [end, ec] =
        std::from_chars(value->data(), value->data() + std::min<std::size_t>(value->size(), 2), n);
    return ec == std::errc() && n >= 0 ? n : fallback;
}
} // namespace

bool ReadFlag(SettingsStore& settings, std::string_view key, bool fallback) {
    const auto value = settings.Read("TQ", key);
    if (!value || value->empty()) return fallback;
    return (*value)[0] != '0';
}

ColourTable ParseCustomColors(std::string_view stored) {
    std::string text(stored);
    if (text.size() < kElevenColourLength) text += "192,192,192,192,192,192";
    const std::string_view defaults = kDefaultCustomColors;
    ColourTable colours{};
    for (int i = 0; i < kGridColours; ++i) {
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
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
    if (font == FontSpec{.face = "Arial", .height = 16, .width = 7, .weight = 400})
        return {.face = "Arial", .height = 14, .width = 5, .weight = 700};
    FontSpec bold = font;
    bold.weight = 700;
    return bold;
}

Preferences ReadStartupPreferences(SettingsStore& settings) {
    Preferences p;
    p.colours = ParseCustomColors(settings.Read("TQ", "CustomColors").value_or(kDefaultCustomColors));
    p.grid = ReadFlag(settings, "Grid", false);
    p.layovers = ReadFlag(settings, "Layovers", true);
    p.autoSave = ReadFlag(settings, "AutoSave", true);
    p.showFullPair = ReadFlag(settings, "ShowFullPair", false);
    p.showFullLayOver = ReadFlag(settings, "ShowFullLayOver", false);
    p.allowIllegal = ReadFlag(settings, "AllowIllegal", true);
    p.holdCtrlKey = ReadFlag(settings, "HoldCtrlKey", true);
    p.debugFile = ReadFlag(settings, "DebugFile", false);
    p.xPadding = Number(settings, "XPadding", 9);
    p.yPadding = Number(settings, "YPadding", 5);
    if (const auto font = settings.Read("TQ", "Font")) ParseFontSetting(*font, p.font);
    return p;
}

} // namespace tq
