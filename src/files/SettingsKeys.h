#pragma once
#include "platform/Services.h"

#include <array>
#include <string>
#include <string_view>

namespace tq {

// One key of the settings file as one reader sees it: its section, its name and the value the
// reader takes when the file lacks the key. A key whose readers take different defaults has one
// entry per reader.
struct SettingKey {
    std::string_view section;
    std::string_view name;
    std::string_view fallback;
    std::string_view reader; // who reads it with this default
};

// Every key of the settings file with its defaults. Folders are this platform's paths: a folder
// key without a value leaves the starting folder to the file dialog (or, for the backup, to the
// block file's folder), where the Windows program named a drive root.
namespace setting {

inline constexpr SettingKey kGrid{"TQ", "Grid", "0", "start-up, preferences"};
inline constexpr SettingKey kLayovers{"TQ", "Layovers", "1", "start-up, preferences"};
inline constexpr SettingKey kAutoSave{"TQ", "AutoSave", "1", "start-up, preferences"};
inline constexpr SettingKey kRemindBackup{"TQ", "RemindBackup", "1", "preferences"};
inline constexpr SettingKey kPrintXes{"TQ", "PrintXes", "1", "preferences"};
inline constexpr SettingKey kPrintXesWhenPrinting{"TQ", "PrintXes", "0", "printing of blocks"};
inline constexpr SettingKey kShowFullPair{"TQ", "ShowFullPair", "0", "start-up, preferences"};
inline constexpr SettingKey kShowFullLayOver{"TQ", "ShowFullLayOver", "0", "start-up, preferences"};
inline constexpr SettingKey kHoldCtrlKey{"TQ", "HoldCtrlKey", "1", "start-up, preferences"};
inline constexpr SettingKey kAllowIllegal{"TQ", "AllowIllegal", "1", "start-up, preferences"};
inline constexpr SettingKey kDebugFile{"TQ", "DebugFile", "0", "start-up, preferences"};
inline constexpr SettingKey kDisableFtp{"TQ", "DisableFTP", "0", "preferences"};
inline constexpr SettingKey kXPadding{"TQ", "XPadding", "09", "start-up"};
inline constexpr SettingKey kXPaddingInDialog{"TQ", "XPadding", "10", "preferences"};
inline constexpr SettingKey kYPadding{"TQ", "YPadding", "05", "start-up"};
inline constexpr SettingKey kYPaddingInDialog{"TQ", "YPadding", "07", "preferences"};
// "face,height,width,weight". Without the key the bold grid font is Arial 14/5/700; with it, the
// stored font with weight 700.
inline constexpr SettingKey kFont{"TQ", "Font", "Arial,16,7,400", "start-up"};
// Thirteen "%03d,%03d,%03d," groups (red, green, blue) in the order of the colours list.
inline constexpr SettingKey kCustomColors{
    "TQ", "CustomColors",
    "000,000,000,000,000,255,255,000,000,128,000,128,000,255,000,255,255,000,128,255,255,000,000,000,000,000,"
    "255,000,000,000,255,000,000,192,192,192,192,192,192",
    "start-up, colours"};
inline constexpr SettingKey kLastBlkPath{"TQ", "LastBlkPath", "", "open, save as"};
// The drive number of LastBlkPath (0 = A). A path here has no drive: LastBlkPath holds the whole
// folder, so the key is neither read nor written; it is listed so the file's keys are complete.
inline constexpr SettingKey kLastBlkDrive{"TQ", "LastBlkDrive", "30", "none (no drives)"};
// Read as LastPRGPath, written by the pairing load as LastPrgPath: keys match without case.
inline constexpr SettingKey kLastPrgPath{"TQ", "LastPRGPath", "", "pairing load, new-file wizard"};
inline constexpr SettingKey kLastRosterPath{"TQ", "LastRosterPath", "", "roster import"};
inline constexpr SettingKey kLastCrewAbsPath{"TQ", "LastCrewAbsPath", "", "absences import"};
inline constexpr SettingKey kLastOverlapDataPath{"TQ", "LastOverlapDataPath", "", "activity import"};
inline constexpr SettingKey kLastFrenchPath{"TQ", "LastFrenchPath", "", "pairing list scan"};
inline constexpr SettingKey kLastBoxPath{"TQ", "LastBoxPath", "", "toolbox import"};
inline constexpr SettingKey kLastBawPath{"TQ", "LastBAWPath", "", "block import (read only)"};
// Empty: the block file's folder, or the home folder for a schedule without one.
inline constexpr SettingKey kLastBackupPath{"TQ", "LastBackupPath", "", "backup"};
inline constexpr SettingKey kLastBackupDateTimeOpt{"TQ", "LastBackupDateTimeOpt", "1", "backup"};
inline constexpr SettingKey kBidWinX{"TQ", "BidWinX", "200", "bids window"};
inline constexpr SettingKey kBidWinY{"TQ", "BidWinY", "300", "bids window"};
inline constexpr SettingKey kBidWinW{"TQ", "BidWinW", "300", "bids window"};
inline constexpr SettingKey kBidWinH{"TQ", "BidWinH", "200", "bids window"};
inline constexpr SettingKey kBuildingBase{"TQ", "BuildingBase", "4", "new-file wizard"};
inline constexpr SettingKey kBuildingEqp{"TQ", "BuildingEqp", "1", "new-file wizard"};
inline constexpr SettingKey kBuildingStatus{"TQ", "BuildingStatus", "0", "new-file wizard"};
inline constexpr SettingKey kClipPairs{"CLIPBOARD", "ClipPairs", "0", "clipboard copy"};
inline constexpr SettingKey kClipXes{"CLIPBOARD", "ClipXes", "0", "clipboard copy"};

// The whole settings file, in the order of its sections.
inline constexpr std::array kAll{
    kGrid,
    kLayovers,
    kAutoSave,
    kRemindBackup,
    kPrintXes,
    kPrintXesWhenPrinting,
    kShowFullPair,
    kShowFullLayOver,
    kHoldCtrlKey,
    kAllowIllegal,
    kDebugFile,
    kDisableFtp,
    kXPadding,
    kXPaddingInDialog,
    kYPadding,
    kYPaddingInDialog,
    kFont,
    kCustomColors,
    kLastBlkPath,
    kLastBlkDrive,
    kLastPrgPath,
    kLastRosterPath,
    kLastCrewAbsPath,
    kLastOverlapDataPath,
    kLastFrenchPath,
    kLastBoxPath,
    kLastBawPath,
    kLastBackupPath,
    kLastBackupDateTimeOpt,
    kBidWinX,
    kBidWinY,
    kBidWinW,
    kBidWinH,
    kBuildingBase,
    kBuildingEqp,
    kBuildingStatus,
    kClipPairs,
    kClipXes,
};

} // namespace setting

// The key's value, or the reader's default when the file lacks it.
std::string ReadSetting(SettingsStore& settings, const SettingKey& key);
// A flag: "0" is off, anything else on; a missing or empty value gives the reader's default.
bool ReadFlag(SettingsStore& settings, const SettingKey& key);
bool WriteSetting(SettingsStore& settings, const SettingKey& key, std::string_view value);
bool WriteFlag(SettingsStore& settings, const SettingKey& key, bool on);

} // namespace tq
