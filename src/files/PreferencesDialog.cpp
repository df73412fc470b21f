/*
 * Backs the preferences, font and colours dialogs. Each one reads its proposals from the settings
 * store, writes the answer back through the SettingKey helpers and puts it into ws.preferences,
 * then has the views lay out or repaint. ColoursDialog keeps its own copy of the colours and
 * passes it to UseColours only on Apply, Restore Defaults or OK. Only the last two of those write
 * the colours to the file.
 */
#include "files/PreferencesDialog.h"

#include "shell/Workspace.h"

#include <array>
#include <charconv>

namespace tq {

namespace {

// Listed in GridColour index order, so ItemName(i) names colours[i].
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

// Up to two digits; anything else keeps the fallback.
int Whitespace(const std::string& text, int fallback) {
    int n = 0;
    // Only the first two characters are read: "7x" gives 7, while "-1" and "" keep the fallback,
    // which is the padding in use.
    const std::size_t len = std::min<std::size_t>(text.size(), 2);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + len, n);
    return ec == std::errc() && end != text.data() && n >= 0 ? n : fallback;
}

void UseColours(Workspace& ws, const ColourTable& colours) {
    // The colours go into preferences before both repaints, so both windows draw with them.
    ws.preferences.colours = colours;
    ws.views.RepaintGrid();
    ws.views.RefreshPairingsWindow();
}

} // namespace

PreferencesForm ReadPreferencesForm(SettingsStore& settings) {
    PreferencesForm f;
    f.grid = ReadFlag(settings, setting::kGrid);
    f.layovers = ReadFlag(settings, setting::kLayovers);
    f.autoSave = ReadFlag(settings, setting::kAutoSave);
    f.remindBackup = ReadFlag(settings, setting::kRemindBackup);
    f.printXes = ReadFlag(settings, setting::kPrintXes);
    f.showFullPair = ReadFlag(settings, setting::kShowFullPair);
    f.showFullLayOver = ReadFlag(settings, setting::kShowFullLayOver);
    f.holdCtrlKey = ReadFlag(settings, setting::kHoldCtrlKey);
    f.allowIllegal = ReadFlag(settings, setting::kAllowIllegal);
    f.debugFile = ReadFlag(settings, setting::kDebugFile);
    f.disableFtp = ReadFlag(settings, setting::kDisableFtp);
    // The dialog readers' defaults "10" and "07" apply here, not the start-up ones; a stored "123"
    // shows as "12".
    f.xPadding = ReadSetting(settings, setting::kXPaddingInDialog).substr(0, 2);
    f.yPadding = ReadSetting(settings, setting::kYPaddingInDialog).substr(0, 2);
    return f;
}

void AcceptPreferences(Workspace& ws, const PreferencesForm& f, bool eventLogOpen) {
    SettingsStore& settings = ws.platform.settings;
    // Read before DebugFile is rewritten, so it holds the value from before this OK and the
    // messages below show only on a change.
    const bool debugWas = ReadFlag(settings, setting::kDebugFile);
    WriteFlag(settings, setting::kGrid, f.grid);
    WriteFlag(settings, setting::kLayovers, f.layovers);
    WriteFlag(settings, setting::kAutoSave, f.autoSave);
    WriteFlag(settings, setting::kRemindBackup, f.remindBackup);
    WriteFlag(settings, setting::kPrintXes, f.printXes);
    WriteFlag(settings, setting::kShowFullPair, f.showFullPair);
    WriteFlag(settings, setting::kShowFullLayOver, f.showFullLayOver);
    WriteFlag(settings, setting::kHoldCtrlKey, f.holdCtrlKey);
    WriteFlag(settings, setting::kAllowIllegal, f.allowIllegal);
    WriteFlag(settings, setting::kDebugFile, f.debugFile);
    WriteFlag(settings, setting::kDisableFtp, f.disableFtp);
    // Written under the start-up key; both padding keys name the same file entry.
    WriteSetting(settings, setting::kXPadding, f.xPadding.substr(0, 2));
    WriteSetting(settings, setting::kYPadding, f.yPadding.substr(0, 2));

    Preferences& p = ws.preferences;
    p.grid = f.grid;
    p.layovers = f.layovers;
    p.autoSave = f.autoSave;
    p.showFullPair = f.showFullPair;
    p.showFullLayOver = f.showFullLayOver;
    p.holdCtrlKey = f.holdCtrlKey;
    p.allowIllegal = f.allowIllegal;
    p.debugFile = f.debugFile;
    // Unreadable text keeps the padding in use, although the file gets the text as typed.
    p.xPadding = Whitespace(f.xPadding, p.xPadding);
    p.yPadding = Whitespace(f.yPadding, p.yPadding);

    // Each message says so once: when the box changes, not at every OK after it.
    if (f.debugFile && !debugWas && !eventLogOpen)
        ws.Ui().ShowMessage("Debug File will not be saved until Tarvelstrand is Restarted", "Tarvelstrand",
                            MessageIcon::Information);
    // Switching off while the event log is open warns that logging continues; switching off with
    // it closed says nothing.
    if (!f.debugFile && debugWas && eventLogOpen)
        ws.Ui().ShowMessage("Debug File will continue to be saved until Tarvelstrand is Restarted",
                            "Tarvelstrand", MessageIcon::Information);
    // Metrics come first, so the repaint uses the new paddings.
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
    // The face is everything before the first comma and must be 1 to 31 characters long.
    if (comma == std::string_view::npos || comma == 0 || comma > 31) return false;
    FontSpec parsed;
    parsed.face = std::string(text.substr(0, comma));
    std::string_view rest = text.substr(comma + 1);
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), numbers[i]);
        // Each number must lie in 0..1000; an empty tail fails here too.
        if (ec != std::errc() || numbers[i] < 0 || numbers[i] > 1000) return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (i + 1 < numbers.size()) {
            // Numbers are separated by exactly one comma, so "Arial,16,7" fails here after the 7.
            if (rest.empty() || rest.front() != ',') return false;
            rest.remove_prefix(1);
        }
    }
    // Nothing may follow the weight, and a zero height is refused. font is assigned only after
    // everything parses, so a failure leaves the caller's font unchanged.
    if (!rest.empty() || numbers[0] == 0) return false;
    parsed.height = numbers[0];
    parsed.width = numbers[1];
    parsed.weight = numbers[2];
    font = parsed;
    return true;
}

void StoreGridFont(Workspace& ws, const FontSpec& font) {
    WriteSetting(ws.platform.settings, setting::kFont, FontSettingText(font));
    ws.preferences.font = font;
    // From here on, BoldFont is derived from this font rather than from Arial 14/5/700.
    ws.preferences.fontStored = true;
}

// A copy: Change edits only edited_, and the grid keeps ws.preferences.colours until UseColours
// runs.
ColoursDialog::ColoursDialog(Workspace& ws) : ws_(ws), edited_(ws.preferences.colours) {}

const char* ColoursDialog::ItemName(int index) {
    return kColourItems[static_cast<std::size_t>(index)];
}

void ColoursDialog::Change(int index, Color colour) {
    // Indexes outside 0..12 are ignored.
    if (index >= 0 && index < kGridColours) edited_[static_cast<std::size_t>(index)] = colour;
}

void ColoursDialog::Apply() {
    UseColours(ws_, edited_);
}

void ColoursDialog::RestoreDefaults() {
    edited_ = ParseCustomColors(kDefaultCustomColors);
    // The default text is written as it stands, not regenerated through CustomColorsText.
    WriteSetting(ws_.platform.settings, setting::kCustomColors, kDefaultCustomColors);
    UseColours(ws_, edited_);
}

void ColoursDialog::Ok() {
    WriteSetting(ws_.platform.settings, setting::kCustomColors, CustomColorsText(edited_));
    UseColours(ws_, edited_);
}

} // namespace tq
