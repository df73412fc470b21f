/*
 * Builds the full-size month from generated data. FullSizePairingFile writes kMaxPairings trips,
 * each flown on four October dates. BuildBlocks loads them through StartOctoberMonth. Then
 * kMaxEmployees lines are added, each given a previous month by FillPriorMonth and a month filled
 * by FillLine. One StartsByDay table, built once from the open pairing days, is shared by every
 * FillLine call, so each open pairing day goes to one line only.
 */
#include "FullSizeMonth.h"

#include "DemoMonth.h"
#include "DemoPairings.h"
#include "Dice.h"
#include "LineFilling.h"
#include "platform/Format.h"
#include "shell/BuildBlocks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tq::demo {

namespace {
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

constexpr std::array<const char*, 6> kDayCodes = {"OF", "OF", "OF", "RA", "SIM", "VAC"};

// Open pairings by the month day they are flown on, drawn from the back.
using StartsByDay = std::array<std::vector<int>, kMaxMonthDays>;

StartsByDay OpenStarts(const Schedule& s) {
    StartsByDay starts;
    // Walking from the highest index down leaves each day's lowest pairing index at the back, so
    // back() hands out the lowest open index first.
    for (int i = s.LastPairingIndex; i >= 0; --i)
        for (int d = 0; d < s.DaysInMonth; ++d)
            if (s.Pairings[At(i)].OperatesOn[At(d)] == kOpen) starts[At(d)].push_back(i);
    return starts;
}

// Every day of the line worked or coded: pairings held from their start day, one or two code
// days between them. A pairing day is marked held as an assignment marks it.
void FillLine(Schedule& s, TPilot& line, StartsByDay& starts, Dice& dice) {
    int d = 0;
    while (d < s.DaysInMonth) {
        auto& open = starts[At(d)];
        if (!open.empty()) {
            const int pairing = open.back();
            open.pop_back();
            TPair& p = s.Pairings[At(pairing)];
            line.DayPairing[At(d)] = pairing;
            p.OperatesOn[At(d)] = kHeld;
            // A length below one still moves at least one day ahead.
            d += std::max<int>(1, p.LengthDays);
        }
        // Half of kDayCodes is "OF", so about half the code days drawn are off days.
        for (int k = dice.Between(1, 2); k > 0 && d < s.DaysInMonth; --k, ++d)
            PutCode(s, line, d, kDayCodes[At(dice.Between(0, static_cast<int>(kDayCodes.size()) - 1))]);
    }
}
} // namespace

prg::PrgFile FullSizePairingFile() {
    Dice dice(3000);
    prg::PrgFile file;
    for (int i = 0; i < kMaxPairings; ++i) {
        const int days = 1 + i % 4;
        // For i = 4, (4*7)%31 = 28 gives first 29. The four dates are then 29, 5, 12 and 19, which
        // are sorted to 5, 12, 19, 29. The wrap past 31 is why the sort is needed.
        const int first = 1 + (i * 7) % 31;
        std::vector<prg::Ymd> dates;
        for (int k = 0; k < 4; ++k) dates.push_back({2026, 10, 1 + (first - 1 + 7 * k) % 31});
        std::sort(dates.begin(), dates.end(),
                  [](const prg::Ymd& a, const prg::Ymd& b) { return a.day < b.day; });
        TripShape shape{.dutyDays = days, .report = dice.Step(330, 900, 5)};
        // Trip numbers run from 5000 to 5999 and repeat every 1000 pairings.
        prg::Pairing p = MakeTrip(dice, 'R', 5000 + i % 1000, shape, dates);
        p.repeatDetails = false;
        file.Add(p);
    }
    return file;
}

bool BuildFullSizeMonth(Workspace& ws) {
    Schedule& s = ws.schedule;
    // On failure no line has been added yet.
    if (!StartOctoberMonth(ws, FullSizePairingFile().Text())) return false;

    Dice dice(999);
    StartsByDay starts = OpenStarts(s);
    for (int e = 0; e < kMaxEmployees; ++e) {
        TPilot& line = s.Employees[At(s.EmployeeCount++)];
        line.Reset();
        line.Name = Format("PILOT %03d", e + 1);
        // Numbers step by 17: 300000, 300017, 300034 and so on.
        line.EmployeeNumber = 300000 + e * 17;
        // Hard time per day cycles from 300 to 419 with the line index.
        FillPriorMonth(line, dice, {.hardPerDay = 300 + e % 120});
        FillLine(s, line, starts, dice);
    }
    return BuildBlocks(ws, false);
}

} // namespace tq::demo
