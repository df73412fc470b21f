/*
 * Fills the previous-month part of a line and places codes on month days. FillPriorMonth keeps one
 * hard-time array: its first kOlderDays entries are drawn directly, and the window entries are
 * written by PriorTrip as it fills PriorDay slots. The whole array is then written out as
 * four-digit groups in PriorHardTimeText. PutCode finds a code by name through CodeNamed and
 * places it with its reserve flag.
 */
#include "LineFilling.h"

#include "model/CodeDay.h"
#include "platform/Format.h"

#include <array>

namespace tq::demo {

namespace {
constexpr int kWindowDays = kPriorWindowOffset; // slots 0..30
// Window slot s maps to hard index kOlderDays + s, the tail of the hard array.
constexpr int kOlderDays = kPriorHardDays - kWindowDays;

// A trip of the window from `slot`; returns its release, the minute of its last day.
int PriorTrip(TPilot& line, Dice& dice, int slot, int days, int hardPerDay,
              std::array<int, kPriorHardDays>& hard) {
    const int start = dice.Step(330, 720, 5);
    const int lastRelease = dice.Step(780, 1200, 5);
    // Time away from base spans the whole days between the first and last day, plus the last day's
    // release minus the first report.
    const int tafb = (days - 1) * kMinutesPerDay + lastRelease - start;
    auto& first = line.PriorDay[static_cast<std::size_t>(slot)];
    first[kPriorStart] = start;
    first[kPriorTafb] = tafb;
    line.PriorDayCode[static_cast<std::size_t>(slot)] = Format("R5%03d", dice.Between(101, 480));
    // A trip may run past the window, up to kLineDays. Only the slots inside the window are
    // recorded in hard.
    for (int k = 0; k < days && slot + k < kLineDays; ++k) {
        auto& day = line.PriorDay[static_cast<std::size_t>(slot + k)];
        const int dutyStart = k == 0 ? start : dice.Step(330, 660, 5);
        day[kPriorWorked] = 1;
        day[kPriorDutyStart] = dutyStart;
        day[kPriorHomeDutyStart] = dutyStart;
        day[kPriorDutyLength] = dice.Step(420, 660, 5);
        day[kPriorHard] = std::max(0, hardPerDay + dice.Step(-60, 60, 5));
        // Credit never falls below 300 minutes.
        day[kPriorCredit] = std::max(day[kPriorHard], 300);
        day[kPriorCarsDuty] = 1;
        if (slot + k < kWindowDays) hard[static_cast<std::size_t>(kOlderDays + slot + k)] = day[kPriorHard];
    }
    return lastRelease;
}

void PriorReserve(TPilot& line, Dice& dice, int slot) {
    static constexpr std::array<const char*, 3> kReserves = {"RA ", "RB ", "RE "};
    auto& day = line.PriorDay[static_cast<std::size_t>(slot)];
    // Worked = 2 marks reserve, against 1 for a trip. No hard time is recorded, so the hard
    // entries for reserve days stay zero.
    day[kPriorWorked] = 2;
    day[kPriorDutyStart] = 300;
    day[kPriorHomeDutyStart] = 300;
    day[kPriorDutyLength] = 720;
    day[kPriorCredit] = 240;
    day[kPriorCarsDuty] = 1;
    line.PriorDayCode[static_cast<std::size_t>(slot)] =
        kReserves[static_cast<std::size_t>(dice.Between(0, 2))];
}
} // namespace

void FillPriorMonth(TPilot& line, Dice& dice, const PriorProfile& profile) {
    std::array<int, kPriorHardDays> hard{};
    // An idle line leaves every hard entry at zero, so the text is all "0000".
    if (!profile.idle) {
        // The two months before the window: four days in seven flown.
        for (int d = 0; d < kOlderDays; ++d)
            if (d % 7 < 4)
                hard[static_cast<std::size_t>(d)] = std::max(0, profile.hardPerDay + dice.Step(-90, 60, 5));
        int slot = dice.Between(0, 3);
        // With carryIn, regular trips stop five slots early, leaving room for the three-day trip
        // at kWindowDays-2.
        const int lastSlot = profile.carryIn ? kWindowDays - 5 : kWindowDays;
        while (slot < lastSlot) {
            const int days = profile.reserve ? dice.Between(3, 5) : dice.Between(2, 4);
            if (profile.reserve) {
                for (int k = 0; k < days && slot + k < kWindowDays; ++k) PriorReserve(line, dice, slot + k);
            } else {
                // The last trip of the month ends before the month starts.
                const int fit = std::min(days, lastSlot - slot);
                PriorTrip(line, dice, slot, fit, profile.hardPerDay, hard);
            }
            // The slot advances by the drawn length, not the trimmed one, plus two to four days
            // off.
            slot += days + dice.Between(2, 4);
        }
        if (profile.carryIn) {
            // Three days from the day before yesterday: the last one is the month's first day.
            const int release = PriorTrip(line, dice, kWindowDays - 2, 3, profile.hardPerDay, hard);
            // That trip covers kWindowDays-2, kWindowDays-1 and kWindowDays. The last of these is
            // the month's first day, whose credit is carried in.
            line.CreditCarriedIn = line.PriorDay[static_cast<std::size_t>(kWindowDays)][kPriorCredit];
            // The line is legal again 660 minutes after the trip's release.
            line.LegalCheckIn = release + 660;
        }
    }
    std::string text;
    // Each value is written as four digits, capped at 9999; for example 345 becomes "0345".
    for (int h : hard) text += Format("%04d", std::min(h, 9999));
    line.PriorHardTimeText = text;
}

const TAbsence& CodeNamed(const Schedule& schedule, std::string_view code) {
    // The scan stops at CodeCount or kMaxCodes, whichever comes first. An unknown code falls back
    // to the table's first entry.
    for (int i = 0; i < schedule.CodeCount && i < kMaxCodes; ++i)
        if (schedule.Codes[static_cast<std::size_t>(i)].Code == code)
            return schedule.Codes[static_cast<std::size_t>(i)];
    return schedule.Codes.front();
}

void PutCode(const Schedule& schedule, TPilot& line, int day, std::string_view code) {
    const TAbsence& c = CodeNamed(schedule, code);
    // The reserve flag comes from the code's tracking code, its name and the schedule's crew type.
    PlaceCodeOnDay(line, day, c, IsReserveCode(c.TrackingCode, c.Code, schedule.CrewType));
}

} // namespace tq::demo
