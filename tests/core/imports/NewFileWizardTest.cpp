/*
 * Tests the new-file wizard and the New command. NewFileWizard starts from the base, equipment and
 * status last stored under BuildingBase, BuildingEqp and BuildingStatus. The first Next asks for
 * confirmation, then sets the schedule's key and month rules, stores the choices and moves on
 * through the loads. A refused or invalid choice keeps the wizard at step 0. NewFile asks before
 * dropping changes, takes the month dates and only then runs the wizard; TestWorkspace supplies
 * fake settings, queued UI answers and a log of view calls.
 */
#include "imports/NewFileWizard.h"
#include "model/MonthDatesDialog.h"
#include "shell/Commands.h"
#include "shell/FileCommands.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tq {
namespace {

using Kind = test::UiEvent::Kind;

TEST(NewFileWizard, OpensWithTheLastChoicesOrYyzDh8Capt) {
    test::TestWorkspace t;
    NewFileWizard fresh(t.ws);
    // With nothing stored, the wizard falls back to YYZ, DH8 and captain.
    EXPECT_EQ(NewFileWizard::kBases[fresh.base].text, "YYZ");
    EXPECT_EQ(NewFileWizard::kEquipment[fresh.equipment].text, "DH8");
    EXPECT_EQ(NewFileWizard::kStatuses[fresh.status].text, "CA");
    EXPECT_TRUE(fresh.EquipmentEnabled());
    EXPECT_FALSE(fresh.BackEnabled());
    EXPECT_EQ(fresh.Instructions().substr(0, 7), "Step 1:");

    t.fakes.settings.Write("TQ", "BuildingBase", "8");
    t.fakes.settings.Write("TQ", "BuildingEqp", "3");
    t.fakes.settings.Write("TQ", "BuildingStatus", "2");
    NewFileWizard last(t.ws);
    EXPECT_EQ(NewFileWizard::kBases[last.base].text, "YHZ");
    EXPECT_EQ(NewFileWizard::kEquipment[last.equipment].text, "DH4");
    // The stored choice turns the equipment list off, where the default left it on.
    EXPECT_FALSE(last.EquipmentEnabled());
}

TEST(NewFileWizard, ChoosingTheFileSetsKeyDefaultsAndSettings) {
    test::TestWorkspace t;
    NewFileWizard w(t.ws);
    w.base = 3;      // YUL
    w.equipment = 3; // CRJ
    w.status = 1;    // F/O
    // No answer is queued, so the confirmation goes through, as the fields checked below show.
    w.Next();
    const Schedule& s = t.schedule();
    EXPECT_EQ(t.ui().Questions(),
              std::vector<std::string>{"[Tarvelstrand] Confirm You Would Like to Create a New "
                                       "File for YUL CRJ FO"});
    // The key joins the base, equipment and status texts and ends in M.
    EXPECT_EQ(s.FileKey, "YULCRJFOM");
    EXPECT_EQ(s.CrewType, kFirstOfficers);
    EXPECT_EQ(s.DaysOffBlockHolder, 12);
    EXPECT_EQ(s.ReducedMaxBlock, 2700);
    EXPECT_EQ(s.ReducedMinDaysOff, 21);
    // The stored numbers are not the wizard's indexes: base 3 is stored as 6 and equipment 3 as 4,
    // while status 1 stays 1.
    EXPECT_EQ(t.fakes.settings.Read("TQ", "BuildingBase"), "6");
    EXPECT_EQ(t.fakes.settings.Read("TQ", "BuildingEqp"), "4");
    EXPECT_EQ(t.fakes.settings.Read("TQ", "BuildingStatus"), "1");
    // The month rules view is shown once the file is set up.
    EXPECT_NE(std::find(t.views.calls.begin(), t.views.calls.end(), "ShowMonthRules"), t.views.calls.end());
    EXPECT_EQ(w.Step(), 1);
    EXPECT_TRUE(w.BackEnabled());
}

TEST(NewFileWizard, RefusalsStayAtTheFirstStep) {
    test::TestWorkspace t;
    NewFileWizard w(t.ws);
    w.alternate = true;
    // A combination typed by hand is checked on its own, and YYZ DH8 CA is refused even though it
    // matches the list defaults.
    w.altBase = "YYZ";
    w.altEqp = "DH8";
    w.altStatus = "CA";
    w.Next();
    EXPECT_EQ(t.ui().Questions(),
              std::vector<std::string>{
                  "[Tarvelstrand] YYZDH8CA Is Not a Valid Base/Eqp/Status/Pairing Combination"});
    EXPECT_EQ(w.Step(), 0);

    w.alternate = false;
    w.base = 0;   // YVR
    w.status = 2; // FA / PU
    t.ui().answers.push_back(Answer::No);
    w.Next();
    EXPECT_EQ(t.ui().Questions().back(),
              "[Tarvelstrand] Confirm You Would Like to Create a New File for YVR FA");
    EXPECT_EQ(w.Step(), 0);
    // The declined confirmation leaves the schedule without a key.
    EXPECT_TRUE(t.schedule().FileKey.empty());
}

// Every file dialog cancelled: the steps still walk to the end with every line "Not Loaded";
// Finished opens the file and builds the blocks.
TEST(NewFileWizard, CancelledLoadsStillReachTheEnd) {
    test::TestWorkspace t;
    NewFileWizard w(t.ws);
    // No answers are queued, so every file dialog is cancelled, yet each Next still advances a
    // step.
    for (int i = 0; i < 6; ++i) w.Next();
    EXPECT_EQ(w.Step(), 6);
    EXPECT_EQ(w.Instructions(), "New File Created. Click Finished to start Building Blocks.");
    EXPECT_FALSE(w.NextEnabled());
    for (auto line : {NewFileWizard::kRoster, NewFileWizard::kAbsences, NewFileWizard::kOverlapInfo,
                      NewFileWizard::kCurrentPairings})
        EXPECT_EQ(w.StatusText(line), "Not Loaded");
    // Only one save dialog appears along the way.
    EXPECT_EQ(t.ui().Count(Kind::SaveFile), 1);
    w.Back();
    EXPECT_EQ(w.Step(), 5);
    EXPECT_FALSE(w.NextEnabled());
    // Finish works from step 5 too: it opens the file and builds the blocks.
    w.Finish();
    EXPECT_EQ(t.ws.fileState, FileState::FileOpen);
    EXPECT_TRUE(t.schedule().BlocksBuilt);
}

TEST(NewFileWizard, SecondMonthAbsencesAreOffered) {
    test::TestWorkspace t;
    std::vector<bool> loads;
    // The absences loader is replaced; its bool says whether it loads the second month.
    NewFileWizard w(t.ws, {.absences = [&](Workspace&, bool next) {
                        loads.push_back(next);
                        return true;
                    }});
    w.Next();
    w.Next();
    // Declining this question skips the second month's absences, so the loader ran once, with
    // false.
    t.ui().answers.push_back(Answer::No);
    w.Next();
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_EQ(w.StatusText(NewFileWizard::kAbsences), "Done");
}

TEST(NewFile, AsksThenTakesTheMonthThenTheWizard) {
    test::TestWorkspace t;
    t.schedule().Modified = true;
    t.ui().answers = {Answer::No};
    // The caution is declined, so New does not leave an untitled schedule behind.
    EXPECT_FALSE(RunCommand(t.ws, kCmdNew) && t.schedule().Untitled);
    EXPECT_EQ(t.ui().Questions(),
              std::vector<std::string>{"[Caution!] All changes to file will be lost. Delete Anyway"});

    // The month dates dialog cancelled: an empty, untitled schedule without a file.
    t.schedule().Modified = false;
    // With no month dates hook, the dialog counts as cancelled and the wizard never runs.
    EXPECT_FALSE(NewFile(t.ws));
    EXPECT_EQ(t.ui().Questions().back(), "[Tarvelstrand] Would you like to create a new file");
    EXPECT_TRUE(t.schedule().Untitled);
    EXPECT_EQ(t.ws.fileState, FileState::NoFile);
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand - untitled.blk");
    EXPECT_EQ(std::count(t.views.calls.begin(), t.views.calls.end(), "RunNewFileWizard"), 0);

    // The hook runs a real month dates dialog from a December date, and its Ok takes the proposed
    // next month.
    t.views.newMonthDates = [&] {
        MonthDatesDialog dates(Date::FromDmy(11, 12, 2026));
        return dates.Ok(t.schedule(), t.ui());
    };
    EXPECT_TRUE(NewFile(t.ws));
    EXPECT_EQ(t.schedule().DaysInMonth, 30); // the proposal after December: 1-30 January
    EXPECT_EQ(std::count(t.views.calls.begin(), t.views.calls.end(), "RunNewFileWizard"), 1);
}

} // namespace
} // namespace tq
