#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tq {

class Schedule;

// What a block file is written as: the block file itself or one of the three viewer files.
// The content is the same for every variant; only the header text differs.
enum BlockVariant : int { kBlockFileVariant = 0, kViewerPreBuild = 1, kViewerPreSked = 2, kViewerFinal = 3 };

// The header text of a variant: "Tarvelstrand29", "TQViewPrRost29", "TQViewPrSked29", "TQView_Final29".
std::string BlockHeaderText(int variant);

// The tool windows whose open state the file keeps (never used on reading).
struct OpenToolWindows {
    bool pairings = false;
    bool toolbox = false;
    bool bids = false;
};

enum class BlockReadStatus {
    Read,         // every item read and the end marker found
    NotBlockFile, // no stream header or an unknown magic: nothing was read
    NoEndMarker,  // truncated or damaged: what was read stays, the rest is zeros and empty texts
};

// How many of a file's first bytes tell whether it can be a block or viewer file.
inline constexpr std::size_t kBlockHeadBytes = 21;
// Whether a file's first bytes (kBlockHeadBytes of them, or the whole file when shorter) begin a
// block or viewer file: the stream's mark and version and a header of a known kind. A file they do
// not begin is not one, whatever follows, so a loader need not read the rest.
bool StartsAsBlockFile(std::string_view firstBytes);

// Reads the bytes of a block or viewer file into a schedule that DeleteAll has emptied, with the
// load's event-log lines. The file's version text selects the items present; items it lacks
// keep their values. No number from the file is trusted: a count beyond its table, a month of
// more than 31 days or a text longer than what is left puts the stream into its failed state,
// after which every item reads as 0 or empty and the end marker is missed.
BlockReadStatus ReadBlockStream(std::string_view bytes, Schedule& schedule);

// The bytes of the schedule as a block file of the current layout under the variant's header.
std::string WriteBlockStream(const Schedule& schedule, int variant, const OpenToolWindows& windows);

// Plain character comparison of two version texts, a prefix sorting first: "29" > "28" > "25" >
// "21" > "2".
bool VersionAfter(std::string_view version, std::string_view gate);

} // namespace tq
