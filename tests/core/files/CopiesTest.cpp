/*
 * Tests for backups, autosave, viewer and company copies without personal data, and emailing the
 * file, all driven through a TestWorkspace whose fake clock, settings, mailer, dialog answers and
 * event log are inspected. OpenMonth saves and reloads a two-line month in a temporary folder and
 * then clears the recorded events, so each test sees only what its own calls produce. SameSchedule
 * compares a file on disk with the bytes WriteBlockStream would give for the schedule now, so a
 * backup counts as correct when it matches a fresh save.
 */
#include "files/Copies.h"
#include "files/BlockFile.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tq {
namespace {

namespace fs = std::filesystem;

// A saved, opened month of two lines with personal data.
struct OpenMonth {
    // The members are initialised in order: file is built from dir, so dir must stay declared
    // first.
    test::TempDir dir;
    test::TestWorkspace t;
    std::string file = (dir / "Jul.tq2").string();

    // Fills the month, saves and reloads it, so the schedule in memory is the one loaded from the
    // named file.
    OpenMonth() {
        Schedule& s = t.schedule();
        s.SetMonthDates(Date::FromDmy(1, 7, 2026), Date::FromDmy(31, 7, 2026));
        s.FileKey = "YYZDH8CAZ";
        s.EmployeeCount = 2;
        for (int e = 0; e < 2; ++e) {
            TPilot& line = s.Employees[static_cast<std::size_t>(e)];
            line.Name = e ? "JONES" : "SMITH";
            line.EmployeeNumber = 100 + e;
            line.Phone1 = "555 0100";
            line.Phone2 = "555 0101";
            line.QuickNotes = "notes";
            line.SavedFilters = "filters";
            line.BidText = "bid";
            line.DayLocked[0] = 1;
            line.DayOffRequest[30] = 2;
            line.DayOffRequest[40] = 3; // previous-month window of month day 9
            // Slot 61 is the last of the 62 slots (0 to DaysInMonth + 30) of a 31-day month.
            line.DayOffRequest[61] = 4;
        }
        s.History.Insert({1, 2, 0, 0});
        s.SharedNotes = "shared";
        s.FileName = file;
        EXPECT_TRUE(SaveBlockFile(t.ws, file, kBlockFileVariant));
        EXPECT_TRUE(LoadBlockFile(t.ws, file));
        // Clearing the dialogs and the log here hides what the save and load recorded from the
        // tests.
        t.ui().events.clear();
        t.log.text.clear();
    }
    Schedule& s() { return t.schedule(); }
};

// The file holds the schedule as a save of it now would write it.
bool SameSchedule(const fs::path& file, const Schedule& s) {
    return test::ReadWholeFile(file) == WriteBlockStream(s, kBlockFileVariant, {true, false, false});
}

TEST(BackupFileName, NameWithoutFolderAndExtensionAndTheDateWithBlanks) {
    const LocalDateTime now{2024, 7, 5, 9, 7, 0};
    // The dated name uses the stem, day, month and year without padding, then "at" and the
    // four-digit time, 9:07 giving "0907", and the ".TQ2" after a blank.
    EXPECT_EQ(BackupFileName("/crew/Jul.tq2", true, now), "Jul 5 7 2024 at 0907 .TQ2");
    EXPECT_EQ(BackupFileName("/crew/Jul.tq2", false, now), "Jul.TQ2");
    // A name without an extension still gets ".TQ2".
    EXPECT_EQ(BackupFileName("/crew/Jul", false, now), "Jul.TQ2");
}

TEST(Backup, SavesIntoTheLocationAndKeepsTheChoice) {
    OpenMonth m;
    fs::create_directory(m.dir / "bk");
    m.t.fakes.clock.now = {2024, 7, 5, 9, 7, 0};
    const BackupChoice choice{(m.dir / "bk").string(), true};
    ASSERT_TRUE(AcceptBackupChoice(m.t.ws, choice));
    // The backup writes the file but leaves the schedule modified and its name unchanged.
    ASSERT_TRUE(SaveBackup(m.t.ws, choice));
    EXPECT_TRUE(SameSchedule(m.dir / "bk" / "Jul 5 7 2024 at 0907 .TQ2", m.s()));
    EXPECT_TRUE(m.s().Modified);
    EXPECT_EQ(m.s().FileName, m.file);
    EXPECT_EQ(m.t.fakes.settings.Read("TQ", "LastBackupPath"), choice.location);
    EXPECT_EQ(m.t.fakes.settings.Read("TQ", "LastBackupDateTimeOpt"), "1");
    // The location and the dated choice kept in the settings come back as the dialog defaults.
    const BackupChoice back = BackupDialogDefaults(m.t.fakes.settings, m.file);
    EXPECT_EQ(back.location, choice.location);
    EXPECT_TRUE(back.dated);
}

// Without a kept folder (or with one that is gone, such as a drive of the Windows program) the
// backup proposes the block file's folder, else the home folder.
TEST(Backup, TheDefaultLocationIsTheFilesFolder) {
    test::TempDir dir;
    test::MemorySettings settings;
    const std::string file = (dir / "Jul.tq2").string();
    EXPECT_EQ(BackupDialogDefaults(settings, file).location, dir.Path().string());
    // A kept location that is not a folder here falls back to the file's folder, as a vanished
    // folder does.
    settings.Write("TQ", "LastBackupPath", "C:\\");
    EXPECT_EQ(BackupDialogDefaults(settings, file).location, dir.Path().string());
    settings.Write("TQ", "LastBackupPath", (dir / "gone").string());
    EXPECT_EQ(BackupDialogDefaults(settings, file).location, dir.Path().string());
    // Without a file the home folder is proposed; this is checked only when HOME names a folder.
    if (const char* home = std::getenv("HOME"); home && fs::is_directory(home)) {
        EXPECT_EQ(BackupDialogDefaults(settings, "").location, home);
    }
    fs::create_directory(dir / "bk");
    settings.Write("TQ", "LastBackupPath", (dir / "bk").string());
    EXPECT_EQ(BackupDialogDefaults(settings, file).location, (dir / "bk").string());
}

// OK takes any folder there is, a short or relative one included, and refuses an empty location
// or one that names no folder.
TEST(Backup, DialogRulesAndRefusals) {
    test::TestWorkspace t;
    test::TempDir dir;
    fs::create_directory(dir / "bk");
    test::WriteWholeFile(dir / "file", "");
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    // A relative folder is taken against the current folder, which is restored right after so
    // later tests are not affected.
    EXPECT_TRUE(AcceptBackupChoice(t.ws, {"bk", true}));
    EXPECT_TRUE(AcceptBackupChoice(t.ws, {".", true}));
    EXPECT_TRUE(AcceptBackupChoice(t.ws, {"/", true}));
    fs::current_path(before);
    EXPECT_TRUE(t.ui().Messages().empty());
    // Each refusal shows the same single message, so the dialog events are cleared before each
    // case.
    for (const std::string& refused :
         {std::string(), std::string("C:\\"), (dir / "gone").string(), (dir / "file").string()}) {
        SCOPED_TRACE(refused);
        t.ui().events.clear();
        EXPECT_FALSE(AcceptBackupChoice(t.ws, {refused, true}));
        EXPECT_EQ(t.ui().Messages(),
                  std::vector<std::string>{
                      "[Tarvelstrand] You must select a location to backup the file or Cancel"});
    }

    test::TestWorkspace untitled;
    untitled.schedule().Untitled = true; // and Save As is cancelled
    Backup(untitled.ws);
    EXPECT_EQ(untitled.ui().Messages(),
              std::vector<std::string>{"[File Not Named] Cannot Backup File. Select Save As from File Menu"});
}

TEST(Autosave, EveryTwentiethTickOfAChangedBuiltNamedFile) {
    OpenMonth m;
    m.s().Modified = true;
    // Nineteen ticks write nothing; the twentieth writes the stem with ".BAK" beside the file.
    for (int tick = 0; tick < 19; ++tick) AutosaveTick(m.t.ws);
    EXPECT_FALSE(fs::exists(m.dir / "Jul.BAK"));
    AutosaveTick(m.t.ws);
    EXPECT_TRUE(SameSchedule(m.dir / "Jul.BAK", m.s()));
    // Autosave leaves the schedule modified, so it does not stand in for a save.
    EXPECT_TRUE(m.s().Modified);
    EXPECT_EQ(m.t.log.text, "BackupTimerTrigger\nSaveBlksBegin\nSaveBlksEnd\nBackupTimerFinish\n");
}

TEST(Autosave, NothingWithoutChangesBuiltGridExtensionOrSetting) {
    const struct {
        const char* what;
        bool modified, built, autoSave;
        const char* name;
        const char* log;
    } cases[] = {
        {"no change", false, true, true, "Jul.tq2", ""},
        {"not built", true, false, true, "Jul.tq2", ""},
        {"setting off", true, true, false, "Jul.tq2", ""},
        {"no extension", true, true, true, "Jul",
         "BackupTimerTrigger\nBackup Timer Failed FileData FileName data missing\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenMonth m;
        m.s().Modified = c.modified;
        m.s().BlocksBuilt = c.built;
        m.t.ws.preferences.autoSave = c.autoSave;
        m.s().FileName = (m.dir / c.name).string();
        for (int tick = 0; tick < 20; ++tick) AutosaveTick(m.t.ws);
        EXPECT_EQ(m.t.log.text, c.log);
        EXPECT_FALSE(fs::exists(m.dir / "Jul.BAK"));
    }
}

TEST(ViewerCopy, TargetsBesideTheFile) {
    // Viewer copies go into a Viewer subfolder with a prefix for each variant and the ".tqv"
    // extension; the company copy keeps the name in a Company subfolder.
    EXPECT_EQ(ViewerCopyName("/crew/Jul.tq2", kViewerFinal), "/crew/Viewer/Final_Jul.tqv");
    EXPECT_EQ(ViewerCopyName("/crew/Jul.tq2", kViewerPreBuild), "/crew/Viewer/PreBuild_Jul.tqv");
    EXPECT_EQ(ViewerCopyName("/crew/Jul.tq2", kViewerPreSked), "/crew/Viewer/Presked_Jul.tqv");
    EXPECT_EQ(CompanyCopyName("/crew/Jul.tq2"), "/crew/Company/Jul.tq2");
}

TEST(ViewerCopy, TheCopyLacksThePersonalDataAndMemoryKeepsIt) {
    OpenMonth m;
    // The Yes answer is what makes the copy get mailed.
    m.t.ui().answers = {Answer::Yes};
    ASSERT_TRUE(SaveViewerCopy(m.t.ws, kViewerFinal));
    const std::string target = (m.dir / "Viewer" / "Final_Jul.tqv").string();
    EXPECT_EQ(m.t.ui().Questions(),
              std::vector<std::string>{"[Tarvelstrand] Viewer File Saved as " + target +
                                       " without personal data.\nDo you want to e-mail the tqv file now."});
    EXPECT_EQ(m.t.fakes.mailer.sent, std::vector<std::string>{target});
    // Read back from the working file: the personal data are in memory again.
    EXPECT_EQ(m.s().Employees[1].Phone1, "555 0100");
    EXPECT_EQ(m.s().History.Size(), 1u);
    EXPECT_EQ(m.s().SharedNotes, "shared");
    EXPECT_EQ(m.s().ViewerMode, 0);
    EXPECT_TRUE(m.s().BlocksBuilt);

    test::TestWorkspace viewer;
    ASSERT_TRUE(LoadBlockFile(viewer.ws, target));
    const Schedule& v = viewer.schedule();
    EXPECT_EQ(v.ViewerMode, kViewerFinal);
    EXPECT_EQ(v.Employees[1].Name, "JONES");
    EXPECT_EQ(v.Employees[1].Phone1, "");
    EXPECT_EQ(v.Employees[1].Phone2, "");
    EXPECT_EQ(v.Employees[1].QuickNotes, "");
    EXPECT_EQ(v.Employees[1].SavedFilters, "");
    EXPECT_EQ(v.Employees[1].BidText, "");
    EXPECT_EQ(v.Employees[1].DayLocked[0], 0);
    // Slot 30 lies in the month and is cleared, while slot 40 is past the month days and stays.
    EXPECT_EQ(v.Employees[1].DayOffRequest[30], 0);
    EXPECT_EQ(v.Employees[1].DayOffRequest[40], 3); // beyond the month days
    EXPECT_EQ(v.History.Size(), 0u);
    EXPECT_EQ(v.SharedNotes, "");
}

TEST(CompanyCopy, ABlockFileWithTheSharedNotesAndNoFlagsOfAnySlot) {
    OpenMonth m;
    // No means nothing is mailed.
    m.t.ui().answers = {Answer::No};
    ASSERT_TRUE(SaveCompanyCopy(m.t.ws));
    const std::string target = (m.dir / "Company" / "Jul.tq2").string();
    EXPECT_EQ(m.t.ui().Questions(),
              std::vector<std::string>{"[Tarvelstrand] File Saved as " + target +
                                       " without personal data.\nDo you want to e-mail the tq2 file now."});
    EXPECT_TRUE(m.t.fakes.mailer.sent.empty());
    test::TestWorkspace company;
    ASSERT_TRUE(LoadBlockFile(company.ws, target));
    const Schedule& c = company.schedule();
    EXPECT_EQ(c.ViewerMode, 0);
    EXPECT_EQ(c.SharedNotes, "shared");
    EXPECT_EQ(c.Employees[0].Phone1, "");
    EXPECT_EQ(c.Employees[0].DayOffRequest[40], 0);
    // The company copy clears every slot up to 61, unlike the viewer copy, while memory keeps its
    // value.
    EXPECT_EQ(c.Employees[0].DayOffRequest[61], 0); // slots 0..DaysInMonth + 30: all 62 of a 31-day month
    EXPECT_EQ(m.s().Employees[0].DayOffRequest[40], 3);
}

TEST(ReducedCopies, AnUnnamedFileOrAFailedSaveStopsBeforeAnythingIsBlanked) {
    test::TestWorkspace unnamed;
    // An unnamed schedule refuses both copies with a message and blanks nothing.
    EXPECT_FALSE(SaveViewerCopy(unnamed.ws, kViewerFinal));
    EXPECT_FALSE(SaveCompanyCopy(unnamed.ws));
    EXPECT_EQ(unnamed.ui().Messages(),
              (std::vector<std::string>{"[File Error] File Must be Named First, Select Save As",
                                        "[File Error] File Must be Named First, Select Save As"}));

    OpenMonth m;
    m.s().Employees[0].QuickNotes = "changed, not saved";
    // A read-only working file makes the save fail; memory keeps the unsaved change and no Viewer
    // folder is made.
    fs::permissions(m.file, fs::perms::owner_read);
    EXPECT_FALSE(SaveViewerCopy(m.t.ws, kViewerFinal));
    // The permissions are restored right after the call, so a failing check below cannot leave the
    // file read-only.
    fs::permissions(m.file, fs::perms::owner_all);
    EXPECT_EQ(m.s().Employees[0].QuickNotes, "changed, not saved");
    EXPECT_FALSE(fs::exists(m.dir / "Viewer"));
}

TEST(EmailFile, SavesChangesWarnsAndSends) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        OpenMonth m;
        m.s().Modified = true;
        m.s().SharedNotes = "changed";
        m.t.ui().answers = {answer};
        EmailFile(m.t.ws);
        // The changes are saved whatever the answer, while the file is mailed only after Yes.
        EXPECT_FALSE(m.s().Modified);
        EXPECT_EQ(
            m.t.ui().Questions(),
            std::vector<std::string>{"[Tarvelstrand] This email file will include all personal data.\n Use "
                                     "Export feature for Saving without personal data.\n Do you want to "
                                     "Continue?"});
        EXPECT_EQ(m.t.fakes.mailer.sent.size(), answer == Answer::Yes ? 1u : 0u);
    }
}

} // namespace
} // namespace tq
