/*
 * Carries out the batch program's side of every user interaction. Messages, questions and lists
 * become one-line records on the transcript, each flushed as it is written. Questions are answered
 * from a queue that SetAnswers fills, and each Ask takes one answer whatever its buttons, so the
 * --answers list must follow the order the questions are asked in. File dialogs take whole entries
 * from a path-list queue. Progress, clipboard and mail open nothing.
 */
#include "cli/BatchPlatform.h"

#include "rules/ExceptionsReport.h"

namespace tq::cli {

// Drops carriage returns and writes each line feed as the two characters backslash and n, so a
// record never breaks across lines: "a\r\nb" becomes "a\nb" with a literal backslash.
std::string BatchUi::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out.push_back(c);
        }
    }
    return out;
}

bool BatchUi::SetAnswers(std::string_view list) {
    answers_.clear();
    std::size_t i = 0;
    // The test is <= rather than <, so an empty item after a final comma is still looked at; it is
    // accepted only there, because no comma follows it.
    while (i <= list.size()) {
        std::size_t comma = list.find(',', i);
        if (comma == std::string_view::npos) comma = list.size();
        std::string_view item = list.substr(i, comma - i);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // The queue is cleared first and items are pushed as they are parsed, so on a false return
        // the answers before the bad item stay queued.
        if (item.size() == 1 && (item[0] == 'y' || item[0] == 'n' || item[0] == 'c' || item[0] == 'Y' ||
                                 item[0] == 'N' || item[0] == 'C')) {
            // Setting bit 0x20 lowercases the letter: 'Y' (0x59) becomes 'y' (0x79).
            answers_.push_back(static_cast<char>(item[0] | 0x20));
        } else if (!item.empty() || comma < list.size()) {
            // An empty item is refused only when a comma follows it, so "y,,n" fails while "" and
            // "y," pass.
            return false;
        }
        i = comma + 1;
    }
    return true;
}

void BatchUi::ShowMessage(std::string_view text, std::string_view caption, MessageIcon) {
    out_ << "! [" << Escape(caption) << "] " << Escape(text) << '\n';
    out_.flush();
    // The text is kept unescaped, as the caller passed it.
    shownMessages.emplace_back(text);
}

Answer BatchUi::Ask(std::string_view text, std::string_view caption, Buttons buttons, MessageIcon) {
    // With the queue empty, every question is answered y.
    char given = 'y';
    if (!answers_.empty()) {
        given = answers_.front();
        answers_.pop_front();
    }
    Answer a = Answer::Yes;
    char shown = given;
    switch (buttons) {
    // An Ok box consumes an answer but always gives Ok.
    case Buttons::Ok:
        a = Answer::Ok;
        shown = 'y';
        break;
    case Buttons::OkCancel:
        a = given == 'y' ? Answer::Ok : Answer::Cancel;
        shown = given == 'y' ? 'y' : 'c';
        break;
    case Buttons::YesNo:
        a = given == 'y' ? Answer::Yes : Answer::No; // a Yes/No question takes n for c
        shown = given == 'y' ? 'y' : 'n';
        break;
    case Buttons::YesNoCancel:
        // Here the shown letter stays the given one, so c shows as c.
        a = given == 'y' ? Answer::Yes : given == 'n' ? Answer::No : Answer::Cancel;
        break;
    }
    out_ << "? [" << Escape(caption) << "] " << Escape(text) << " -> " << shown << '\n';
    out_.flush();
    return a;
}

std::optional<std::string> BatchUi::NextFile() {
    if (files_.empty()) return std::nullopt;
    auto f = std::move(files_.front());
    files_.pop_front();
    // A QueueCancel entry is an empty list and reads as Cancel. From a QueueFiles list, only the
    // first path is used.
    if (f.empty()) return std::nullopt;
    return f.front();
}

std::optional<std::string> BatchUi::ChooseOpenFile(const FileRequest&) {
    return NextFile();
}
std::optional<std::string> BatchUi::ChooseSaveFile(const FileRequest&) {
    return NextFile();
}
std::vector<std::string> BatchUi::ChooseOpenFiles(const FileRequest&) {
    // An empty queue gives no files, and a queued cancel gives its empty list.
    if (files_.empty()) return {};
    auto f = std::move(files_.front());
    files_.pop_front();
    return f;
}

void BatchUi::ShowList(std::string_view title, const std::vector<std::string>& lines) {
    for (const auto& l : lines) out_ << "= [" << Escape(title) << "] " << Escape(l) << '\n';
    out_.flush();
}

namespace {
class SilentProgress : public ProgressView {
public:
    void SetText(std::string_view) override {}
    void SetGauge(int, std::string_view) override {}
    // Never asks to cancel, so a batch run always goes to the end of a long operation.
    bool CancelRequested() override { return false; }
};
} // namespace

std::unique_ptr<ProgressView> BatchUi::OpenProgress(std::string_view, bool) {
    return std::make_unique<SilentProgress>();
}

bool BatchClipboard::SetText(std::string_view plain) {
    text_ = std::string(plain);
    if (echo) {
        // Writes the raw text with no line feed added.
        echo->write(text_.data(), static_cast<std::streamsize>(text_.size()));
        echo->flush();
    }
    return true;
}

bool BatchClipboard::SetRichText(std::string_view, std::string_view plain) {
    // The rich text is dropped; only the plain text is kept and echoed.
    return SetText(plain);
}

void BatchMailer::SendDocument(std::string_view path) {
    out_ << "> mail " << path << '\n';
    out_.flush();
}

void BatchViews::ShowExceptionsReport(const std::vector<std::string>& lines) {
    ui_.ShowList(kExceptionsReportTitle, lines);
}

} // namespace tq::cli
