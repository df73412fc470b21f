/*
 * Turns a Schedule and its pairing, employee and code records into ordered JSON whose keys are the
 * model's field names. Text fields go through Cp1252ToUtf8. Day and byte arrays go through
 * NumbersOf. Two-level tables go through RowsOf. ScheduleMonthJson and ScheduleDumpJson both start
 * from ScheduleStoredJson and add to it. The dump clamps each record loop to both the schedule's
 * count and the vector's size.
 */
#include "cli/ScheduleJson.h"

#include "model/Schedule.h"
#include "platform/Cp1252.h"

#include <algorithm>

namespace tq::cli {

namespace {

using Json = nlohmann::ordered_json;

// Every slot of the array is written, including unused ones, each as a three-number array [day,
// month, year].
Json DatesOf(const std::array<DayMonthYear, kMaxMonthDays>& days) {
    Json out = Json::array();
    for (const DayMonthYear& d : days) out.push_back({d.day, d.month, d.year});
    return out;
}

// Text is converted on every use, so the JSON always holds UTF-8 even though the model stores
// Windows-1252 bytes.
std::string Text(const std::string& s) {
    return Cp1252ToUtf8(s);
}

template <class Container> Json TextsOf(const Container& texts) {
    Json out = Json::array();
    for (const auto& t : texts) out.push_back(Text(t));
    return out;
}

template <class Container> Json NumbersOf(const Container& values) {
    Json out = Json::array();
    // Each element is cast to int so that char or byte values come out as JSON numbers, not as
    // one-character strings.
    for (const auto& v : values) out.push_back(static_cast<int>(v));
    return out;
}

// Each row becomes its own array of numbers, so a table of N rows gives N nested arrays.
template <class Container> Json RowsOf(const Container& rows) {
    Json out = Json::array();
    for (const auto& row : rows) out.push_back(NumbersOf(row));
    return out;
}

} // namespace

Json ScheduleStoredJson(const Schedule& s) {
    Json j;
    j["FileKey"] = Text(s.FileKey);
    j["CrewType"] = s.CrewType;
    j["DaysInMonth"] = s.DaysInMonth;
    j["FirstWeekday"] = s.FirstWeekday;
    j["AvgBlockCredit"] = s.AvgBlockCredit;
    j["MaxBlockCredit"] = s.MaxBlockCredit;
    j["MinBlockCredit"] = s.MinBlockCredit;
    j["DaysOffBlockHolder"] = s.DaysOffBlockHolder;
    j["DaysOffReserve"] = s.DaysOffReserve;
    j["ReducedMaxBlock"] = s.ReducedMaxBlock;
    j["ReducedMinBlock"] = s.ReducedMinBlock;
    j["ReducedMinDaysOff"] = s.ReducedMinDaysOff;
    j["CheckPilotMaxHours"] = s.CheckPilotMaxHours;
    j["MonthDays"] = DatesOf(s.MonthDays);
    Json weekdays = Json::array();
    // Each weekday name is a fixed char array. It is cut at the first NUL, or kept whole if it has
    // none, before conversion, so padding bytes never reach the JSON.
    for (const auto& w : s.DayWeekday) {
        const auto end = std::find(w.begin(), w.end(), '\0');
        weekdays.push_back(Text(std::string(w.begin(), end)));
    }
    j["DayWeekday"] = weekdays;
    j["Weekend"] = s.Weekend;
    j["PriorDays"] = DatesOf(s.PriorDays);
    j["ReferenceMonth"] = s.ReferenceMonth;
    j["MonthText"] = Text(s.MonthText);
    j["YearText"] = Text(s.YearText);
    j["FilterToggle"] = s.FilterToggle;
    j["LastPairingIndex"] = s.LastPairingIndex;
    j["LastLoadedPairingIndex"] = s.LastLoadedPairingIndex;
    j["EmployeeCount"] = s.EmployeeCount;
    j["CodeCount"] = s.CodeCount;
    j["ToolboxDate"] = Text(s.ToolboxDate);
    j["CityPairReport"] = Text(s.CityPairReport);
    j["SharedNotes"] = Text(s.SharedNotes);
    j["StationTable"] = Text(s.StationTable);
    j["FilterTexts"] = TextsOf(s.FilterTexts);
    // The history goes out as its text form, not as structured JSON.
    j["History"] = s.History.ToText();
    j["ViewerMode"] = s.ViewerMode;
    return j;
}

Json ScheduleMonthJson(const Schedule& s) {
    Json j = ScheduleStoredJson(s);
    // The daylight-saving fields are added after the stored items, so in the ordered JSON they
    // come last.
    j["DstChangeTime"] = s.DstChangeTime;
    j["DstShift"] = s.DstShift;
    return j;
}

Json PairingJson(const TPair& p) {
    Json j;
    j["DutyStartTime"] = p.DutyStartTime;
    j["DutyEndTime"] = p.DutyEndTime;
    j["TotalCredit"] = p.TotalCredit;
    j["LengthDays"] = p.LengthDays;
    j["Tafb"] = p.Tafb;
    j["PairingNumber"] = p.PairingNumber;
    j["Valid"] = p.Valid;
    j["OperatesOn"] = NumbersOf(p.OperatesOn);
    j["DailyStartTime"] = NumbersOf(p.DailyStartTime);
    j["DailyDutyTime"] = NumbersOf(p.DailyDutyTime);
    j["DailyCredit"] = NumbersOf(p.DailyCredit);
    j["DailyHardTime"] = NumbersOf(p.DailyHardTime);
    j["PairingText"] = Text(p.PairingText);
    j["Stations"] = Text(p.Stations);
    j["FatigueUnits"] = p.FatigueUnits;
    j["BaseEqp"] = Text(p.BaseEqp);
    // The creation date goes out as a single day number (Jdn), not as day, month and year.
    j["CreatedDate"] = p.CreatedDate.Jdn();
    j["CrewPosition"] = Text(p.CrewPosition);
    j["ExcludedCredit"] = NumbersOf(p.ExcludedCredit);
    j["MinRestAfter"] = p.MinRestAfter;
    j["PrgText"] = Text(p.PrgText);
    j["DayType"] = NumbersOf(p.DayType);
    return j;
}

Json EmployeeJson(const TPilot& e) {
    Json j;
    j["Name"] = Text(e.Name);
    j["Phone1"] = Text(e.Phone1);
    j["Phone2"] = Text(e.Phone2);
    j["QuickNotes"] = Text(e.QuickNotes);
    j["EmployeeNumber"] = e.EmployeeNumber;
    j["DayPairing"] = NumbersOf(e.DayPairing);
    j["DayOffRequest"] = NumbersOf(e.DayOffRequest);
    j["DayLocked"] = NumbersOf(e.DayLocked);
    j["DayCode"] = TextsOf(e.DayCode);
    j["DayText"] = TextsOf(e.DayText);
    j["PriorDayCode"] = TextsOf(e.PriorDayCode);
    j["PriorDay"] = RowsOf(e.PriorDay);
    j["DayDetail"] = RowsOf(e.DayDetail);
    j["SavedFilters"] = Text(e.SavedFilters);
    j["BidText"] = Text(e.BidText);
    j["Qualifications"] = Text(e.Qualifications);
    j["CreditCarriedIn"] = e.CreditCarriedIn;
    j["LegalCheckIn"] = e.LegalCheckIn;
    j["FatigueCarriedIn"] = e.FatigueCarriedIn;
    j["BlockComplete"] = e.BlockComplete;
    j["MinBlockOverride"] = e.MinBlockOverride;
    j["MaxBlockOverride"] = e.MaxBlockOverride;
    j["MinDaysOffOverride"] = e.MinDaysOffOverride;
    j["SpecialQual"] = e.SpecialQual;
    j["AgeMedFlags"] = e.AgeMedFlags;
    j["TrnFlag"] = e.TrnFlag;
    j["NoTz"] = e.NoTz;
    j["NoYcg"] = e.NoYcg;
    j["BidReserveOrLoa"] = e.BidReserveOrLoa;
    j["CreditHours"] = e.CreditHours;
    j["CreditMinutes"] = e.CreditMinutes;
    j["DraftCredits"] = e.DraftCredits;
    j["ExtraCredits"] = e.ExtraCredits;
    j["TimeBank"] = e.TimeBank;
    j["TrainingAtHome"] = e.TrainingAtHome;
    j["TrainingOutsideW"] = e.TrainingOutsideW;
    j["PriorHardTimeText"] = Text(e.PriorHardTimeText);
    return j;
}

Json CodeJson(const TAbsence& c) {
    Json j;
    j["Code"] = Text(c.Code);
    j["TrackingCode"] = Text(c.TrackingCode);
    j["Caption"] = Text(c.Caption);
    j["StartTime"] = c.StartTime;
    j["EndTime"] = c.EndTime;
    j["Credit"] = c.Credit;
    j["HardTime"] = c.HardTime;
    j["ContainsDuty"] = c.ContainsDuty;
    j["CarsDuty"] = c.CarsDuty;
    j["CountsCredit"] = c.CountsCredit;
    j["InToolbox"] = c.InToolbox;
    return j;
}

Json ScheduleDumpJson(const Schedule& s) {
    Json j = ScheduleStoredJson(s);
    // The pairing bound is inclusive. With LastPairingIndex 4 and 10 slots, pairings 0 to 4 are
    // written. With -1, none are written. The size check keeps a bad index from reading past the
    // vector.
    Json pairings = Json::array();
    for (int p = 0; p <= s.LastPairingIndex && p < static_cast<int>(s.Pairings.size()); ++p)
        pairings.push_back(PairingJson(s.Pairings[static_cast<std::size_t>(p)]));
    j["Pairings"] = pairings;
    Json employees = Json::array();
    for (int e = 0; e < s.EmployeeCount && e < static_cast<int>(s.Employees.size()); ++e)
        employees.push_back(EmployeeJson(s.Employees[static_cast<std::size_t>(e)]));
    j["Employees"] = employees;
    Json codes = Json::array();
    for (int c = 0; c < s.CodeCount && c < static_cast<int>(s.Codes.size()); ++c)
        codes.push_back(CodeJson(s.Codes[static_cast<std::size_t>(c)]));
    j["Codes"] = codes;
    return j;
}

} // namespace tq::cli
