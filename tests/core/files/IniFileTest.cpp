#include "files/IniFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// The pairing load writes LastPrgPath and the wizard reads LastPRGPath: keys and sections match
// without regard to case, and a change survives a new store on the same file.
TEST(IniFile, KeysMatchWithoutCaseAndSurviveARestart) {
    test::TempDir dir;
    const auto path = dir / "tqplan.ini";
    {
        IniFileSettings settings(path);
        EXPECT_FALSE(settings.Read("TQ", "LastPRGPath"));
        ASSERT_TRUE(settings.Write("TQ", "LastPrgPath", "/home/sched/prg"));
        ASSERT_TRUE(settings.Write("tq", "LASTPRGPATH", "/home/sched/pairings"));
        ASSERT_TRUE(settings.Write("CLIPBOARD", "ClipXes", "1"));
    }
    IniFileSettings again(path);
    EXPECT_EQ(again.Read("Tq", "lastprgpath"), "/home/sched/pairings");
    EXPECT_EQ(again.Read("clipboard", "clipxes"), "1");
    EXPECT_EQ(again.Text().find("LASTPRGPATH"), std::string::npos); // one entry, first spelling kept
}

TEST(IniFile, OddFilesReadWhatTheyHoldAndValuesStayOnTheirLine) {
    test::TempDir dir;
    const auto path = dir / "tqplan.ini";
    test::WriteWholeFile(
        path, "junk before any section\r\n[TQ]\r\nGrid=1\r\n=no key\r\nno equals\r\n[TQ\r\nLayovers=0");
    IniFileSettings settings(path);
    EXPECT_EQ(settings.Read("TQ", "Grid"), "1");
    ASSERT_TRUE(settings.Write("TQ", "XPadding", "1\n[Evil]\nGrid=0"));
    IniFileSettings again(path);
    EXPECT_EQ(again.Read("TQ", "Grid"), "1");
    EXPECT_FALSE(again.Read("Evil", "Grid"));
}

} // namespace
} // namespace tq
