#pragma once
#include "platform/Services.h"
#include "platform/UserInterface.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace tq {

// The event log file TQDebug.txt, open for the whole run. Every line is flushed as it is
// written, so a run that ends abnormally leaves its lines behind.
class FileEventLog final : public EventLog {
public:
    explicit FileEventLog(std::filesystem::path path);
    bool IsOpen() const override { return out_.is_open(); }
    void Write(std::string_view line) override;
    // "Tarvelstrand Termination Normal\n", then the file is closed.
    void CloseNormally();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
};

constexpr const char* kEventLogName = "TQDebug.txt";

// $XDG_STATE_HOME/tarvelstrand/TQDebug (~/.local/state when unset).
std::filesystem::path DefaultEventLogFolder();

// The name a log of an abnormally ended run is kept under: "TQDebug %d %s %d at %02d%02d.txt"
// with the day, month code, year, hours and minutes of now.
std::string KeptLogName(const LocalDateTime& now);

// Starts the event log in the folder: creates the folder, keeps the previous log under its dated
// name when that run did not end normally (and says so), then creates TQDebug.txt anew. When the
// log cannot be created the run goes on with a log that is not open.
std::unique_ptr<FileEventLog> StartEventLog(const std::filesystem::path& folder, UserInterface& ui,
                                            Clock& clock);

} // namespace tq
