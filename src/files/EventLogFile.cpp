#include "files/EventLogFile.h"

#include "model/Time.h"
#include "platform/Format.h"

#include <cstdlib>
#include <iterator>

namespace tq {

namespace fs = std::filesystem;

FileEventLog::FileEventLog(fs::path path) : path_(std::move(path)) {
    out_.open(path_, std::ios::binary | std::ios::trunc);
}

void FileEventLog::Write(std::string_view line) {
    if (!out_.is_open()) return;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
}

void FileEventLog::CloseNormally() {
    Write("Tarvelstrand Termination Normal\n");
    if (out_.is_open()) out_.close();
}

fs::path DefaultEventLogFolder() {
    fs::path base;
    if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x) {
        base = x;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        base = fs::path(h) / ".local" / "state";
    } else {
        base = ".";
    }
    return base / "tarvelstrand" / "TQDebug";
}

std::string KeptLogName(const LocalDateTime& now) {
    return Format("TQDebug %d %s %d at %02d%02d.txt", now.day, MonthCode(now.month), now.year, now.hour,
                  now.minute);
}

namespace {

// A previous log that holds more than one character and no "Termination" belongs to a run that
// did not end normally.
bool EndedAbnormally(const fs::path& log) {
    std::ifstream in(log, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 1 && text.find("Termination") == std::string::npos;
}

// The dated name, with a number added when a log was already kept under it in the same minute,
// so that no kept log is ever replaced.
fs::path FreeKeptName(const fs::path& folder, const LocalDateTime& now) {
    const std::string name = KeptLogName(now);
    fs::path kept = folder / name;
    std::error_code ec;
    for (int n = 2; fs::exists(kept, ec) && n < 1000; ++n)
        kept = folder / (name.substr(0, name.size() - 4) + " " + std::to_string(n) + ".txt");
    return kept;
}

} // namespace

std::unique_ptr<FileEventLog> StartEventLog(const fs::path& folder, UserInterface& ui, Clock& clock) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path log = folder / kEventLogName;
    if (fs::is_regular_file(log, ec) && EndedAbnormally(log)) {
        const fs::path kept = FreeKeptName(folder, clock.Now());
        fs::rename(log, kept, ec);
        if (ec) return std::make_unique<FileEventLog>(fs::path()); // never overwrite the only copy
        ui.ShowMessage(
            Format("Tarvelstrand did not shut down normally. A file named %s contains a log of the "
                   "last program run. Tarvelstrand will now continue",
                   kept.string()),
            "Tarvelstrand");
    }
    return std::make_unique<FileEventLog>(log);
}

} // namespace tq
