/*
 * Builds the toolbox's buttons from the schedule and places a chosen tool on an employee's day.
 * Request buttons come first, then either the code table's toolbox codes or, with no code table,
 * the built-in rows of the schedule's crew kind; both stop at the 300-button limit, counted with
 * the requests. PlaceToolOnDay writes the tool onto the line and then recomputes the line's
 * checks, its credit, the last block holder and the balance row, in that order.
 */
#include "shell/Toolbox.h"

#include "model/BuiltInCodes.h"
#include "model/CodeDay.h"
#include "platform/Format.h"
#include "rules/Credit.h"
#include "rules/CreditSummaries.h"
#include "rules/LineChecks.h"
#include "shell/BuildBlocks.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <array>

namespace tq {

namespace {

// Tracking codes whose buttons show the tracking code instead of the code; cabin crew use the
// first list, every other crew type the second.
constexpr std::array<std::string_view, 4> kCabinTextCodes = {"RA", "RB", "RC", "RE"};
constexpr std::array<std::string_view, 11> kPilotTextCodes = {"RA", "RB", "RC", "RE", "RK", "AT",
                                                              "ET", "CF", "FB", "FE", "OR"};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& codes, std::string_view tracking) {
    return std::find(codes.begin(), codes.end(), tracking) != codes.end();
}

// Reserve and similar codes show their tracking code on the button.
bool ShowsTrackingCode(std::string_view tracking, int crewType) {
    return crewType == kCabinCrew ? Listed(kCabinTextCodes, tracking) : Listed(kPilotTextCodes, tracking);
}

void AddRequests(std::vector<ToolboxTool>& buttons) {
    for (int n = 1; n <= kRequestButtons; ++n) {
        ToolboxTool tool;
        tool.text = tool.code = CodeName(n);
        tool.caption = RequestToolboxCaption(n);
        // Request n carries -n, which IsRequest tests and PlaceToolOnDay turns back into request
        // number n.
        tool.value = -n;
        buttons.push_back(std::move(tool));
    }
}

void AddTableCodes(const Schedule& s, std::vector<ToolboxTool>& buttons) {
    // CodeCount is clamped so a negative or oversized count never indexes past the table; the loop
    // also stops once the buttons, requests included, reach the limit.
    const int codes = std::clamp(s.CodeCount, 0, kMaxCodes);
    for (int i = 0; i < codes && buttons.size() < kToolboxButtonLimit; ++i) {
        const TAbsence& code = s.Codes[static_cast<std::size_t>(i)];
        if (!code.InToolbox) continue;
        ToolboxTool tool;
        tool.code = code.Code;
        tool.text = ShowsTrackingCode(code.TrackingCode, s.CrewType) ? code.TrackingCode : code.Code;
        tool.caption = code.Caption;
        tool.trackingCode = code.TrackingCode;
        tool.value = code.Credit;
        tool.startTime = code.StartTime;
        tool.length = code.Length();
        tool.hardTime = code.HardTime;
        tool.reserve = IsReserveCode(code.TrackingCode, code.Code, s.CrewType);
        tool.duty = code.ContainsDuty;
        tool.notCounted = !code.CountsCredit;
        tool.carsDuty = code.CarsDuty;
        buttons.push_back(std::move(tool));
    }
}

void AddBuiltInCodes(const Schedule& s, std::vector<ToolboxTool>& buttons) {
    const char kind = CrewKindOf(s.CrewType);
    for (int i = 0; i < kBuiltInToolboxRows && buttons.size() < kToolboxButtonLimit; ++i) {
        const std::string_view row = BuiltInCodeRow(i);
        const std::optional<BuiltInCode> read = ReadBuiltInCodeRow(row, nullptr);
        if (!read || read->crewKind != kind || row[71] == ' ') continue;
        const TAbsence& code = read->fields;
        ToolboxTool tool;
        tool.text = tool.code = code.Code;
        tool.caption = code.Caption;
        tool.trackingCode = code.TrackingCode;
        tool.value = code.Credit;
        tool.startTime = code.StartTime;
        tool.length = code.Length();
        // Built-in rows decide reserve by their tracking code or the RCK code, not by
        // IsReserveCode as table codes do.
        tool.reserve = code.TrackingCode == "RA" || code.TrackingCode == "RB" || code.TrackingCode == "RE" ||
                       code.Code == "RCK";
        tool.duty = code.ContainsDuty;
        tool.notCounted = read->outsideWindow;
        tool.carsDuty = row.size() > 43 && row[43] == 'D';
        buttons.push_back(std::move(tool));
    }
}

} // namespace

std::vector<ToolboxTool> ToolboxButtons(const Schedule& s) {
    std::vector<ToolboxTool> buttons;
    AddRequests(buttons);
    // A schedule with a code table uses it alone; the built-in rows appear only when CodeCount is
    // zero or less.
    if (s.CodeCount > 0)
        AddTableCodes(s, buttons);
    else
        AddBuiltInCodes(s, buttons);
    return buttons;
}

std::string ToolboxCaption(const Schedule& s) {
    return s.CodeCount > 0 ? Format("ToolBox Date %s", s.ToolboxDate) : "Default ToolBox";
}

const ToolboxTool* FindToolboxButton(const std::vector<ToolboxTool>& buttons, std::string_view name) {
    // Buttons are searched in creation order, so a name matching a request's text is found before
    // any code button.
    for (const ToolboxTool& tool : buttons)
        if (tool.text == name || tool.code == name) return &tool;
    return nullptr;
}

int PlaceToolOnDay(Workspace& ws, int employee, int day, const ToolboxTool& tool) {
    Schedule& s = ws.schedule;
    // Bounds are checked against both the schedule and the fixed arrays before any index is used;
    // each failure returns its own result and changes nothing.
    if (!s.ValidEmployeeIndex(employee) || employee >= kMaxEmployees) return kToolEmployeeOutOfRange;
    if (day < 0 || day >= s.DaysInMonth || day >= kMaxMonthDays) return kToolNoMonthDay;
    TPilot& line = s.Employees[static_cast<std::size_t>(employee)];
    if (tool.IsRequest()) {
        // A request is written whatever the day holds, pairing or code.
        line.DayOffRequest[static_cast<std::size_t>(day)] = static_cast<std::uint8_t>(-tool.value);
    } else {
        // A non-negative slot holds a pairing, which a code never replaces.
        if (line.DayPairing[static_cast<std::size_t>(day)] >= 0) return kToolDayHoldsPairing;
        TAbsence code;
        code.Code = tool.code;
        code.TrackingCode = tool.trackingCode;
        code.StartTime = tool.startTime;
        // The end wraps past midnight: with a 1440-minute day, start 1380 and length 120 give 60.
        code.EndTime = (tool.startTime + tool.length) % kMinutesPerDay;
        code.Credit = tool.value;
        code.HardTime = tool.hardTime;
        code.ContainsDuty = tool.duty;
        code.CarsDuty = tool.carsDuty;
        code.CountsCredit = !tool.notCounted;
        PlaceCodeOnDay(line, day, code, tool.reserve);
    }
    // Runs for either kind of change, and the schedule is marked modified even when a request
    // repeats the one already there.
    CheckEmployeeLine(ws, employee, false);
    CreditTotal(ws, employee, false);
    LastBlockHolder(ws);
    UpdateDailyBalance(ws);
    s.Modified = true;
    return kToolPlaced;
}

} // namespace tq
