#include "files/PreferencesDialog.h"

#include "shell/Workspace.h"

#include <array>
#include <charconv>

namespace tq {

namespace {

constexpr std::array<const char*, kGridColours> kColourItems = {
    "Low Credit Pairings",
    "Medium Credit Pairings",
    "High Credit Pairings",
    "Very High Credit Pairings",
    "Duty Time",
    "Rest Time",
    "Pair Over Requested Day Off",
    "Block Holder",
    "Reserve",
    "Blk Total in Specified Range",
    "Blk Total outside Specified Range",
    "Block Window Background",
    "Pairing Window Background",
};

void WriteFlag(SettingsStore& settings, const char* key, bool on) {
    settings.Write("TQ", key, on ? "1" : "0");
}

// Up to two digits; anything else keeps the fallback.
int Whitespace(const std::string& text, int fallback) {
    int n = 0;
    const std::size_t len = std::min<std::size_t>(text.size(), 2);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + len, n);
    return ec == std::errc() && end != text.data() && n >= 0 ? n : fallback;
}

void UseColours(Workspace& ws, const ColourTable& colours) {
    ws.preferences.colours = colours;
    ws.views.RepaintGrid();
    ws.views.RefreshPairingsWindow();
}

} // namespace

PreferencesForm ReadPreferencesForm(SettingsStore& settings) {
    PreferencesForm f;
    f.grid = ReadFlag(settings, "Grid", false);
    f.layovers = ReadFlag(settings, "Layovers", true);
    f.autoSave = ReadFlag(settings, "AutoSave", true);
    f.remindBackup = ReadFlag(settings, "RemindBackup", true);
    f.printXes = ReadFlag(settings, "PrintXes", true);
    f.showFullPair = ReadFlag(settings, "ShowFullPair", false);
    f.showFullLayOver = ReadFlag(settings, "ShowFullLayOver", false);
    f.holdCtrlKey = ReadFlag(settings, "HoldCtrlKey", true);
    f.allowIllegal = ReadFlag(settings, "AllowIllegal", true);
    f.debugFile = ReadFlag(settings, "DebugFile", false);
    f.disableFtp = ReadFlag(settings, "DisableFTP", false);
    f.xPadding = settings.Read("TQ", "XPadding").value_or("10").substr(0, 2);
    f.yPadding = settings.Read("TQ", "YPadding").value_or("07").substr(0, 2);
    return f;
}

void AcceptPreferences(Workspace& ws, const PreferencesForm& f, bool eventLogOpen) {
    SettingsStore& settings = ws.platform.settings;
    const bool debugWas = ReadFlag(settings, "DebugFile", false);
    WriteFlag(settings, "Grid", f.grid);
    WriteFlag(settings, "Layovers", f.layovers);
    WriteFlag(settings, "AutoSave", f.autoSave);
    WriteFlag(settings, "RemindBackup", f.remindBackup);
    WriteFlag(settings, "PrintXes", f.printXes);
    WriteFlag(settings, "ShowFullPair", f.showFullPair);
    WriteFlag(settings, "ShowFullLayOver", f.showFullLayOver);
    WriteFlag(settings, "HoldCtrlKey", f.holdCtrlKey);
    WriteFlag(settings, "AllowIllegal", f.allowIllegal);
    WriteFlag(settings, "DebugFile", f.debugFile);
    WriteFlag(settings, "DisableFTP", f.disableFtp);
    settings.Write("TQ", "XPadding", f.xPadding.substr(0, 2));
    settings.Write("TQ", "YPadding", f.yPadding.substr(0, 2));

    Preferences& p = ws.preferences;
    p.grid = f.grid;
    p.layovers = f.layovers;
    p.autoSave = f.autoSave;
    p.showFullPair = f.showFullPair;
    p.showFullLayOver = f.showFullLayOver;
    p.holdCtrlKey = f.holdCtrlKey;
    p.allowIllegal = f.allowIllegal;
    p.debugFile = f.debugFile;
    p.xPadding = Whitespace(f.xPadding, p.xPadding);
    p.yPadding = Whitespace(f.yPadding, p.yPadding);

    if (f.debugFile && !debugWas && !eventLogOpen)
        ws.Ui().ShowMessage("Debug File will not be saved until Tarvelstrand is Restarted", "Tarvelstrand",
                            MessageIcon::Information);
    if (!f.debugFile && eventLogOpen)
        ws.Ui().ShowMessage("Debug File will continue to be saved until Tarvelstrand is Restarted",
                            "Tarvelstrand", MessageIcon::Information);
    ws.views.GridMetricsChanged();
    ws.views.RepaintGrid();
    ws.views.RefreshPairingsWindow();
}

std::string FontSettingText(const FontSpec& font) {
    return font.face + "," + std::to_string(font.height) + "," + std::to_string(font.width) + "," +
           std::to_string(font.weight);
}

bool ParseFontSetting(std::string_view text, FontSpec& font) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > 31) return false;
    FontSpec parsed;
    parsed.face = std::string(text.substr(0, comma));
    std::string_view rest = text.substr(comma + 1);
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), numbers[i]);
        if (ec != std::errc() || numbers[i] < 0 || numbers[i] > 1000) return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (i + 1 < numbers.size()) {
            if (rest.empty() || rest.front() != ',') return false;
            rest.remove_prefix(1);
        }
    }
    if (!rest.empty() || numbers[0] == 0) return false;
    parsed.height = numbers[0];
    parsed.width = numbers[1];
    parsed.weight = numbers[2];
    font = parsed;
    return true;
}

void StoreGridFont(Workspace& ws, const FontSpec& font) {
    ws.platform.settings.Write("TQ", "Font", FontSettingText(font));
    ws.preferences.font = font;
}

ColoursDialog::ColoursDialog(Workspace& ws) : ws_(ws), edited_(ws.preferences.colours) {}

const char* ColoursDialog::ItemName(int index) {
    return kColourItems[static_cast<std::size_t>(index)];
}

void ColoursDialog::Change(int index, Color colour) {
    if (index >= 0 && index < kGridColours) edited_[static_cast<std::size_t>(index)] = colour;
}

void ColoursDialog::Apply() {
    UseColours(ws_, edited_);
}

void ColoursDialog::RestoreDefaults() {
    edited_ = ParseCustomColors(kDefaultCustomColors);
    ws_.platform.settings.Write("TQ", "CustomColors", kDefaultCustomColors);
    UseColours(ws_, edited_);
}

void ColoursDialog::Ok() {
    ws_.platform.settings.Write("TQ", "CustomColors", CustomColorsText(edited_));
    UseColours(ws_, edited_);
}

} // namespace tq
