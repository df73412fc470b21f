#pragma once
#include "platform/Platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The lines of a summary text: the pieces between its periods (the periods dropped), in order,
// the piece after the last period included even when it is empty.
std::vector<std::string> SummaryLines(std::string_view text);

// The summary list every import that collects problems ends with: the text's lines under the
// caller's title in a modal list, copied to the clipboard as the list opens (each line closed by
// a line feed). A clipboard that cannot be taken is reported and the list still shows.
void ShowSummaryList(Platform& platform, std::string_view title, std::string_view text);

} // namespace tq
