/*
 * Fills in the crew side of the demo month: forty captains' lines with their qualification flags,
 * prior-month history, codes, day-off requests and bids, the training marks on pairings, and the
 * pairings assigned to the lines. AddDemoRoster appends the lines after any already in the
 * schedule. The later functions find them again as EmployeeCount minus kRosterSize plus the roster
 * index, so no line may be added in between. AssignDemoLines assigns through AssignPair in a fixed
 * order: the marked training days, the fixed first assignments, then BuildLine for each built or
 * partial line in roster order. The roster and the assignments draw from separate dice with fixed
 * seeds.
 */
#include "DemoRoster.h"

#include "Dice.h"
#include "LineFilling.h"
#include "platform/Format.h"
#include "rules/Assignment.h"
#include "rules/Credit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace tq::demo {

namespace {

// Built lines are filled to a full target and Partial ones to a smaller target that stops early.
// Open lines get no pairings here, Reserve lines get reserve blocks, and Leave lines are only
// marked.
enum class Role { Built, Partial, Open, Reserve, Leave };

struct Member {
    const char* surname;
    const char* first;
    const char* qualifications;
    Role role;
    // Passed to FillPriorMonth; only MARCHBANK departs from the default of 300.
    int hardPerDay = 300; // of the previous months
};

constexpr int kRosterSize = 40;
// The order is seniority, and each index is the line offset used by the tables below: 0 to 14
// Built, 15 to 23 Partial, 24 to 32 Open, 33 Leave, 34 to 39 Reserve.
const std::array<Member, kRosterSize> kRoster = {{
    {"ALDERTON", "KEITH", "CAE7LALC", Role::Built},   {"BELLWEATHER", "JOHN", "CAE7AR", Role::Built},
    {"CALDERWOOD", "RUTH", "CAE7", Role::Built},      {"DUNMORE", "PETER", "CAE7LA", Role::Built},
    {"ELLINGHAM", "SIMON", "CAE7ARMR", Role::Built},  {"FARRANT", "DAVID", "CAE7", Role::Built},
    {"GARNETT", "LOUISE", "CAE7LB", Role::Built},     {"HOLLOWAY", "TREVOR", "CAE7", Role::Built},
    {"IVERSEN", "KARL", "CAE7PT", Role::Built},       {"JARDINE", "ALISON", "CAE7MR", Role::Built},
    {"KETTERIDGE", "BRIAN", "CAE7", Role::Built},     {"LANGSTAFF", "CLAIRE", "CAE7LC", Role::Built},
    {"MARCHBANK", "EDWIN", "CAE7", Role::Built, 420}, {"NETHERCOTT", "FIONA", "CAE7RB", Role::Built},
    {"OAKSHOTT", "GRAHAM", "CAE7", Role::Built},      {"PENBERTHY", "HUGH", "CAE7AR", Role::Partial},
    {"QUARRINGTON", "IAN", "CAE7", Role::Partial},    {"ROWNTREE", "JULIA", "CAE7PC", Role::Partial},
    {"SALTONSTALL", "KEVIN", "CAE7", Role::Partial},  {"TREGARTHEN", "LIAM", "CAE7", Role::Partial},
    {"UNDERHILL", "MARTIN", "CAE7", Role::Partial},   {"VOSPER", "NIGEL", "CAE7ZT", Role::Partial},
    {"WHITLOCK", "OLIVIA", "CAE7", Role::Partial},    {"YARDLEY", "PAUL", "CAE7", Role::Partial},
    {"ZANDVLIET", "QUENTIN", "CAE7", Role::Open},     {"ABERNETHY", "ROSS", "CAE7", Role::Open},
    {"BRAITHWAITE", "SARAH", "CAE7", Role::Open},     {"COLBOURNE", "THOMAS", "CAE7ZT", Role::Open},
    {"DEVERILL", "URSULA", "CAE7", Role::Open},       {"EASTLAKE", "VICTOR", "CAE7", Role::Open},
    {"FOTHERBY", "WENDY", "CAE7", Role::Open},        {"GILMARTIN", "EAMON", "CAE7", Role::Open},
    {"HAZELDENE", "MAEVE", "CAE7", Role::Open},       {"INCHBALD", "ROBERT", "CAE7", Role::Leave},
    {"JESSOP", "NORA", "CAE7", Role::Reserve},        {"KILBRIDE", "DECLAN", "CAE7", Role::Reserve},
    {"LOCKYER", "SEAN", "CAE7", Role::Reserve},       {"MALLINSON", "TARA", "CAE7", Role::Reserve},
    {"NORTHCOTT", "ADAM", "CAE7ZT", Role::Reserve},   {"OSWIN", "JANET", "CAE7", Role::Reserve},
}};

// Codes placed from the crew system's absences: line, code, first day of month, days.
struct CodeRun {
    // Roster index. firstDay counts from 1 and is turned into a day index when the run is placed.
    int line;
    const char* code;
    int firstDay;
    int days;
};
constexpr std::array<CodeRun, 19> kCodeRuns = {{
    {5, "VAC", 12, 7},  {10, "VAC", 1, 7},  {18, "VAC", 20, 9}, {23, "VAC", 5, 7}, {29, "VAC", 24, 8},
    {14, "SIM", 8, 2},  {26, "SIM", 14, 2}, {3, "TRN", 21, 1},  {27, "GS", 2, 3},  {27, "TRN", 5, 2},
    {25, "CRM", 19, 1}, {19, "MED", 10, 7}, {20, "STA", 12, 1}, {31, "MOV", 3, 1}, {33, "LOA", 1, 31},
    {0, "GO", 24, 2},   {6, "GO", 1, 2},    {21, "SIM", 26, 2}, {36, "RA", 9, 1},
}};

// Pairing days flown for training: line, day of month, DayType (1 line indoc, 2 line check,
// 3 recurrent line check).
struct TrainingTrip {
    int line;
    int day;
    int type;
};
constexpr std::array<TrainingTrip, 5> kTrainingTrips = {{
    {21, 5, 1},
    {21, 12, 1},
    {11, 14, 2},
    {6, 22, 2},
    {9, 3, 3},
}};

// Pairings assigned first, by number: the pairings over the border and the two-captain ones.
struct FirstAssignment {
    int line;
    int number;
    // FindPairing adds the seat to the index of the first record with the number, so seat 1 is the
    // record right after that one.
    int seat; // 0 or 1: which record of a two-captain pairing
};
// Each two-captain pairing is given to two lines, one for each seat.
constexpr std::array<FirstAssignment, 6> kFirstAssignments = {{
    {1, 5701, 0},
    {8, 5702, 0},
    {1, 5802, 0},
    {4, 5802, 1},
    {2, 5801, 0},
    {3, 5801, 1},
}};

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Goes through unsigned char because toupper and tolower are undefined for negative values other
// than EOF.
std::string Recased(std::string text, bool upper) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
    }
    return text;
}

// A plain substring test anywhere in the padded string, so CAE7LALC has both LA and LC.
bool Has(std::string_view qualifications, std::string_view code) {
    return qualifications.find(code) != std::string_view::npos;
}

// The flags the roster extract gives a pilot's qualification codes.
void ApplyQualifications(const Schedule& s, TPilot& line) {
    const std::string& q = line.Qualifications;
    const bool la = Has(q, "LA"), lc = Has(q, "LC");
    // LA with LC gives 4, LA alone 3 and LC alone 1; after those, LB gives 2 and anything else 0.
    // ALDERTON's CAE7LALC gives 4.
    line.SpecialQual = la && lc ? 4 : la ? 3 : lc ? 1 : Has(q, "LB") ? 2 : 0;
    if (la) {
        line.MinBlockOverride = 4800;
        line.MaxBlockOverride = 5100;
    }
    line.TrnFlag = Has(q, "ZT") ? 1 : 0;
    const bool ar = Has(q, "AR"), mr = Has(q, "MR");
    // AR gives 1, MR gives 2, and both give 3, as for ELLINGHAM's CAE7ARMR.
    line.AgeMedFlags = ar && mr ? 3 : ar ? 1 : mr ? 2 : 0;
    line.NoTz = Has(q, "PT") ? 1 : 0;
    line.NoYcg = Has(q, "PC") ? 1 : 0;
    // Runs after the LA block, so for a line with both codes the reduced limits replace 4800 and
    // 5100.
    if (Has(q, "RB")) {
        line.MinBlockOverride = s.ReducedMinBlock;
        line.MaxBlockOverride = s.ReducedMaxBlock;
        line.MinDaysOffOverride = s.ReducedMinDaysOff;
    }
}

// The day lists of a bid as the bids file writes them: "3,4".
std::string DayList(const std::vector<int>& days) {
    // An empty list gives an empty string; the caller writes a label only for a list that is not
    // empty.
    std::string text;
    for (int d : days) text += (text.empty() ? "" : ",") + std::to_string(d);
    return text;
}

// The bid text as the bids import composes it from the pilot's answers.
std::string BidTextOf(const Member& m, const TPilot& line, Dice& dice, const std::vector<int>& guaranteed,
                      const std::vector<int>& preferred, bool reserve) {
    static constexpr std::array<const char*, 8> kWishes = {
        "MORNING REPORTS PLEASE",         "NO NIGHT DUTIES",          "LAYOVERS IN KESTREL BAY PREFERRED",
        "WEEKENDS OFF IF POSSIBLE",       "FOUR DAY PAIRINGS",        "DAY TRIPS ONLY THE LAST WEEK",
        "KEEP MY TRAINING DAYS TOGETHER", "BACK BY 18:00 ON FRIDAYS",
    };
    // The employee number, padded with zeros to six digits.
    const std::string number = Format("%06d", line.EmployeeNumber);
    std::string t = std::string(m.first) + " " + m.surname + "    " + number + "\n";
    // One draw per statement: the order of the draws must not depend on the compiler.
    const int maxDays = dice.Between(15, 18);
    const int maxReserveDays = dice.Between(16, 19);
    const int crewRest = dice.Between(11, 13);
    const std::string lineByWeek = dice.Chance(30) ? "Y" : "N";
    t += Format("MAX DAYS: %dMAX DAYS RES: %d    CREW REST: %d    PAIR/RES: %s    LBW: %s\n", maxDays,
                maxReserveDays, crewRest, std::string(reserve ? "R" : "P"), lineByWeek);
    bool any = false;
    if (!guaranteed.empty()) {
        t += "GDO: " + DayList(guaranteed) + "   ";
        any = true;
    }
    if (!preferred.empty()) {
        t += "PDO1: " + DayList(preferred) + "   ";
        any = true;
    }
    if (any) t += "\n";
    t += "\n";
    const int wishes = dice.Between(1, 3);
    for (int w = 0; w < wishes; ++w)
        t += Format("(%d). ", w + 1) + kWishes[At(dice.Between(0, static_cast<int>(kWishes.size()) - 1))] +
             "\n";
    // Drawn from 5101 to 5130 and from 5301 to 5360, the numbers DemoPairingFile gives its one-day
    // and three-day groups.
    const int dayTrip = dice.Between(5101, 5130);
    const int threeDay = dice.Between(5301, 5360);
    t += "\nPref Pairs: " + Format("%d %d", dayTrip, threeDay);
    t += "\n\nComments This: " + std::string(dice.Chance(50) ? "THANKS" : "");
    t += "\nComments Last: \n\n";
    t += "eMail: " + Recased(std::string(m.first).substr(0, 1) + "." + m.surname, false) + "@example.com";
    // 555-01 followed by the last two digits of the employee number, the same as the Phone1 that
    // AddDemoRoster sets.
    t += Format("   Ph1: 555-01%02d   Ph2: \n", line.EmployeeNumber % 100);
    const int history = dice.Between(0, 3);
    const int day = dice.Between(2, 12);
    const int hour = dice.Between(7, 22);
    const int minute = dice.Between(0, 59);
    // A submission time between 2 and 12 September 2026.
    t += Format("HIST PDO: %dSUBMITTED: 2026-09-%02d %02d:%02d:0", history, day, hour, minute);
    return Recased(t, true);
}

// Days the line already has something on: a code, a request, or a day a pairing covers.
std::array<bool, kLineDays> BusyDays(const Schedule& s, const TPilot& line) {
    // A pairing marks its LengthDays days from the day it sits on, cut off at kLineDays. A slot
    // counts as a pairing only when it is not negative and ValidPairingIndex accepts it.
    std::array<bool, kLineDays> busy{};
    for (int d = 0; d < kLineDays; ++d) {
        const int slot = line.DayPairing[At(d)];
        if (slot == kCodeOnDay || line.DayOffRequest[At(d)] != 0) busy[At(d)] = true;
        if (slot >= 0 && s.ValidPairingIndex(slot)) {
            const TPair& p = s.Pairings[At(slot)];
            for (int k = 0; k < p.LengthDays && d + k < kLineDays; ++k) busy[At(d + k)] = true;
        }
    }
    return busy;
}

// Returns the index of the first record with the number plus the seat, or -1 when no record has
// that number.
int FindPairing(const Schedule& s, int number, int seat) {
    for (int i = 0; i <= s.LastPairingIndex; ++i)
        if (s.Pairings[At(i)].PairingNumber == number) return i + seat;
    return -1;
}

// The first day whose status is anything other than kNotOperating, whether open or not, or -1.
int FirstOperatingDay(const Schedule& s, int pairing) {
    for (int d = 0; d < s.DaysInMonth; ++d)
        if (s.Pairings[At(pairing)].OperatesOn[At(d)] != kNotOperating) return d;
    return -1;
}

// How a line is built: the credit to reach, the last day to start a pairing on, and the days
// off left after each pairing.
struct BuildPlan {
    // The stored credit to reach, in minutes.
    int target = 0;
    // A day index; no pairing is started after it.
    int lastStartDay = 30;
    // The range from which the days off after each placed pairing are drawn.
    int minOff = 2, maxOff = 3;
};

// The target is drawn between the month's minimum and average block credit in 15-minute steps. A
// line with a maximum override aims 60 to 240 minutes below it instead. A Partial line aims for
// 2700 to 3300 (45 to 55 hours) and starts nothing after day index 20. The first draw is made for
// every line, even when a later rule replaces it.
BuildPlan PlanOf(const Schedule& s, const TPilot& line, int e, Dice& dice) {
    BuildPlan plan;
    plan.target = dice.Step(s.MinBlockCredit, s.AvgBlockCredit, 15);
    if (line.MaxBlockOverride > 0) plan.target = line.MaxBlockOverride - dice.Step(60, 240, 15);
    if (kRoster[At(e)].role == Role::Partial) {
        plan.target = dice.Step(2700, 3300, 15);
        plan.lastStartDay = 20;
    }
    if (e == 7) { // built past the maximum
        plan.target = s.MaxBlockCredit + 240;
        plan.minOff = 1;
    }
    if (e == 17) plan.minOff = plan.maxOff = 0; // pairing after pairing
    return plan;
}

// Fills the line toward its plan: at each free day one open pairing that fits the free days,
// drawn from those operating that day; refused assignments are passed over.
void BuildLine(Workspace& ws, int e, const BuildPlan& plan, Dice& dice) {
    Schedule& s = ws.schedule;
    TPilot& line = s.Employees[At(e)];
    int d = 0;
    while (d <= plan.lastStartDay && d < s.DaysInMonth && StoredCreditTotal(line) < plan.target) {
        // Recomputed on every pass, since an assignment on the previous pass changes which days
        // are taken.
        const auto busy = BusyDays(s, line);
        if (busy[At(d)]) {
            ++d;
            continue;
        }
        std::vector<int> candidates;
        for (int i = 0; i <= s.LastPairingIndex; ++i) {
            const TPair& p = s.Pairings[At(i)];
            if (p.OperatesOn[At(d)] != kOpen || !p.Valid) continue;
            bool fits = true;
            for (int k = 0; k < p.LengthDays && fits; ++k) fits = d + k < kLineDays && !busy[At(d + k)];
            // A candidate may take the line at most 420 minutes over its target; the outer loop
            // stops once the target is reached.
            if (fits && StoredCreditTotal(line) + p.TotalCredit <= plan.target + 420) candidates.push_back(i);
        }
        int placed = -1;
        // Picks without replacement until AssignPair reports kAssignDone; a day with no accepted
        // candidate moves on by one.
        while (!candidates.empty() && placed < 0) {
            const std::size_t pick = At(dice.Between(0, static_cast<int>(candidates.size()) - 1));
            const int pairing = candidates[pick];
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
            if (AssignPair(ws, e, pairing, d) == kAssignDone) placed = pairing;
        }
        // After a placement, the next try comes after the pairing's days plus the drawn days off:
        // a three-day pairing on day 4 with 2 days off resumes at day 9.
        d += placed < 0 ? 1 : s.Pairings[At(placed)].LengthDays + dice.Between(plan.minOff, plan.maxOff);
    }
}

void PlaceReserveBlocks(Schedule& s, TPilot& line, Dice& dice, int e) {
    static constexpr std::array<const char*, 3> kKinds = {"RA", "RB", "RE"};
    int d = dice.Between(0, 2);
    int kind = e % 3;
    while (d < s.DaysInMonth) {
        const int days = dice.Between(4, 5);
        for (int k = 0; k < days && d + k < s.DaysInMonth; ++k)
            if (line.DayPairing[At(d + k)] == kNoPairing) PutCode(s, line, d + k, kKinds[At(kind)]);
        d += days;
        for (int k = 0; k < 3 && d + k < s.DaysInMonth; ++k)
            if (line.DayPairing[At(d + k)] == kNoPairing) PutCode(s, line, d + k, "OF");
        d += 3;
        kind = (kind + 1) % 3;
    }
}
} // namespace

void AddDemoRoster(Schedule& s) {
    Dice dice(4127);
    int number = 203114;
    for (int e = 0; e < kRosterSize; ++e) {
        const Member& m = kRoster[At(e)];
        // Appends after any lines already in the schedule; Reset clears whatever the slot held
        // before.
        const int index = s.EmployeeCount++;
        TPilot& line = s.Employees[At(index)];
        line.Reset();
        // The first initial and the surname, for example K ALDERTON.
        line.Name = std::string(1, m.first[0]) + " " + m.surname;
        // Numbers grow by 90 to 2400 per line, so they rise with seniority.
        number += dice.Between(90, 2400);
        line.EmployeeNumber = number;
        line.Qualifications = std::string(m.qualifications);
        // Padded with spaces to 12 characters.
        line.Qualifications.resize(12, ' ');
        ApplyQualifications(s, line);
        FillPriorMonth(line, dice,
                       {.hardPerDay = m.hardPerDay,
                        .reserve = m.role == Role::Reserve,
                        .idle = m.role == Role::Leave,
                        .carryIn = e == 2 || e == 16});
        // The chance is not drawn for the line on leave. Every other line has one chance in four
        // of 300 to 1500 minutes carried in, in 60-minute steps.
        if (m.role != Role::Leave && dice.Chance(25)) line.FatigueCarriedIn = dice.Step(300, 1500, 60);
    }
    // EmployeeCount has grown by kRosterSize, so this is the index of ALDERTON's line.
    const int first = s.EmployeeCount - kRosterSize;
    for (const CodeRun& run : kCodeRuns)
        for (int k = 0; k < run.days; ++k)
            PutCode(s, s.Employees[At(first + run.line)], run.firstDay - 1 + k, run.code);
    // The reserve that changes from A to B overnight.
    PutCode(s, s.Employees[At(first + 36)], 9, "RB");

    for (int e = 0; e < kRosterSize; ++e) {
        const Member& m = kRoster[At(e)];
        TPilot& line = s.Employees[At(first + e)];
        if (m.role == Role::Leave) {
            // Lines on leave get no requests and no bid text.
            line.BidReserveOrLoa = 1;
            continue;
        }
        if (m.role == Role::Reserve) {
            line.BidReserveOrLoa = 1;
            // Reserves get no day-off requests below, only bid text, and that only half the time.
            PlaceReserveBlocks(s, line, dice, e);
        }
        // Guaranteed and preferred days off from the bid, then the scheduler's own requests.
        std::vector<int> guaranteed, preferred;
        // Tries up to ten random days, skipping any day whose slot is not kNoPairing or that
        // already has a request. Returns the day counting from 1, or 0 when all ten tries landed
        // on taken days, which the ifs below treat as nothing placed.
        auto request = [&](int value) {
            for (int tries = 0; tries < 10; ++tries) {
                const int d = dice.Between(0, s.DaysInMonth - 1);
                if (line.DayPairing[At(d)] != kNoPairing || line.DayOffRequest[At(d)] != 0) continue;
                line.DayOffRequest[At(d)] = static_cast<std::uint8_t>(value);
                return d + 1;
            }
            return 0;
        };
        // Lines other than reserves always bid; the 50 percent chance is drawn only for reserves.
        const bool bids = m.role != Role::Reserve || dice.Chance(50);
        if (bids && m.role != Role::Reserve) {
            // Zero to two requests of value 13 and zero to two of value 14, recorded for the bid's
            // GDO and PDO1 lists.
            for (int g = dice.Between(0, 2); g > 0; --g)
                if (const int day = request(13)) guaranteed.push_back(day);
            for (int p = dice.Between(0, 2); p > 0; --p)
                if (const int day = request(14)) preferred.push_back(day);
        }
        if (m.role != Role::Reserve)
            for (int x = dice.Between(0, 3), n = 1; n <= x; ++n) request(n == 3 && dice.Chance(50) ? 10 : n);
        // The days were drawn in random order, and the bid lists them ascending.
        std::sort(guaranteed.begin(), guaranteed.end());
        std::sort(preferred.begin(), preferred.end());
        if (bids) {
            line.BidText = BidTextOf(m, line, dice, guaranteed, preferred, m.role == Role::Reserve);
            line.Phone1 = Format("555-01%02d", line.EmployeeNumber % 100);
        }
    }
}

// For each training trip, the type goes to the first pairing in index order that is open that day,
// two or three days long, numbered 5500 or below, and not already marked that day. A trip with no
// such pairing marks nothing.
void MarkTrainingDays(Schedule& s) {
    for (const TrainingTrip& trip : kTrainingTrips) {
        const int d = trip.day - 1;
        for (int i = 0; i <= s.LastPairingIndex; ++i) {
            TPair& p = s.Pairings[At(i)];
            if (p.OperatesOn[At(d)] != kOpen || p.LengthDays < 2 || p.LengthDays > 3 ||
                p.DayType[At(d)] != 0 || p.PairingNumber > 5500)
                continue;
            p.DayType[At(d)] = trip.type;
            break;
        }
    }
}

void AssignDemoLines(Workspace& ws) {
    Schedule& s = ws.schedule;
    const int first = s.EmployeeCount - kRosterSize;
    // Each training day goes to the pairing MarkTrainingDays gave that type on that day, provided
    // it is still open.
    for (const TrainingTrip& trip : kTrainingTrips) {
        const int d = trip.day - 1;
        for (int i = 0; i <= s.LastPairingIndex; ++i)
            if (s.Pairings[At(i)].DayType[At(d)] == trip.type &&
                s.Pairings[At(i)].OperatesOn[At(d)] == kOpen) {
                AssignPair(ws, first + trip.line, i, d);
                break;
            }
    }
    // The fixed assignments go on each pairing's first operating day. AssignPair's result is not
    // checked, so a refused assignment leaves the line without that pairing.
    for (const FirstAssignment& a : kFirstAssignments) {
        const int pairing = FindPairing(s, a.number, a.seat);
        if (pairing >= 0) AssignPair(ws, first + a.line, pairing, FirstOperatingDay(s, pairing));
    }
    // The lines then fill in roster order, so earlier lines choose among the open pairings first,
    // working around what the steps above placed.
    Dice dice(77);
    for (int e = 0; e < kRosterSize; ++e) {
        const Role role = kRoster[At(e)].role;
        if (role != Role::Built && role != Role::Partial) continue;
        BuildLine(ws, first + e, PlanOf(s, s.Employees[At(first + e)], e, dice), dice);
    }
    // The senior lines' first pairings are locked in.
    for (int e : {0, 3}) {
        const TPilot& line = s.Employees[At(first + e)];
        for (int d = 0; d < s.DaysInMonth; ++d)
            if (line.DayPairing[At(d)] >= 0) {
                ToggleDayLock(ws, first + e, d);
                break;
            }
    }
}

} // namespace tq::demo
