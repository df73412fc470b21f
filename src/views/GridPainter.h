#pragma once
#include "platform/Canvas.h"

#include <string>
#include <string_view>

namespace tq {

class Workspace;
class Schedule;

// Paints the block grid inside the canvas's update rectangle: the normal view, or the previous
// month's activity while ShowLastMonth is set; only the background until the blocks are built.
// Coordinates are those of the grid's full surface; the front end shifts the origin to the
// scroll position, and the name column and header are drawn at the visible top-left.
void PaintGrid(Canvas& canvas, const Workspace& workspace);

// The two-letter day name and the day of month of grid column `column` (0 = the month's first
// day; later columns run on past the month's end).
struct GridDay {
    char name[3] = {}; // "SU".."SA"
    int dayOfMonth = 0;
    // A view into this day's own characters: never taken from a temporary.
    std::string_view Name() const& { return {name, name[0] ? 2u : 0u}; }
    std::string_view Name() const&& = delete;
};
GridDay GridDayOfDate(int day, int month, int year);
GridDay GridDayOf(const Schedule& schedule, int column);

// The viewer copy's watermark of a row: the letter-spaced word of the viewer mode repeated, cut
// to 176 characters; empty for a block file.
std::string ViewerWatermark(int viewerMode);

} // namespace tq
