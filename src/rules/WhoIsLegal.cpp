#include "rules/WhoIsLegal.h"

#include "platform/Format.h"
#include "rules/Assignment.h"
#include "rules/LineChecks.h"
#include "rules/LineDays.h"
#include "rules/RuleText.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tq {

namespace {

constexpr const char* kCaption = "Tarvelstrand";

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// An empty line to clear the scratch line with: copying it keeps the texts' storage, so the next
// trial's copy needs none.
const TPilot& ClearedLine() {
    static const TPilot cleared;
    return cleared;
}

// Exception days over the month and the five days after it.
int ExceptionDays(const Schedule& s, const TPilot& line) {
    const int last = std::min(s.DaysInMonth + 5, kLineDays - 1);
    int count = 0;
    for (int d = 0; d <= last; ++d)
        if (line.DayException[At(d)]) ++count;
    return count;
}

// The rest chain of the whole month with one rest after every duty: each report no earlier than
// the last release plus the rest, and no day off starting before the last release.
bool RestChainHolds(const Schedule& s, const TPilot& line, int rest) {
    long long earliest = line.LegalCheckIn;
    const int days = std::min(s.DaysInMonth, kMaxMonthDays);
    for (int p = 0; p < days; ++p) {
        const LineDay slot = ReadLineDay(s, line, p);
        const long long dayStart = static_cast<long long>(p) * kMinutesPerDay;
        if (slot.IsPairing()) {
            const long long report = dayStart + slot.pairing->DutyStartTime;
            if (report < earliest) return false;
            earliest = report + slot.pairing->Tafb + rest;
        } else if (slot.IsDutyCode()) {
            const long long report = dayStart + slot.start;
            if (report < earliest) return false;
            earliest = report + slot.length + rest;
        } else if (slot.IsCode()) {
            if (dayStart < earliest - rest) return false;
        }
    }
    return true;
}

// The check run of a French pairing marks the other holders of its seats for a re-check; a trial
// on the scratch line changed none of them, so their marks are put back.
struct RecheckMarks {
    RecheckMarks(Schedule& s, bool active)
        : schedule(s), lines(active ? std::min(s.EmployeeCount, kMaxEmployees) : 0) {
        for (int e = 0; e < lines; ++e) saved[At(e)] = s.Employees[At(e)].RecheckDone;
    }
    ~RecheckMarks() {
        for (int e = 0; e < lines; ++e) schedule.Employees[At(e)].RecheckDone = saved[At(e)];
    }
    RecheckMarks(const RecheckMarks&) = delete;
    RecheckMarks& operator=(const RecheckMarks&) = delete;
    Schedule& schedule;
    int lines;
    std::array<bool, kEmployeeSlots> saved{};
};

// Whether the bid pairing numbers of a line (four-character groups before "TEXT") hold `number`.
bool BidsPairing(const TPilot& line, int number) {
    const std::size_t marker = line.SavedFilters.find("TEXT");
    if (marker == std::string::npos) return false;
    const std::string_view bids = std::string_view(line.SavedFilters).substr(0, marker);
    for (std::size_t at = 0; at + 4 <= bids.size(); at += 4)
        if (GetInt(bids, static_cast<int>(at), 4) == number) return true;
    return false;
}

} // namespace

int WhoIsLegal(Schedule& s, int employee, int pairing, int day) {
    if (!s.ValidEmployeeIndex(employee) || employee >= kMaxEmployees) return kNotLegal;
    if (!s.ValidPairingIndex(pairing) || day < 0 || day >= s.DaysInMonth || day >= kMaxMonthDays)
        return kNotLegal;
    const TPilot& line = s.Employees[At(employee)];
    if (line.DayPairing[At(day)] != kNoPairing || line.BidReserveOrLoa) return kNotLegal;
    const int rest = s.CrewType == kCabinCrew ? 720 : 660;
    const int before = ExceptionDays(s, line);

    TPilot& trial = s.Employees[At(kScratchLine)];
    trial = line;
    trial.DayPairing[At(day)] = pairing;
    // A broken chain leaves the copy in the scratch line until the next trial overwrites it.
    if (!RestChainHolds(s, trial, rest)) return kNotLegal;
    {
        const RecheckMarks marks(s, s.CrewType == kCabinCrew);
        CheckEmployeeLine(s, kScratchLine, false);
    }
    const int after = ExceptionDays(s, trial);
    trial = ClearedLine();
    return after > before ? kLegalWithException : kLegal;
}

WhoIsLegalLists BuildWhoIsLegalLists(Schedule& s, int pairing, int day) {
    WhoIsLegalLists lists;
    if (!s.ValidPairingIndex(pairing)) return lists;
    const int number = s.Pairings[At(pairing)].PairingNumber;
    lists.caption = Format("Tarvelstrand - %04d on %02d %s", number, DayOfMonth(s, day),
                           MonthCode(DateOfDay(s, day).month));
    const int lines = std::min(s.EmployeeCount, kMaxEmployees);
    for (int e = 0; e < lines; ++e) {
        const TPilot& line = s.Employees[At(e)];
        bool legal = false;
        if (!line.BelowLastBlockHolder && !line.BidReserveOrLoa) {
            const int result = WhoIsLegal(s, e, pairing, day);
            if (result != kNotLegal) {
                legal = true;
                lists.legal.push_back(result == kLegalWithException
                                          ? Format("%03d Exception-> %s", e + 1, line.Name)
                                          : Format("%03d %s", e + 1, line.Name));
            }
        }
        if (BidsPairing(line, number))
            lists.bids.push_back(legal ? Format("%03d <<< %s", e + 1, line.Name)
                                       : Format("%03d %s", e + 1, line.Name));
    }
    return lists;
}

bool AssignFromWhoIsLegal(Workspace& ws, const std::string& selected, int pairing, int day) {
    if (selected.empty()) {
        ws.Ui().Ask("You have not Selected an Employee", kCaption, Buttons::OkCancel, MessageIcon::None);
        return false;
    }
    const int employee = GetInt(selected, 0, 3) - 1;
    const int result = AssignPair(ws, employee, pairing, day);
    if (result == kAssignDone || result == kAssignBidReserveDeclined) return true;
    ws.Ui().Ask(AssignRefusalText(result), kCaption, Buttons::OkCancel, MessageIcon::None);
    return false;
}

void ShowWhoIsLegal(Workspace& ws, int pairing, int day) {
    ws.views.ShowWhoIsLegal(pairing, day, BuildWhoIsLegalLists(ws.schedule, pairing, day));
}

} // namespace tq
