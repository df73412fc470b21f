/*
 * Checks setting::kAll, the table of every settings key with its section, name, default and
 * reader, against a hand-written list. It also checks the readers against that table. A name may
 * appear once per reader, each time with its own default. The second test reads an empty store to
 * compare each reader's defaults with the table. It then writes the opposite of every 0 or 1
 * default and expects each flag to flip, which shows the readers read the key the table names.
 */
#include "files/SettingsKeys.h"
#include "files/Copies.h"
#include "files/PreferencesDialog.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tq {
namespace {

// One expected entry; fallback is the default as it would be stored.
struct Row {
    const char* section;
    const char* key;
    const char* fallback;
};

// Every key of the settings file with the default each reader takes. Folders default to nothing
// (the dialog's or the backup's own choice); PrintXes, XPadding and YPadding have two readers.
constexpr Row kExpected[] = {
    {"TQ", "Grid", "0"},
    {"TQ", "Layovers", "1"},
    {"TQ", "AutoSave", "1"},
    {"TQ", "RemindBackup", "1"},
    {"TQ", "PrintXes", "1"},
    {"TQ", "PrintXes", "0"},
    {"TQ", "ShowFullPair", "0"},
    {"TQ", "ShowFullLayOver", "0"},
    {"TQ", "HoldCtrlKey", "1"},
    {"TQ", "AllowIllegal", "1"},
    {"TQ", "DebugFile", "0"},
    {"TQ", "DisableFTP", "0"},
    {"TQ", "XPadding", "09"},
    {"TQ", "XPadding", "10"},
    {"TQ", "YPadding", "05"},
    {"TQ", "YPadding", "07"},
    {"TQ", "Font", "Arial,16,7,400"},
    {"TQ", "CustomColors",
     "000,000,000,000,000,255,255,000,000,128,000,128,000,255,000,255,255,000,128,255,255,000,000,000,000,"
     "000,255,"
     "000,000,000,255,000,000,192,192,192,192,192,192"},
    {"TQ", "LastBlkPath", ""},
    {"TQ", "LastBlkDrive", "30"},
    {"TQ", "LastPRGPath", ""},
    {"TQ", "LastRosterPath", ""},
    {"TQ", "LastCrewAbsPath", ""},
    {"TQ", "LastOverlapDataPath", ""},
    {"TQ", "LastFrenchPath", ""},
    {"TQ", "LastBoxPath", ""},
    {"TQ", "LastBAWPath", ""},
    {"TQ", "LastBackupPath", ""},
    {"TQ", "LastBackupDateTimeOpt", "1"},
    {"TQ", "BidWinX", "200"},
    {"TQ", "BidWinY", "300"},
    {"TQ", "BidWinW", "300"},
    {"TQ", "BidWinH", "200"},
    {"TQ", "BuildingBase", "4"},
    {"TQ", "BuildingEqp", "1"},
    {"TQ", "BuildingStatus", "0"},
    {"CLIPBOARD", "ClipPairs", "0"},
    {"CLIPBOARD", "ClipXes", "0"},
};

// Joins section/name=fallback, so table rows and expected rows compare as plain strings and
// failures print readably.
std::string Text(const SettingKey& k) {
    return std::string(k.section) + "/" + std::string(k.name) + "=" + std::string(k.fallback);
}

TEST(SettingsKeys, EveryKeyWithTheDefaultOfEachReader) {
    std::multiset<std::string> expected, table;
    // Multisets keep the repeated names of two-reader keys, so a missing or extra reader shows up
    // as a count difference.
    for (const Row& r : kExpected) expected.insert(std::string(r.section) + "/" + r.key + "=" + r.fallback);
    for (const SettingKey& k : setting::kAll) table.insert(Text(k));
    EXPECT_EQ(table, expected);
    // A key listed twice is one per reader, each with its own default.
    std::set<std::string> readers;
    for (const SettingKey& k : setting::kAll)
        EXPECT_TRUE(readers.insert(std::string(k.name) + "/" + std::string(k.reader)).second) << Text(k);
}

// The readers take their defaults from the table, and read the key the table names: a file
// holding the opposite of every default turns every value over.
TEST(SettingsKeys, TheReadersFollowTheTable) {
    const auto on = [](const SettingKey& k) { return k.fallback != "0"; };
    test::MemorySettings empty;
    const Preferences start = ReadStartupPreferences(empty);
    const PreferencesForm form = ReadPreferencesForm(empty);
    // Only the dated flag of the backup dialog is used below.
    const BackupChoice backup = BackupDialogDefaults(empty, "");
    const struct {
        const SettingKey& key;
        bool startUp, dialog;
    } flags[] = {
        {setting::kGrid, start.grid, form.grid},
        {setting::kLayovers, start.layovers, form.layovers},
        {setting::kAutoSave, start.autoSave, form.autoSave},
        {setting::kShowFullPair, start.showFullPair, form.showFullPair},
        {setting::kShowFullLayOver, start.showFullLayOver, form.showFullLayOver},
        {setting::kHoldCtrlKey, start.holdCtrlKey, form.holdCtrlKey},
        {setting::kAllowIllegal, start.allowIllegal, form.allowIllegal},
        {setting::kDebugFile, start.debugFile, form.debugFile},
    };
    // The start-up reader and the dialog reader of each flag must both take the table's default.
    for (const auto& f : flags) {
        EXPECT_EQ(f.startUp, on(f.key)) << Text(f.key);
        EXPECT_EQ(f.dialog, on(f.key)) << Text(f.key);
    }
    EXPECT_EQ(form.remindBackup, on(setting::kRemindBackup));
    EXPECT_EQ(form.printXes, on(setting::kPrintXes));
    EXPECT_EQ(form.disableFtp, on(setting::kDisableFtp));
    EXPECT_EQ(backup.dated, on(setting::kLastBackupDateTimeOpt));
    // Start-up paddings are numbers: 9 and 5, read from the texts "09" and "05".
    EXPECT_EQ(start.xPadding, 9);
    EXPECT_EQ(start.yPadding, 5);
    // The dialog keeps its paddings as text equal to its own rows, "10" and "07".
    EXPECT_EQ(form.xPadding, setting::kXPaddingInDialog.fallback);
    EXPECT_EQ(form.yPadding, setting::kYPaddingInDialog.fallback);
    // Writing the default font back gives exactly the default text.
    EXPECT_EQ(FontSettingText(start.font), setting::kFont.fallback);
    // The writer ends every group with a comma, the default text its last one without.
    EXPECT_EQ(CustomColorsText(start.colours), std::string(setting::kCustomColors.fallback) + ",");

    test::MemorySettings turned;
    // Only keys whose default is "0" or "1" are flipped. PrintXes has both defaults, so it is
    // written twice with opposite values and the later write decides it; the checks below leave
    // printXes out.
    for (const SettingKey& k : setting::kAll)
        if (k.fallback == "0" || k.fallback == "1") turned.Write(k.section, k.name, on(k) ? "0" : "1");
    const Preferences startTurned = ReadStartupPreferences(turned);
    const PreferencesForm formTurned = ReadPreferencesForm(turned);
    EXPECT_NE(startTurned.grid, start.grid);
    EXPECT_NE(startTurned.layovers, start.layovers);
    EXPECT_NE(startTurned.autoSave, start.autoSave);
    EXPECT_NE(startTurned.showFullPair, start.showFullPair);
    EXPECT_NE(startTurned.showFullLayOver, start.showFullLayOver);
    EXPECT_NE(startTurned.holdCtrlKey, start.holdCtrlKey);
    EXPECT_NE(startTurned.allowIllegal, start.allowIllegal);
    EXPECT_NE(startTurned.debugFile, start.debugFile);
    EXPECT_NE(formTurned.remindBackup, form.remindBackup);
    EXPECT_NE(formTurned.disableFtp, form.disableFtp);
    // The backup defaults are read afresh from the flipped store.
    EXPECT_NE(BackupDialogDefaults(turned, "").dated, backup.dated);
}

} // namespace
} // namespace tq
