/*
 * Tests loading, reading and saving of block files against a test workspace that records view
 * calls, a log, UI messages and calls to a fake disk. Each source file is made by WriteBlockStream
 * from a small month. The tests then check what a load restores and which messages and file states
 * a refusal or a damaged file gives. Saves must write through a temporary file that is synced and
 * renamed, and the static fault hooks of SafeFileWriter make a save fail at each step in turn.
 */
#include "files/BlockFile.h"
#include "files/SafeFileWriter.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace tq {
namespace {

namespace fs = std::filesystem;

void SmallMonth(Schedule& s) {
    test::FillSmallMonth(s);
    // A phone number is set on the first line so a load can be checked to bring a field back.
    s.Employees[0].Phone1 = "555";
}

std::string BytesOf(const Schedule& s) {
    // The empty braces pass no open windows to the writer.
    return WriteBlockStream(s, kBlockFileVariant, {});
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Entries are sorted because directory order is not fixed.
    std::sort(names.begin(), names.end());
    return names;
}

bool Called(const test::RecordingViews& views, const std::string& call) {
    return std::find(views.calls.begin(), views.calls.end(), call) != views.calls.end();
}

TEST(LoadBlockFile, OpensTheFileAndBuildsTheBlocks) {
    test::TempDir dir;
    test::TestWorkspace source;
    SmallMonth(source.schedule());
    test::WriteWholeFile(dir / "Jul.tq2", BytesOf(source.schedule()));

    test::TestWorkspace t;
    // Both flags are set first so the load must be seen to clear them.
    t.schedule().Modified = true;
    t.schedule().Untitled = true;
    ASSERT_TRUE(LoadBlockFile(t.ws, (dir / "Jul.tq2").string()));
    EXPECT_TRUE(t.ui().Messages().empty());
    EXPECT_EQ(t.ws.fileState, FileState::FileOpen);
    EXPECT_TRUE(t.schedule().BlocksBuilt);
    EXPECT_FALSE(t.schedule().Modified);
    EXPECT_FALSE(t.schedule().Untitled);
    EXPECT_EQ(t.schedule().Employees[0].Phone1, "555");
    EXPECT_TRUE(Called(t.views, "FileStateChanged"));
    EXPECT_TRUE(t.views.pairingsOpen);
    const std::string& log = t.log.text;
    EXPECT_EQ(log.find("LoadBlksBegin\n"), 0u);
    // Employees are logged as loaded before the block building starts.
    EXPECT_LT(log.find("Employee SMITH A Loaded\n"), log.find("BuildBlocksBegin\n"));
    // The log must end with the build, the end of the load and then the two-captain flagging, in
    // that order.
    const std::string tail = "BuildBlocksEnd\nLoadBlksEnd\nFlagTwoCaptPairsBegin\nFlagTwoCaptPairsEnd\n";
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

TEST(LoadBlockFile, RefusalsAndDamageAreReportedInTheSystemsWords) {
    test::TempDir dir;
    test::TestWorkspace source;
    SmallMonth(source.schedule());
    const std::string good = BytesOf(source.schedule());
    // Cutting off the last five bytes still loads, but the file is reported as having no end
    // marker.
    test::WriteWholeFile(dir / "cut.tq2", good.substr(0, good.size() - 5));
    test::WriteWholeFile(dir / "text.tq2", "not a block file");
    // A folder with a block file's name cannot be opened as one.
    fs::create_directory(dir / "folder.tq2");
    const struct {
        std::string name;
        bool loads;
        std::string message;
    } cases[] = {
        {"missing.tq2", false, "[Tarvelstrand - Cannot Open File] " + (dir / "missing.tq2").string()},
        {"folder.tq2", false, "[Tarvelstrand - Cannot Open File] " + (dir / "folder.tq2").string()},
        {"text.tq2", false, "[This is Not a Valid Tarvelstrand 2 File.] " + (dir / "text.tq2").string()},
        {"cut.tq2", true,
         "[Tarvelstrand] This file may be currupt. No End Of File found. Consider loading Backup File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorkspace t;
        EXPECT_EQ(LoadBlockFile(t.ws, (dir / c.name).string()), c.loads);
        EXPECT_EQ(t.ui().Messages(), std::vector<std::string>{c.message});
        // Only a load that succeeds leaves a file open and the blocks built.
        EXPECT_EQ(t.ws.fileState, c.loads ? FileState::FileOpen : FileState::NoFile);
        EXPECT_EQ(t.schedule().BlocksBuilt, c.loads);
        EXPECT_EQ(t.log.text.find("LoadBlksEnd") != std::string::npos, c.loads);
    }
}

// A file of another kind is refused on its first bytes: a huge one is never read whole (were it
// read, its size alone would be asked of the memory).
TEST(LoadBlockFile, AHugeFileOfAnotherKindIsRefusedOnItsFirstBytes) {
    test::TempDir dir;
    const fs::path huge = dir / "huge.tq2";
    test::WriteWholeFile(huge, "not a block file");
    std::error_code ec;
    // 64 shifted left by 30 gives a 64 GiB size; the test is skipped where the file system cannot
    // make a sparse file.
    fs::resize_file(huge, std::uintmax_t{64} << 30, ec); // sparse: no disk is used
    if (ec) GTEST_SKIP() << "no sparse file here: " << ec.message();
    test::TestWorkspace t;
    EXPECT_FALSE(LoadBlockFile(t.ws, huge.string()));
    EXPECT_EQ(t.ui().Messages(),
              std::vector<std::string>{"[This is Not a Valid Tarvelstrand 2 File.] " + huge.string()});
    // Nothing is logged after the start, so the refusal comes before any reading or building.
    EXPECT_EQ(t.log.text, "LoadBlksBegin\n");
}

TEST(ReadBlockFile, ReadsWithoutBuilding) {
    test::TempDir dir;
    test::TestWorkspace source;
    SmallMonth(source.schedule());
    test::WriteWholeFile(dir / "Jul.tqv", WriteBlockStream(source.schedule(), kViewerFinal, {}));
    test::TestWorkspace t;
    ASSERT_TRUE(ReadBlockFile(t.ws, (dir / "Jul.tqv").string()));
    EXPECT_EQ(t.schedule().ViewerMode, kViewerFinal);
    // ReadBlockFile fills the schedule but neither builds the blocks nor opens the file.
    EXPECT_FALSE(t.schedule().BlocksBuilt);
    EXPECT_EQ(t.ws.fileState, FileState::NoFile);
}

TEST(SaveBlockFile, WritesTheScheduleWithTheWindowsItFinds) {
    test::TempDir dir;
    test::TestWorkspace t;
    SmallMonth(t.schedule());
    t.schedule().Modified = true;
    t.views.pairingsOpen = true;
    t.views.bidsOpen = true;
    const std::string name = (dir / "Jul.tq2").string();
    ASSERT_TRUE(SaveBlockFile(t.ws, name, kViewerPreSked));
    // With pairingsOpen and bidsOpen set, the saved bytes equal the stream written with window
    // flags {true, false, true}.
    EXPECT_EQ(test::ReadWholeFile(name), WriteBlockStream(t.schedule(), kViewerPreSked, {true, false, true}));
    EXPECT_FALSE(t.schedule().Modified);
    EXPECT_TRUE(Called(t.views, "RepaintGrid"));
    EXPECT_EQ(t.log.text, "SaveBlksBegin\nSaveBlksEnd\n");
    // Every wait cursor shown during the save has been taken down again.
    EXPECT_EQ(t.ui().waitCursorDepth, 0);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Jul.tq2"});
    // The new file and then its folder were pushed to the disk.
    ASSERT_EQ(t.fakes.disk.calls.size(), 2u);
    // rfind with position 0 is a prefix test: the file synced first is a temporary whose name
    // starts with ".Jul.tq2." in the same folder.
    EXPECT_EQ(t.fakes.disk.calls[0].rfind("file " + (dir / ".Jul.tq2.").string(), 0), 0u);
    EXPECT_EQ(t.fakes.disk.calls[1], "folder " + dir.Path().string());
}

// A save that fails at any byte or at any later step (closing the file, giving it the old
// file's permissions, pushing it to the disk, the rename) leaves the previous file as it was and
// no temporary file behind.
TEST(SaveBlockFile, AFailureAtAnyStepLeavesThePreviousFileAsItWas) {
    test::TempDir dir;
    const fs::path path = dir / "Jul.tq2";
    test::WriteWholeFile(path, "the previous file");
    test::TestWorkspace t;
    SmallMonth(t.schedule());
    const std::size_t size = BytesOf(t.schedule()).size();
    using Step = SafeFileWriter::Step;
    struct Fault {
        std::optional<std::size_t> afterBytes;
        std::optional<Step> step;
        bool refuseSync = false;
    };
    // The byte faults cover the first byte, the middle, the last byte and just after all bytes are
    // written; the others fail close, permissions, rename or the fake disk's file sync.
    const std::vector<Fault> faults = {
        {.afterBytes = 0},           {.afterBytes = 1},      {.afterBytes = size / 2},
        {.afterBytes = size - 1},    {.afterBytes = size},   {.step = Step::Close},
        {.step = Step::Permissions}, {.step = Step::Rename}, {.refuseSync = true},
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(i);
        // Events are cleared so each case sees only its own messages.
        t.ui().events.clear();
        t.schedule().Modified = true;
        SafeFileWriter::faultAfterBytes = faults[i].afterBytes;
        SafeFileWriter::faultAtStep = faults[i].step;
        t.fakes.disk.refuseFile = faults[i].refuseSync;
        const bool saved = SaveBlockFile(t.ws, path.string(), kBlockFileVariant);
        // The hooks are static, so they are reset right after each save; otherwise a fault would
        // carry into the next case, the final save and other tests.
        SafeFileWriter::faultAfterBytes.reset();
        SafeFileWriter::faultAtStep.reset();
        t.fakes.disk.refuseFile = false;
        EXPECT_FALSE(saved);
        EXPECT_EQ(test::ReadWholeFile(path), "the previous file");
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Jul.tq2"});
        EXPECT_TRUE(t.schedule().Modified);
        EXPECT_EQ(t.ui().Messages(),
                  std::vector<std::string>{
                      "[File Error] Error Saving File. Disk may be Full. Try Saving to Another Location "});
    }
    // With no fault left, the same path saves and holds the full stream.
    EXPECT_TRUE(SaveBlockFile(t.ws, path.string(), kBlockFileVariant));
    EXPECT_EQ(test::ReadWholeFile(path).size(), size);
}

// Once renamed, the new file is whole; a folder that could not be pushed to the disk still says
// the save may not last, and the changes stay pending.
TEST(SaveBlockFile, AFolderThatCannotBeSyncedIsReported) {
    test::TempDir dir;
    const fs::path path = dir / "Jul.tq2";
    test::WriteWholeFile(path, "the previous file");
    test::TestWorkspace t;
    SmallMonth(t.schedule());
    t.schedule().Modified = true;
    t.fakes.disk.refuseFolder = true;
    EXPECT_FALSE(SaveBlockFile(t.ws, path.string(), kBlockFileVariant));
    // The rename already happened, so the file holds the new bytes even though the save reports
    // failure.
    EXPECT_EQ(test::ReadWholeFile(path), BytesOf(t.schedule()));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Jul.tq2"});
    EXPECT_TRUE(t.schedule().Modified);
    EXPECT_EQ(t.ui().Messages(),
              std::vector<std::string>{
                  "[File Error] Error Saving File. Disk may be Full. Try Saving to Another Location "});
}

TEST(SaveBlockFile, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
    test::TempDir dir;
    fs::create_directory(dir / "folder.tq2");
    test::WriteWholeFile(dir / "readonly.tq2", "kept");
    fs::permissions(dir / "readonly.tq2", fs::perms::owner_read | fs::perms::group_read);
    // The three targets are a folder, a read-only file and a path in a missing folder.
    for (const char* name : {"folder.tq2", "readonly.tq2", "no/such/folder.tq2"}) {
        SCOPED_TRACE(name);
        test::TestWorkspace t;
        t.schedule().Modified = true;
        EXPECT_FALSE(SaveBlockFile(t.ws, (dir / name).string(), kBlockFileVariant));
        EXPECT_EQ(
            t.ui().Messages(),
            std::vector<std::string>{"[File Error] Unable to create file. File may be Read Only or In use by "
                                     "Another Application. Use Save As to Save as a new name"});
        EXPECT_TRUE(t.schedule().Modified);
        // An empty log shows the save is refused before it begins logging.
        EXPECT_EQ(t.log.text, "");
    }
    EXPECT_EQ(test::ReadWholeFile(dir / "readonly.tq2"), "kept");
    fs::permissions(dir / "readonly.tq2", fs::perms::owner_all);
}

} // namespace
} // namespace tq
