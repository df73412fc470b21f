/*
 * Reads and writes SettingKey entries through a SettingsStore, using each reader's default.
 */
#include "files/SettingsKeys.h"

namespace tq {

std::string ReadSetting(SettingsStore& settings, const SettingKey& key) {
    return settings.Read(key.section, key.name).value_or(std::string(key.fallback));
}

bool ReadFlag(SettingsStore& settings, const SettingKey& key) {
    const auto value = settings.Read(key.section, key.name);
    // Unlike ReadSetting, an empty value counts as missing. Only the first character decides: "01"
    // is off and "yes" is on.
    const std::string_view text = value && !value->empty() ? std::string_view(*value) : key.fallback;
    return !text.empty() && text[0] != '0';
}

bool WriteSetting(SettingsStore& settings, const SettingKey& key, std::string_view value) {
    return settings.Write(key.section, key.name, value);
}

bool WriteFlag(SettingsStore& settings, const SettingKey& key, bool on) {
    return WriteSetting(settings, key, on ? "1" : "0");
}

} // namespace tq
