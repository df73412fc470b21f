/*
 * Tests of the command layer. They cover the two menu trees, one with no file open and one with a
 * file open, and their captions, keys, enable rules and check rules. They also cover the questions
 * CommandAvailable, CommandEnabled and CommandChecked, which are answered from the workspace's
 * file state, the schedule's flags, the fake mailer and the recording views. Menu trees are walked
 * depth-first: popups are entered, separators are skipped or shown as "-", and only leaf entries
 * carry commands. Smaller tests run commands through RunCommand and check the fake UI's lists and
 * messages. Others cover crew-type guards, closing, shared notes and the frame caption.
 */
#include "shell/Commands.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tq {
namespace {

// Reads one level only; a popup shows its own caption, not its children.
std::vector<std::string> Captions(std::span<const MenuEntry> entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.emplace_back(e.IsSeparator() ? "-" : e.caption);
    return out;
}

// Visits only the command items, descending through every popup level, so commands nested under
// Print, Import, Export, Hide Blocks or Show Blocks are counted.
void ForEachItem(std::span<const MenuEntry> entries, const std::function<void(const MenuEntry&)>& f) {
    for (const auto& e : entries) {
        if (e.IsPopup()) {
            ForEachItem(e.children, f);
        } else if (!e.IsSeparator()) {
            f(e);
        }
    }
}

TEST(Menus, WithoutAFileOnlyNewOpenExitAndAboutAreThere) {
    const auto menu = NoFileMenu();
    EXPECT_EQ(Captions(menu), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(Captions(menu[0].children), (std::vector<std::string>{"&New", "&Open", "-", "E&xit"}));
    EXPECT_EQ(Captions(menu[1].children), (std::vector<std::string>{"&About Tarvelstrand..."}));
}

TEST(Menus, TheOpenFileMenuHoldsEveryCommandOnceWithItsKey) {
    const auto menu = FileOpenMenu();
    EXPECT_EQ(Captions(menu), (std::vector<std::string>{"&File", "&Edit", "&Build", "&View", "&Help"}));
    std::set<int> seen;
    int items = 0;
    ForEachItem(menu, [&](const MenuEntry& e) {
        ++items;
        // A command reached from two menu items would fail the set insert here.
        EXPECT_TRUE(seen.insert(e.cmd).second) << e.cmd;
    });
    // This matches the 54 rows of the command table in the next test.
    EXPECT_EQ(items, 54);
    struct Key {
        int cmd;
        const char* key;
    } keys[] = {{kCmdBackup, "F8"},        {kCmdUndo, "F1"},           {kCmdPairingsWindow, "F4"},
                {kCmdToolbox, "F5"},       {kCmdPairingFilters, "F6"}, {kCmdHistory, "H"},
                {kCmdOpenOnly, "F3, Tab"}, {kCmdGlobalInfo, "F9"}};
    for (const auto& k : keys) {
        const MenuEntry* e = FindMenuEntry(k.cmd);
        ASSERT_NE(e, nullptr) << k.cmd;
        EXPECT_EQ(e->key, k.key) << k.cmd;
    }
    // Import Roster is listed but never enabled, so its menu item stays grey.
    EXPECT_EQ(FindMenuEntry(kCmdImportRoster)->enable, EnableRule::Never);
}

// MENU_1 item by item, top to bottom: the path of popups, the caption, the key column and the
// enabling rule of the command table.
TEST(Menus, TheOpenFileMenuFollowsTheCommandTable) {
    using R = EnableRule;
    struct Row {
        int cmd;
        // For example, "File/Print/&Print Blocks...": the popups "File" and "Print" lose their
        // '&', while the item keeps it.
        std::string item; // popups without their '&', then the item's caption
        std::string key;
        EnableRule enable;
        bool operator==(const Row&) const = default;
    };
    const std::vector<Row> table = {
        {201, "File/&New...", "", R::Always},
        {202, "File/&Open...", "", R::Always},
        {203, "File/&Save", "", R::FileOpenNotUntitled},
        {204, "File/Save &As...", "", R::FileOpen},
        {300, "File/e-&mail to...", "", R::NotUntitledWithMail},
        {129, "File/&Backup...", "F8", R::NotUntitled},
        {124, "File/Print/&Print Blocks...", "", R::Built},
        {160, "File/Print/Print Blocks to Clipboard", "", R::Always},
        {130, "File/Print/Print Pairin&gs...", "", R::Built},
        {147, "File/Print/P&rint Setup...", "", R::Always},
        {225, "File/Print/Print Pairing Report to Clipboard", "", R::Always},
        {11845, "File/Import/&Roster from Extract...", "", R::Never},
        {11844, "File/Import/&Crew Absences from Extract...", "", R::Always},
        {11848, "File/Import/&Next Month's Absences from Extract...", "", R::Always},
        {11846, "File/Import/Last Month's Data from  Extract...", "", R::Always},
        {128, "File/Import/This Month's Pairings...", "", R::Always},
        {11853, "File/Import/AC Type and &French Data from LIS Files...", "", R::Always},
        {11855, "File/Import/Pilot Bids...", "", R::Always},
        {11875, "File/Import/Crew Blocks from BAW and LIN...", "", R::Always},
        {901, "File/Import/&ToolBox Items...", "", R::Always},
        {11843, "File/Export/Save &Internet .htm and .csv files", "", R::Always},
        {135, "File/Export/&Export Schedules for Bornemann CrewTrac", "", R::Always},
        {137, "File/Export/Finalize and Save &for Company...", "", R::Always},
        {351, "File/Export/Generate Training Report...", "", R::Always},
        {902, "File/Export/Save for Viewer...", "", R::Always},
        {136, "File/Se&tup Preferences...", "", R::Always},
        {24310, "File/E&xit", "", R::Always},
        {105, "Edit/Copy &Blocks to Clipboard", "", R::Built},
        {131, "Edit/&Roster...", "", R::Always},
        {132, "Edit/&Month...", "", R::Always},
        {133, "Edit/&Pairings...", "", R::Always},
        {11847, "Edit/&Change Pairing Crew Complement...", "", R::Always},
        {11842, "Edit/&Undo F1", "F1", R::Always},
        {140, "Build/&Build Blocks", "", R::Always},
        {101, "View/&Pairings Window", "F4", R::Built},
        {102, "View/&ToolBox", "F5", R::Built},
        {103, "View/Pairing &Filters Window", "F6", R::Always},
        {11854, "View/Bids Window", "", R::Built},
        {553, "View/Hide Blocks/Hide Leave Blocks", "", R::Always},
        {552, "View/Hide Blocks/Hide Completed Blocks", "", R::Always},
        {551, "View/Hide Blocks/Hide Check Pilot Blocks", "", R::Always},
        {554, "View/Hide Blocks/Hide Block Holders", "", R::Always},
        {557, "View/Show Blocks/Show Only Blockholders", "", R::Always},
        {555, "View/Show Blocks/Show Only Check Pilots", "", R::Always},
        {556, "View/Show Blocks/Show Only LTC", "", R::Always},
        {550, "View/Display Only Blocks Matching Search String", "", R::Always},
        {200, "View/&History", "H", R::Always},
        {108, "View/&Warnings and Exceptions", "", R::Always},
        {150, "View/Show &Only Open Pairings", "F3, Tab", R::Always},
        {155, "View/&Calculator", "", R::Always},
        {350, "View/Shared Notes for File...", "", R::Always},
        {127, "View/&Global Info...", "F9", R::Always},
        {11852, "Help/Keyboard &Shortcuts", "", R::Always},
        {205, "Help/&About Tarvelstrand and Support...", "", R::Always},
    };
    std::vector<Row> menu;
    // A std::function lets the lambda call itself on each popup's children. Separators are pushed
    // as "-" rows, and the table has no such row, so matching sizes also show that the open-file
    // menu holds no separator.
    std::function<void(std::span<const MenuEntry>, const std::string&)> walk =
        [&](std::span<const MenuEntry> entries, const std::string& path) {
            for (const MenuEntry& e : entries) {
                std::string caption(e.caption);
                if (e.IsPopup()) {
                    std::erase(caption, '&');
                    walk(e.children, path + caption + "/");
                } else {
                    menu.push_back(
                        {e.cmd, path + (e.IsSeparator() ? "-" : caption), std::string(e.key), e.enable});
                }
            }
        };
    walk(FileOpenMenu(), "");
    // A size mismatch would shift every later row, so it stops the test before the row-by-row
    // checks.
    ASSERT_EQ(menu.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(menu[i].cmd, table[i].cmd) << i << " " << table[i].item;
        EXPECT_EQ(menu[i].item, table[i].item) << table[i].cmd;
        EXPECT_EQ(menu[i].key, table[i].key) << table[i].cmd;
        EXPECT_EQ(menu[i].enable, table[i].enable) << table[i].cmd;
    }
    // Only these three items carry a check rule that is tested here; each is tied to a tool
    // window's open state.
    const std::pair<int, CheckRule> checks[] = {{kCmdPairingsWindow, CheckRule::PairingsWindow},
                                                {kCmdToolbox, CheckRule::ToolboxWindow},
                                                {kCmdBidsWindow, CheckRule::BidsWindow}};
    for (const auto& [cmd, check] : checks) EXPECT_EQ(FindMenuEntry(cmd)->check, check) << cmd;
}

// Menu items, keys and control-bar buttons ask the same question. With no file open only New,
// Open, Exit and About can be given, however the schedule's flags stand; with a file open the
// command table's rules decide, and a key without a menu item does nothing.
TEST(Menus, WhatCanBeGivenFollowsTheCurrentMenu) {
    // Save, Save As and About are added by hand, and every accelerator's command is added. This
    // way keys that have no menu item are judged as well.
    std::set<int> commands = {kCmdNew, kCmdOpen, kCmdSave, kCmdSaveAs, kCmdAbout};
    ForEachItem(FileOpenMenu(), [&](const MenuEntry& e) { commands.insert(e.cmd); });
    for (const Accelerator& a : Accelerators()) commands.insert(a.cmd);
    const std::set<int> noFile = {kCmdNew, kCmdOpen, kCmdExit, kCmdAbout};
    for (const bool untitled : {false, true}) {
        test::TestWorkspace t;
        t.schedule().Untitled = untitled;
        t.schedule().BlocksBuilt = true;
        // Comparing the data pointers shows the very NoFileMenu array is returned, not an equal
        // copy, whatever the Untitled and BlocksBuilt flags say.
        EXPECT_EQ(CurrentMenu(t.ws).data(), NoFileMenu().data());
        std::set<int> available;
        for (int cmd : commands)
            if (CommandAvailable(t.ws, cmd)) available.insert(cmd);
        EXPECT_EQ(available, noFile) << "untitled " << untitled;
    }

    test::TestWorkspace t;
    t.ws.fileState = FileState::FileOpen;
    EXPECT_EQ(CurrentMenu(t.ws).data(), FileOpenMenu().data());
    EXPECT_TRUE(CommandAvailable(t.ws, kCmdSave));
    EXPECT_TRUE(CommandAvailable(t.ws, kCmdBackup));
    EXPECT_TRUE(CommandAvailable(t.ws, kCmdPrintSetup));
    // Pairings Window needs a built grid, and this schedule has not been built.
    EXPECT_FALSE(CommandAvailable(t.ws, kCmdPairingsWindow)); // not built
    EXPECT_FALSE(CommandAvailable(t.ws, kCmdFilterBlocks));   // F2: no item, no action
    // An untitled schedule loses Save and Backup, which need a name, but keeps Save As, which
    // needs only an open file.
    t.schedule().Untitled = true;
    EXPECT_FALSE(CommandAvailable(t.ws, kCmdSave));
    EXPECT_TRUE(CommandAvailable(t.ws, kCmdSaveAs));
    EXPECT_FALSE(CommandAvailable(t.ws, kCmdBackup));
}

TEST(SmallDialogs, PrintSetupOpensThePrinterDialog) {
    test::TestWorkspace t;
    ASSERT_TRUE(RunCommand(t.ws, kCmdPrintSetup));
    EXPECT_EQ(t.views.calls, std::vector<std::string>{"ShowPrinterSetup"});
}

TEST(Menus, EnablingFollowsTheFileStateAndTheBuiltGrid) {
    test::TestWorkspace t;
    Workspace& ws = t.ws;
    const MenuEntry save{kCmdSave, "&Save", {}, EnableRule::FileOpenNotUntitled};
    const MenuEntry saveAs{kCmdSaveAs, "Save &As...", {}, EnableRule::FileOpen};
    // These ad hoc entries use the exit command so that only their enable rule decides.
    const MenuEntry built{kCmdExit, "x", {}, EnableRule::Built};
    const MenuEntry never{kCmdExit, "x", {}, EnableRule::Never};
    const MenuEntry mail{kCmdExit, "x", {}, EnableRule::NotUntitledWithMail};
    // Save and Save As are only judged once their actions exist; the rule itself is tested on a bound
    // command.
    const MenuEntry fileOpen{kCmdExit, "x", {}, EnableRule::FileOpen};
    const MenuEntry named{kCmdExit, "x", {}, EnableRule::FileOpenNotUntitled};

    // A fresh workspace starts with no file open, so the FileOpen rule fails.
    EXPECT_FALSE(CommandEnabled(ws, fileOpen));
    ws.fileState = FileState::FileOpen;
    EXPECT_TRUE(CommandEnabled(ws, fileOpen));
    ws.schedule.Untitled = true;
    EXPECT_FALSE(CommandEnabled(ws, named));
    EXPECT_FALSE(CommandEnabled(ws, mail));
    ws.schedule.Untitled = false;
    EXPECT_TRUE(CommandEnabled(ws, named));
    EXPECT_TRUE(CommandEnabled(ws, mail));
    // With mail unavailable, the mail rule fails even for a named file.
    t.fakes.mailer.available = false;
    EXPECT_FALSE(CommandEnabled(ws, mail));
    EXPECT_FALSE(CommandEnabled(ws, built));
    ws.schedule.BlocksBuilt = true;
    EXPECT_TRUE(CommandEnabled(ws, built));
    EXPECT_FALSE(CommandEnabled(ws, never));
    // A command without an action is never enabled, whatever its rule.
    if (!CommandBound(kCmdSave)) {
        EXPECT_FALSE(CommandEnabled(ws, save));
    }
    if (!CommandBound(kCmdSaveAs)) {
        EXPECT_FALSE(CommandEnabled(ws, saveAs));
    }
}

TEST(Menus, CheckMarksFollowTheToolWindows) {
    test::TestWorkspace t;
    const MenuEntry* e = FindMenuEntry(kCmdPairingsWindow);
    // The mark follows the recording views' pairingsOpen flag at the moment of asking.
    EXPECT_FALSE(CommandChecked(t.ws, *e));
    t.views.pairingsOpen = true;
    EXPECT_TRUE(CommandChecked(t.ws, *e));
    EXPECT_FALSE(CommandChecked(t.ws, *FindMenuEntry(kCmdBidsWindow)));
}

TEST(SmallDialogs, KeyboardShortcutsListTheKeysInOrder) {
    test::TestWorkspace t;
    ASSERT_TRUE(RunCommand(t.ws, kCmdKeyboardShortcuts));
    const auto* list = t.ui().LastOf(test::UiEvent::Kind::List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text, "Tarvelstrand Keyboard Shortcuts");
    // Thirteen lines, in key order: F1 Undo is first, and the left-arrow key's entry is last.
    ASSERT_EQ(list->lines.size(), 13u);
    EXPECT_EQ(list->lines.front(), "F1  Undo");
    EXPECT_EQ(list->lines[11], "=   Generate Pairing Report to Clipboard");
    EXPECT_EQ(list->lines.back(), "<-- View Last Month while Pressed");
}

TEST(SmallDialogs, SharedNotesStoreOnOkAndAreCut) {
    test::TestWorkspace t;
    StoreSharedNotes(t.ws, "Crew room closed on the 12th");
    EXPECT_EQ(t.schedule().SharedNotes, "Crew room closed on the 12th");
    EXPECT_TRUE(t.schedule().Modified);
    StoreSharedNotes(t.ws, std::string(40000, 'x'));
    // 40000 characters are cut down to kSharedNotesLimit, which the stored text is not allowed to
    // exceed.
    EXPECT_EQ(t.schedule().SharedNotes.size(), kSharedNotesLimit);
}

TEST(SmallDialogs, CalculatorMissingIsSaid) {
    test::TestWorkspace t;
    // The return value is not checked; only the one message saying the calculator cannot be run
    // is.
    RunCommand(t.ws, kCmdCalculator);
    EXPECT_EQ(t.ui().Messages().size(), 1u);
}

// The bids window is for pilots and the pairing filter window for cabin crew; the other crew
// gets the guard's message. The windows themselves are not in this program yet, so only the
// guarded case is offered.
TEST(Guards, BidsAndFilterWindowsFollowTheCrew) {
    struct Case {
        CrewTypeValue crew;
        int cmd;
        bool enabled;
        const char* message;
    };
    // Only the enabled cases are run, each giving exactly one message. The disabled ones are
    // skipped by the continue below, since running a command that cannot be given is not part of
    // this test.
    for (const Case& c :
         {Case{kCabinCrew, kCmdBidsWindow, true, "[Tarvelstrand] This Feauture is for Pilot use only."},
          Case{kCaptains, kCmdBidsWindow, false, ""},
          Case{kFirstOfficers, kCmdPairingFilters, true,
               "[Tarvelstrand] Please Select the Filter Window from the Bids Window"},
          Case{kCabinCrew, kCmdPairingFilters, false, ""}}) {
        test::TestWorkspace t;
        t.ws.fileState = FileState::FileOpen;
        t.schedule().BlocksBuilt = true;
        t.schedule().CrewType = c.crew;
        EXPECT_EQ(CommandEnabled(t.ws, *FindMenuEntry(c.cmd)), c.enabled) << c.cmd << " " << int(c.crew);
        if (!c.enabled) continue;
        RunCommand(t.ws, c.cmd);
        EXPECT_EQ(t.ui().Messages(), std::vector<std::string>{c.message});
    }
}

TEST(Closing, ClosesTheViewsWithoutAQuestionAndLogsTheEnd) {
    test::TestWorkspace t;
    t.schedule().BlocksBuilt = true;
    t.schedule().Modified = true;
    // Even with unsaved changes flagged, closing asks nothing. EndSession then clears BlocksBuilt
    // and logs the normal termination line last.
    CloseMainWindowQuery(t.ws);
    EndSession(t.ws);
    EXPECT_FALSE(t.schedule().BlocksBuilt);
    EXPECT_TRUE(t.ui().Questions().empty());
    EXPECT_TRUE(t.log.text.ends_with("Tarvelstrand Termination Normal\n"));
}

TEST(Caption, FollowsTheFile) {
    test::TestWorkspace t;
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand");
    t.schedule().Untitled = true;
    // An untitled schedule shows "untitled.blk" even while the workspace's file state is still
    // NoFile.
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand - untitled.blk");
    t.schedule().Untitled = false;
    t.schedule().FileName = "/crew/Jul.tq2";
    t.ws.fileState = FileState::FileOpen;
    // A named file is shown with its full path once the file state is FileOpen.
    EXPECT_EQ(FrameCaption(t.ws), "Tarvelstrand - /crew/Jul.tq2");
}

} // namespace
} // namespace tq
