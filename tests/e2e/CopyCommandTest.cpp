/*
 * Tests the copy command's three kinds (backup, viewer and company) and the run log, each against
 * a fresh month made by the new command. Backups go to a chosen folder, can take a name dated from
 * --today and --now, and record their folder in the settings file as a whole path. Viewer and
 * company copies land in subfolders beside the month, and their transcript starts with the
 * exceptions report lines before the saved-file question about mailing. The log test plants a log
 * left without its closing line and checks that the program keeps it under a dated name before
 * starting its own.
 */
#include "e2e/CliRunner.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace tq::test {
namespace {

namespace fs = std::filesystem;

std::string NewMonth(const TempDir& dir) {
    const std::string file = (dir / "Jul.tq2").string();
    // Every test starts from a month written by the program itself rather than from a built
    // fixture.
    const CliResult r = RunCliProgram({"new", "--from", "2026-07-01", "--to", "2026-07-31", "--crew", "ca",
                                       "--key", "YYZDH8CAZ", "-o", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return file;
}

TEST(CliCopy, BackupUnderTheDatedName) {
    TempDir dir;
    const std::string file = NewMonth(dir);
    fs::create_directory(dir / "bk");
    const CliResult r =
        RunCliProgram({"--today", "2024-07-05", "--now", "09:07", "--settings", (dir / "tqplan.ini").string(),
                       "copy", "backup", file, "--to", (dir / "bk").string(), "--dated"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The dated name is built from --today 2024-07-05 and --now 09:07.
    EXPECT_TRUE(fs::exists(dir / "bk" / "Jul 5 7 2024 at 0907 .TQ2"));
    EXPECT_NE(ReadWholeFile(dir / "tqplan.ini").find("LastBackupDateTimeOpt=1"), std::string::npos);

    // Any folder there is, a relative one from the current folder included; the settings keep it
    // as a whole path.
    const fs::path before = fs::current_path();
    // Moves the whole test process into the temp folder so that a bare bk and tqplan.ini resolve
    // there. It is restored before any ASSERT, because a failing ASSERT would return and leave the
    // process in a folder that is deleted.
    fs::current_path(dir.Path());
    const CliResult relative =
        RunCliProgram({"--settings", "tqplan.ini", "copy", "backup", file, "--to", "bk"});
    // A bare drive with no folder is refused like an empty location.
    const CliResult refused = RunCliProgram({"copy", "backup", file, "--to", "C:"});
    const CliResult missing = RunCliProgram({"copy", "backup", file, "--to", ""});
    fs::current_path(before);
    ASSERT_EQ(relative.exitCode, 0) << relative.err;
    EXPECT_TRUE(fs::exists(dir / "bk" / "Jul.TQ2"));
    EXPECT_NE(ReadWholeFile(dir / "tqplan.ini").find("LastBackupPath=" + (dir / "bk").string() + "\n"),
              std::string::npos);
    for (const CliResult& no : {refused, missing}) {
        EXPECT_EQ(no.exitCode, 1);
        EXPECT_EQ(no.err, "! [Tarvelstrand] You must select a location to backup the file or Cancel\n");
    }
}

// The report the copies show first, as its list lines in the transcript.
std::string ReportLines(const std::string& file) {
    const CliResult report = RunCliProgram({"report", file});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    std::string transcript;
    for (const std::string& line : Lines(report.out))
        transcript += "= [Tarvelstrand Exceptions and Warnings Report] " + line + "\n";
    return transcript;
}

TEST(CliCopy, ViewerAndCompanyCopiesBesideTheFileWithTheMailQuestion) {
    TempDir dir;
    const std::string file = NewMonth(dir);
    const std::string report = ReportLines(file);
    ASSERT_NE(report.find("------- EXCEPTIONS -------"), std::string::npos);
    const std::string viewer = (dir / "Viewer" / "Presked_Jul.tqv").string();
    const CliResult v = RunCliProgram({"copy", "viewer", file, "--kind", "presked"});
    ASSERT_EQ(v.exitCode, 0) << v.err;
    // Without --answers the mail question is answered y, which adds a mail line for the copy. The
    // \\n is a literal backslash-n inside the transcript line.
    EXPECT_EQ(v.err, report + "? [Tarvelstrand] Viewer File Saved as " + viewer +
                         " without personal data.\\nDo you want to e-mail the tqv file now. -> y\n"
                         "> mail " +
                         viewer + "\n");
    // The viewer copy is marked with ViewerMode 2 and the company copy with 0, though both are
    // described as saved without personal data.
    EXPECT_EQ(nlohmann::json::parse(RunCliProgram({"dump", viewer}).out)["ViewerMode"], 2);

    const std::string company = (dir / "Company" / "Jul.tq2").string();
    // Answering n to the mail question leaves no mail line in the transcript.
    const CliResult c = RunCliProgram({"--answers", "n", "copy", "company", file});
    ASSERT_EQ(c.exitCode, 0) << c.err;
    EXPECT_EQ(c.err, report + "? [Tarvelstrand] File Saved as " + company +
                         " without personal data.\\nDo you want to e-mail the tq2 file now. -> n\n");
    EXPECT_EQ(nlohmann::json::parse(RunCliProgram({"dump", company}).out)["ViewerMode"], 0);
}

TEST(CliEventLog, TheRunsLinesAndItsNormalEnd) {
    TempDir dir;
    const std::string file = NewMonth(dir);
    const fs::path logDir = dir / "log";
    fs::create_directory(logDir);
    // A log that has no closing line stands for an earlier run that did not end normally.
    WriteWholeFile(logDir / "TQDebug.txt", "LoadBlksBegin\n"); // a run that never ended
    const CliResult r = RunCliProgram(
        {"--log-dir", logDir.string(), "--today", "2026-12-11", "--now", "09:07", "save", file, "-o", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const fs::path kept = logDir / "TQDebug 11 DEC 2026 at 0907.txt";
    EXPECT_EQ(r.err, "! [Tarvelstrand] Tarvelstrand did not shut down normally. A file named " +
                         kept.string() +
                         " contains a log of the last program run. Tarvelstrand will now continue\n");
    // The old log is moved aside unchanged under a name dated from --today and --now, and the new
    // log starts over.
    EXPECT_EQ(ReadWholeFile(kept), "LoadBlksBegin\n");
    const std::string log = ReadWholeFile(logDir / "TQDebug.txt");
    EXPECT_EQ(log.find("LoadBlksBegin\n"), 0u);
    EXPECT_NE(log.find("SaveBlksEnd\n"), std::string::npos);
    // The last 32 characters are exactly the closing line, so the log must end with it and nothing
    // after it.
    EXPECT_EQ(log.substr(log.size() - 32), "Tarvelstrand Termination Normal\n");
}

} // namespace
} // namespace tq::test
