#pragma once
#include "model/Schedule.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

class Workspace;

// What a toolbox button carries and, once pressed, the toolbox's selected tool.
struct ToolboxTool {
    std::string text;    // the button's text
    std::string code;    // the code a day gets (the text of a request button)
    std::string caption; // shown in the toolbox title when pressed
    std::string trackingCode;
    int value = 0; // credit of a code, -n for request n
    int startTime = 0;
    int length = 0;
    int hardTime = 0;
    bool reserve = false, duty = false, notCounted = false, carsDuty = false;

    bool IsRequest() const { return value < 0; }
};

inline constexpr int kToolboxButtonLimit = 300;

// The buttons of the toolbox in creation order: the twelve requests "X1".."XM", then one per code
// of the code table offered in the toolbox, or, when the schedule has no codes, one per built-in
// row of its crew kind among the first 89 that has a tracking code. At most 300 buttons.
std::vector<ToolboxTool> ToolboxButtons(const Schedule& schedule);
// The toolbox caption of those buttons: "ToolBox Date %s" or "Default ToolBox".
std::string ToolboxCaption(const Schedule& schedule);

// The first button whose text or code is `name`; null when there is none.
const ToolboxTool* FindToolboxButton(const std::vector<ToolboxTool>& buttons, std::string_view name);

// Results of placing a tool on a day.
enum PlaceToolResult : int {
    kToolPlaced = 0,
    kToolDayHoldsPairing = 1, // a code never replaces a pairing
    kToolNoMonthDay = 2,
    kToolEmployeeOutOfRange = 4,
};

// Puts the tool on a line's month day: a request sets the day's request number; a code fills the
// day as the imports place a code (replacing a code already there). The line is checked again,
// its credit, the last block holder and the balance row follow, and the schedule is modified.
int PlaceToolOnDay(Workspace& ws, int employee, int day, const ToolboxTool& tool);

} // namespace tq
