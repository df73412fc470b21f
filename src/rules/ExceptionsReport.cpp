/*
 * Builds the exceptions and warnings report by checking every employee line twice, first under the
 * current duty rules and then under the old ones. After each check it collects the exception and
 * warning texts that the checks left on the schedule. A final pass under the current rules leaves
 * the schedule holding current findings before the grid repaints and the report shows. The
 * finished lines can also be joined into CR LF text for the clipboard.
 */
#include "rules/ExceptionsReport.h"

#include "rules/LineChecks.h"
#include "rules/RuleText.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <string_view>

namespace tq {

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// One report line per item ("+"-closed) of a finding text, after the line's prefix.
void AppendItems(std::vector<std::string>& lines, const std::string& prefix, std::string_view text) {
    // FindingItemEnd gives the offset of the item's closing mark, or npos for an unclosed last
    // item, which substr then takes whole. For example, "A+B+" yields "prefix A" and "prefix B",
    // and nothing after the final mark.
    while (!text.empty()) {
        const auto end = FindingItemEnd(text);
        const std::string_view item = text.substr(0, end);
        lines.push_back(prefix + std::string(item));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::string PrefixOf(const Schedule& schedule, int employee) {
    // Employees are numbered from 1, so index 0 prints as "1  Name: ".
    return std::to_string(employee + 1) + "  " + schedule.Employees[At(employee)].Name + ": ";
}

// Steps of one rule version: the exceptions under `exceptionsHead`, then the warnings.
void AppendPass(std::vector<std::string>& lines, Schedule& schedule, bool oldDutyRules,
                const char* exceptionsHead, const char* warningsHead) {
    const bool captains = schedule.CrewType == kCaptains;
    // Capped by the vector's size so that no index passes the stored employees.
    const int count = std::min(schedule.EmployeeCount, static_cast<int>(schedule.Employees.size()));
    lines.emplace_back(exceptionsHead);
    lines.emplace_back();
    for (int e = 0; e < count; ++e) {
        CheckEmployeeLine(schedule, e, oldDutyRules);
        // In a captains' file the two-captain rule runs again after each line check, before that
        // line's text is read.
        if (captains) TwoCaptainRule(schedule, oldDutyRules);
        const std::string& text = schedule.Employees[At(e)].ExceptionText;
        if (!text.empty()) AppendItems(lines, PrefixOf(schedule, e), text);
    }
    lines.emplace_back();
    lines.emplace_back(warningsHead);
    lines.emplace_back();
    // This loop does not check lines again. It reads the warning texts left by the first loop's
    // checks.
    for (int e = 0; e < count; ++e) {
        if (captains) TwoCaptainRule(schedule, oldDutyRules);
        const std::string& text = schedule.Employees[At(e)].WarningText;
        if (!text.empty()) AppendItems(lines, PrefixOf(schedule, e), text);
    }
}

} // namespace

std::vector<std::string> BuildExceptionsReport(Schedule& schedule) {
    std::vector<std::string> lines;
    AppendPass(lines, schedule, false, "------- EXCEPTIONS -------", "------ WARNINGS  ------");
    lines.emplace_back();
    lines.emplace_back(50, '=');
    lines.emplace_back();
    AppendPass(lines, schedule, true, "------- EXCEPTIONS USING OLD RULE CHECKING -------",
               "------ WARNINGS USING OLD RULE CHECKING ------");
    // Leave the current rules' findings on every line, the two-captain rule's included.
    CheckAllLines(schedule, false);
    if (schedule.CrewType == kCaptains) TwoCaptainRule(schedule, false);
    return lines;
}

void ShowExceptionsReport(Workspace& workspace) {
    const std::vector<std::string> lines = BuildExceptionsReport(workspace.schedule);
    // Runs after the build, once the schedule again holds the current rules' findings.
    workspace.views.RepaintGrid();
    workspace.views.ShowExceptionsReport(lines);
}

void CopyReportToClipboard(Workspace& workspace, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        // Every line gets CR LF, the last one included.
        text += "\r\n";
    }
    const bool copied = workspace.platform.clipboard.SetText(text);
    workspace.Ui().Ask(copied ? "Copied to Windows Clipboard." : "Error Copying to Windows Clipboard.",
                       "Tarvelstrand", Buttons::OkCancel, MessageIcon::None);
}

} // namespace tq
