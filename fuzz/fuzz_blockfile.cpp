// The block file reader on arbitrary bytes. Whatever it reads must write back as a file that reads
// again completely and writes the same bytes a second time. Then the rest of an open runs on what
// was read, as the desktop program's Open does: Build Blocks with every rule check, and the
// two-captain flags.
#include "files/BlockStream.h"
#include "model/Schedule.h"
#include "platform/Platform.h"
#include "rules/CrewComplement.h"
#include "shell/BuildBlocks.h"
#include "shell/Views.h"
#include "shell/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A front end that answers every question with its first choice and shows nothing.
class SilentUi final : public tq::UserInterface {
public:
    void ShowMessage(std::string_view, std::string_view, tq::MessageIcon) override {}
    tq::Answer Ask(std::string_view, std::string_view, tq::Buttons buttons, tq::MessageIcon) override {
        return buttons == tq::Buttons::YesNo || buttons == tq::Buttons::YesNoCancel ? tq::Answer::Yes
                                                                                    : tq::Answer::Ok;
    }
    std::optional<std::string> ChooseOpenFile(const tq::FileRequest&) override { return std::nullopt; }
    std::vector<std::string> ChooseOpenFiles(const tq::FileRequest&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const tq::FileRequest&) override { return std::nullopt; }
    void ShowList(std::string_view, const std::vector<std::string>&) override {}
    std::unique_ptr<tq::ProgressView> OpenProgress(std::string_view, bool) override { return nullptr; }
    void Beep() override {}
    void SetWaitCursor(bool) override {}
};

class FixedClock final : public tq::Clock {
public:
    tq::LocalDateTime Now() override { return {2026, 6, 1, 8, 0, 0}; }
};

class NoSettings final : public tq::SettingsStore {
public:
    std::optional<std::string> Read(std::string_view, std::string_view) override { return std::nullopt; }
    bool Write(std::string_view, std::string_view, std::string_view) override { return false; }
};

class NoClipboard final : public tq::Clipboard {
public:
    bool SetText(std::string_view) override { return false; }
    bool SetRichText(std::string_view, std::string_view) override { return false; }
    std::string Text() override { return {}; }
};

class NoMailer final : public tq::Mailer {
public:
    bool Available() override { return false; }
    void SendDocument(std::string_view) override {}
};

class NoDisk final : public tq::DiskSync {
public:
    bool SyncFile(const std::string&) override { return true; }
    bool SyncFolder(const std::string&) override { return true; }
};

// Open, so that the log lines are composed, but written nowhere.
class DiscardingLog final : public tq::EventLog {
public:
    bool IsOpen() const override { return true; }
    void Write(std::string_view) override {}
};

struct Headless {
    SilentUi ui;
    FixedClock clock;
    NoSettings settings;
    NoClipboard clipboard;
    NoMailer mailer;
    NoDisk disk;
    tq::Platform platform{ui, clock, settings, clipboard, mailer, disk};
    tq::Views views;
    DiscardingLog log;
    tq::Workspace ws{platform, views, log};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Headless* headless = new Headless; // made once
    tq::Workspace& ws = headless->ws;
    tq::Schedule& s = ws.schedule;
    s.DeleteAll();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (tq::ReadBlockStream(bytes, s) == tq::BlockReadStatus::NotBlockFile) return 0;

    const std::string first = tq::WriteBlockStream(s, tq::kBlockFileVariant, {});
    s.DeleteAll();
    if (tq::ReadBlockStream(first, s) != tq::BlockReadStatus::Read) __builtin_trap();
    if (tq::WriteBlockStream(s, tq::kBlockFileVariant, {}) != first) __builtin_trap();

    s.Modified = false;
    s.BlocksBuilt = false;
    tq::BuildBlocks(ws, true);
    tq::FlagTwoCaptPairs(s);
    return 0;
}
