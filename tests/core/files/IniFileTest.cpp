#include "files/IniFile.h"
#include "posix/PosixDiskSync.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// The pairing load writes LastPrgPath and the wizard reads LastPRGPath: keys and sections match
// without regard to case, and a change survives a new store on the same file.
TEST(IniFile, KeysMatchWithoutCaseAndSurviveARestart) {
    test::TempDir dir;
    PosixDiskSync disk;
    const auto path = dir / "tqplan.ini";
    {
        IniFileSettings settings(path, disk);
        EXPECT_FALSE(settings.Read("TQ", "LastPRGPath"));
        ASSERT_TRUE(settings.Write("TQ", "LastPrgPath", "/home/sched/prg"));
        ASSERT_TRUE(settings.Write("tq", "LASTPRGPATH", "/home/sched/pairings"));
        ASSERT_TRUE(settings.Write("CLIPBOARD", "ClipXes", "1"));
    }
    IniFileSettings again(path, disk);
    EXPECT_EQ(again.Read("Tq", "lastprgpath"), "/home/sched/pairings");
    EXPECT_EQ(again.Read("clipboard", "clipxes"), "1");
    // One entry, under the spelling it was first written with.
    EXPECT_EQ(test::ReadWholeFile(path), "[TQ]\nLastPrgPath=/home/sched/pairings\n[CLIPBOARD]\nClipXes=1\n");
}

TEST(IniFile, OddFilesReadWhatTheyHoldAndValuesStayOnTheirLine) {
    test::TempDir dir;
    PosixDiskSync disk;
    const auto path = dir / "tqplan.ini";
    test::WriteWholeFile(
        path, "junk before any section\r\n[TQ]\r\nGrid=1\r\n=no key\r\nno equals\r\n[TQ\r\nLayovers=0");
    IniFileSettings settings(path, disk);
    EXPECT_EQ(settings.Read("TQ", "Grid"), "1");
    ASSERT_TRUE(settings.Write("TQ", "XPadding", "1\n[Evil]\nGrid=0"));
    IniFileSettings again(path, disk);
    EXPECT_EQ(again.Read("TQ", "Grid"), "1");
    EXPECT_FALSE(again.Read("Evil", "Grid"));
}

// A write changes its one line: comments, blank lines, unknown sections and keys and lines the
// store does not understand stay where they were, and so do the file's CR LF line ends. A new
// key goes after the last key of its section, a new section at the end.
TEST(IniFile, AWriteChangesOneLineAndKeepsTheRest) {
    test::TempDir dir;
    PosixDiskSync disk;
    const auto path = dir / "tqplan.ini";
    test::WriteWholeFile(path, "; kept by hand\r\n"
                               "[TQ]\r\n"
                               "  grid = 0\r\n"
                               "other junk line\r\n"
                               "Layovers=1\r\n"
                               "\r\n"
                               "; the clipboard dialog\r\n"
                               "[Recent]\r\n"
                               "File1=/crew/Jul.tq2\r\n");
    IniFileSettings settings(path, disk);
    ASSERT_TRUE(settings.Write("TQ", "Grid", "1"));
    ASSERT_TRUE(settings.Write("TQ", "AutoSave", "0"));
    ASSERT_TRUE(settings.Write("CLIPBOARD", "ClipPairs", "1"));
    EXPECT_EQ(test::ReadWholeFile(path), "; kept by hand\r\n"
                                         "[TQ]\r\n"
                                         "grid=1\r\n"
                                         "other junk line\r\n"
                                         "Layovers=1\r\n"
                                         "AutoSave=0\r\n"
                                         "\r\n"
                                         "; the clipboard dialog\r\n"
                                         "[Recent]\r\n"
                                         "File1=/crew/Jul.tq2\r\n"
                                         "[CLIPBOARD]\r\n"
                                         "ClipPairs=1\r\n");
}

// Every read and write sees the file as it is now: a change another program made meanwhile is
// read, and is not lost when this store writes its own key.
TEST(IniFile, TwoStoresOnOneFileLoseNoChange) {
    test::TempDir dir;
    PosixDiskSync disk;
    const auto path = dir / "tqplan.ini";
    IniFileSettings desktop(path, disk);
    IniFileSettings batch(path, disk);
    ASSERT_TRUE(desktop.Write("TQ", "Grid", "1"));
    EXPECT_EQ(batch.Read("TQ", "Grid"), "1");
    ASSERT_TRUE(batch.Write("TQ", "LastBackupDateTimeOpt", "0"));
    ASSERT_TRUE(desktop.Write("TQ", "Layovers", "0"));
    EXPECT_EQ(desktop.Read("TQ", "LastBackupDateTimeOpt"), "0");
    test::WriteWholeFile(path, "[TQ]\nGrid=0\n");
    EXPECT_EQ(desktop.Read("TQ", "Grid"), "0");
    EXPECT_FALSE(desktop.Read("TQ", "Layovers"));
}

} // namespace
} // namespace tq
