/*
 * Generates the demo month's pairings and toolbox from fixed data and a seeded Dice.
 * DemoPairingFile plans each pairing as a number, a TripShape and its dates, then hands them in
 * number order to MakeTrip. For each duty, MakeTrip picks a route on the invented station map,
 * times its legs with TimesOf, trims stops with FitDuty until the duty fits its limit, then adds
 * the duty's rest and credit. One Dice is passed by reference through all of these, so the order
 * of the calls and of the draws inside them decides every route and time. DemoToolbox draws
 * nothing; its codes and airports are fixed.
 */
#include "DemoPairings.h"

#include "model/Date.h"
#include "model/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tq::demo {

namespace {

// Index of the base in DemoStations, whose first entry is RVH.
constexpr int kBase = 0;
// The times below are in minutes: report 45 minutes before the first departure, release 15 minutes
// after the last arrival, duty limits of 11:30 by day and 9:00 through the night, and a layover of
// at least 11 hours.
constexpr int kReportBeforeDeparture = 45;
constexpr int kReleaseAfterArrival = 15;
constexpr int kMaxDayDuty = 690;
constexpr int kMaxNightDuty = 540;
constexpr int kMinLayover = 660;

int RoundTo5(double minutes) {
    return static_cast<int>(std::lround(minutes / 5.0)) * 5;
}

// 25 minutes plus 0.85 per unit of map distance. For RVH (0,0) to KSB (62,18), the distance is
// about 64.56; times 0.85 that is 54.88, plus 25 is 79.88, which rounds to 80.
int BlockMinutes(const Station& a, const Station& b) {
    const double distance = std::hypot(a.x - b.x, a.y - b.y);
    return RoundTo5(25.0 + distance * 0.85);
}

// Starts at 1 to skip the base. False gives the fourteen home stations, indices 1 to 14; true
// gives the two border stations at 15 and 16.
std::vector<int> Outstations(bool usa) {
    std::vector<int> found;
    const auto& stations = DemoStations();
    for (int i = 1; i < static_cast<int>(stations.size()); ++i)
        if (stations[static_cast<std::size_t>(i)].usa == usa) found.push_back(i);
    return found;
}

// Draws from `from` until the station differs from both exclusions, so `from` must hold at least
// one such station or the loop never ends.
int PickOther(Dice& dice, const std::vector<int>& from, int notA, int notB) {
    for (;;) {
        const int s = from[static_cast<std::size_t>(dice.Between(0, static_cast<int>(from.size()) - 1))];
        if (s != notA && s != notB) return s;
    }
}

// One duty period: the stations flown through and its absolute report minute (0 = 00:00 of the
// pairing's first day).
struct DutyPlan {
    int report = 0;
    std::vector<int> path;
};

struct DutyTimes {
    std::vector<prg::Leg> legs;
    int release = 0; // absolute
    int block = 0;
};

// Lays the plan's legs out on an absolute minute counter. The first leg departs 45 minutes after
// report, and every leg, the last included, is followed by a drawn ground time of 35 to 55
// minutes. Each leg takes the next flight number from `flight`. With report 360, RVH to KSB
// departs at 405 (06:45) and arrives at 485; as the last leg it gives release 500.
DutyTimes TimesOf(Dice& dice, const DutyPlan& plan, int& flight) {
    const auto& stations = DemoStations();
    DutyTimes t;
    int at = plan.report + kReportBeforeDeparture;
    for (std::size_t i = 0; i + 1 < plan.path.size(); ++i) {
        const Station& a = stations[static_cast<std::size_t>(plan.path[i])];
        const Station& b = stations[static_cast<std::size_t>(plan.path[i + 1])];
        const int block = BlockMinutes(a, b);
        // The day is the departure's pairing day, counted from 1. Both times are reduced to
        // minutes of the day, so a leg that crosses midnight arrives at a smaller minute than it
        // departs.
        t.legs.push_back(prg::Leg{.day = at / kMinutesPerDay + 1,
                                  .flight = flight++,
                                  .from = a.code,
                                  .to = b.code,
                                  .departs = at % kMinutesPerDay,
                                  .arrives = (at + block) % kMinutesPerDay,
                                  .block = block});
        t.block += block;
        at += block;
        t.release = at + kReleaseAfterArrival;
        at += dice.Step(35, 55, 5);
    }
    return t;
}

// Drops stops in the middle of the duty until it fits its limit.
DutyTimes FitDuty(Dice& dice, DutyPlan& plan, int limit, std::size_t minimumStops, int& flight) {
    for (;;) {
        int trial = flight;
        Dice replay = dice;
        DutyTimes t = TimesOf(replay, plan, trial);
        if (t.release - plan.report <= limit || plan.path.size() <= minimumStops) {
            dice = replay;
            flight = trial;
            return t;
        }
        // Removes the station just before the destination, so the duty's start and end stay where
        // they are.
        plan.path.erase(plan.path.end() - 2);
    }
}

// Marks every weekday that any date falls on, Monday first; (weekday + 6) % 7 moves Sunday from 0
// to 6 and Monday to 0. 1 October 2026 is a Thursday (4), which sets index 3 and gives NNNYNNN.
std::string Weekdays(const std::vector<prg::Ymd>& dates) {
    std::string days = "NNNNNNN"; // Monday..Sunday
    for (const auto& d : dates) {
        const int weekday = Date::FromDmy(d.day, d.month, d.year).Weekday(); // 0 = Sunday
        days[static_cast<std::size_t>((weekday + 6) % 7)] = 'Y';
    }
    return days;
}
} // namespace

// Built once, on the first call. The order fixes the indices used everywhere else: the base at 0
// and the two border stations last.
const std::vector<Station>& DemoStations() {
    static const std::vector<Station> stations = {
        {"RVH", "RAVENHOLT", "NORTH MARCH", 0, 0, 45, ""},
        {"KSB", "KESTREL BAY", "NORTH MARCH", 62, 18, 30, "HARBOURVIEW INN"},
        {"MLW", "MILLWATER", "NORTH MARCH", -40, 35, 30, "MILLRACE LODGE"},
        {"TRQ", "TORQUILL", "WEST FELLS", -95, -20, 30, "GREY HERON HOTEL"},
        {"FNM", "FENMOOR", "NORTH MARCH", 30, -48, 30, "FENMOOR STATION HOTEL"},
        {"BKR", "BRACKENRIDGE", "WEST FELLS", -70, 70, 30, "RIDGEWAY SUITES"},
        {"SCB", "SALTCOMBE", "COAST", 110, -30, 30, "SALTCOMBE QUAY HOTEL"},
        {"GHW", "GLENHOLLOW", "WEST FELLS", -120, 40, 30, "GLEN LODGE"},
        {"OKV", "OAKHAVEN", "SOUTH MARCH", 20, -100, 30, "OAKHAVEN PLAZA"},
        {"WDM", "WINDMERE", "COAST", 90, 60, 30, "WINDMERE LAKESIDE"},
        {"CDF", "CINDERFORD", "SOUTH MARCH", -35, -85, 30, "CINDER HALL"},
        {"ASV", "ASHVALE", "NORTH MARCH", 45, 95, 30, "ASHVALE COURT HOTEL"},
        {"PMW", "PORT MARROW", "COAST", 135, 25, 45, "MARROW DOCKS INN"},
        {"LKV", "LARKINVALE", "SOUTH MARCH", -80, -120, 30, "LARKIN HOUSE"},
        {"HSK", "HOLLOW SKERRY", "COAST", 150, -80, 30, "SKERRY POINT HOTEL"},
        {"ALB", "ALDERBROOK", "BORDER STATES", 60, -140, 45, "ALDERBROOK GRAND", true},
        {"BTV", "BRETTONVALE", "BORDER STATES", 110, -150, 45, "BRETTON ARMS", true},
    };
    return stations;
}

prg::Pairing MakeTrip(Dice& dice, char base, int number, const TripShape& shape,
                      std::vector<prg::Ymd> dates) {
    const auto& stations = DemoStations();
    const std::vector<int> home = Outstations(false), border = Outstations(true);
    prg::Pairing p;
    p.base = base;
    p.number = number;
    p.dates = std::move(dates);
    p.weekdays = Weekdays(p.dates);
    p.report = shape.report;
    p.overnight = shape.overnight;
    p.complement = shape.twoCaptains ? "CA02FO01" : "CA01FO01";
    p.minRest = kMinLayover;

    // The first flight number comes from the pairing number and lies between 1000 and 1799. For
    // 5101, 5101 times 7 is 35707, which leaves 507 modulo 800, so its flights start at 1507.
    int flight = 1000 + (number * 7) % 800;
    int report = shape.report;
    int current = kBase;
    int total = 0;
    int lastRelease = report;
    // An overnight shape always has one duty, whatever dutyDays says; any other shape has at least
    // one.
    const int duties = shape.overnight ? 1 : std::max(1, shape.dutyDays);
    std::vector<int> dayCredit(32, 0);
    for (int k = 0; k < duties; ++k) {
        const bool last = k == duties - 1;
        int end = kBase;
        // Every duty but the last ends away from base. A border pairing alternates between the two
        // border stations; a home pairing picks a station other than the current one and the base.
        // The last duty returns to base, so a one-duty pairing is a turn from base to base.
        if (!last)
            end = shape.usa ? border[static_cast<std::size_t>(k % 2)] : PickOther(dice, home, current, kBase);
        DutyPlan plan{.report = report, .path = {current}};
        // A turn out of base needs a stop; other duties get up to two more.
        const int stops = (current == end) ? dice.Between(1, 2) : dice.Between(0, 2);
        // Each stop differs from the station before it and from the duty's end, so no leg flies
        // from a station to itself.
        for (int s = 0; s < stops; ++s) plan.path.push_back(PickOther(dice, home, plan.path.back(), end));
        plan.path.push_back(end);
        // The floor FitDuty trims down to: a turn keeps the base, one stop and the base again; any
        // other duty keeps its two ends.
        const std::size_t minimumStops = current == end ? 3 : 2;
        const DutyTimes t =
            FitDuty(dice, plan, shape.overnight ? kMaxNightDuty : kMaxDayDuty, minimumStops, flight);

        const int duty = t.release - report;
        const int day = report / kMinutesPerDay; // pairing day of the report
        // Duty credit is the largest of the block time, half the duty rounded to 5, and 240. For
        // example, block 200 with duty 500 credits 250.
        const int credit = std::max({t.block, RoundTo5(duty * 0.5), 240});
        int rest = 0;
        int nextReport = 0;
        if (!last) {
            // The next report falls on the calendar day after the release, between 05:30 and
            // 12:00. If that leaves less than 11 hours, it moves to release plus 11 hours plus up
            // to 90 minutes. A release at 1260 (21:00) with a draw of 400 gives 1840, a rest of
            // only 580, so the report moves to 1920 or later.
            nextReport = (t.release / kMinutesPerDay + 1) * kMinutesPerDay + dice.Step(330, 720, 5);
            if (nextReport - t.release < kMinLayover)
                nextReport = t.release + kMinLayover + dice.Step(0, 90, 5);
            rest = nextReport - t.release;
        }
        for (const auto& leg : t.legs) p.details.push_back(leg);
        const Station& at = stations[static_cast<std::size_t>(end)];
        // The day counts from 1, and start and end are minutes of their own days. The hotel is
        // named only for a duty that ends at a layover, and flight time adds 5 minutes per leg to
        // the block.
        p.details.push_back(prg::Duty{.day = day + 1,
                                      .start = report % kMinutesPerDay,
                                      .end = t.release % kMinutesPerDay,
                                      .duty = duty,
                                      .rest = rest,
                                      .station = at.code,
                                      .remarks = last ? "" : at.hotel,
                                      .block = t.block,
                                      .flight = t.block + 5 * static_cast<int>(t.legs.size()),
                                      .credit = credit,
                                      .pay = credit});
        // Block time is added to the day of the report, and only when that day falls within the
        // pairing's hard array.
        if (day < static_cast<int>(p.hard.size())) p.hard[static_cast<std::size_t>(day)] += t.block;
        total += credit;
        lastRelease = t.release;
        current = end;
        report = nextReport;
    }
    // Time away from base runs from the first report to the last release.
    p.tafb = lastRelease - shape.report;
    // Time away from base pays at least one hour in three and a half.
    p.credit = std::max(total, RoundTo5(p.tafb / 3.5));
    return p;
}

prg::PrgFile DemoPairingFile() {
    // Starts its dice from a fixed seed on every call.
    Dice dice(20261001);
    struct Planned {
        int number;
        TripShape shape;
        std::vector<prg::Ymd> dates;
    };
    std::vector<Planned> planned;
    std::array<int, 10> nextInGroup{};
    // Numbers each pairing as 5000, plus 100 times its group, plus its running count in that
    // group. Groups 1 to 4 are regular pairings by duty days, 6 the night duties, 7 the border
    // pairings and 8 the two-captain ones, so the first border pairing is 5701.
    auto add = [&](int group, TripShape shape, std::vector<prg::Ymd> dates) {
        const int number = 5000 + group * 100 + (++nextInGroup[static_cast<std::size_t>(group)]);
        planned.push_back({number, shape, std::move(dates)});
    };
    auto october = [](int day) { return prg::Ymd{2026, 10, day}; };

    // Day and multi-day pairings spread over the month, about eight reports a day; one in eight
    // flies again a week later.
    constexpr int kRegular = 236;
    for (int i = 0; i < kRegular; ++i) {
        // Spreads the 236 reports by integer division: i = 0 gives day 1, and i = 235 gives 1 +
        // 7285 / 236 = 31, about seven or eight a day.
        const int day = 1 + i * 31 / kRegular;
        const int roll = dice.Between(1, 100);
        // A roll of 1 to 26 gives one duty day, 27 to 56 two, 57 to 83 three, and 84 to 100 four.
        const int days = roll <= 26 ? 1 : roll <= 56 ? 2 : roll <= 83 ? 3 : 4;
        TripShape shape{.dutyDays = days};
        // Only a day trip draws the 40 percent chance of an afternoon report, 13:00 to 16:00;
        // every other pairing reports between 05:30 and 11:30. The && keeps that chance from being
        // drawn for longer pairings, and all later draws depend on that.
        shape.report = days == 1 && dice.Chance(40) ? dice.Step(780, 960, 5) : dice.Step(330, 690, 5);
        std::vector<prg::Ymd> dates = {october(day)};
        // The repeat chance is drawn only for days up to 24, where a date one week later still
        // falls in October.
        if (day + 7 <= 31 && dice.Chance(12)) dates.push_back(october(day + 7));
        add(days, shape, dates);
    }
    // Night duties out and back, releasing in the morning of the second day.
    for (int day : {3, 8, 12, 17, 22, 27})
        add(6, TripShape{.dutyDays = 1, .report = dice.Step(1290, 1365, 5), .overnight = true},
            {october(day)});
    // Over the border and back.
    for (int day : {6, 20})
        add(7, TripShape{.dutyDays = 3, .report = dice.Step(390, 480, 5), .usa = true}, {october(day)});
    // Four-day pairings that carry two captains.
    for (int day : {9, 16, 23})
        add(8, TripShape{.dutyDays = 4, .report = dice.Step(360, 540, 5), .twoCaptains = true},
            {october(day)});

    // Sorting puts the pairings in number order, and MakeTrip then draws their routes in that
    // order, so any change to the numbering changes which draws each pairing's route receives.
    std::stable_sort(planned.begin(), planned.end(),
                     [](const Planned& a, const Planned& b) { return a.number < b.number; });
    prg::PrgFile file;
    // Every pairing gets the base letter R.
    for (auto& pl : planned) file.Add(MakeTrip(dice, 'R', pl.number, pl.shape, pl.dates));
    return file;
}

box::BoxFile DemoToolbox() {
    box::BoxFile f;
    f.source = "Crew Codes Export RVH";
    f.date = "Sep 15 2026";
    f.remark = "Codes RVH E75 Pilots";
    auto code = [](std::string c, std::string tracking, std::string caption, int start, int end, int credit,
                   bool duty, bool cars) {
        return box::Code{.code = std::move(c),
                         .tracking = std::move(tracking),
                         .caption = std::move(caption),
                         .start = start,
                         .end = end,
                         .credit = credit,
                         .duty = duty,
                         .carsDuty = cars};
    };
    // Start and end are minutes of the day and credit is in minutes; RB runs from 12:00 past
    // midnight to 02:00.
    f.codes = {
        code("OF", "OC", "DAY OFF", 0, 0, 0, false, false),
        code("GO", "GO", "GUARANTEED DAY OFF", 0, 0, 0, false, false),
        code("VAC", "VC", "VACATION", 720, 960, 170, false, false),
        code("STA", "SA", "STATUTORY HOLIDAY", 720, 960, 170, false, false),
        code("SIM", "SM", "SIMULATOR", 540, 900, 240, true, true),
        code("TRN", "TN", "TRAINING", 480, 960, 240, true, true),
        code("GS", "GS", "GROUND SCHOOL", 480, 960, 240, true, false),
        code("CRM", "CM", "CREW RESOURCE MGMT", 510, 990, 240, true, false),
        code("RA", "RA", "RESERVE A", 300, 1020, 240, true, true),
        code("RB", "RB", "RESERVE B", 720, 120, 240, true, true),
        code("RE", "RE", "RESERVE E", 540, 1260, 240, true, true),
        code("MED", "MD", "MEDICAL LEAVE", 0, 0, 0, false, false),
        code("LOA", "LA", "LEAVE OF ABSENCE", 0, 0, 0, false, false),
        code("MOV", "MV", "MOVING DAY", 0, 0, 0, false, false),
    };
    // These indices are TRN, MED and LOA as the list stands before the insert below; set after it,
    // 11 and 12 would fall on RE and MED.
    f.codes[5].hard = 0;
    f.codes[11].countsCredit = false;
    f.codes[12].countsCredit = false;
    // The export lists the cabin crew's codes too; a pilots' month leaves them out.
    box::Code briefing = code("BRG", "BR", "CABIN BRIEFING", 480, 720, 180, true, false);
    briefing.crew = "Cabin";
    box::Code french = code("FRN", "FN", "FRENCH COURSE", 480, 960, 240, true, false);
    french.crew = "Cabin";
    // The briefing goes in at index 8, before RA; the French course goes last.
    f.codes.insert(f.codes.begin() + 8, briefing);
    f.codes.push_back(french);
    // Sort keys follow the final order as 100, 101 and so on. All are three digits while there are
    // fewer than 900 codes, so they compare the same as strings and as numbers.
    for (std::size_t i = 0; i < f.codes.size(); ++i) f.codes[i].sortKey = std::to_string(100 + i);

    // One airport per station, in DemoStations order, each with zone 300 and daylight saving.
    for (const Station& s : DemoStations())
        f.airports.push_back(box::Airport{.code = s.code,
                                          .zone = 300,
                                          .stationValue = s.stationValue,
                                          .daylightSaving = true,
                                          .name = s.name,
                                          .region = s.region});
    return f;
}

} // namespace tq::demo
