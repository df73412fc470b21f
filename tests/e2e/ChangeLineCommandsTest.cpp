/*
 * Runs the command-line program end to end against a small captains' month built in memory,
 * checking exit codes, standard output, the stderr transcript and the JSON that the dump command
 * prints. RunSteps chains commands so that each one opens the file the step before wrote with -o.
 * A run of refusals, questions and successes can therefore build up one history, which undo then
 * unwinds. The line-changing commands need an output file, while who-is-legal and global-info only
 * read. CaptainsFile supplies the shared fixture, and every test writes its own copy into a fresh
 * temp folder.
 */
#include "e2e/CliRunner.h"
#include "files/BlockStream.h"
#include "support/LineBuilder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tq::test {
namespace {

using nlohmann::json;

// A captains' July: ANNE flies 10:00-20:00 on the 5th (day 4); open pairings 1234 on days 3 and 5,
// 1600 reporting 06:59 on day 5 and 1700 reporting 07:00 on day 5; BERT bids 1234.
std::string CaptainsFile() {
    LineBuilder b;
    b.schedule().FileKey = "YYZDH8CAZ";
    b.schedule().MinBlockCredit = 0; // every line holds a block
    const int anne = b.AddLine("ANNE", 100);
    const int bert = b.AddLine("BERT", 101);
    b.line(bert).SavedFilters = "1234TEXT";
    PairingSpec p;
    p.number = 1234;
    p.operates = {3, 5};
    b.AddPairing(p);
    // 600 and 1200 are minutes, so ANNE's duty runs from 10:00 to 20:00 on day 4. Pairings 1600
    // and 1700 on day 5 then leave her 10:59 and 11:00 of rest before their reports.
    b.HoldDuty(anne, 4, 600, 1200);
    p.number = 1600;
    // The report time is in minutes: 419 is 06:59 and 420 is 07:00, one minute apart, which is
    // what separates the refused assignment from the one that only asks.
    p.report = 419;
    p.operates = {5};
    b.AddPairing(p);
    p.number = 1700;
    p.report = 420;
    b.AddPairing(p);
    // No pairing file is loaded, so the month holds exactly the pairings added here. The
    // who-is-legal output shows that the held duty also appears as pairing 2001 at index 1, which
    // puts 1600 at index 2 and 1700 at index 3.
    return WriteBlockStream(b.schedule(), kBlockFileVariant, {});
}

json Dump(const std::string& file) {
    const CliResult r = RunCliProgram({"dump", file});
    // A failed dump is reported but still parsed, so a failure shows up as a json parse exception
    // rather than a silent pass.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return json::parse(r.out);
}

struct Step {
    // The first element is the command; RunSteps inserts the current file after it and appends -o
    // with the step's own output name.
    std::vector<std::string> args; // FILE is the previous step's -o OUT
    // When this is empty no --answers option is passed, and the transcript shows that the program
    // then answers questions with y.
    std::string answers;
    int exitCode;
    std::string out;
    std::string transcript;
};

// Runs the steps in turn, each on the file the step before wrote; returns the last file.
std::string RunSteps(const TempDir& dir, const std::vector<Step>& steps) {
    // The chain always starts from Jul.tq2, so a test that chains twice must first copy its result
    // back under that name.
    std::string file = (dir / "Jul.tq2").string();
    int n = 0;
    for (const Step& step : steps) {
        // Output names restart at step0 on every call, so a second chain in the same folder
        // overwrites the first chain's files.
        const std::string out = (dir / ("step" + std::to_string(n++) + ".tq2")).string();
        std::vector<std::string> args;
        if (!step.answers.empty()) args = {"--answers", step.answers};
        args.push_back(step.args[0]);
        args.push_back(file);
        args.insert(args.end(), step.args.begin() + 1, step.args.end());
        args.insert(args.end(), {"-o", out});
        const CliResult r = RunCliProgram(args);
        // n has already been incremented, so the step number in the message counts from 1.
        EXPECT_EQ(r.exitCode, step.exitCode) << step.args[0] << " " << n << "\n" << r.err;
        EXPECT_EQ(r.out, step.out) << step.args[0] << " " << n;
        EXPECT_EQ(r.err, step.transcript) << step.args[0] << " " << n;
        // The output must exist even when the command refuses the change, which is why the next
        // step can always read it.
        EXPECT_TRUE(std::filesystem::exists(out)) << "written also after a refusal";
        // The next step reads what this one wrote, refused or not.
        file = out;
    }
    return file;
}

const std::string kShortRest =
    "? [Tarvelstrand] This Assignment Provides Only  11:00 Crew Rest Before .  Do You want "
    "to Assign It Anyway -> ";

TEST(CliChangeLines, AssignAndUndoWithTheirRefusalsAndQuestions) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const std::string last =
        RunSteps(dir, {
                          {{"assign", "0", "2", "5"}, "", 1, "result 1\n", ""}, // 10:59 rest
                          {{"assign", "0", "3", "5"}, "n", 1, "result 1\n", kShortRest + "n\n"},
                          {{"assign", "0", "3", "9"}, "", 1, "result 2\n", ""},
                          {{"assign", "0", "3", "5"}, "", 0, "result 0\n", kShortRest + "y\n"},
                      });
    json j = Dump(last);
    EXPECT_EQ(j["Employees"][0]["DayPairing"][5], 3);
    EXPECT_EQ(j["Pairings"][3]["OperatesOn"][5], 2);
    // Only the last, successful step leaves a record: the three refusals add nothing to the
    // history.
    EXPECT_EQ(j["History"], "000101000500000003");

    // Restarts the chain from the assigned month, since RunSteps always begins at Jul.tq2.
    WriteWholeFile(dir / "Jul.tq2", ReadWholeFile(last));
    const std::string undone = RunSteps(dir, {
                                                 {{"undo"}, "", 0, "result 0\n", ""},
                                                 {{"undo"}, "", 1, "result empty\n", ""},
                                             });
    j = Dump(undone);
    EXPECT_EQ(j["Employees"][0]["DayPairing"][5], -1);
    EXPECT_EQ(j["Pairings"][3]["OperatesOn"][5], 1);
    EXPECT_EQ(j["History"], "0000");
}

TEST(CliChangeLines, RemoveMoveAndLock) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const std::string last =
        RunSteps(dir, {
                          {{"remove", "1", "1", "4"}, "", 1, "result 1\n", ""}, // BERT holds nothing
                          {{"move", "0", "1", "4"}, "", 0, "result 0\n", ""},
                          {{"lock", "0", "4"}, "", 1, "result 1\n", ""},
                          {{"lock", "1", "4"}, "", 0, "result 0\n", ""},
                          {{"move", "1", "0", "4"},
                           "",
                           1,
                           "result 1\n",
                           "! [Tarvelstrand] Can't Drag a Locked in Pairing\n"},
                          {{"remove", "1", "1", "4"}, "", 0, "result 0\n", ""},
                      });
    const json j = Dump(last);
    EXPECT_EQ(j["Employees"][0]["DayPairing"][4], -1);
    EXPECT_EQ(j["Employees"][1]["DayPairing"][4], -1);
    EXPECT_EQ(j["Employees"][1]["DayLocked"][4], 1);
    EXPECT_EQ(j["Pairings"][1]["OperatesOn"][4], 1);
    // The move's two records and the removal, newest first.
    EXPECT_EQ(j["History"], "0003000004000100010100040001000100000400000001");
}

TEST(CliChangeLines, PlaceCodeAsTheToolboxDoes) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const std::string last =
        RunSteps(dir, {
                          {{"place-code", "1", "6", "VAC"}, "", 0, "result 0\n", ""},
                          {{"place-code", "0", "4", "X2"}, "", 0, "result 0\n", ""},
                          {{"place-code", "0", "4", "SIM"}, "", 1, "result 1\n", ""}, // ANNE flies that day
                          {{"place-code", "0", "7", "ZZZ"},
                           "",
                           1,
                           "result 3\n",
                           "! [Tarvelstrand] No ToolBox button ZZZ\n"},
                      });
    const json j = Dump(last);
    EXPECT_EQ(j["Employees"][1]["DayPairing"][6], -2);
    EXPECT_EQ(j["Employees"][1]["DayCode"][6], "VAC");
    EXPECT_EQ(j["Employees"][1]["DayDetail"][6][2], 170);
    EXPECT_EQ(j["Employees"][0]["DayOffRequest"][4], 2);
    EXPECT_EQ(j["Employees"][0]["DayPairing"][4], 1);
}

TEST(CliChangeLines, WithoutAnOutputFileNothingIsChanged) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const std::string file = (dir / "Jul.tq2").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"assign", file, "0", "3", "5"},
                                                 {"undo", file},
                                                 {"lock", file, "0", "4"},
                                                 {"crew-complement", file, "--select", "0:3"},
                                                 {"place-code", file, "0", "6", "VAC"}})
        EXPECT_EQ(RunCliProgram(args).exitCode, 2) << args[0];
}

TEST(CliWhoIsLegal, CaptionAndBothLists) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const std::string file = (dir / "Jul.tq2").string();
    const CliResult r = RunCliProgram({"who-is-legal", file, "0", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Arguments are pairing index then day index: day 3 is 4 July. BERT also appears under bid
    // because his saved filter text holds 1234.
    EXPECT_EQ(r.out, "Tarvelstrand - 1234 on 04 JUL\nlegal: 001 ANNE\nlegal: 002 BERT\nbid: 002 <<< BERT\n");
    // ANNE holds a pairing on the day.
    EXPECT_EQ(RunCliProgram({"who-is-legal", file, "1", "4"}).out,
              "Tarvelstrand - 2001 on 05 JUL\nlegal: 002 BERT\n");
    // There is no pairing 9 in this month, so the command fails with exit code 1 instead of
    // printing an empty list.
    EXPECT_EQ(RunCliProgram({"who-is-legal", file, "9", "4"}).exitCode, 1);
}

TEST(CliGlobalInfo, TheListLines) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const CliResult r = RunCliProgram({"global-info", (dir / "Jul.tq2").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "   25:00  Pairing Credit for Current Month");
    EXPECT_EQ(lines.back(), "Average Pairing Credit per day is 5:00");
}

TEST(CliCrewComplement, SelectedDaysGetTheirCopiesAndAnEmptySelectionTakesThemOff) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", CaptainsFile());
    const std::string file = (dir / "Jul.tq2").string();
    const std::string marked = (dir / "marked.tq2").string();
    CliResult r = RunCliProgram({"crew-complement", file, "--select", "0:3", "-o", marked});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    json j = Dump(marked);
    ASSERT_EQ(j["Pairings"].size(), 5u);
    EXPECT_EQ(j["Pairings"][4]["PairingNumber"], 1234);
    EXPECT_EQ(j["Pairings"][4]["OperatesOn"][3], 1); // stored without its sign
    EXPECT_EQ(j["Pairings"][4]["OperatesOn"][5], 0);
    EXPECT_EQ(j["Pairings"][0]["PairingText"], " TWO CAPTS ON 4");

    const std::string cleared = (dir / "cleared.tq2").string();
    // An empty selection removes the copy again and clears the text; it is not a usage error.
    r = RunCliProgram({"crew-complement", marked, "--select", "", "-o", cleared});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    j = Dump(cleared);
    EXPECT_EQ(j["Pairings"].size(), 4u);
    EXPECT_EQ(j["Pairings"][0]["PairingText"], "");

    // 0:4 is well formed but names no line of the list: exit 1. The malformed 0-3 below is a usage
    // error: exit 2.
    r = RunCliProgram({"crew-complement", file, "--select", "0:4", "-o", cleared});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "tarvelstrand-cli: crew-complement: 1 of the --select items name no line of the list\n");
    EXPECT_EQ(RunCliProgram({"crew-complement", file, "--select", "0-3", "-o", cleared}).exitCode, 2);
}

} // namespace
} // namespace tq::test
