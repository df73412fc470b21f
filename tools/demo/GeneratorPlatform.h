#pragma once
// The platform of the month generators (and of the fuzz targets): no person at the keyboard. Every question
// is answered Yes (the scheduler accepting a short rest, as a real month shows), messages and lists are kept
// for the generator to report, the clock stands still so that every run writes the same bytes.
#include "platform/Platform.h"
#include "shell/Views.h"
#include "shell/Workspace.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tq::demo {

class GeneratorUi final : public UserInterface {
public:
    std::vector<std::string> messages; // "[caption] text"
    int questions = 0;

    void ShowMessage(std::string_view text, std::string_view caption, MessageIcon) override {
        messages.push_back("[" + std::string(caption) + "] " + std::string(text));
    }
    Answer Ask(std::string_view, std::string_view, Buttons buttons, MessageIcon) override {
        ++questions;
        return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    std::optional<std::string> ChooseOpenFile(const FileRequest&) override { return std::nullopt; }
    std::vector<std::string> ChooseOpenFiles(const FileRequest&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileRequest&) override { return std::nullopt; }
    void ShowList(std::string_view, const std::vector<std::string>&) override {}
    std::unique_ptr<ProgressView> OpenProgress(std::string_view, bool) override {
        return std::make_unique<QuietProgress>();
    }
    void Beep() override {}
    void SetWaitCursor(bool) override {}

private:
    class QuietProgress final : public ProgressView {
    public:
        void SetText(std::string_view) override {}
        void SetGauge(int, std::string_view) override {}
        bool CancelRequested() override { return false; }
    };
};

// The generators' "today": the day the demo month's pairings were loaded.
class StillClock final : public Clock {
public:
    LocalDateTime now{2026, 9, 18, 8, 30, 0};
    LocalDateTime Now() override { return now; }
};

class NoSettings final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view, std::string_view) override { return std::nullopt; }
    bool Write(std::string_view, std::string_view, std::string_view) override { return true; }
};

class NoClipboard final : public Clipboard {
public:
    bool SetText(std::string_view) override { return true; }
    bool SetRichText(std::string_view, std::string_view) override { return true; }
    std::string Text() override { return {}; }
};

class NoMailer final : public Mailer {
public:
    bool Available() override { return false; }
    void SendDocument(std::string_view) override {}
};

// The generators' files are made again by running them: nothing is pushed to the disk.
class NoDiskSync final : public DiskSync {
public:
    bool SyncFile(const std::string&) override { return true; }
    bool SyncFolder(const std::string&) override { return true; }
};

// An event log that is open, so that every line is composed, but writes nowhere: the fuzz targets
// run the log's code paths without a file.
class DiscardingLog final : public EventLog {
public:
    bool IsOpen() const override { return true; }
    void Write(std::string_view) override {}
};

// A workspace over the generator platform, with no windows and the given event log.
template <class Log> struct HeadlessWorkspace {
    GeneratorUi ui;
    StillClock clock;
    NoSettings settings;
    NoClipboard clipboard;
    NoMailer mailer;
    NoDiskSync disk;
    Platform platform{ui, clock, settings, clipboard, mailer, disk};
    Views views;
    Log log;
    Workspace ws{platform, views, log};
};

// The generators' workspace: the event log closed.
using GeneratorWorkspace = HeadlessWorkspace<ClosedEventLog>;

} // namespace tq::demo
