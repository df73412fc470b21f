/*
 * Gives an absence code its length and its byte-stream form, and maps request values to the short
 * code names and toolbox captions. Write and Read walk the same fields in the same order, so a
 * field added to one must be added to the other at the same place.
 */
#include "model/TAbsence.h"

#include "model/Saturating.h"
#include "model/Time.h"
#include "platform/Format.h"

#include <array>

namespace tq {

// Length wraps past midnight: a start of 22:00 (1320) and an end of 06:00 (360) give 360 - 1320 =
// -960, plus a day of 1440 minutes, so 480. The subtraction is done in long long so that extreme
// field values cannot overflow before the clamp.
int TAbsence::Length() const {
    const long long length = static_cast<long long>(EndTime) - StartTime;
    return ClampToInt(length < 0 ? length + kMinutesPerDay : length);
}

void TAbsence::Write(ByteWriter& w) const {
    w.Text(Code);
    w.Text(TrackingCode);
    w.Text(Caption);
    w.Int(StartTime);
    w.Int(EndTime);
    w.Int(Credit);
    w.Int(HardTime);
    w.Bool(ContainsDuty);
    w.Bool(CarsDuty);
    w.Bool(CountsCredit);
    w.Bool(InToolbox);
}

void TAbsence::Read(ByteReader& r) {
    Code = r.Text();
    TrackingCode = r.Text();
    Caption = r.Text();
    StartTime = r.Int();
    EndTime = r.Int();
    Credit = r.Int();
    HardTime = r.Int();
    ContainsDuty = r.Bool();
    CarsDuty = r.Bool();
    CountsCredit = r.Bool();
    InToolbox = r.Bool();
}

namespace {
constexpr std::array<const char*, 14> kRequestCodes = {"X1", "X2", "X3", "X4", "X5", "X6",  "X7",
                                                       "X8", "X9", "XA", "XP", "XM", "RGD", "RPD"};
constexpr std::array<const char*, 12> kRequestCaptions = {
    "X1 First Request",  "X2 Second Request", "X3 Third Request",   "X4 Forth Request",
    "X5 Fifth Request",  "X6 Sixth Request",  "X7 Seventh Request", "X8 Eighth Request",
    "X9 Nineth Request", "XA Off in the AM",  "X2 Off in the PM",   "XM Off in the Middle of Day"};
} // namespace

// Values 1 to 14 index the fixed code table. Values in the bid-request range count up from X1, so
// kFirstBidRequest + 2 gives "X3". Any other value gives an empty name.
std::string CodeName(int requestValue) {
    if (requestValue >= 1 && requestValue <= 14)
        return kRequestCodes[static_cast<std::size_t>(requestValue - 1)];
    if (requestValue >= kFirstBidRequest && requestValue <= kLastBidRequest)
        return Format("X%d", requestValue - (kFirstBidRequest - 1));
    return {};
}

std::string RequestToolboxCaption(int requestValue) {
    if (requestValue >= 1 && requestValue <= kRequestButtons)
        return kRequestCaptions[static_cast<std::size_t>(requestValue - 1)];
    return {};
}

} // namespace tq
