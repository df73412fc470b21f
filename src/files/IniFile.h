#pragma once
#include "platform/Services.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tq {

// The settings file (tqplan.ini): [Section] headers and key=value lines. Sections and keys match
// without regard to case, as the profile functions did. Like them, every read reads the file
// again (another program, or the batch program, may have changed it meanwhile) and every write
// changes one line of the file as it is now: comments, blank lines, unknown sections and lines
// the store does not understand stay as they were. A write goes through a temporary file, so a
// failed write never leaves half a settings file.
class IniFileSettings : public SettingsStore {
public:
    IniFileSettings(std::filesystem::path path, DiskSync& disk);

    std::optional<std::string> Read(std::string_view section, std::string_view key) override;
    // False (file unchanged) when the file exists but cannot be read, or cannot be replaced.
    bool Write(std::string_view section, std::string_view key, std::string_view value) override;

    const std::filesystem::path& Path() const { return path_; }

    // $XDG_CONFIG_HOME/tarvelstrand/tqplan.ini (~/.config when unset).
    static std::filesystem::path DefaultPath();

private:
    // The file's lines without their line ends (and whether they end in CR LF, which a write
    // keeps); none when there is no file. Nothing when the file exists but cannot be read.
    struct FileLines {
        std::vector<std::string> lines;
        bool crlf = false;
    };
    std::optional<FileLines> Lines() const;

    std::filesystem::path path_;
    DiskSync& disk_;
};

} // namespace tq
