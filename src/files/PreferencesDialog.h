#pragma once
#include "files/Preferences.h"

#include <string>

namespace tq {

class Workspace;

// What the preferences dialog ("Tarvelstrand Preferences") shows and collects.
struct PreferencesForm {
    bool grid = false;
    bool layovers = true;
    bool autoSave = true;
    bool remindBackup = true;
    bool printXes = true;
    bool showFullPair = false;
    bool showFullLayOver = false;
    bool holdCtrlKey = true;
    bool allowIllegal = true; // stored only; its check box is disabled
    bool debugFile = false;
    bool disableFtp = false;     // stored only
    std::string xPadding = "10"; // "Horizontal  Whitespace", up to two digits
    std::string yPadding = "07"; // "Vertical  Whitespace"
};

inline constexpr const char* kPreferencesTitle = "Tarvelstrand Preferences";
inline constexpr const char* kColoursTitle = "Tarvelstrand Colors";

// The dialog's proposals from the settings file (whitespace 10 and 07 when none is stored).
PreferencesForm ReadPreferencesForm(SettingsStore& settings);
// OK: writes every flag and both whitespaces, puts them into use at once and lays the grid out
// again. Switching the event log on or off says when that takes effect.
void AcceptPreferences(Workspace& ws, const PreferencesForm& form, bool eventLogOpen);

// "Font...": the chosen grid font is written at once and used from the next layout.
void StoreGridFont(Workspace& ws, const FontSpec& font);
// The "Font" setting: "face,height,width,weight"; nothing when it is missing or unreadable.
std::string FontSettingText(const FontSpec& font);
bool ParseFontSetting(std::string_view text, FontSpec& font);

// "Tarvelstrand Colors": the thirteen colours under edit; the grid keeps its own until Apply or OK.
class ColoursDialog {
public:
    explicit ColoursDialog(Workspace& ws);
    static const char* ItemName(int index);
    Color Colour(int index) const { return edited_[static_cast<std::size_t>(index)]; }
    // "Change Color": the platform chooser's answer for the selected item.
    void Change(int index, Color colour);
    // "Apply Colors": the edited colours into use, grid repainted.
    void Apply();
    // "Restore Defaults": the default colours into use and written.
    void RestoreDefaults();
    // OK: into use, written as thirteen "%03d,%03d,%03d," groups.
    void Ok();

private:
    Workspace& ws_;
    ColourTable edited_;
};

} // namespace tq
