#include "shell/FileCommands.h"
#include "files/BlockFile.h"
#include "files/Copies.h"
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

// Open after New names the file at once: a load that then fails leaves no "untitled.blk" behind.
TEST(FileCommands, AFailedOpenAfterNewLeavesNoUntitledCaption) {
    test::TempDir dir;
    test::WriteWholeFile(dir / "notes.tq2", "not a block file at all");
    test::TestWorkspace t;
    t.ui().answers = {Answer::Yes};
    EXPECT_FALSE(NewFile(t.ws)); // the month dates dialog is cancelled
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand - untitled.blk");
    EXPECT_FALSE(OpenFileByName(t.ws, (dir / "notes.tq2").string()));
    EXPECT_FALSE(t.schedule().Untitled);
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand");
}

// Start-up ends with the file of the command line, or else with a cleared schedule, which the
// event log shows.
TEST(FileCommands, StartupOpensTheNamedFileOrClearsTheSchedule) {
    test::TempDir dir;
    const std::string path = (dir / "Jul.tq2").string();
    {
        test::TestWorkspace source;
        test::FillSmallMonth(source.schedule());
        ASSERT_TRUE(SaveBlockFile(source.ws, path, kBlockFileVariant));
    }
    test::TestWorkspace t;
    EXPECT_FALSE(OpenStartupFile(t.ws, "x"));
    EXPECT_EQ(t.log.text, "BeginDeleteAll\nZeroDataBegin\nZeroDataEnd\nEndDeleteAll\n");
    EXPECT_EQ(t.ws.fileState, FileState::NoFile);
    EXPECT_TRUE(OpenStartupFile(t.ws, "\"" + path + "\""));
    EXPECT_EQ(t.ws.fileState, FileState::FileOpen);
    EXPECT_EQ(t.schedule().FileName, path);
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

// Save, Save As and Open put the block file on the list; the autosave ".BAK", the backups and the
// viewer and company copies written from it do not, nor does the save before a copy.
TEST(RecentFiles, OnlySaveSaveAsAndOpenAddTheirFile) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    const std::string path = (dir / "Jul.tq2").string();
    const std::string renamed = (dir / "Jul final.tq2").string();
    test::TestWorkspace t;
    test::FillSmallMonth(t.schedule());
    t.schedule().Untitled = true;
    t.ui().files.push_back({path});
    ASSERT_TRUE(SaveFile(t.ws));
    ASSERT_TRUE(OpenFileByName(t.ws, path));
    EXPECT_EQ(t.views.recentFiles, (std::vector<std::string>{path, path}));
    t.views.recentFiles.clear();

    t.schedule().Modified = true;
    for (int tick = 0; tick < 20; ++tick) AutosaveTick(t.ws);
    EXPECT_TRUE(fs::exists(dir / "Jul.BAK"));
    fs::create_directory(dir / "bk");
    EXPECT_TRUE(SaveBackup(t.ws, {(dir / "bk").string(), false}));
    t.ui().answers = {Answer::No, Answer::No};
    EXPECT_TRUE(SaveViewerCopy(t.ws, kViewerFinal));
    t.schedule().Modified = true;
    EXPECT_TRUE(SaveCompanyCopy(t.ws));
    EXPECT_TRUE(fs::exists(dir / "bk" / "Jul.TQ2"));
    EXPECT_TRUE(t.views.recentFiles.empty());

    EXPECT_TRUE(SaveFile(t.ws));
    t.ui().files.push_back({renamed});
    EXPECT_TRUE(SaveFileAs(t.ws));
    EXPECT_EQ(t.views.recentFiles, (std::vector<std::string>{path, renamed}));
}

} // namespace
} // namespace tq
