/*
 * Holds one employee's month line. It sets up and resets the line, checks the month days for
 * leave, parses the prior hard-time text and gives the line's byte-stream form. The 20-integer
 * block has named fields for some slots and ReservedBlock for the rest. Block20 and SetBlock20 are
 * the single map between slot numbers and fields, and both stream methods go through them.
 */
#include "model/TPilot.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tq {

namespace {

constexpr std::array<std::string_view, 9> kLeaveCodes = {"LOA", "PSD", "UTF", "MAT", "MED",
                                                         "WCB", "LTD", "PWC", "MOD"};

// A version 1 stream holds only the first 10 block slots.
constexpr int kBlock20Size = 20;
constexpr int kBlock20Version1Size = 10;

// An exact, case-sensitive match against the nine codes.
bool IsLeaveCode(std::string_view code) {
    return std::find(kLeaveCodes.begin(), kLeaveCodes.end(), code) != kLeaveCodes.end();
}

} // namespace

TPilot::TPilot() {
    // Day slots start as kNoPairing, since the zero a plain array holds would name pairing 0.
    DayPairing.fill(kNoPairing);
}

void TPilot::Reset() {
    *this = TPilot();
}

void TPilot::UpdateOnLeaveAllMonth(int daysInMonth) {
    // Days beyond the slot arrays are not counted. A 31-day month coded MED on every day gives
    // count 31 and OnLeaveAllMonth true; one day without a leave code makes it false.
    const int days = std::clamp(daysInMonth, 0, kMaxMonthDays);
    int count = 0;
    for (int d = 0; d < days; ++d)
        if (IsLeaveCode(DayCode[static_cast<std::size_t>(d)])) ++count;
    // A month without days holds no leave.
    OnLeaveAllMonth = days > 0 && count >= days;
}

void TPilot::ParsePriorHardTime() {
    // The text needs 356 characters, four for each of the 89 days. A shorter text leaves
    // PriorHardTime as it was.
    if (PriorHardTimeText.size() < 4 * kPriorHardDays) return;
    for (int i = 0; i < kPriorHardDays; ++i)
        PriorHardTime[static_cast<std::size_t>(i)] = GetInt(PriorHardTimeText, 4 * i, 4);
}

int TPilot::Block20(int slot) const {
    switch (slot) {
    case 0:
        return CreditCarriedIn;
    case 1:
        return LegalCheckIn;
    case 2:
        return FatigueCarriedIn;
    case 3:
        return ReservedBlock[0];
    case 4:
        return BlockComplete;
    case 5:
        return MinBlockOverride;
    case 6:
        return MaxBlockOverride;
    case 7:
        return MinDaysOffOverride;
    case 8:
        return SpecialQual;
    case 9:
        return AgeMedFlags;
    case 10:
        return TrnFlag;
    case 11:
        return NoTz;
    case 12:
        return NoYcg;
    default:
        // Slots 13 to 19 map to ReservedBlock[1] to [7], since slot 3 has taken [0]. A slot
        // outside 0 to 19 reads as 0.
        if (slot >= 13 && slot < kBlock20Size) return ReservedBlock[static_cast<std::size_t>(slot - 12)];
        return 0;
    }
}

void TPilot::SetBlock20(int slot, int value) {
    switch (slot) {
    case 0:
        CreditCarriedIn = value;
        break;
    case 1:
        LegalCheckIn = value;
        break;
    case 2:
        FatigueCarriedIn = value;
        break;
    case 3:
        ReservedBlock[0] = value;
        break;
    case 4:
        BlockComplete = value;
        break;
    case 5:
        MinBlockOverride = value;
        break;
    case 6:
        MaxBlockOverride = value;
        break;
    case 7:
        MinDaysOffOverride = value;
        break;
    case 8:
        SpecialQual = value;
        break;
    case 9:
        AgeMedFlags = value;
        break;
    case 10:
        TrnFlag = value;
        break;
    case 11:
        NoTz = value;
        break;
    case 12:
        NoYcg = value;
        break;
    default:
        // A slot outside 0 to 19 is ignored.
        if (slot >= 13 && slot < kBlock20Size) ReservedBlock[static_cast<std::size_t>(slot - 12)] = value;
        break;
    }
}

void TPilot::WriteFields(ByteWriter& w) const {
    w.Text(Name);
    w.Text(Phone1);
    w.Text(Phone2);
    w.Text(QuickNotes);
    w.Int(EmployeeNumber);
    w.Int(ReservedAfterNumber);
    // Each of the kLineDays slots writes its pairing, request, lock and three texts, then ten
    // interleaved pairs of PriorDay and DayDetail values.
    for (std::size_t d = 0; d < kLineDays; ++d) {
        w.Int(DayPairing[d]);
        w.Byte(DayOffRequest[d]);
        w.Byte(DayLocked[d]);
        w.Text(DayCode[d]);
        w.Text(DayText[d]);
        w.Text(PriorDayCode[d]);
        for (std::size_t j = 0; j < 10; ++j) {
            w.Int(PriorDay[d][j]);
            w.Int(DayDetail[d][j]);
        }
    }
    w.Text(SavedFilters);
    w.Text(BidText);
    w.Text(Qualifications);
    // All 20 slots are written, which is the block layout ReadFields expects from streams above
    // version 1.
    for (int slot = 0; slot < kBlock20Size; ++slot) w.Int(Block20(slot));
    w.Byte(BidReserveOrLoa);
    // Each credit total is stored as one byte holding its two's-complement low bits, and
    // ReadFields casts it back to a signed byte.
    w.Byte(static_cast<std::uint8_t>(CreditHours));
    w.Byte(static_cast<std::uint8_t>(CreditMinutes));
    w.Int(DraftCredits);
    w.Int(ReservedAfterDraft);
    w.Int(ExtraCredits);
    w.Int(TimeBank);
    w.Int(TrainingAtHome);
    w.Bool(TrainingOutsideW);
    w.Text(PriorHardTimeText);
}

void TPilot::ReadFields(ByteReader& r, std::uint32_t version) {
    r.Text(Name);
    r.Text(Phone1);
    r.Text(Phone2);
    r.Text(QuickNotes);
    EmployeeNumber = r.Int();
    ReservedAfterNumber = r.Int();
    for (std::size_t d = 0; d < kLineDays; ++d) {
        DayPairing[d] = r.Int();
        DayOffRequest[d] = r.Byte();
        DayLocked[d] = r.Byte();
        r.Text(DayCode[d]);
        r.Text(DayText[d]);
        r.Text(PriorDayCode[d]);
        for (std::size_t j = 0; j < 10; ++j) {
            PriorDay[d][j] = r.Int();
            DayDetail[d][j] = r.Int();
        }
    }
    r.Text(SavedFilters);
    r.Text(BidText);
    r.Text(Qualifications);
    // A version 1 stream fills slots 0 to 9 only. Slots 10 to 19 then keep their current values,
    // as do TimeBank, TrainingAtHome and TrainingOutsideW. PriorHardTimeText keeps its value for
    // streams before version 3.
    const int blockSize = version > 1 ? kBlock20Size : kBlock20Version1Size;
    for (int slot = 0; slot < blockSize; ++slot) SetBlock20(slot, r.Int());
    BidReserveOrLoa = r.Byte();
    CreditHours = static_cast<std::int8_t>(r.Byte());
    CreditMinutes = static_cast<std::int8_t>(r.Byte());
    DraftCredits = r.Int();
    ReservedAfterDraft = r.Int();
    ExtraCredits = r.Int();
    if (version > 1) {
        TimeBank = r.Int();
        TrainingAtHome = r.Int();
        TrainingOutsideW = r.Bool();
    }
    if (version > 2) r.Text(PriorHardTimeText);
}

} // namespace tq
