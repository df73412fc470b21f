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

// The last loaded pairing; the copies follow it. A file may hold any number here: one before the
// first pairing means none is loaded.
int LastLoaded(const Schedule& s) {
    return std::clamp(std::min(s.LastLoadedPairingIndex, s.LastPairingIndex), -1, kPairingSlots - 1);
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
void TakeOffCopies(Schedule& s, CrewComplementLine& line, CrewComplementTaken& taken) {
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
            taken.clearedSlots.push_back({e, line.day, slot});
            slot = kNoPairing;
        }
    }
}

// First officers: a captain-pairings line holding the pairing that day selects the line and
// gives the pairing back to open.
// True for each captain-pairings line that held the pairing on the day (and gave it up).
bool TakeOffCaptainPairingsLines(Schedule& s, int pairing, int day, CrewComplementTaken* taken) {
    bool held = false;
    for (int e = 0; e < Lines(s); ++e) {
        TPilot& holder = s.Employees[At(e)];
        if (holder.EmployeeNumber != -1 || holder.DayPairing[At(day)] != pairing) continue;
        held = true;
        if (taken) taken->clearedSlots.push_back({e, day, pairing});
        holder.DayPairing[At(day)] = kNoPairing;
        s.Pairings[At(pairing)].OperatesOn[At(day)] = kOpen;
    }
    return held;
}

void DropCopies(Schedule& s, CrewComplementTaken& taken) {
    const int lastLoaded = LastLoaded(s);
    for (int c = lastLoaded + 1; c <= LastPairing(s); ++c) {
        taken.copies.push_back(s.Pairings[At(c)]);
        s.Pairings[At(c)].Reset();
    }
    // No slot may keep naming a copy that is gone.
    for (int e = 0; e < Lines(s); ++e)
        for (int d = 0; d < kLineDays; ++d) {
            int& slot = s.Employees[At(e)].DayPairing[At(d)];
            if (slot <= lastLoaded) continue;
            taken.clearedSlots.push_back({e, d, slot});
            slot = kNoPairing;
        }
    s.LastPairingIndex = lastLoaded;
}

bool HoldsNothing(const TPilot& line) {
    return std::all_of(line.DayPairing.begin(), line.DayPairing.end(),
                       [](int slot) { return slot == kNoPairing; });
}

// Drops the captain-pairings lines at the end of the roster (those holding nothing when
// `onlyEmpty`); each dropped line is kept in `taken` when given.
void DropCaptainPairingsLines(Schedule& s, CrewComplementTaken* taken, bool onlyEmpty) {
    while (s.EmployeeCount > 0 && s.EmployeeCount <= kMaxEmployees) {
        TPilot& last = s.Employees[At(s.EmployeeCount - 1)];
        if (last.EmployeeNumber != -1 || (onlyEmpty && !HoldsNothing(last))) break;
        if (taken) taken->lines.push_back(last);
        last.Reset();
        --s.EmployeeCount;
    }
}

// Puts back what opening the dialog took off the schedule, in the reverse order.
void PutBack(Schedule& s, const CrewComplementTaken& taken) {
    for (std::size_t i = 0; i < taken.lines.size(); ++i) {
        const int e = taken.employeeCount - 1 - static_cast<int>(i);
        if (e >= 0 && e < kMaxEmployees) s.Employees[At(e)] = taken.lines[i];
    }
    if (!taken.lines.empty()) s.EmployeeCount = taken.employeeCount;
    for (int c = 0; c < static_cast<int>(taken.copies.size()); ++c) {
        const int index = LastLoaded(s) + 1 + c;
        if (index < kPairingSlots) s.Pairings[At(index)] = taken.copies[At(c)];
    }
    if (!taken.copies.empty()) s.LastPairingIndex = taken.lastPairingIndex;
    for (auto slot = taken.clearedSlots.rbegin(); slot != taken.clearedSlots.rend(); ++slot)
        s.Employees[At(slot->employee)].DayPairing[At(slot->day)] = slot->pairing;
    for (const auto& marks : taken.pairings) {
        TPair& p = s.Pairings[At(marks.index)];
        p.PairingText = marks.text;
        p.OperatesOn = marks.statuses;
    }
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
    CrewComplementTaken& taken = list.taken;
    taken.lastPairingIndex = s.LastPairingIndex;
    taken.employeeCount = s.EmployeeCount;
    for (int p = 0; p <= LastLoaded(s); ++p) {
        const TPair& pairing = s.Pairings[At(p)];
        taken.pairings.push_back({p, pairing.PairingText, pairing.OperatesOn});
    }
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
                line.selected = TakeOffCaptainPairingsLines(s, p, d, &taken);
            else
                TakeOffCopies(s, line, taken);
            line.openedSelected = line.selected;
            line.openedHolder = line.holder;
            list.lines.push_back(std::move(line));
        }
    }
    if (s.CrewType == kFirstOfficers)
        DropCaptainPairingsLines(s, &taken, false);
    else
        DropCopies(s, taken);
    // Only what opening changed needs putting back.
    std::erase_if(taken.pairings, [&s](const CrewComplementTaken::PairingMarks& marks) {
        const TPair& p = s.Pairings[At(marks.index)];
        return p.PairingText == marks.text && p.OperatesOn == marks.statuses;
    });
    return list;
}

void ApplyCrewComplement(Workspace& ws, const CrewComplementList& list) {
    Schedule& s = ws.schedule;
    const bool changed = std::any_of(list.lines.begin(), list.lines.end(),
                                     [](const CrewComplementLine& line) { return line.Changed(); });
    if (!changed) {
        PutBack(s, list.taken);
        return;
    }
    if (s.CrewType == kFirstOfficers) {
        // The lines kept as they were stay on their captain-pairings lines: no new assignment.
        PutBack(s, list.taken);
        for (const CrewComplementLine& line : list.lines) {
            if (!line.Changed() || !ValidLine(s, line)) continue;
            if (line.selected) {
                ParkOnCaptainPairingsLine(ws, line.pairing, line.day);
            } else if (line.openedSelected) {
                TakeOffCaptainPairingsLines(s, line.pairing, line.day, nullptr);
            }
        }
        // The remarks of the pairings that changed name their selected days in list order.
        for (const CrewComplementLine& changedLine : list.lines) {
            if (!changedLine.Changed() || !ValidLine(s, changedLine)) continue;
            std::string& text = s.Pairings[At(changedLine.pairing)].PairingText;
            CutRemark(text, kTwoCaptainsRemark);
            for (const CrewComplementLine& line : list.lines)
                if (line.pairing == changedLine.pairing && line.selected && ValidLine(s, line))
                    AddRemark(s, text, kTwoCaptainsRemark, line.day);
        }
        DropCaptainPairingsLines(s, nullptr, true);
    } else {
        for (const CrewComplementLine& line : list.lines)
            if (line.selected && ValidLine(s, line)) AddCopy(s, line);
        MarkLoadedPairings(s);
    }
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
