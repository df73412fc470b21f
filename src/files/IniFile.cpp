/*
 * Keeps settings in an INI text file that is read anew on every call and rewritten whole on every
 * write. Lines loads the file, Parse classifies each line, and FindSection finds the first section
 * with a given name, compared without regard to case. Read returns the first matching key in that
 * section. Write replaces that key or inserts it, keeps the file's line-ending style, and hands
 * the whole text to ReplaceFileContents.
 */
#include "files/IniFile.h"

#include "files/SafeFileWriter.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace tq {

namespace {
// Compares ASCII letters without regard to case; the cast to unsigned char keeps tolower defined
// for bytes above 127.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// What one line of the file is to the store.
struct Line {
    enum class Kind { Other, Section, Entry } kind = Kind::Other;
    std::string_view name;  // the section's or the key's
    std::string_view value; // an entry's
};

Line Parse(std::string_view text) {
    const std::string_view l = Trim(text);
    // Blank lines and lines starting with ';' are Other, so Read and Write skip them but Write
    // keeps them in the file.
    if (l.empty() || l.front() == ';') return {};
    if (l.front() == '[') {
        const auto close = l.find(']');
        // A header with no ']' takes the rest of the line: "[Main" names "Main".
        return {Line::Kind::Section,
                Trim(l.substr(1, close == std::string_view::npos ? l.size() - 1 : close - 1)),
                {}};
    }
    const auto eq = l.find('=');
    if (eq == std::string_view::npos) return {};
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    return {Line::Kind::Entry, Trim(l.substr(0, eq)), Trim(l.substr(eq + 1))};
}

// The lines [first, end) of the section's first appearance, after its header; first == npos
// when the file has no such section.
struct SectionRange {
    std::size_t header = std::string::npos, end = 0;
};

SectionRange FindSection(const std::vector<std::string>& lines, std::string_view section) {
    SectionRange range;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line l = Parse(lines[i]);
        if (l.kind != Line::Kind::Section) continue;
        // The next header after the match ends the range; later sections of the same name are
        // never searched.
        if (range.header != std::string::npos) {
            range.end = i;
            return range;
        }
        if (SameText(l.name, section)) range.header = i;
    }
    range.end = lines.size();
    return range;
}
} // namespace

IniFileSettings::IniFileSettings(std::filesystem::path path, DiskSync& disk)
    : path_(std::move(path)), disk_(disk) {}

std::filesystem::path IniFileSettings::DefaultPath() {
    std::filesystem::path base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
        base = x;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        base = std::filesystem::path(h) / ".config";
    } else {
        base = ".";
    }
    return base / "tarvelstrand" / "tqplan.ini";
}

std::optional<IniFileSettings::FileLines> IniFileSettings::Lines() const {
    FileLines file;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        std::error_code ec;
        // A file that is missing gives an empty list; a file that exists but cannot be opened, or
        // cannot be checked, gives nullopt.
        if (std::filesystem::exists(path_, ec) || ec) return std::nullopt;
        return file;
    }
    std::string line;
    while (std::getline(in, line)) {
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.pop_back();
        // Only the first line decides whether the file is rewritten with CRLF endings.
        if (file.lines.empty()) file.crlf = cr;
        file.lines.push_back(std::move(line));
    }
    // A read error gives nullopt instead of a partial list, so Write cannot replace the file with
    // a truncated one.
    if (in.bad()) return std::nullopt;
    return file;
}

std::optional<std::string> IniFileSettings::Read(std::string_view section, std::string_view key) {
    const auto file = Lines();
    if (!file) return std::nullopt;
    const SectionRange range = FindSection(file->lines, section);
    if (range.header == std::string::npos) return std::nullopt;
    // The first occurrence wins, as the profile functions read it.
    for (std::size_t i = range.header + 1; i < range.end; ++i)
        if (const Line l = Parse(file->lines[i]); l.kind == Line::Kind::Entry && SameText(l.name, key))
            return std::string(l.value);
    return std::nullopt;
}

bool IniFileSettings::Write(std::string_view section, std::string_view key, std::string_view value) {
    // A file that is there but cannot be read is not replaced by the one key.
    auto file = Lines();
    if (!file) return false;
    std::vector<std::string>& lines = file->lines;
    // A line break in a value would split it into a second key; keep the value on its line.
    std::string v(value);
    for (auto& c : v)
        if (c == '\n' || c == '\r') c = ' ';

    const SectionRange range = FindSection(lines, section);
    if (range.header == std::string::npos) {
        // A missing section is appended at the end of the file together with the key.
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + v);
    } else {
        bool replaced = false;
        // The new key goes after the section's last entry, so comments and blank lines at the end
        // of the section stay after it; with no entries it follows the header.
        std::size_t lastEntry = range.header;
        for (std::size_t i = range.header + 1; i < range.end && !replaced; ++i) {
            const Line l = Parse(lines[i]);
            if (l.kind != Line::Kind::Entry) continue;
            lastEntry = i;
            if (SameText(l.name, key)) {
                // The key keeps the spelling the file gave it.
                lines[i] = std::string(l.name) + "=" + v;
                replaced = true;
            }
        }
        if (!replaced)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastEntry + 1),
                         std::string(key) + "=" + v);
    }

    std::string text;
    // Every line gets a terminator, including the last one.
    for (const auto& l : lines) text += l + (file->crlf ? "\r\n" : "\n");
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    return ReplaceFileContents(path_, text, disk_);
}

} // namespace tq
