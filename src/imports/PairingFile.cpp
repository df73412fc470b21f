/*
 * Loads pairings from a PRG text file into the schedule. LoadPairingFile opens the file and stores
 * its folder in settings, then LoadPairingInput checks the first line and builds a PairingFilter
 * from the selection or the file key. It feeds each line to a PairingAssembler, which turns
 * header, leg, duty, deadhead and detail records into TPair copies, one per seat, kept apart from
 * the schedule, while ReadProgress follows the read position. Only when no record failed and at
 * least one pairing was stored does CommitPairings replace the schedule's pairings. Credit
 * balancing, relinking of assignments, the report, USA segment marking and daylight saving follow,
 * and the city-pair report is built by reading the stream again from its start.
 */
#include "imports/PairingFile.h"

#include "imports/CityPairReport.h"
#include "imports/PrgLineReader.h"
#include "imports/UsaSegments.h"
#include "platform/Format.h"
#include "platform/ProgressDialog.h"
#include "rules/PairingReport.h"
#include "shell/Workspace.h"
#include "views/PairingText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace tq {

namespace {
// Title of the load's message boxes, except the progress list box.
constexpr const char* kCaption = "Tarvelstrand";

struct BaseAirport {
    const char* code;
    char letter;
};
// MakePairingFilter takes the letter of the first of these codes found anywhere in the file key,
// so this order decides when a key holds more than one.
constexpr std::array<BaseAirport, 9> kBaseAirports = {{{"YYJ", 'J'},
                                                       {"YVR", 'V'},
                                                       {"YYC", 'C'},
                                                       {"YXE", 'S'},
                                                       {"YYZ", 'Z'},
                                                       {"YXU", 'U'},
                                                       {"YUL", 'M'},
                                                       {"YQB", 'Q'},
                                                       {"YHZ", 'H'}}};
struct EquipmentCode {
    const char* code;
    char digit;
};
// Searched in this order in the file key; CRJ also admits '2' as an alternate equipment digit.
constexpr std::array<EquipmentCode, 4> kEquipmentCodes = {
    {{"DH8", '8'}, {"E75", '5'}, {"DH4", '4'}, {"CRJ", '7'}}};

// Today's date from the platform clock; blank pairings are constructed with it.
Date TodayOf(Clock& clock) {
    const LocalDateTime now = clock.Now();
    return Date::FromDmy(now.day, now.month, now.year);
}

// Numbers of a record may carry a sign; a length out of any sense is kept in the byte's range
// for the validation to report.
std::uint8_t LengthOf(int days) {
    // Examples: -3 gives 0 and 400 gives 255.
    return static_cast<std::uint8_t>(std::clamp(days, 0, 255));
}

// The date a header operates on: its date, the next day when it reports at 24:00.
Date OperatingDate(const PrgRecord& header, int reportTime) {
    // Column 71 holds the header's date. For example, a header dated the 4th that reports at 1440
    // operates on the 5th.
    Date date = header.DateAt(71);
    if (reportTime == kMinutesPerDay && date.Valid()) date = date.AddDays(1);
    return date;
}

// Assembles the pairings of one file, record by record, into a table of its own; the schedule
// takes them only when the whole file was read.
class PairingAssembler {
public:
    // Converts the month calendar to Dates once, so each header compares whole dates. DaysInMonth
    // is clamped so a bad count cannot index past the arrays. The reserve covers every copy, since
    // StoreCopies never goes past kMaxPairings.
    PairingAssembler(Workspace& ws, PairingFilter filter)
        : ws_(ws), s_(ws.schedule), filter_(filter), blank_(TodayOf(ws.platform.clock)), current_(blank_) {
        stored_.reserve(kMaxPairings);
        for (int d = 0; d < std::clamp(s_.DaysInMonth, 0, kMaxMonthDays); ++d) {
            const DayMonthYear& m = s_.MonthDays[static_cast<std::size_t>(d)];
            monthDates_[static_cast<std::size_t>(d)] = Date::FromDmy(m.day, m.month, m.year);
        }
    }

    // One line of the file; false when the line ends the load (file error or full table).
    bool Take(std::string_view line) {
        PrgRecord r(line, &ws_.log);
        // A record the filter rejects is skipped without ending the load, so lines of other bases
        // or equipment pass through unread.
        if (!filter_.Accepts(r)) return true;
        switch (r.Type()) {
        case '1':
            Header(r);
            break;
        case '2':
            Leg(r);
            break;
        case '3':
            Duty(r);
            break;
        case '4':
            Deadhead(r);
            break;
        case '5':
            Detail(r);
            break;
        default:
            break;
        }
        // failed_ is sticky: after one failed record, every later Take returns false.
        if (r.Failed()) failed_ = true;
        return !failed_ && !tableFull_;
    }

    // Closes the last pairing, which no following header finished. Nothing is stored after a
    // failure, and a full table has already stored what fit.
    void FinishAtEnd() {
        if (building_ && !tableFull_ && !failed_) Finish(true);
    }

    bool Failed() const { return failed_; }
    const std::string& ProgressList() const { return progress_; }
    std::vector<TPair>& Stored() { return stored_; }

private:
    // A header that repeats the number of the pairing being built only adds an operating date. Any
    // other header finishes that pairing and starts a new one. Repeats must follow one another:
    // the same number after a different pairing starts a fresh pairing.
    void Header(PrgRecord& r) {
        const int number = r.Int(3, 4);
        ws_.LogLine(Format("Loading Pair %d  Index is %d\n", number, static_cast<int>(stored_.size())));
        // The numbers of all headers read; ReportFileError shows this list when the file fails.
        progress_ += Format("%d ", number);
        const int report = r.Int(79, 4);
        if (building_ && number == lastNumber_) {
            // The same pairing on a further date: only the date counts.
            accepting_ = false;
            MarkOperatingDate(r, report);
            return;
        }
        if (building_) {
            Finish(false);
            // Storing may have filled the table; then no pairing starts and Take returns false.
            if (tableFull_) return;
        }
        StartPairing(r, number, report);
    }

    // Resets current_ from blank_, so nothing from the previous pairing carries over, then fills
    // it from the header's fixed columns.
    void StartPairing(PrgRecord& r, int number, int report) {
        current_ = blank_;
        building_ = accepting_ = true;
        lastNumber_ = number;
        previousDay_ = 0;
        TPair& p = current_;
        p.PairingNumber = number;
        p.BaseEqp = r.Text(2, 2);
        // A report at 1440 counts as minute 0, and OperatingDate moves the date one day on to
        // match.
        p.DutyStartTime = report == kMinutesPerDay ? 0 : report;
        p.Tafb = r.Int(108, 5);
        // Example: report 1200 and TAFB 2000 give 3200 / 1440 + 1 = 3 days. BalanceCredits
        // recomputes this after the load.
        p.LengthDays = LengthOf((p.DutyStartTime + p.Tafb) / kMinutesPerDay + 1);
        // The end is kept in 1..1440. Example: 1200 + 2000 = 3200, less 1440 twice, gives 320. An
        // end of exactly 1440 stays 1440.
        p.DutyEndTime = p.DutyStartTime + p.Tafb;
        while (p.DutyEndTime > kMinutesPerDay) p.DutyEndTime -= kMinutesPerDay;
        p.MinRestAfter = r.Int(146, 4);
        p.TotalCredit = r.Int(300, 4);
        p.OvernightDuty = r.Text(113, 1) == "Y" ? 1 : 0;
        // Six hard-time fields, 4 columns each, starting at column 151.
        for (int k = 0; k < 6; ++k) p.DailyHardTime[static_cast<std::size_t>(k)] = r.Int(151 + 4 * k, 4);
        CountSeats(r.Text(114, 32));
        startDate_ = OperatingDate(r, report);
        // The raw lines of every record are kept in PrgText in file order.
        p.PrgText.append(r.Line()).push_back('\n');
        AppendHeaderText(p, r);
        MarkOperatingDate(r, report);
        // A report at 24:00 belongs to the next day, but crew systems date its duty records
        // either on that day or on the header's own: the first dated duty tells which.
        headerDate_ = report == kMinutesPerDay ? r.DateAt(71) : Date();
        // Day 0 stays unset until the first dated duty fixes it in Duty.
        dutyDayZero_ = Date();
    }

    // Seats of the schedule's crew type from the crew complement ("CA01FO01", "PU01FA02"...).
    void CountSeats(const std::string& complement) {
        // The count is the number right after the code. A code missing from the complement gives 0
        // seats, so no copy is stored for that position.
        auto count = [&](std::string_view code) {
            const std::size_t at = complement.find(code);
            return at == std::string::npos ? 0 : GetInt(complement, static_cast<int>(at) + 2, 2, &ws_.log);
        };
        pursers_ = 0;
        // Cabin crew store purser copies under PU and attendant copies under FA. A crew type not
        // listed stores one copy with an empty position.
        switch (s_.CrewType) {
        case kCaptains:
            seats_ = count("CA");
            position_ = "CA";
            break;
        case kFirstOfficers:
            seats_ = count("FO");
            position_ = "FO";
            break;
        case kCabinCrew:
            pursers_ = count("PU");
            seats_ = count("FA");
            position_ = "FA";
            break;
        default:
            seats_ = 1;
            position_.clear();
            break;
        }
    }

    // Sets the OperatesOn slot of the month day equal to the operating date. An invalid date, or
    // one outside the month, marks nothing; such a pairing is still stored.
    void MarkOperatingDate(const PrgRecord& r, int report) {
        const Date date = OperatingDate(r, report);
        if (!date.Valid()) return;
        for (int d = 0; d < std::clamp(s_.DaysInMonth, 0, kMaxMonthDays); ++d)
            if (monthDates_[static_cast<std::size_t>(d)] == date)
                current_.OperatesOn[static_cast<std::size_t>(d)] = 1;
    }

    void Leg(PrgRecord& r) {
        if (!accepting_) return;
        current_.PrgText.append(r.Line()).push_back('\n');
        AppendLegText(current_, r);
        // Each leg and deadhead adds 60 fatigue units, and each duty adds its duty minutes.
        current_.FatigueUnits += 60;
    }

    void Deadhead(PrgRecord& r) {
        if (!accepting_) return;
        current_.PrgText.append(r.Line()).push_back('\n');
        AppendDeadheadText(current_, r);
        current_.FatigueUnits += 60;
    }

    void Detail(PrgRecord& r) {
        if (!accepting_) return;
        current_.PrgText.append(r.Line()).push_back('\n');
        AppendDetailText(current_, r);
    }

    void Duty(PrgRecord& r) {
        if (!accepting_) return;
        TPair& p = current_;
        p.PrgText.append(r.Line()).push_back('\n');
        // A blank start-time field marks a record that is not a duty; its line is still kept in
        // the text.
        if (r.Blank(31, 2)) return; // no duty: the text only
        const Date date = r.DateAt(23);
        if (!date.Valid() || !startDate_.Valid()) return;
        // The first dated duty decides day 0. Example: a header dated the 4th reports at 1440, so
        // startDate_ is the 5th. If the first duty is dated the 4th, the 4th becomes day 0;
        // otherwise the 5th does.
        if (!dutyDayZero_.Valid()) dutyDayZero_ = date == headerDate_ ? headerDate_ : startDate_;
        const int k = DaysBetween(dutyDayZero_, date);
        // Offsets outside 0..kMaxMonthDays-1 are dropped, so the daily arrays are never indexed
        // out of range.
        if (k < 0 || k >= kMaxMonthDays) return;
        const std::size_t day = static_cast<std::size_t>(k);

        const int start = r.Int(31, 4), end = r.Int(43, 4), duty = r.Int(48, 4);
        // A second duty on the same day adds its credit but replaces the day's start and duty
        // times.
        p.DailyCredit[day] += r.Int(127, 4);
        p.DailyStartTime[day] = start;
        p.DailyDutyTime[day] = duty;
        AddStation(r.Text(57, 3), k);
        p.FatigueUnits += duty;
        AppendDutyText(p, r);
        if (s_.CrewType == kCaptains || s_.CrewType == kFirstOfficers) {
            // A duty much longer than its clock times shows a large time-zone change: more rest after.
            const int elapsed = start < end ? end - start : kMinutesPerDay - start + end;
            p.MinRestAfter = std::abs(elapsed - duty) > 179 ? 780 : 660;
        }
        // AddStation compares the next duty's day with this one.
        previousDay_ = k;
    }

    // Stations keeps the layover station of each pairing day: a second duty on the same day
    // replaces the day's station, and each day without duty at a layover repeats the station.
    void AddStation(std::string station, int k) {
        std::string& stations = current_.Stations;
        // Padded or cut to exactly 3 characters, so stations always sit at 3-character steps.
        station.resize(3, ' ');
        // On the first duty both days are 0, but Stations is empty and nothing is erased.
        if (k == previousDay_ && stations.size() >= 2)
            stations.erase(stations.size() - std::min<std::size_t>(3, stations.size()));
        if (k - previousDay_ > 1) {
            // Example: previous day 1 and duty day 4. The last station is appended for days 2 and
            // 3, then the new one. With no station yet, the new station fills the gap.
            const std::string last = stations.size() > 2 ? stations.substr(stations.size() - 3) : station;
            for (int gap = 1; gap < k - previousDay_; ++gap) stations += last;
        }
        stations += station;
    }

    // The pairing is complete: drop the return to base and store one copy per seat.
    void Finish(bool atEnd) {
        building_ = false;
        std::string& stations = current_.Stations;
        // The final station is the return to base. It is cut once Stations holds a full station,
        // or at end of file, where an empty string stays empty.
        if (stations.size() > 2 || atEnd)
            stations.erase(stations.size() - std::min<std::size_t>(3, stations.size()));
        // Purser copies come before attendant copies. Each copy is the whole of current_ and
        // differs only in CrewPosition.
        if (s_.CrewType == kCabinCrew) StoreCopies("PU", pursers_);
        StoreCopies(position_, seats_);
    }

    // At kMaxPairings the message is shown once and storing stops. The copies already stored
    // remain and are committed.
    void StoreCopies(const std::string& position, int count) {
        for (int i = 0; i < count && !tableFull_; ++i) {
            if (static_cast<int>(stored_.size()) >= kMaxPairings) {
                tableFull_ = true;
                ws_.Ui().ShowMessage("Maximum Number of Pairings Reached. Not all Pairings Loaded", kCaption);
                return;
            }
            stored_.push_back(current_);
            stored_.back().CrewPosition = position;
        }
    }

    Workspace& ws_;
    Schedule& s_;
    PairingFilter filter_;
    // Template for every new pairing, built with today's date.
    const TPair blank_;
    TPair current_;
    std::array<Date, kMaxMonthDays> monthDates_{};
    std::vector<TPair> stored_;
    std::string progress_;
    std::string position_;
    int seats_ = 0, pursers_ = 0;
    // -1 means no pairing read yet, so the first header always starts one.
    int lastNumber_ = -1;
    int previousDay_ = 0;
    // The header's operating date, the fallback for day 0 in Duty.
    Date startDate_;
    Date headerDate_;  // the header's own date when it reports at 24:00, else none
    Date dutyDayZero_; // the date of pairing day 0 in the duty records
    // building_: a pairing is open and Finish must still store it. accepting_: its records are
    // taken, which is false under a repeated header.
    bool building_ = false, accepting_ = false;
    bool failed_ = false, tableFull_ = false;
};

// Differences between the daily credits and the total go to the last day, or to the day before it
// when the last day carries no credit.
void BalanceCredits(TPair& p) {
    // Example: daily credits 300, 400 and 0 with a total of 800 over 3 days. The last day has no
    // credit, so the difference of 100 goes to day 1, which becomes 500.
    const int days = std::clamp<int>(p.LengthDays, 1, kMaxMonthDays);
    int sum = 0;
    for (int k = 0; k < days; ++k) sum += p.DailyCredit[static_cast<std::size_t>(k)];
    if (sum != p.TotalCredit) {
        int target = days - 1;
        if (p.DailyCredit[static_cast<std::size_t>(target)] <= 0 && days >= 2) --target;
        p.DailyCredit[static_cast<std::size_t>(target)] += p.TotalCredit - sum;
    }
    // One minute less, so a pairing ending exactly at midnight is not counted into the next day.
    // Example: start 600 and TAFB 840 give 1439 / 1440 + 1 = 1 day, where StartPairing gave 2.
    p.LengthDays = LengthOf((p.DutyStartTime + p.Tafb - 1) / kMinutesPerDay + 1);
    // A pairing shorter than 900 minutes that ends before 02:00 on a later day than it starts
    // counts as overnight.
    if (p.Tafb < 900 && p.DutyEndTime < p.DutyStartTime && p.DutyEndTime < 120) p.OvernightDuty = 1;
}

// Employees keep an assignment only where its pairing still operates, open, on that day.
void RelinkAssignments(Schedule& s) {
    const int days = std::clamp(s.DaysInMonth, 0, kMaxMonthDays);
    for (int e = 0; e < std::min(s.EmployeeCount, kEmployeeSlots); ++e) {
        TPilot& line = s.Employees[static_cast<std::size_t>(e)];
        for (int d = 0; d < days; ++d) {
            int& index = line.DayPairing[static_cast<std::size_t>(d)];
            // Negative entries are not pairing indices and are left as they are.
            if (index < 0) continue;
            // The assignment survives when the index is valid and the day's status is kOpen of
            // either sign; the status then becomes kHeld with the same sign. Any other status,
            // kHeld included, clears the day to kNoPairing.
            if (s.ValidPairingIndex(index)) {
                int& status =
                    s.Pairings[static_cast<std::size_t>(index)].OperatesOn[static_cast<std::size_t>(d)];
                if (status == kOpen || status == -kOpen) {
                    status = status > 0 ? kHeld : -kHeld;
                    continue;
                }
            }
            index = kNoPairing;
        }
    }
}

// A pairing whose first trip spans the month's clock change releases an hour earlier or later.
void ApplyDaylightSaving(Schedule& s) {
    // DetermineDst gives the change in minutes from the month's start and a shift of +60 or -60. A
    // month without a change leaves every pairing as it is.
    if (!s.DetermineDst()) return;
    const int change = s.DstChangeTime, shift = s.DstShift;
    for (int i = 0; i <= s.LastPairingIndex; ++i) {
        TPair& p = s.Pairings[static_cast<std::size_t>(i)];
        int first = -1;
        for (int d = 0; d < std::clamp(s.DaysInMonth, 0, kMaxMonthDays) && first < 0; ++d)
            if (p.OperatesOn[static_cast<std::size_t>(d)] != 0) first = d;
        if (first < 0) continue;
        // Only pairings whose first operation starts before the change and ends at or after it
        // shift. Example: a change on day 7 is at 7 * 1440 + 120 = 10200. A pairing first on day 6
        // at 1320 starts at 9960; with TAFB 600 it ends at 10560, so it shifts.
        const int start = p.DutyStartTime + first * kMinutesPerDay;
        if (start >= change || start + p.Tafb < change) continue;
        p.DutyEndTime += shift;
        while (p.DutyEndTime > kMinutesPerDay) p.DutyEndTime -= kMinutesPerDay;
        while (p.DutyEndTime < 1) p.DutyEndTime += kMinutesPerDay;
        // This replaces the length BalanceCredits computed, so it must run after BalanceCredits.
        p.LengthDays = LengthOf((p.DutyStartTime + p.Tafb + shift) / kMinutesPerDay + 1);
    }
}

// The schedule takes the assembled pairings in place of its own.
void CommitPairings(Schedule& s, std::vector<TPair>& stored) {
    // Every slot is reset first, so slots past the loaded count hold no old pairing. Each slot
    // keeps its own CreatedDate.
    for (auto& slot : s.Pairings) slot.Reset();
    for (std::size_t i = 0; i < stored.size() && i < s.Pairings.size(); ++i) {
        const Date created = s.Pairings[i].CreatedDate;
        s.Pairings[i] = std::move(stored[i]);
        s.Pairings[i].CreatedDate = created;
    }
    // The caller commits only a non-empty vector, so both indices end at least at 0.
    s.LastPairingIndex = s.LastLoadedPairingIndex = static_cast<int>(stored.size()) - 1;
    // The caller rebuilds this report from the file after the commit.
    s.CityPairReport.clear();
}

// The file-read gauge and progress window follow the position in the file.
class ReadProgress {
public:
    ReadProgress(Workspace& ws, std::uint64_t size)
        : ws_(ws), size_(size), dialog_(std::in_place, ws.Ui(),
                                        TProgressDialog::Options{.caption = "Loading PRG Pairings",
                                                                 .textFormat = "Read %d%% of the file"}) {}

    void At(std::uint64_t position) {
        // A size of 0 shows 100%.
        const int percent =
            size_ == 0 ? 100 : static_cast<int>(std::min<std::uint64_t>(100, position * 100 / size_));
        // The dialog repaints only when the percentage changes, and the gauge only when the
        // kilobyte count changes, not on every line.
        if (percent != percent_ && dialog_) dialog_->Update(percent);
        percent_ = percent;
        const int kilobytes = static_cast<int>(std::min<std::uint64_t>(position / 1000, 1u << 30));
        if (kilobytes != kilobytes_) ws_.views.StatusGauge(kilobytes, GaugeMaximum(size_), "Loading Pairs");
        kilobytes_ = kilobytes;
    }
    void Close() { dialog_.reset(); }

    // The file size in thousands of bytes less 3, at least 0. Example: a 10,000-byte file gives 7.
    static int GaugeMaximum(std::uint64_t size) {
        return static_cast<int>(
            std::clamp<std::int64_t>(static_cast<std::int64_t>(size / 1000) - 3, 0, 1 << 30));
    }

private:
    Workspace& ws_;
    std::uint64_t size_;
    // Optional, so Close can dismiss the dialog before the later reports and messages.
    std::optional<TProgressDialog> dialog_;
    int percent_ = 0, kilobytes_ = 0;
};

// Shows the error, then the list of header numbers read, which shows how far the load got.
void ReportFileError(Workspace& ws, const std::string& progressList) {
    ws.Ui().ShowMessage(
        "File Error - Unable to Load Pairings from this file. See Next Message Box for Progress", kCaption);
    ws.Ui().ShowMessage(progressList, "Pair Loading Progress");
}
} // namespace

bool PairingFilter::Accepts(const PrgRecord& r) const {
    // Column 2 must equal the base letter, and a base of 0 rejects every record. Unless all
    // equipment is accepted, column 3 must equal equipment or alternate, and a 0 there is never
    // accepted.
    if (r.At(2) != base || base == 0) return false;
    if (allEquipment) return true;
    const char e = r.At(3);
    return e != 0 && (e == equipment || e == alternate);
}

// An explicit selection wins: its first character is the base, and its second, if any, is the
// equipment. Otherwise the base is the key's ninth character, replaced by the letter of the first
// airport code found in the key. Unless all equipment is accepted, the first equipment code found
// gives the digit.
PairingFilter MakePairingFilter(std::string_view fileKey, std::string_view selection, bool allEquipment) {
    PairingFilter f;
    f.allEquipment = allEquipment;
    if (!selection.empty()) {
        f.base = selection[0];
        f.equipment = selection.size() > 1 ? selection[1] : 0;
        return f;
    }
    f.base = fileKey.size() >= 9 ? fileKey[8] : 0;
    for (const auto& b : kBaseAirports)
        if (fileKey.find(b.code) != std::string_view::npos) {
            f.base = b.letter;
            break;
        }
    if (!allEquipment)
        for (const auto& e : kEquipmentCodes)
            if (fileKey.find(e.code) != std::string_view::npos) {
                f.equipment = e.digit;
                if (std::string_view(e.code) == "CRJ") f.alternate = '2';
                break;
            }
    return f;
}

bool LoadPairingFile(Workspace& ws, const std::string& fileName, std::string_view selection,
                     bool allEquipment) {
    std::error_code ec;
    const std::filesystem::path path(fileName);
    const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
    // The folder is stored before the file is checked, so it is kept even when opening fails.
    ws.platform.settings.Write("TQ", "LastPrgPath", folder.string());

    std::ifstream in(path, std::ios::binary);
    const auto size = std::filesystem::file_size(path, ec);
    // A failed size query or a directory counts as a failed open.
    if (!in || ec || std::filesystem::is_directory(path)) {
        ws.Ui().ShowMessage(fileName, "Unable to Open File");
        return false;
    }
    return LoadPairingInput(ws, in, size, selection, allEquipment);
}

bool LoadPairingInput(Workspace& ws, std::istream& in, std::uint64_t size, std::string_view selection,
                      bool allEquipment) {
    Schedule& s = ws.schedule;
    ws.views.StatusGauge(0, ReadProgress::GaugeMaximum(size), "Loading Pairs");
    PrgLineReader reader(in);
    std::string line;
    // The first line must be a header record, starting with '1'.
    if (!reader.Next(line) || line.empty() || line[0] != '1') {
        ws.Ui().ShowMessage("This does not appear to be a valid PRG file. The first char should be 1",
                            kCaption);
        ws.views.StatusGauge(0, 0, "");
        return false;
    }

    ws.LogLine("BeginLoadPRGPairs\n");
    PairingAssembler assembler(ws, MakePairingFilter(s.FileKey, selection, allEquipment));
    ReadProgress progress(ws, size);
    bool more = true;
    // The line read by the check is taken first; reading stops when Take returns false or the
    // input ends.
    do {
        more = assembler.Take(line);
        progress.At(reader.Position());
    } while (more && reader.Next(line));
    assembler.FinishAtEnd();

    std::vector<TPair>& stored = assembler.Stored();
    const bool loaded = !assembler.Failed() && !stored.empty();
    if (assembler.Failed())
        ReportFileError(ws, assembler.ProgressList());
    else if (stored.empty())
        ws.Ui().ShowMessage("Unable to load pairings from this file", kCaption);
    // On failure the schedule's pairings are left untouched.
    if (!loaded) {
        progress.Close();
        ws.views.StatusGauge(0, 0, "");
        ws.LogLine("EndLoadPRGPairs\n");
        return false;
    }

    // BalanceCredits must run before ApplyDaylightSaving, which replaces the length it computes.
    CommitPairings(s, stored);
    for (int i = 0; i <= s.LastPairingIndex; ++i) BalanceCredits(s.Pairings[static_cast<std::size_t>(i)]);
    RelinkAssignments(s);
    ShowPairingReport(ws);
    ws.views.FileStateChanged(); // the caption names the file again
    progress.Close();
    ws.views.StatusGauge(0, 0, "");
    MarkUsaSegments(s, ws.Ui());
    ApplyDaylightSaving(s);
    s.Modified = true;

    // The read left the stream at end of file, so its state is cleared and it is rewound for
    // BuildCityPairReport to read again.
    in.clear();
    in.seekg(0);
    s.CityPairReport = BuildCityPairReport(in);
    ws.LogLine("EndLoadPRGPairs\n");
    return true;
}

} // namespace tq
