#pragma once
#include <nlohmann/json.hpp>

namespace tq {
class Schedule;
class TPair;
class TPilot;
class TAbsence;
} // namespace tq

namespace tq::cli {

// The stored month items of a schedule as JSON, keyed by the model's field names: the file key,
// crew type, calendar (MonthDays and PriorDays as [day, month, year]), rules, counts, texts
// (converted from Windows-1252), the history's text form and the viewer mode.
nlohmann::ordered_json ScheduleStoredJson(const Schedule& schedule);

// The stored month items, then the daylight-saving change of the month.
nlohmann::ordered_json ScheduleMonthJson(const Schedule& schedule);

// Every stored item: the month items, then Pairings (0..LastPairingIndex), Employees
// (0..EmployeeCount-1) and Codes (0..CodeCount-1). Reserved items are left out.
nlohmann::ordered_json ScheduleDumpJson(const Schedule& schedule);

// The stored fields of one record; every day array holds all its slots.
nlohmann::ordered_json PairingJson(const TPair& pairing);
nlohmann::ordered_json EmployeeJson(const TPilot& line);
nlohmann::ordered_json CodeJson(const TAbsence& code);

} // namespace tq::cli
