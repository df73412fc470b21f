/*
 * End-to-end tests that run the command-line program on block files and check its exit code, its
 * standard error transcript and the JSON that dump prints. SmallFile builds a one-month schedule
 * in memory and turns it into bytes with WriteBlockStream. Each test writes those bytes into its
 * own TempDir, runs dump, new or save through RunCliProgram, and parses standard output as JSON.
 * Refusals exit 1 with a one-line "! [...]" message, usage errors exit 2, and a truncated but
 * readable file still dumps with exit 0.
 */
#include "e2e/CliRunner.h"
#include "files/BlockStream.h"
#include "model/Schedule.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

namespace tq::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A small month with one pairing, one line and one code, written by the block file writer.
std::string SmallFile() {
    auto s = std::make_unique<Schedule>(Date::FromDmy(1, 6, 2026));
    s->SetMonthDates(Date::FromDmy(1, 7, 2026), Date::FromDmy(31, 7, 2026));
    s->FileKey = "YYZDH8CAZ";
    // Only slot 0 of each array is filled. LastPairingIndex 0, EmployeeCount 1 and CodeCount 1 are
    // why the dump shows exactly one pairing, one employee and one code.
    TPair& p = s->Pairings[0];
    p.PairingNumber = 1234;
    p.BaseEqp = "Z8";
    p.OperatesOn[3] = kHeld;
    p.CreatedDate = Date::FromDmy(2, 6, 2026);
    s->LastPairingIndex = 0;
    TPilot& line = s->Employees[0];
    line.Name = "C\xF4T\xC9 A";
    line.DayPairing[3] = 0;
    // Index 61 of 62 days and 9 of 10 details is the last cell, so the test shows the far corner
    // of the grid survives the round trip.
    line.DayDetail[61][9] = 7;
    // Slot 0 appears in the dump as CreditCarriedIn = 120, while the value in slot 13 is written
    // to the file but has no key in the dump.
    line.SetBlock20(0, 120);
    line.SetBlock20(13, 99); // reserved
    s->EmployeeCount = 1;
    s->Codes[0].Code = "VAC";
    s->CodeCount = 1;
    s->SharedNotes = "caf\xE9";
    return WriteBlockStream(*s, kBlockFileVariant, {});
}

// Checks that dump names each field as the model does and leaves out the fields it hides, such as
// DstShift, Reserved and ReservedBlock.
TEST(CliDump, EveryStoredItemUnderTheModelsNames) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", SmallFile());
    const CliResult r = RunCliProgram({"dump", (dir / "Jul.tq2").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const json j = json::parse(r.out);
    EXPECT_EQ(j["FileKey"], "YYZDH8CAZ");
    // The single non-ASCII byte written by SmallFile comes back as a two-byte sequence, so dump
    // re-encodes stored text rather than copying its bytes.
    EXPECT_EQ(j["SharedNotes"], "caf\xC3\xA9");
    EXPECT_EQ(j["ViewerMode"], 0);
    EXPECT_FALSE(j.contains("DstShift"));
    EXPECT_FALSE(j.contains("Reserved"));
    ASSERT_EQ(j["Pairings"].size(), 1u);
    const json& p = j["Pairings"][0];
    EXPECT_EQ(p["PairingNumber"], 1234);
    EXPECT_EQ(p["OperatesOn"].size(), 31u);
    // kHeld, set on index 3, is printed as the number 2.
    EXPECT_EQ(p["OperatesOn"][3], 2);
    // Dates are printed as their Jdn() number, not as text.
    EXPECT_EQ(p["CreatedDate"], Date::FromDmy(2, 6, 2026).Jdn());
    ASSERT_EQ(j["Employees"].size(), 1u);
    const json& e = j["Employees"][0];
    EXPECT_EQ(e["Name"], "C\xC3\xB4T\xC3\x89 A");
    EXPECT_EQ(e["DayPairing"].size(), 62u);
    EXPECT_EQ(e["DayDetail"].size(), 62u);
    EXPECT_EQ(e["DayDetail"][61].size(), 10u);
    EXPECT_EQ(e["DayDetail"][61][9], 7);
    EXPECT_EQ(e["PriorDay"][0].size(), 10u);
    EXPECT_EQ(e["CreditCarriedIn"], 120);
    EXPECT_FALSE(e.contains("ReservedBlock"));
    EXPECT_FALSE(e.contains("ExceptionText")); // found by the checks, never stored
    ASSERT_EQ(j["Codes"].size(), 1u);
    EXPECT_EQ(j["Codes"][0]["Code"], "VAC");
}

TEST(CliNewAndSave, TheNewFileReadsBackAndSavesToTheSameBytes) {
    TempDir dir;
    const std::string file = (dir / "Jul.tq2").string();
    const CliResult made = RunCliProgram({"new", "--from", "2026-07-01", "--to", "2026-07-31", "--crew", "fo",
                                          "--key", "YYZDH8FOZ", "-o", file});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const CliResult dumped = RunCliProgram({"dump", file});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    // new prints the month it created. That output has DST fields which dump leaves out, and dump
    // has the three arrays, so both sides are trimmed before the whole objects are compared.
    json month = json::parse(made.out);
    month.erase("DstChangeTime");
    month.erase("DstShift");
    json stored = json::parse(dumped.out);
    EXPECT_EQ(stored["Pairings"], json::array());
    stored.erase("Pairings");
    stored.erase("Employees");
    stored.erase("Codes");
    EXPECT_EQ(stored, month);

    // Loading the new file and saving it again must give byte-identical output.
    const CliResult again = RunCliProgram({"save", file, "-o", (dir / "again.tq2").string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(ReadWholeFile(dir / "again.tq2"), ReadWholeFile(file));
}

// Saving through a link replaces the file the link names, which keeps its permissions; nothing
// else is left in the folder.
TEST(CliSave, OverALinkTheLinkedFileIsReplacedWithItsPermissions) {
    TempDir dir;
    fs::create_directory(dir / "crew");
    WriteWholeFile(dir / "crew" / "Jul.tq2", SmallFile());
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                       fs::perms::group_write | fs::perms::others_read;
    // replace sets exactly these bits, so the comparison after the save does not depend on the
    // umask.
    fs::permissions(dir / "crew" / "Jul.tq2", perms, fs::perm_options::replace);
    // The relative target is resolved against the link's own folder, so it names crew/Jul.tq2.
    fs::create_symlink("crew/Jul.tq2", dir / "link.tq2");
    const std::string link = (dir / "link.tq2").string();
    const CliResult r = RunCliProgram({"save", link, "-o", link, "--variant", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(dir / "crew" / "Jul.tq2").permissions(), perms);
    EXPECT_EQ(json::parse(RunCliProgram({"dump", link}).out)["ViewerMode"], 3);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "crew"))
        names.push_back(entry.path().filename().string());
    // Only the target stays in crew, so no temporary or backup file is left beside it.
    EXPECT_EQ(names, std::vector<std::string>{"Jul.tq2"});
}

TEST(CliSave, VariantsWriteTheViewerHeaders) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", SmallFile());
    for (int variant = 0; variant <= 3; ++variant) {
        const std::string out = (dir / ("v" + std::to_string(variant))).string();
        const CliResult r = RunCliProgram(
            {"save", (dir / "Jul.tq2").string(), "-o", out, "--variant", std::to_string(variant)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The 14 bytes starting at offset 9 must equal BlockHeaderText for the chosen variant 0 to
        // 3.
        EXPECT_EQ(ReadWholeFile(out).substr(9, 14), BlockHeaderText(variant));
        EXPECT_EQ(json::parse(RunCliProgram({"dump", out}).out)["ViewerMode"], variant);
    }
}

TEST(CliBlockFiles, RefusalsAndDamageInTheTranscript) {
    TempDir dir;
    const std::string good = SmallFile();
    // Dropping the last 3 bytes keeps the file readable but removes its end marker, which dump
    // reports with exit 0.
    WriteWholeFile(dir / "cut.tq2", good.substr(0, good.size() - 3));
    WriteWholeFile(dir / "text.tq2", "1 not a block file\n");
    std::filesystem::create_directory(dir / "folder");
    WriteWholeFile(dir / "Jul.tq2", good);
    const std::string missing = (dir / "missing.tq2").string();
    const std::string text = (dir / "text.tq2").string();
    const std::string cut = (dir / "cut.tq2").string();
    // Each case gives the arguments, the expected exit code and the exact standard error text,
    // including the trailing newline.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string transcript;
    } cases[] = {
        {{"dump", missing}, 1, "! [Tarvelstrand - Cannot Open File] " + missing + "\n"},
        {{"dump", text}, 1, "! [This is Not a Valid Tarvelstrand 2 File.] " + text + "\n"},
        {{"save", text, "-o", (dir / "x.tq2").string()},
         1,
         "! [This is Not a Valid Tarvelstrand 2 File.] " + text + "\n"},
        {{"dump", cut},
         0,
         "! [Tarvelstrand] This file may be currupt. No End Of File found. Consider loading Backup File\n"},
        {{"save", (dir / "Jul.tq2").string(), "-o", (dir / "folder").string()},
         1,
         "! [File Error] Unable to create file. File may be Read Only or In use by Another Application. Use "
         "Save As to Save as a new name\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCliProgram(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.transcript;
        EXPECT_EQ(r.err, c.transcript);
    }
    // A save that refuses its input must not create the output file.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.tq2"));
}

TEST(CliSave, UsageErrorsExit2) {
    TempDir dir;
    WriteWholeFile(dir / "Jul.tq2", SmallFile());
    const std::string file = (dir / "Jul.tq2").string();
    // These cases are, in order, save without -o, variant 4 (only 0 to 3 are accepted) and dump
    // without a file.
    const std::vector<std::vector<std::string>> cases = {
        {"save", file},
        {"save", file, "-o", (dir / "x").string(), "--variant", "4"},
        {"dump"},
    };
    for (const auto& args : cases) EXPECT_EQ(RunCliProgram(args).exitCode, 2) << args.size();
}

} // namespace
} // namespace tq::test
