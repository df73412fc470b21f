/*
 * Classifies tracking codes as reserve days and writes an absence code into one day of an employee
 * line. IsReserveCode rejects the code "RTB" first. It then checks the cabin list for cabin crew
 * and the longer pilot list for any other crew type. PlaceCodeOnDay marks the slot as holding a
 * code and fills its texts and details from the TAbsence.
 */
#include "model/CodeDay.h"

#include "model/Schedule.h"

#include <algorithm>
#include <array>

namespace tq {

namespace {
constexpr std::array<std::string_view, 4> kCabinReserveCodes = {"RA", "RB", "RC", "RE"};
constexpr std::array<std::string_view, 22> kPilotReserveCodes = {
    "RA", "RB", "RC", "RE", "RK", "AT", "16", "ET", "CF", "34", "FB",
    "FE", "OR", "09", "14", "03", "18", "19", "17", "AR", "ER", "BR"};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& codes, std::string_view tracking) {
    return std::find(codes.begin(), codes.end(), tracking) != codes.end();
}
} // namespace

bool IsReserveCode(std::string_view trackingCode, std::string_view code, int crewType) {
    if (code == "RTB") return false;
    return crewType == kCabinCrew ? Listed(kCabinReserveCodes, trackingCode)
                                  : Listed(kPilotReserveCodes, trackingCode);
}

void PlaceCodeOnDay(TPilot& line, int day, const TAbsence& code, bool reserve) {
    // A day outside the line returns with the line unchanged.
    if (day < 0 || day >= kLineDays) return;
    const auto d = static_cast<std::size_t>(day);
    line.DayPairing[d] = kCodeOnDay;
    line.DayCode[d] = code.Code;
    line.DayText[d] = code.TrackingCode;
    auto& detail = line.DayDetail[d];
    // The detail array is cleared first, so any field not set here reads 0.
    detail = {};
    detail[kDetailStart] = code.StartTime;
    detail[kDetailLength] = code.Length();
    detail[kDetailCredit] = code.Credit;
    detail[kDetailHard] = code.HardTime;
    detail[kDetailReserve] = reserve ? 1 : 0;
    detail[kDetailDuty] = code.ContainsDuty ? 1 : 0;
    detail[kDetailCreditNotCounted] = code.CountsCredit ? 0 : 1;
    detail[kDetailThirdFlag] = code.CarsDuty ? 1 : 0;
}

} // namespace tq
