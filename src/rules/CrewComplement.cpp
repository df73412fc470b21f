#include "rules/CrewComplement.h"

#include "platform/Format.h"
#include "rules/Assignment.h"
#include "rules/RuleText.h"
#include "shell/BuildBlocks.h"
#include "shell/Commands.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace tq {

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

int MonthDays(const Schedule& s) {
    return std::clamp(s.DaysInMonth, 0, kMaxMonthDays);
}

int LastLoaded(const Schedule& s) {
    return std::min({s.LastLoadedPairingIndex, s.LastPairingIndex, kPairingSlots - 1});
}

int LastPairing(const Schedule& s) {
    return std::min(s.LastPairingIndex, kPairingSlots - 1);
}

int Lines(const Schedule& s) {
    return std::clamp(s.EmployeeCount, 0, kMaxEmployees);
}

// A marked status is negative whatever it was; marking twice keeps the mark.
void Mark(int& status) {
    status = -std::abs(status);
}

const char* RemarkOf(const Schedule& s) {
    return s.CrewType == kCabinCrew ? kExtraAttendantRemark : kTwoCaptainsRemark;
}

// Cuts the remark and the day numbers after it, with the blank before it.
void CutRemark(std::string& text, std::string_view remark) {
    const std::size_t at = text.find(remark.substr(1));
    if (at == std::string::npos) return;
    text.erase(at > 0 && text[at - 1] == ' ' ? at - 1 : at);
}

// Appends the remark when the text lacks it, then the day of month of the marked day.
void AddRemark(const Schedule& s, std::string& text, std::string_view remark, int day) {
    if (text.find(remark.substr(1)) == std::string::npos) text.append(remark);
    text += Format(" %d", DayOfMonth(s, day));
}

// The first loaded pairing with a pairing number, or -1.
int LoadedWithNumber(const Schedule& s, int number) {
    for (int p = 0; p <= LastLoaded(s); ++p)
        if (s.Pairings[At(p)].PairingNumber == number) return p;
    return -1;
}

int FirstOperatingDay(const Schedule& s, const TPair& pairing) {
    for (int d = 0; d < MonthDays(s); ++d)
        if (pairing.OperatesOn[At(d)] != 0) return d;
    return -1;
}

std::string LineText(const Schedule& s, const TPair& pairing, int index, int day) {
    return " " + PairingLabel(pairing) + "   " +
           Format("%-30s%03d%02d", s.MonthDayDate(day).DisplayText(), index, day);
}

// Two-captain copies and extra flight-attendant seats: the copies of the pairing on that day
// select the line; a held copy's holder is remembered in the line and loses the seat.
void TakeOffCopies(Schedule& s, CrewComplementLine& line) {
    const int number = s.Pairings[At(line.pairing)].PairingNumber;
    for (int c = LastLoaded(s) + 1; c <= LastPairing(s); ++c) {
        const TPair& copy = s.Pairings[At(c)];
        const int status = copy.OperatesOn[At(line.day)];
        if (copy.PairingNumber != number || status == 0) continue;
        line.selected = true;
        if (status != kHeld && status != -kHeld) continue;
        for (int e = 0; e < Lines(s); ++e) {
            int& slot = s.Employees[At(e)].DayPairing[At(line.day)];
            if (slot != c) continue;
            if (line.holder < 0) {
                line.holder = e;
                line.text += Format("%03d", e);
            }
            slot = kNoPairing;
        }
    }
}

// First officers: a captain-pairings line holding the pairing that day selects the line and
// gives the pairing back to open.
void TakeOffCaptainPairingsLines(Schedule& s, CrewComplementLine& line) {
    for (int e = 0; e < Lines(s); ++e) {
        TPilot& holder = s.Employees[At(e)];
        if (holder.EmployeeNumber != -1 || holder.DayPairing[At(line.day)] != line.pairing) continue;
        line.selected = true;
        holder.DayPairing[At(line.day)] = kNoPairing;
        s.Pairings[At(line.pairing)].OperatesOn[At(line.day)] = kOpen;
    }
}

void DropCopies(Schedule& s) {
    const int lastLoaded = LastLoaded(s);
    for (int c = lastLoaded + 1; c <= LastPairing(s); ++c) s.Pairings[At(c)].Reset();
    // No slot may keep naming a copy that is gone.
    for (int e = 0; e < Lines(s); ++e)
        for (int& slot : s.Employees[At(e)].DayPairing)
            if (slot > lastLoaded) slot = kNoPairing;
    s.LastPairingIndex = lastLoaded;
}

void DropCaptainPairingsLines(Schedule& s) {
    while (s.EmployeeCount > 0 && s.EmployeeCount <= kMaxEmployees &&
           s.Employees[At(s.EmployeeCount - 1)].EmployeeNumber == -1)
        s.Employees[At(--s.EmployeeCount)].Reset();
}

// First officers: the pairing day goes to the first captain-pairings line that accepts it, or
// to a new one at the end of the roster.
void ParkOnCaptainPairingsLine(Workspace& ws, int pairing, int day) {
    Schedule& s = ws.schedule;
    TPair& p = s.Pairings[At(pairing)];
    p.OperatesOn[At(day)] = -kOpen;
    AddRemark(s, p.PairingText, kTwoCaptainsRemark, day);
    for (int e = 0; e < Lines(s); ++e) {
        TPilot& line = s.Employees[At(e)];
        if (line.DayPairing[At(day)] != pairing) continue;
        line.DayPairing[At(day)] = kNoPairing;
        line.DayLocked[At(day)] = 0;
    }
    for (int e = 0; e < Lines(s); ++e)
        if (s.Employees[At(e)].EmployeeNumber == -1 && AssignPair(ws, e, pairing, day) == kAssignDone) return;
    if (s.EmployeeCount < 0 || s.EmployeeCount >= kMaxEmployees) return;
    TPilot& added = s.Employees[At(s.EmployeeCount)];
    added.Reset();
    added.Name = "CAPT PAIRINGS";
    added.EmployeeNumber = -1;
    if (AssignPair(ws, s.EmployeeCount, pairing, day) == kAssignDone)
        ++s.EmployeeCount;
    else
        added.Reset();
}

// Captains and flight attendants: a copy of the pairing open on that day only, given back to
// the holder it had.
void AddCopy(Schedule& s, const CrewComplementLine& line) {
    if (s.LastPairingIndex + 1 >= kPairingSlots) return;
    const int c = ++s.LastPairingIndex;
    TPair& copy = s.Pairings[At(c)];
    copy.CopyFrom(s.Pairings[At(line.pairing)]);
    copy.OperatesOn.fill(kNotOperating);
    copy.OperatesOn[At(line.day)] = -kOpen;
    if (s.CrewType == kCabinCrew) copy.CrewPosition = "FA";
    if (line.holder < 0 || line.holder >= Lines(s)) return;
    int& slot = s.Employees[At(line.holder)].DayPairing[At(line.day)];
    if (slot != kNoPairing) return;
    slot = c;
    copy.OperatesOn[At(line.day)] = -kHeld;
}

// Every copy marks its loaded pairing on the copy's day and takes over its text.
void MarkLoadedPairings(Schedule& s) {
    for (int c = LastLoaded(s) + 1; c <= LastPairing(s); ++c) {
        const int day = FirstOperatingDay(s, s.Pairings[At(c)]);
        const int loaded = LoadedWithNumber(s, s.Pairings[At(c)].PairingNumber);
        if (day < 0 || loaded < 0) continue;
        TPair& p = s.Pairings[At(loaded)];
        Mark(p.OperatesOn[At(day)]);
        AddRemark(s, p.PairingText, RemarkOf(s), day);
    }
    for (int c = LastLoaded(s) + 1; c <= LastPairing(s); ++c) {
        const int loaded = LoadedWithNumber(s, s.Pairings[At(c)].PairingNumber);
        if (loaded >= 0) s.Pairings[At(c)].PairingText = s.Pairings[At(loaded)].PairingText;
    }
}

bool ValidLine(const Schedule& s, const CrewComplementLine& line) {
    return line.pairing >= 0 && line.pairing <= LastLoaded(s) && line.day >= 0 && line.day < MonthDays(s);
}

} // namespace

CrewComplementList OpenCrewComplement(Schedule& s) {
    CrewComplementList list;
    const bool cabin = s.CrewType == kCabinCrew;
    list.title = cabin ? "Change FA Crew Required for Pairings" : "Change Crew Required for Pairings";
    list.note = cabin ? "Select All PU Pairings that have an additional Flight Attendant"
                      : "Select All Pairings that have 2 Captains";
    for (int p = 0; p <= LastLoaded(s); ++p) CutRemark(s.Pairings[At(p)].PairingText, RemarkOf(s));
    for (int p = 0; p <= LastLoaded(s); ++p) {
        TPair& pairing = s.Pairings[At(p)];
        for (int d = 0; d < MonthDays(s); ++d) {
            int& status = pairing.OperatesOn[At(d)];
            if (status == 0) continue;
            status = std::abs(status);
            if (cabin && pairing.CrewPosition != "PU") continue;
            CrewComplementLine line;
            line.pairing = p;
            line.day = d;
            line.text = LineText(s, pairing, p, d);
            if (s.CrewType == kFirstOfficers)
                TakeOffCaptainPairingsLines(s, line);
            else
                TakeOffCopies(s, line);
            list.lines.push_back(std::move(line));
        }
    }
    if (s.CrewType == kFirstOfficers)
        DropCaptainPairingsLines(s);
    else
        DropCopies(s);
    return list;
}

void ApplyCrewComplement(Workspace& ws, const CrewComplementList& list) {
    Schedule& s = ws.schedule;
    for (const CrewComplementLine& line : list.lines) {
        if (!line.selected || !ValidLine(s, line)) continue;
        if (s.CrewType == kFirstOfficers)
            ParkOnCaptainPairingsLine(ws, line.pairing, line.day);
        else
            AddCopy(s, line);
    }
    if (s.CrewType != kFirstOfficers) MarkLoadedPairings(s);
    s.Modified = true;
}

void ChangeCrewComplement(Workspace& ws) {
    ChangeCrewComplement(ws, [&ws](CrewComplementList& list) { ws.views.EditCrewComplement(list); });
}

void ChangeCrewComplement(Workspace& ws, const std::function<void(CrewComplementList&)>& choose) {
    CloseViews(ws);
    CrewComplementList list = OpenCrewComplement(ws.schedule);
    choose(list);
    ApplyCrewComplement(ws, list);
    BuildBlocks(ws, true);
}

void FlagTwoCaptPairs(Schedule& s) {
    s.LogLine("FlagTwoCaptPairsBegin\n");
    FillDayNames(s);
    if (s.CrewType == kFirstOfficers) {
        for (int e = 0; e < Lines(s); ++e) {
            const TPilot& line = s.Employees[At(e)];
            if (line.EmployeeNumber != -1) continue;
            for (int d = 0; d < MonthDays(s); ++d) {
                const int p = line.DayPairing[At(d)];
                if (s.ValidPairingIndex(p)) Mark(s.Pairings[At(p)].OperatesOn[At(d)]);
            }
        }
    } else if (s.CrewType == kCaptains) {
        for (int c = LastLoaded(s) + 1; c <= LastPairing(s); ++c) {
            TPair& copy = s.Pairings[At(c)];
            const int day = FirstOperatingDay(s, copy);
            if (day < 0) continue;
            Mark(copy.OperatesOn[At(day)]);
            const int loaded = LoadedWithNumber(s, copy.PairingNumber);
            if (loaded >= 0) Mark(s.Pairings[At(loaded)].OperatesOn[At(day)]);
        }
    }
    s.LogLine("FlagTwoCaptPairsEnd\n");
}

} // namespace tq
