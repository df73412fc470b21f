#pragma once
#include "model/Schedule.h"

#include <array>

namespace tq {

// The employee lines the grid shows, in order: row r shows line DisplayOrder[r].
struct DisplayList {
    std::array<int, kEmployeeSlots> DisplayOrder{};
    int DisplayedCount = 0;

    // The line of a displayed row; -1 outside the rows.
    int EmployeeOfRow(int row) const {
        return row >= 0 && row < DisplayedCount ? DisplayOrder[static_cast<std::size_t>(row)] : -1;
    }
};

// Every line in roster order: the list without block filters.
void ListAllLines(DisplayList& list, const Schedule& schedule);

} // namespace tq
