/*
 * Assembles the Global Information list from the schedule. It sums pairing credit over each
 * operating day of each loaded pairing, then adds open time, the last block holder and average
 * credit of completed blocks by kind. It also adds the per-line carried-in, draft and extra
 * credits and the credit of day codes grouped by text. Counts of employees, days and pairings are
 * clamped to the fixed slot sizes before any array is read. The month's total adds in-month
 * pairing credit, the three per-line credits and all code credit.
 */
#include "rules/GlobalInformation.h"

#include "model/Time.h"
#include "platform/Format.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/PairingReport.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <array>

namespace tq {

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// "%5ld:%02d" and the text after it.
std::string Total(long long minutes, const char* text) {
    // For example, 125 minutes gives "    2:05" followed by the text.
    return Format("%5ld:%02d", static_cast<long>(minutes / 60), static_cast<long>(minutes % 60)) + text;
}

struct PairingCredit {
    // month is credit inside the month, reserved is first officers' pairings marked for captains,
    // withOverlap is full credit including days past month end, and hard is hard time on in-month
    // days.
    long long month = 0, reserved = 0, withOverlap = 0, hard = 0;
};

PairingCredit SumPairingCredit(const Schedule& s) {
    PairingCredit sums;
    const int days = std::clamp(s.DaysInMonth, 0, kMaxMonthDays);
    const int last = std::min(s.LastPairingIndex, kPairingSlots - 1);
    for (int p = 0; p <= last; ++p) {
        const TPair& pairing = s.Pairings[At(p)];
        for (int d = 0; d < days; ++d) {
            const int status = pairing.OperatesOn[At(d)];
            if (status == 0) continue;
            // Computed before the branch because both the reserved and the month sums use it.
            const int inMonth = CreditInsideMonth(pairing, d, s.DaysInMonth);
            // A first officers' pairing marked for two captains is flown by captains.
            if (s.CrewType == kFirstOfficers && status < 0) {
                sums.reserved += inMonth;
                continue;
            }
            sums.withOverlap += pairing.TotalCredit;
            sums.month += inMonth;
            const int length = std::min<int>(pairing.LengthDays, kMaxMonthDays);
            // Only pairing days before the month's end add hard time. A 3-day pairing starting at
            // index 28 of a 30-day month adds days 0 and 1 only.
            for (int k = 0; k < length && d + k < s.DaysInMonth; ++k)
                sums.hard += pairing.DailyHardTime[At(k)];
        }
    }
    return sums;
}

std::string LastBlockholderLine(const Schedule& s) {
    const BlockWalk walk = WalkBlocks(s);
    // The walk's stop minus one is the employee index. A stop of 0, or one past the slots, gives
    // "No Blocks".
    const int last = walk.stop - 1;
    if (last < 0 || last >= kEmployeeSlots) return "No Blocks";
    return Format("Last Blockholder is %s with %s in open", s.Employees[At(last)].Name,
                  FormatTime(std::max(walk.open, 0), false, true));
}

enum BlockKind { kRegular, kReduced, kCcp };

void AddAverages(const Schedule& s, std::vector<std::string>& lines) {
    std::array<long long, 3> sum{};
    std::array<int, 3> count{};
    const int employees = std::clamp(s.EmployeeCount, 0, kMaxEmployees);
    for (int e = 0; e < employees; ++e) {
        const TPilot& line = s.Employees[At(e)];
        const int credit = StoredCreditTotal(line);
        // Only lines whose stored credit lies within their block minimum and maximum count as
        // completed.
        if (credit < BlockMinimum(s, line) || credit > BlockMaximum(s, line)) continue;
        BlockKind kind = kRegular;
        // The reduced test comes first, so a line meeting both tests counts as reduced.
        if (line.MinBlockOverride >= 1 && line.MinBlockOverride <= 3899)
            kind = kReduced;
        else if (line.SpecialQual == 3 && line.MaxBlockOverride > 4440)
            kind = kCcp;
        sum[kind] += credit;
        ++count[kind];
    }
    const std::array<const char*, 3> texts = {"  Avg for Completed Regular Blocks",
                                              "  Avg for Completed Reduced Blocks",
                                              "  Avg for Non-Reduced Completed CCP Blocks"};
    for (int kind = kRegular; kind <= kCcp; ++kind) {
        if (count[At(kind)] == 0) continue;
        // Integer average, so leftover minutes are dropped. Kinds with no lines print nothing.
        lines.push_back(Total(sum[At(kind)] / count[At(kind)], texts[At(kind)]));
        lines.emplace_back();
    }
}

// The month's codes by their text, in the order they first appear, at most 300 texts; the credit
// of all of them is returned.
long long AddCodes(const Schedule& s, std::vector<std::string>& lines) {
    struct CodeSum {
        // Points at the schedule's own code text, which stays valid for this call because the
        // schedule is const.
        const std::string* text = nullptr;
        long long credit = 0;
        int count = 0;
    };
    std::vector<CodeSum> codes;
    long long all = 0;
    const int employees = std::clamp(s.EmployeeCount, 0, kMaxEmployees);
    const int days = std::clamp(s.DaysInMonth, 0, kMaxMonthDays);
    for (int e = 0; e < employees; ++e) {
        const TPilot& line = s.Employees[At(e)];
        for (int d = 0; d < days; ++d) {
            if (line.DayPairing[At(d)] != kCodeOnDay) continue;
            const int credit = line.DayDetail[At(d)][kDetailCredit];
            all += credit;
            const std::string& text = line.DayCode[At(d)];
            auto found =
                std::find_if(codes.begin(), codes.end(), [&](const CodeSum& c) { return *c.text == text; });
            if (found == codes.end()) {
                // Once kMaxCodes texts are listed, new texts get no line. Their credit is already
                // in `all`, so the total still includes it.
                if (codes.size() >= static_cast<std::size_t>(kMaxCodes)) continue;
                found = codes.insert(codes.end(), CodeSum{&text});
            }
            found->credit += credit;
            ++found->count;
        }
    }
    for (const CodeSum& c : codes)
        lines.push_back(Total(c.credit, Format(" in %03d Occurrences of %s", c.count, *c.text).c_str()));
    return all;
}

} // namespace

std::vector<std::string> GlobalInformationLines(const Schedule& s) {
    std::vector<std::string> lines;
    // Each entry added this way is followed by a blank line.
    const auto add = [&lines](std::string line) {
        lines.push_back(std::move(line));
        lines.emplace_back();
    };
    const PairingCredit credit = SumPairingCredit(s);
    add(Total(credit.month, "  Pairing Credit for Current Month"));
    if (s.CrewType == kFirstOfficers)
        add(Total(credit.reserved, "  Pairing Credit Reserved for Two Capt Pairings"));
    add(Total(credit.withOverlap, "  Pairing Credit for Month with Overlap"));
    add(Total(ComputeOpenTime(s).open, "  Hours currently in Open"));
    add(LastBlockholderLine(s));
    AddAverages(s, lines);

    long long carryIn = 0, draft = 0, misc = 0;
    const int employees = std::clamp(s.EmployeeCount, 0, kMaxEmployees);
    for (int e = 0; e < employees; ++e) {
        const TPilot& line = s.Employees[At(e)];
        carryIn += line.CreditCarriedIn;
        draft += line.DraftCredits;
        misc += line.ExtraCredits;
    }
    add(Total(carryIn, "  Carry In"));
    add(Total(draft, "  Draft Credits"));
    add(Total(misc, "  Misc Hours"));
    const long long codes = AddCodes(s, lines);

    lines.emplace_back("--------");
    // Reserved and overlap credit are left out of this total.
    lines.push_back(Total(credit.month + carryIn + draft + misc + codes, "  Total Credits for Month"));
    add(Total(credit.hard, "  Total Hard Time"));
    lines.push_back("Average Pairing Credit per day is " + AveragePairingCreditPerDay(s));
    return lines;
}

void ShowGlobalInformation(Workspace& ws) {
    ws.views.ShowGlobalInformation(GlobalInformationLines(ws.schedule));
}

} // namespace tq
