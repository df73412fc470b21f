/*
 * Splits a summary text at its periods, copies the pieces to the clipboard and shows them as a
 * list.
 */
#include "platform/SummaryList.h"

namespace tq {

// Each period ends a piece. "a.b." gives "a", "b" and a last empty piece, and a text without
// periods gives itself alone.
std::vector<std::string> SummaryLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const auto period = text.find('.');
        lines.emplace_back(text.substr(0, period));
        if (period == std::string_view::npos) return lines;
        text.remove_prefix(period + 1);
    }
}

void ShowSummaryList(Platform& platform, std::string_view title, std::string_view text) {
    const std::vector<std::string> lines = SummaryLines(text);
    std::string copy;
    for (const auto& line : lines) {
        copy += line;
        copy += '\n';
    }
    if (!platform.clipboard.SetText(copy))
        platform.ui.Ask("Error Copying to Windows Clipboard.", "Tarvelstrand", Buttons::OkCancel,
                        MessageIcon::None);
    platform.ui.ShowList(title, lines);
}

} // namespace tq
