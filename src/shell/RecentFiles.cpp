/*
 * Keeps the recent-files list in the settings under keys File1 to File4: reading skips empty keys,
 * truncates long names and drops duplicates, and adding rewrites every key.
 */
#include "shell/RecentFiles.h"

#include <algorithm>

namespace tq {

namespace {
constexpr const char* kSection = "Recent File List";

std::string KeyOf(std::size_t i) {
    return "File" + std::to_string(i + 1);
}
} // namespace

std::vector<std::string> ReadRecentFiles(SettingsStore& settings) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < kRecentFiles; ++i) {
        auto name = settings.Read(kSection, KeyOf(i));
        if (!name || name->empty()) continue;
        if (name->size() > kRecentFileNameLimit) name->resize(kRecentFileNameLimit);
        if (std::find(files.begin(), files.end(), *name) == files.end()) files.push_back(*name);
    }
    return files;
}

void AddRecentFile(SettingsStore& settings, const std::string& fileName) {
    if (fileName.empty()) return;
    std::vector<std::string> files = ReadRecentFiles(settings);
    // Example: A,B,C,D plus C gives C,A,B,D; then plus E gives E,A,B,C, and D falls off.
    std::erase(files, fileName);
    files.insert(files.begin(), fileName.substr(0, kRecentFileNameLimit));
    if (files.size() > kRecentFiles) files.resize(kRecentFiles);
    // Keys past the list's end are written empty, so a shorter list clears entries left from
    // before.
    for (std::size_t i = 0; i < kRecentFiles; ++i)
        settings.Write(kSection, KeyOf(i), i < files.size() ? files[i] : std::string());
}

} // namespace tq
