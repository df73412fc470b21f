#pragma once
// A structurally sound month whose numbers are all one extreme value (INT_MIN, INT_MAX, or far
// outside any sense such as ±100000): every credit, time, duration and hard time of its pairings,
// lines, codes, previous-month window and month rules. The pairings are held, so every rule reads
// them. For the tests that a block file of such numbers opens and builds without harm.
#include "support/LineBuilder.h"

#include <climits>
#include <string>

namespace tq::test {

inline void FillExtremeMonth(Schedule& s, std::uint8_t crewType, int v) {
    LineBuilder b(s, crewType);
    s.FileKey = "YYZDH8CAZ";
    s.AvgBlockCredit = s.MaxBlockCredit = s.MinBlockCredit = v;
    s.DaysOffBlockHolder = s.DaysOffReserve = v;
    s.ReducedMaxBlock = s.ReducedMinBlock = s.ReducedMinDaysOff = v;
    s.CheckPilotMaxHours = v;

    const std::string position = crewType == kCabinCrew ? "PU" : "CA";
    auto extremePairing = [&](int number, std::vector<int> operates) {
        PairingSpec spec;
        spec.number = number;
        spec.operates = std::move(operates);
        spec.crewPosition = position;
        spec.text = "Z1234 YYZ-YTZ YCG USA SEGMENT FRENCH PAIRING";
        const int index = b.AddPairing(spec);
        TPair& p = b.pairing(index);
        p.DutyStartTime = p.DutyEndTime = p.TotalCredit = p.Tafb = v;
        p.FatigueUnits = p.MinRestAfter = v;
        p.LengthDays = 31;
        for (auto* days :
             {&p.ExcludedCredit, &p.DailyStartTime, &p.DailyDutyTime, &p.DailyHardTime, &p.DailyCredit})
            days->fill(v);
        p.PrgText = "1Z81234" + std::string(400, '9') + "\n3Z81234" + std::string(140, '9') + "\n";
        return index;
    };
    const int first = extremePairing(1234, {0, 3, 9, 30});
    const int second = extremePairing(1500, {1, 5, 29});

    auto extremeLine = [&](const std::string& name) {
        const int e = b.AddLine(name);
        TPilot& l = b.line(e);
        l.CreditCarriedIn = l.LegalCheckIn = l.FatigueCarriedIn = v;
        l.MinBlockOverride = l.MaxBlockOverride = l.MinDaysOffOverride = v;
        l.DraftCredits = l.ExtraCredits = l.TimeBank = l.TrainingAtHome = v;
        l.PriorHardTimeText = std::string(356, '9');
        for (auto& day : l.PriorDay) day.fill(v);
        for (int slot = 0; slot < kLineDays; ++slot) l.PriorDayCode[static_cast<std::size_t>(slot)] = "RB";
        return e;
    };
    const int a = extremeLine("ALPHA A");
    const int c = extremeLine("CHARLIE C");
    extremeLine("BRAVO B");
    b.Hold(a, first, 0);
    b.Hold(a, second, 5);
    b.Hold(a, first, 9);
    b.Hold(c, second, 1);
    b.Hold(c, first, 30);
    for (const int d : {2, 6, 7, 12, 20, 28})
        b.PlaceCode(a, d,
                    {.code = d % 2 ? "RA" : "SIM",
                     .start = v,
                     .length = v,
                     .credit = v,
                     .hard = v,
                     .reserve = d % 2 != 0,
                     .cars = true});
    for (const int d : {3, 4, 10, 11, 12, 13, 14, 15})
        b.PlaceCode(c, d, {.code = "RB", .start = v, .length = v, .credit = v, .hard = v, .reserve = true});
    b.PlaceCode(c, 20, {.code = "TBB", .start = v, .length = v, .credit = v, .duty = false});
    b.PlaceCode(c, 21, {.code = "LOA", .start = v, .length = v, .credit = v, .duty = false});
    for (auto& detail : b.line(a).DayDetail)
        for (int item : {kDetailStart, kDetailLength, kDetailCredit, kDetailHard})
            detail[static_cast<std::size_t>(item)] = v;
}

// The extreme values the months are made of.
inline constexpr int kExtremeValues[] = {INT_MIN, INT_MIN + 1, -100000, -1, 100000, INT_MAX - 1, INT_MAX};

} // namespace tq::test
