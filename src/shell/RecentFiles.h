#pragma once
#include "platform/Services.h"

#include <string>
#include <vector>

namespace tq {

// The File menu's recent-files list: at most four block files, newest first, kept in the
// settings file so that it survives a restart.
constexpr std::size_t kRecentFiles = 4;
// A picked entry hands on at most this many characters.
constexpr std::size_t kRecentFileNameLimit = 259;

std::vector<std::string> ReadRecentFiles(SettingsStore& settings);
// Puts the file at the top; an entry already listed moves up instead of appearing twice.
void AddRecentFile(SettingsStore& settings, const std::string& fileName);

} // namespace tq
