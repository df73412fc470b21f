/*
 * Lists every line in roster order; the count is clamped to zero through kMaxEmployees, leaving
 * later entries untouched.
 */
#include "views/DisplayList.h"

#include <algorithm>

namespace tq {

void ListAllLines(DisplayList& list, const Schedule& schedule) {
    const int lines = std::clamp(schedule.EmployeeCount, 0, kMaxEmployees);
    for (int e = 0; e < lines; ++e) list.DisplayOrder[static_cast<std::size_t>(e)] = e;
    list.DisplayedCount = lines;
}

} // namespace tq
