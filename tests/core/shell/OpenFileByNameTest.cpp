/*
 * Tests for OpenFileByName. Each test writes a file to a temporary directory and opens it into a
 * fresh TestWorkspace. The first checks that the month's old filters go, blocks are built and a
 * bad pairing reference is repaired with one message. The second checks that unsaved changes are
 * overwritten only after a Yes. The third checks that an unreadable file leaves the workspace with
 * no file.
 */
#include "files/BlockStream.h"
#include "shell/FileCommands.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

std::string FileWithAStrayMark() {
    test::TestWorkspace source;
    Schedule& s = source.schedule();
    s.SetMonthDates(Date::FromDmy(1, 7, 2026), Date::FromDmy(31, 7, 2026));
    s.EmployeeCount = 1;
    s.Employees[0].Name = "SMITH";
    // The schedule holds no pairings, so day 4's reference to pairing 7 cannot resolve, and the
    // load must replace it with kNoPairing and report the line by name.
    s.Employees[0].DayPairing[4] = 7; // no such pairing
    return WriteBlockStream(s, kBlockFileVariant, {});
}

TEST(OpenFileByName, ClearsTheOldMonthLoadsAndBuilds) {
    test::TempDir dir;
    test::WriteWholeFile(dir / "Jul.tq2", FileWithAStrayMark());
    test::TestWorkspace t;
    // Old notes, filter text and a built flag stand for the previous month's state that opening
    // must clear or rebuild.
    t.schedule().SharedNotes = "old";
    t.schedule().FilterTexts[0] = "old filter";
    t.schedule().BlocksBuilt = true;
    const std::string name = (dir / "Jul.tq2").string();
    ASSERT_TRUE(OpenFileByName(t.ws, name));
    EXPECT_EQ(t.schedule().FileName, name);
    EXPECT_EQ(t.schedule().FilterTexts[0], "");
    EXPECT_EQ(t.ws.fileState, FileState::FileOpen);
    EXPECT_TRUE(t.schedule().BlocksBuilt);
    EXPECT_EQ(t.schedule().Employees[0].DayPairing[4], kNoPairing);
    EXPECT_TRUE(t.schedule().Modified); // the repair is a change
    EXPECT_EQ(t.ui().Messages(),
              std::vector<std::string>{"[Tarvelstrand] Error 100 Emp SMITH  Errors Corrected OK to proceed"});
    // The first view call recorded shows that tool windows are closed before anything else the
    // open does.
    EXPECT_EQ(t.views.calls.front(), "CloseToolWindows");
}

TEST(OpenFileByName, UnsavedChangesAreOverwrittenOnlyWhenTheSchedulerAgrees) {
    test::TempDir dir;
    test::WriteWholeFile(dir / "Jul.tq2", FileWithAStrayMark());
    // No must return false and keep the unsaved key; Yes must load the file, which clears the key.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        test::TestWorkspace t;
        t.schedule().Modified = true;
        t.schedule().FileKey = "unsaved";
        t.ui().answers = {answer};
        EXPECT_EQ(OpenFileByName(t.ws, (dir / "Jul.tq2").string()), answer == Answer::Yes);
        EXPECT_EQ(t.ui().Questions().front(),
                  "[Caution!] All changes to file will be overwritten. Open File Anyway");
        EXPECT_EQ(t.schedule().FileKey, answer == Answer::Yes ? "" : "unsaved");
    }
}

TEST(OpenFileByName, AFailedLoadLeavesNoFileOpen) {
    test::TempDir dir;
    // A short text that is not a block stream makes the load fail.
    test::WriteWholeFile(dir / "bad.tq2", "bad");
    test::TestWorkspace t;
    t.ws.fileState = FileState::FileOpen;
    EXPECT_FALSE(OpenFileByName(t.ws, (dir / "bad.tq2").string()));
    EXPECT_EQ(t.ws.fileState, FileState::NoFile);
    // A failed load must also leave the blocks unbuilt, so the grid has nothing to paint.
    EXPECT_FALSE(t.schedule().BlocksBuilt);
}

} // namespace
} // namespace tq
