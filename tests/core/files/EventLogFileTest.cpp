/*
 * Checks the event log that StartEventLog opens as TQDebug.txt in the given folder. Each Write
 * reaches the file at once, and CloseNormally appends the normal-end line and closes the log, so
 * later writes are dropped. At start, a leftover log from an abnormal run is kept under a name
 * built from the clock and reported through the UI. Other leftovers are emptied without a word. A
 * log that cannot be created stays closed, and calls on it do nothing.
 */
#include "files/EventLogFile.h"
#include "support/RecordingPlatform.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

namespace fs = std::filesystem;

TEST(EventLog, LinesAndTheNormalEnd) {
    test::TempDir dir;
    test::RecordingPlatform p;
    // The TQDebug folder does not exist yet, and the log still opens inside it.
    auto log = StartEventLog(dir / "TQDebug", p.ui, p.clock);
    ASSERT_TRUE(log->IsOpen());
    log->Write("LoadBlksBegin\n");
    EXPECT_EQ(test::ReadWholeFile(dir / "TQDebug" / "TQDebug.txt"), "LoadBlksBegin\n"); // flushed at once
    log->CloseNormally();
    EXPECT_FALSE(log->IsOpen());
    // The expected text below ends with the normal-end line, so this write after the close is
    // dropped.
    log->Write("after\n");
    EXPECT_EQ(test::ReadWholeFile(dir / "TQDebug" / "TQDebug.txt"),
              "LoadBlksBegin\nTarvelstrand Termination Normal\n");
    // A start with no leftover log shows no message.
    EXPECT_TRUE(p.ui.events.empty());
}

// Of these cases only the unfinished run, which has no termination line, is kept. A normal end, a
// stray termination line, a single word and an empty file are not kept.
TEST(EventLog, APreviousRunThatEndedAbnormallyIsKept) {
    const struct {
        const char* previous;
        bool kept;
    } cases[] = {
        {"LoadBlksBegin\nAssignPair 1 to SMITH on 3\n", true},
        {"LoadBlksBegin\nTarvelstrand Termination Normal\n", false},
        {"Termination in the middle\nmore\n", false},
        {"x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        test::TempDir dir;
        test::RecordingPlatform p;
        // This fixed clock time gives the day, month, year and hour-minute part of the kept name
        // below.
        p.clock.now = {2026, 12, 11, 9, 7, 0};
        test::WriteWholeFile(dir / "TQDebug.txt", c.previous);
        auto log = StartEventLog(dir.Path(), p.ui, p.clock);
        EXPECT_TRUE(log->IsOpen());
        // Whatever the previous run left, this run's log starts empty.
        EXPECT_EQ(test::ReadWholeFile(dir / "TQDebug.txt"), "");
        const fs::path kept = dir / "TQDebug 11 DEC 2026 at 0907.txt";
        EXPECT_EQ(fs::exists(kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(test::ReadWholeFile(kept), c.previous);
            EXPECT_EQ(p.ui.Messages(),
                      std::vector<std::string>{
                          "[Tarvelstrand] Tarvelstrand did not shut down normally. A file named " +
                          kept.string() +
                          " contains a log of the last program run. Tarvelstrand will now continue"});
        } else {
            EXPECT_TRUE(p.ui.Messages().empty());
        }
    }
}

TEST(EventLog, ASecondAbnormalEndInTheSameMinuteKeepsBothLogs) {
    test::TempDir dir;
    test::RecordingPlatform p;
    // The fake clock's default time falls in the same minute as the name at the end of this test,
    // so the plain kept name is already taken.
    test::WriteWholeFile(dir / KeptLogName(p.clock.now), "first run");
    test::WriteWholeFile(dir / "TQDebug.txt", "second run");
    StartEventLog(dir.Path(), p.ui, p.clock);
    EXPECT_EQ(test::ReadWholeFile(dir / KeptLogName(p.clock.now)), "first run");
    // The second kept log gets " 2" before the extension instead of overwriting the first.
    EXPECT_EQ(test::ReadWholeFile(dir / "TQDebug 11 DEC 2026 at 0907 2.txt"), "second run");
}

TEST(EventLog, ALogThatCannotBeCreatedLeavesTheRunWithoutOne) {
    test::TempDir dir;
    // A plain file stands where the log folder should be, so the folder cannot be made.
    test::WriteWholeFile(dir / "file", "not a folder");
    test::RecordingPlatform p;
    auto log = StartEventLog(dir / "file", p.ui, p.clock);
    EXPECT_FALSE(log->IsOpen());
    // Write and CloseNormally on a log that never opened must run without failing.
    log->Write("nothing\n");
    log->CloseNormally();
}

} // namespace
} // namespace tq
