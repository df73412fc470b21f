/*
 * Converts a Schedule to and from the block-file byte stream. WriteBlockStream and ReadBlockStream
 * walk the same fixed order: stream magic and version, a header text of magic name plus version
 * digits, month fields and per-day data, pairing and employee records framed as named versioned
 * objects, interleaved month and year texts, items gated by header version, then the end marker.
 * The writer always puts kCurrentVersion in the header and so writes every gated item; the reader
 * skips items that an older header lacks. A bad count, frame or class name sets the reader's
 * failed state, which stops later records and turns the end-marker check into NoEndMarker.
 */
#include "files/BlockStream.h"

#include "model/ByteStream.h"
#include "model/Schedule.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <algorithm>
#include <array>

namespace tq {

namespace {

constexpr std::uint8_t kStreamMagic = 0x3A;
constexpr std::uint32_t kStreamVersion = 0x101;
constexpr std::uint8_t kObjectOpen = 0x5B;
constexpr std::uint8_t kObjectClose = 0x5D;
// Every name in kMagics is 12 characters, so a header such as "Tarvelstrand29" splits into its
// magic and the version "29".
constexpr std::size_t kMagicLength = 12;
constexpr std::size_t kMaxClassName = 127;
constexpr const char* kCurrentVersion = "29";
constexpr const char* kEndOfFile = "EndOfFile";
// The number of empty texts written after StationTable, and skipped on read.
constexpr int kReservedStationTexts = 19;
// The index is the variant: 0 block file, 1 pre-build, 2 pre-sked, 3 final. ReadBlockStream stores
// the index it finds in ViewerMode.
constexpr std::array<const char*, 4> kMagics = {"Tarvelstrand", "TQViewPrRost", "TQViewPrSked",
                                                "TQView_Final"};

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// The 6-byte text areas of the month name and year: up to 5 characters and a zero.
using TextArea = std::array<char, 6>;

// Copies at most 5 characters and zero-fills the rest. "March" fits whole; "September" is stored
// as "Septe".
TextArea AreaOf(std::string_view text) {
    TextArea area{};
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), area.size() - 1), area.begin());
    return area;
}

// Stops at the first zero. Areas from AreaOf or ReadMonthData always have one in their last byte.
std::string TextOf(const TextArea& area) {
    const auto end = std::find(area.begin(), area.end(), '\0');
    return std::string(area.begin(), end);
}

void WriteDate(ByteWriter& w, const DayMonthYear& d) {
    w.Int(d.day);
    w.Int(d.month);
    w.Int(d.year);
}

DayMonthYear ReadDate(ByteReader& r) {
    DayMonthYear d;
    d.day = r.Int();
    d.month = r.Int();
    d.year = r.Int();
    return d;
}

template <class Record>
void WriteObject(ByteWriter& w, const char* className, std::uint32_t version, const Record& record) {
    w.Byte(kObjectOpen);
    w.Text(className);
    w.U32(version);
    record.WriteFields(w);
    w.Byte(kObjectClose);
}

// A framed object into the record of the current table position. A wrong bracket, a class other
// than the table's or a version the record does not know puts the stream into its failed state.
template <class Record> void ReadObject(ByteReader& r, std::string_view className, Record& record) {
    if (r.Failed()) return;
    if (r.Byte() != kObjectOpen) {
        r.Fail();
        return;
    }
    const std::string name = r.Text();
    if (name.size() > kMaxClassName || name != className) {
        r.Fail();
        return;
    }
    // Versions run from 1 to the record's own; any other was written by no program that wrote
    // these fields, so its bytes are not read as if it were.
    const std::uint32_t version = r.U32();
    if (r.Failed()) return;
    // Rejects version 0 and any version newer than the record type's kStreamVersion, so ReadFields
    // only sees versions it knows.
    if (version < 1 || version > Record::kStreamVersion) {
        r.Fail();
        return;
    }
    record.ReadFields(r, version);
    // Checking the closing bracket after the fields catches a record whose fields used more or
    // fewer bytes than written.
    if (r.Byte() != kObjectClose) r.Fail();
}

// A count of the file, within [low, high]; anything else fails the stream and counts as low.
int ReadCount(ByteReader& r, int low, int high) {
    // Returning low on failure keeps the loops that follow within the fixed tables even for a
    // corrupt count.
    const int n = r.Int();
    if (r.Failed()) return low;
    if (n < low || n > high) {
        r.Fail();
        return low;
    }
    return n;
}

int MagicIndex(std::string_view header) {
    // A header shorter than 12 characters matches no magic.
    if (header.size() < kMagicLength) return -1;
    const std::string_view magic = header.substr(0, kMagicLength);
    for (std::size_t i = 0; i < kMagics.size(); ++i)
        if (magic == kMagics[i]) return static_cast<int>(i);
    return -1;
}

void ReadMonth(ByteReader& r, Schedule& s) {
    // The field order must match WriteBlockStream exactly.
    s.FileKey = r.Text();
    (void)r.Int(); // reserved, written 1
    s.FirstWeekday = r.Int();
    // A day count out of range fails the stream and reads as 0, so the per-day loop below does not
    // run.
    s.DaysInMonth = ReadCount(r, 0, kMaxMonthDays);
    s.AvgBlockCredit = r.Int();
    s.MaxBlockCredit = r.Int();
    s.MinBlockCredit = r.Int();
    s.DaysOffBlockHolder = r.Int();
    s.DaysOffReserve = r.Int();
    for (int d = 0; d < s.DaysInMonth; ++d) {
        s.MonthDays[At(d)] = ReadDate(r);
        for (char& c : s.DayWeekday[At(d)]) c = static_cast<char>(r.Byte());
        s.Weekend[At(d)] = r.Bool();
    }
}

void ReadTables(ByteReader& r, Schedule& s) {
    s.EmployeeCount = ReadCount(r, 0, kMaxEmployees);
    // -1 means no pairings, and the loop at 813 then runs zero times.
    s.LastPairingIndex = ReadCount(r, -1, kPairingSlots - 1);
    // A line per record: formatted only when the log is written, thousands of them a file.
    const bool logged = s.Log && s.Log->IsOpen();
    s.LogLine("LoadBlksLoadPairs\n");
    for (int p = 0; p <= s.LastPairingIndex; ++p) {
        TPair& pairing = s.Pairings[At(p)];
        ReadObject(r, "TPair", pairing);
        if (logged) s.LogLine(Format("Pairing %d Loaded\n", pairing.PairingNumber));
    }
    s.LogLine("LoadBlksLoadEmployees\n");
    for (int e = 0; e < s.EmployeeCount; ++e) {
        TPilot& line = s.Employees[At(e)];
        ReadObject(r, "TPilot", line);
        if (logged) s.LogLine(Format("Employee %s Loaded\n", line.Name));
    }
}

void ReadMonthData(ByteReader& r, Schedule& s) {
    TextArea month{}, year{};
    // The four 6-byte areas are stored interleaved, one byte of each per index, 24 bytes in all,
    // as the writer lays them out.
    for (std::size_t i = 0; i < month.size(); ++i) {
        month[i] = static_cast<char>(r.Byte());
        year[i] = static_cast<char>(r.Byte());
        s.Reserved.textA[i] = static_cast<char>(r.Byte());
        s.Reserved.textB[i] = static_cast<char>(r.Byte());
    }
    // Forces a terminator, so TextOf and later users stop within the 6 bytes whatever the file
    // held.
    month.back() = '\0';
    year.back() = '\0';
    s.Reserved.textA.back() = '\0';
    s.Reserved.textB.back() = '\0';
    s.MonthText = TextOf(month);
    s.YearText = TextOf(year);
    for (auto& d : s.PriorDays) d = ReadDate(r);
    s.ReferenceMonth = r.Int();
    (void)r.Int(); // BlocksBuilt: the load builds the grid itself
    s.FilterToggle = r.Bool();
    s.Reserved.afterFilterToggle = r.Int();
    (void)r.Bool(); // pairings window open
    (void)r.Bool(); // toolbox window open
    s.CrewType = r.Byte();
}

// Each item is read only when the header version compares above its gate as text. For example,
// "24" is after "2", "21", "22" and "23", so the items through the bids flag are read, but the
// codes and later items are not.
void ReadGatedItems(ByteReader& r, Schedule& s, std::string_view v) {
    if (VersionAfter(v, "2"))
        s.LastLoadedPairingIndex = r.Int();
    else
        s.LastLoadedPairingIndex = s.LastPairingIndex;
    if (VersionAfter(v, "21")) {
        for (bool& f : s.Reserved.flags) f = r.Bool();
        for (auto& t : s.Reserved.texts) t = r.Text();
        (void)r.Bool(); // reserved flag, always reset after reading
    }
    if (VersionAfter(v, "22"))
        for (auto& f : s.FilterTexts) f = r.Text();
    if (VersionAfter(v, "23")) (void)r.Bool(); // bids window open
    if (VersionAfter(v, "25")) {
        s.CodeCount = ReadCount(r, 0, kMaxCodes);
        // The code count passes through ReadCount, so a corrupt count reads no codes rather than
        // indexing past Codes.
        for (int c = 0; c < s.CodeCount; ++c) s.Codes[At(c)].Read(r);
    }
    if (VersionAfter(v, "26")) s.ToolboxDate = r.Text();
    if (VersionAfter(v, "27")) {
        s.ReducedMaxBlock = r.Int();
        s.ReducedMinBlock = r.Int();
        s.ReducedMinDaysOff = r.Int();
        s.CheckPilotMaxHours = r.Int();
        for (int& x : s.Reserved.afterCheckPilotMaxHours) x = r.Int();
        s.CityPairReport = r.Text();
    }
    if (VersionAfter(v, "28")) {
        s.SharedNotes = r.Text();
        s.StationTable = r.Text();
        for (int i = 0; i < kReservedStationTexts; ++i) (void)r.Text();
    }
}

bool EndMarkerFound(ByteReader& r, std::string_view header, std::string_view v) {
    // Version "25" files end with the header text repeated, later ones with kEndOfFile, and
    // earlier ones with no marker; those count as complete when nothing failed.
    if (v == "25") {
        const std::string marker = r.Text();
        return !r.Failed() && marker == header;
    }
    if (VersionAfter(v, "25")) {
        const std::string marker = r.Text();
        return !r.Failed() && marker == kEndOfFile;
    }
    return !r.Failed();
}

} // namespace

bool VersionAfter(std::string_view version, std::string_view gate) {
    // A plain text comparison: "28" is after "27", and "21" is after "2" because it is longer with
    // the same start.
    return version.compare(gate) > 0;
}

std::string BlockHeaderText(int variant) {
    // An out-of-range variant falls back to the block-file header rather than indexing past
    // kMagics.
    if (variant < 0 || variant >= static_cast<int>(kMagics.size())) variant = kBlockFileVariant;
    return std::string(kMagics[At(variant)]) + kCurrentVersion;
}

bool StartsAsBlockFile(std::string_view firstBytes) {
    // Only the first kBlockHeadBytes are looked at, so a caller can decide before reading the
    // whole file. The version digits after the magic are not checked here.
    ByteReader r(firstBytes.substr(0, kBlockHeadBytes));
    if (r.Byte() != kStreamMagic || r.U32() != kStreamVersion) return false;
    const std::uint32_t length = r.U32();
    if (r.Failed() || length == 0xFFFFFFFFu || length < kMagicLength || r.Remaining() < kMagicLength)
        return false;
    return MagicIndex(firstBytes.substr(r.Position(), kMagicLength)) >= 0;
}

BlockReadStatus ReadBlockStream(std::string_view bytes, Schedule& s) {
    ByteReader r(bytes);
    // Only a wrong magic byte, stream version or header name gives NotBlockFile. Any failure after
    // the header is reported as NoEndMarker instead.
    if (r.Byte() != kStreamMagic || r.U32() != kStreamVersion || r.Failed())
        return BlockReadStatus::NotBlockFile;
    const std::string header = r.Text();
    const int magic = MagicIndex(header);
    if (r.Failed() || magic < 0) return BlockReadStatus::NotBlockFile;
    s.ViewerMode = magic;
    // The digits after the 12-character magic; all version gates below compare against this text.
    const std::string_view version = std::string_view(header).substr(kMagicLength);

    ReadMonth(r, s);
    ReadTables(r, s);
    s.LogLine("LoadMonthDataBegin\n");
    ReadMonthData(r, s);
    s.LogLine("LoadUndoRedoString\n");
    const std::string history = r.Text();
    // A history text of one byte or less leaves History as it was.
    if (history.size() > 1) s.History.FromText(history);
    ReadGatedItems(r, s, version);

    const bool complete = EndMarkerFound(r, header, version);
    // Files whose version is not after "27" never store CheckPilotMaxHours, so it stays 0 from the
    // reader's side and gets the 5400 default here.
    if (s.CheckPilotMaxHours == 0) s.CheckPilotMaxHours = 5400;
    // With NoEndMarker everything read so far stays in s, and the caller keeps it after its
    // message.
    return complete ? BlockReadStatus::Read : BlockReadStatus::NoEndMarker;
}

std::string WriteBlockStream(const Schedule& s, int variant, const OpenToolWindows& windows) {
    ByteWriter w;
    // The counts are clamped so the count written always matches the records written and passes
    // the reader's ReadCount ranges.
    const int days = std::clamp(s.DaysInMonth, 0, kMaxMonthDays);
    const int lastPairing = std::clamp(s.LastPairingIndex, -1, kPairingSlots - 1);
    const int employees = std::clamp(s.EmployeeCount, 0, kMaxEmployees);
    const int codes = std::clamp(s.CodeCount, 0, kMaxCodes);

    w.Byte(kStreamMagic);
    w.U32(kStreamVersion);
    w.Text(BlockHeaderText(variant));
    w.Text(s.FileKey);
    // The reserved value that ReadMonth reads and discards.
    w.Int(1);
    w.Int(s.FirstWeekday);
    w.Int(days);
    w.Int(s.AvgBlockCredit);
    w.Int(s.MaxBlockCredit);
    w.Int(s.MinBlockCredit);
    w.Int(s.DaysOffBlockHolder);
    w.Int(s.DaysOffReserve);
    for (int d = 0; d < days; ++d) {
        WriteDate(w, s.MonthDays[At(d)]);
        for (char c : s.DayWeekday[At(d)]) w.Byte(static_cast<std::uint8_t>(c));
        w.Bool(s.Weekend[At(d)]);
    }
    w.Int(employees);
    w.Int(lastPairing);
    for (int p = 0; p <= lastPairing; ++p) WriteObject(w, "TPair", TPair::kStreamVersion, s.Pairings[At(p)]);
    for (int e = 0; e < employees; ++e) WriteObject(w, "TPilot", TPilot::kStreamVersion, s.Employees[At(e)]);

    const TextArea month = AreaOf(s.MonthText), year = AreaOf(s.YearText);
    for (std::size_t i = 0; i < month.size(); ++i) {
        w.Byte(static_cast<std::uint8_t>(month[i]));
        w.Byte(static_cast<std::uint8_t>(year[i]));
        // The last byte of each reserved area is written as zero, the same terminator the reader
        // forces.
        w.Byte(static_cast<std::uint8_t>(i + 1 < month.size() ? s.Reserved.textA[i] : '\0'));
        w.Byte(static_cast<std::uint8_t>(i + 1 < month.size() ? s.Reserved.textB[i] : '\0'));
    }
    for (const auto& d : s.PriorDays) WriteDate(w, d);
    w.Int(s.ReferenceMonth);
    // Written for the file's sake only; ReadMonthData discards this value.
    w.Int(s.BlocksBuilt ? 1 : 0);
    w.Bool(s.FilterToggle);
    w.Int(s.Reserved.afterFilterToggle);
    // Window states come from the caller, not from the schedule.
    w.Bool(windows.pairings);
    w.Bool(windows.toolbox);
    w.Byte(s.CrewType);
    w.Text(s.History.ToText());

    // From here on, every item the reader gates is written unconditionally, since the header
    // carries kCurrentVersion.
    w.Int(s.LastLoadedPairingIndex);
    for (bool f : s.Reserved.flags) w.Bool(f);
    for (const auto& t : s.Reserved.texts) w.Text(t);
    // The reserved flag, always written false.
    w.Bool(false);
    for (const auto& f : s.FilterTexts) w.Text(f);
    w.Bool(windows.bids);
    w.Int(codes);
    for (int c = 0; c < codes; ++c) s.Codes[At(c)].Write(w);
    w.Text(s.ToolboxDate);
    w.Int(s.ReducedMaxBlock);
    w.Int(s.ReducedMinBlock);
    w.Int(s.ReducedMinDaysOff);
    w.Int(s.CheckPilotMaxHours);
    for (int x : s.Reserved.afterCheckPilotMaxHours) w.Int(x);
    w.Text(s.CityPairReport);
    w.Text(s.SharedNotes);
    w.Text(s.StationTable);
    for (int i = 0; i < kReservedStationTexts; ++i) w.Text("");
    // The marker EndMarkerFound expects for versions after "25"; without it a load reports
    // NoEndMarker.
    w.Text(kEndOfFile);
    return w.TakeBytes();
}

} // namespace tq
