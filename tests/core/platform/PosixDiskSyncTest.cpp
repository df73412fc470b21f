/*
 * Checks that PosixDiskSync returns true for an existing file and folder. It returns false for a
 * missing file, a missing folder, or a file passed as a folder. Syncing leaves the file's bytes
 * unchanged.
 */
#include "posix/PosixDiskSync.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(PosixDiskSync, SyncsWhatIsThereAndSaysWhenNothingIs) {
    test::TempDir dir;
    test::WriteWholeFile(dir / "Jul.tq2", "bytes");
    PosixDiskSync disk;
    EXPECT_TRUE(disk.SyncFile((dir / "Jul.tq2").string()));
    EXPECT_TRUE(disk.SyncFolder(dir.Path().string()));
    EXPECT_FALSE(disk.SyncFile((dir / "missing.tq2").string()));
    EXPECT_FALSE(disk.SyncFolder((dir / "missing").string()));
    EXPECT_FALSE(disk.SyncFolder((dir / "Jul.tq2").string()));
    EXPECT_EQ(test::ReadWholeFile(dir / "Jul.tq2"), "bytes");
}

} // namespace
} // namespace tq
