#include "shell/FileCommands.h"
#include "shell/Commands.h"
#include "shell/RecentFiles.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tq {
namespace {

using Kind = test::UiEvent::Kind;

// Save on a never saved schedule is Save As: the dialog, the file, the caption; Open then brings
// the same schedule back, remembering the folder and the recent file.
TEST(FileCommands, SaveAsThenOpenRoundTrip) {
    test::TempDir dir;
    const std::string path = (dir / "July DH8 Capt.tq2").string();
    test::TestWorkspace t;
    test::FillSmallMonth(t.schedule());
    t.schedule().Untitled = true;
    t.schedule().Modified = true;
    t.ui().files.push_back({path});
    ASSERT_TRUE(RunCommand(t.ws, kCmdSave));
    EXPECT_EQ(t.ui().Count(Kind::SaveFile), 1);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(t.schedule().Untitled);
    EXPECT_FALSE(t.schedule().Modified);
    t.ws.fileState = FileState::FileOpen;
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand - " + path);
    EXPECT_EQ(t.fakes.settings.Read("TQ", "LastBlkPath"), dir.Path().string());

    // A second Save writes under the same name without a dialog.
    ASSERT_TRUE(SaveFile(t.ws));
    EXPECT_EQ(t.ui().Count(Kind::SaveFile), 1);

    test::TestWorkspace o;
    o.fakes.settings = t.fakes.settings;
    o.ui().files.push_back({path});
    ASSERT_TRUE(OpenFile(o.ws));
    EXPECT_EQ(o.ui().LastOf(Kind::OpenFile)->folder, dir.Path().string());
    EXPECT_EQ(o.ws.fileState, FileState::FileOpen);
    EXPECT_TRUE(o.schedule().BlocksBuilt);
    EXPECT_EQ(o.schedule().Employees[0].Name, "SMITH A");
    EXPECT_EQ(FrameCaption(o.ws), "Tarvelstrand - " + path);
    EXPECT_EQ(o.views.recentFiles, std::vector<std::string>{path});
}

TEST(FileCommands, UnsavedChangesAskFirstAndNoKeepsEverything) {
    test::TestWorkspace t;
    test::FillSmallMonth(t.schedule());
    t.schedule().Modified = true;
    t.ui().answers.push_back(Answer::No);
    EXPECT_FALSE(OpenFile(t.ws));
    EXPECT_EQ(
        t.ui().Questions(),
        std::vector<std::string>{"[Caution!] All changes to file will be overwritten. Open File Anyway"});
    EXPECT_EQ(t.ui().Count(Kind::OpenFile), 0);
    EXPECT_EQ(t.schedule().Employees[0].Name, "SMITH A");

    // A cancelled file dialog leaves the schedule as it was, too.
    EXPECT_FALSE(OpenFile(t.ws));
    EXPECT_EQ(t.ui().Count(Kind::OpenFile), 1);
    EXPECT_EQ(t.schedule().Employees[0].Name, "SMITH A");
}

TEST(FileCommands, AFailedOpenLeavesNoFileOpen) {
    test::TempDir dir;
    test::WriteWholeFile(dir / "notes.tq2", "not a block file at all");
    test::TestWorkspace t;
    EXPECT_FALSE(OpenFileByName(t.ws, (dir / "notes.tq2").string()));
    EXPECT_FALSE(t.ui().Messages().empty());
    EXPECT_EQ(t.ws.fileState, FileState::NoFile);
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand");
}

TEST(FileCommands, CommandLineFileName) {
    EXPECT_EQ(CommandLineFileName("x"), "");
    EXPECT_EQ(CommandLineFileName("ab"), "ab");
    EXPECT_EQ(CommandLineFileName("\"/home/s/July.tq2\""), "/home/s/July.tq2");
    EXPECT_EQ(CommandLineFileName("/home/s/July.tq2"), "/home/s/July.tq2");
}

TEST(RecentFiles, FourNewestFirstWithoutRepeats) {
    test::MemorySettings settings;
    for (const char* f : {"a.tq2", "b.tq2", "c.tq2", "d.tq2", "e.tq2"}) AddRecentFile(settings, f);
    EXPECT_EQ(ReadRecentFiles(settings), (std::vector<std::string>{"e.tq2", "d.tq2", "c.tq2", "b.tq2"}));
    AddRecentFile(settings, "c.tq2");
    EXPECT_EQ(ReadRecentFiles(settings), (std::vector<std::string>{"c.tq2", "e.tq2", "d.tq2", "b.tq2"}));
    AddRecentFile(settings, std::string(400, 'x'));
    EXPECT_EQ(ReadRecentFiles(settings).front().size(), kRecentFileNameLimit);
}

} // namespace
} // namespace tq
