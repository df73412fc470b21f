#include "files/SafeFileWriter.h"
#include "support/RecordingPlatform.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tq {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Looks at the files at the moment each sync is asked for.
class WatchingDiskSync : public DiskSync {
public:
    fs::path target;
    std::string syncedFileBytes, targetAtFileSync, targetAtFolderSync;
    std::string syncedFile, syncedFolder;
    bool SyncFile(const std::string& path) override {
        syncedFile = path;
        syncedFileBytes = test::ReadWholeFile(path);
        targetAtFileSync = test::ReadWholeFile(target);
        return true;
    }
    bool SyncFolder(const std::string& path) override {
        syncedFolder = path;
        targetAtFolderSync = test::ReadWholeFile(target);
        return true;
    }
};

// The new bytes reach the disk in a file of their own before the rename; the folder is pushed
// after it, so that the rename itself survives.
TEST(SafeFileWriter, TheTemporaryFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
    test::TempDir dir;
    const fs::path target = dir / "Jul.tq2";
    test::WriteWholeFile(target, "old");
    WatchingDiskSync disk;
    disk.target = target;
    ASSERT_TRUE(ReplaceFileContents(target, "new bytes", disk));
    EXPECT_EQ(disk.syncedFileBytes, "new bytes");
    EXPECT_EQ(disk.targetAtFileSync, "old");
    EXPECT_EQ(fs::path(disk.syncedFile).parent_path(), dir.Path());
    EXPECT_NE(fs::path(disk.syncedFile), target);
    EXPECT_EQ(disk.syncedFolder, dir.Path().string());
    EXPECT_EQ(disk.targetAtFolderSync, "new bytes");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Jul.tq2"});
}

// Two saves of one file at once (the desktop's autosave and a batch run) each write their own
// temporary file, and a user's file that happens to carry a temporary-looking name is left alone.
TEST(SafeFileWriter, EveryWriterHasItsOwnTemporaryFile) {
    test::TempDir dir;
    const fs::path target = dir / "Jul.tq2";
    test::WriteWholeFile(dir / "Jul.tq2.tmp", "the user's");
    test::RecordingDiskSync disk;
    SafeFileWriter first(target, disk), second(target, disk);
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(second.Create());
    EXPECT_NE(first.TemporaryPath(), second.TemporaryPath());
    ASSERT_TRUE(first.Write("first"));
    ASSERT_TRUE(second.Write("second"));
    ASSERT_TRUE(second.Commit());
    ASSERT_TRUE(first.Commit());
    EXPECT_EQ(test::ReadWholeFile(target), "first");
    EXPECT_EQ(test::ReadWholeFile(dir / "Jul.tq2.tmp"), "the user's");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"Jul.tq2", "Jul.tq2.tmp"}));
}

TEST(SafeFileWriter, TheReplacedFileKeepsItsPermissions) {
    test::TempDir dir;
    const fs::path target = dir / "Jul.tq2";
    test::RecordingDiskSync disk;
    for (const fs::perms perms :
         {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write,
          fs::perms::owner_read | fs::perms::owner_write}) {
        test::WriteWholeFile(target, "old");
        fs::permissions(target, perms, fs::perm_options::replace);
        ASSERT_TRUE(ReplaceFileContents(target, "new", disk));
        EXPECT_EQ(test::ReadWholeFile(target), "new");
        EXPECT_EQ(fs::status(target).permissions(), perms);
    }
}

// A link to the block file stays a link: the file it leads to (through a chain of links, or one
// not yet there) gets the new bytes, and the temporary file is made beside that file.
TEST(SafeFileWriter, ALinkedTargetHasTheFileItNamesReplaced) {
    test::TempDir dir;
    fs::create_directory(dir / "crew");
    test::WriteWholeFile(dir / "crew" / "Jul.tq2", "old");
    fs::create_symlink("crew/Jul.tq2", dir / "link.tq2");
    fs::create_symlink(dir / "link.tq2", dir / "chain.tq2");
    fs::create_symlink("crew/Aug.tq2", dir / "dangling.tq2");
    test::RecordingDiskSync disk;

    SafeFileWriter writer(dir / "chain.tq2", disk);
    ASSERT_TRUE(writer.Create());
    EXPECT_EQ(writer.FilePath().parent_path(), dir / "crew");
    EXPECT_EQ(writer.TemporaryPath().parent_path(), dir / "crew");
    ASSERT_TRUE(writer.Write("new"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(fs::is_symlink(dir / "link.tq2"));
    EXPECT_TRUE(fs::is_symlink(dir / "chain.tq2"));
    EXPECT_EQ(test::ReadWholeFile(dir / "crew" / "Jul.tq2"), "new");

    ASSERT_TRUE(ReplaceFileContents(dir / "dangling.tq2", "august", disk));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.tq2"));
    EXPECT_EQ(test::ReadWholeFile(dir / "crew" / "Aug.tq2"), "august");
    EXPECT_EQ(Names(dir / "crew"), (std::vector<std::string>{"Aug.tq2", "Jul.tq2"}));

    fs::create_symlink("loop.tq2", dir / "loop.tq2");
    EXPECT_FALSE(SafeFileWriter(dir / "loop.tq2", disk).Create());
}

} // namespace
} // namespace tq
