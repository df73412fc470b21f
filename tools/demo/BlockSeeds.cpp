// Writes the seed inputs of the block file and model record fuzz targets, through the block file
// writer and the records' own writers: block_seeds CORPUS (the committed seeds are
// build/tools/block_seeds fuzz/corpus, or scripts/fuzz.sh --seeds) writes CORPUS/blockfile/ and
// CORPUS/model_records/.
// The seeds come from a small October of the demo's base, built through the core: four pairings
// (a day trip, a three-day trip, a night duty, one over the border), two lines with the previous
// month, a code, a request, a bid text and an assignment each.
#include "DemoMonth.h"
#include "DemoPairings.h"
#include "GeneratorPlatform.h"
#include "LineFilling.h"
#include "files/BlockStream.h"
#include "model/ByteStream.h"
#include "model/NewMonth.h"
#include "rules/Assignment.h"
#include "shell/BuildBlocks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace tq;
namespace fs = std::filesystem;

// The pairing of that number onto the line on its first day.
bool Assign(Workspace& ws, int employee, int number) {
    const Schedule& s = ws.schedule;
    for (int p = 0; p <= s.LastPairingIndex; ++p) {
        const TPair& pairing = s.Pairings[static_cast<std::size_t>(p)];
        if (pairing.PairingNumber != number) continue;
        for (int d = 0; d < s.DaysInMonth; ++d)
            if (pairing.OperatesOn[static_cast<std::size_t>(d)] != kNotOperating)
                return AssignPair(ws, employee, p, d) == kAssignDone;
    }
    return false;
}

bool BuildSmallMonth(Workspace& ws) {
    demo::Dice dice(20261001);
    prg::PrgFile file;
    file.Add(demo::MakeTrip(dice, 'R', 5101, {.dutyDays = 1, .report = 420}, {{2026, 10, 2}, {2026, 10, 9}}))
        .Add(demo::MakeTrip(dice, 'R', 5301, {.dutyDays = 3, .report = 610}, {{2026, 10, 5}}))
        .Add(demo::MakeTrip(dice, 'R', 5601, {.dutyDays = 1, .report = 1290, .overnight = true},
                            {{2026, 10, 14}}))
        .Add(demo::MakeTrip(dice, 'R', 5701, {.dutyDays = 3, .report = 480, .usa = true}, {{2026, 10, 20}}));
    if (!demo::StartOctoberMonth(ws, file.Text())) return false;

    Schedule& s = ws.schedule;
    const struct {
        const char* name;
        int number;
        demo::PriorProfile prior;
    } lines[] = {{"ALDERTON K", 104417, {.hardPerDay = 300}}, {"JESSOP N", 118230, {.reserve = true}}};
    for (const auto& l : lines) {
        TPilot& line = s.Employees[static_cast<std::size_t>(s.EmployeeCount++)];
        line.Name = l.name;
        line.EmployeeNumber = l.number;
        line.Qualifications = "CAE7";
        demo::FillPriorMonth(line, dice, l.prior);
    }
    demo::PutCode(s, s.Employees[0], 11, "VAC");
    demo::PutCode(s, s.Employees[1], 3, "RA");
    s.Employees[0].DayOffRequest[15] = 1;
    s.Employees[1].DayOffRequest[25] = 13;
    s.Employees[0].BidText = "KEITH ALDERTON    104417\nMAX DAYS: 16\nPref Pairs: 5101 5301\n";
    s.SharedNotes = "Seed month.";
    if (!BuildBlocks(ws, false)) return false;
    return Assign(ws, 0, 5101) && Assign(ws, 1, 5301);
}

bool Save(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The model record target's input: the version it reads the records as, the month's length
// (stored plus 4), then the bytes.
std::string RecordSeed(std::uint8_t version, int daysInMonth, const std::string& bytes) {
    return std::string{static_cast<char>(version), static_cast<char>(daysInMonth + 4)} + bytes;
}

template <class Record> std::string Fields(const Record& record) {
    ByteWriter w;
    record.WriteFields(w);
    return w.TakeBytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: block_seeds CORPUS\n");
        return 2;
    }
    demo::GeneratorWorkspace g;
    if (!BuildSmallMonth(g.ws)) {
        for (const auto& m : g.ui.messages) std::fprintf(stderr, "%s\n", m.c_str());
        return 1;
    }
    const Schedule& s = g.ws.schedule;
    const fs::path blocks = fs::path(argv[1]) / "blockfile";
    const fs::path records = fs::path(argv[1]) / "model_records";
    fs::create_directories(blocks);
    fs::create_directories(records);

    const std::string month = WriteBlockStream(s, kBlockFileVariant, {});
    bool ok = Save(blocks / "month.tq2", month);
    ok &= Save(blocks / "windows.tq2", WriteBlockStream(s, kBlockFileVariant, {true, true, true}));
    ok &= Save(blocks / "prebuild.tqv", WriteBlockStream(s, kViewerPreBuild, {}));
    ok &= Save(blocks / "final.tqv", WriteBlockStream(s, kViewerFinal, {}));
    // Cut in the lines: read up to there, without its end marker.
    ok &= Save(blocks / "truncated.tq2", month.substr(0, month.size() * 2 / 3));

    demo::GeneratorWorkspace empty;
    ok &= MakeNewMonth(empty.ws.schedule, empty.ui, Date::FromDmy(1, 10, 2026), Date::FromDmy(31, 10, 2026),
                       kCaptains, demo::kDemoFileKey);
    ok &= Save(blocks / "empty.tq2", WriteBlockStream(empty.ws.schedule, kBlockFileVariant, {}));

    // The same month as the cabin crew's.
    g.ws.schedule.CrewType = kCabinCrew;
    ok &= Save(blocks / "cabin.tq2", WriteBlockStream(s, kBlockFileVariant, {}));

    const int days = s.DaysInMonth;
    ok &= Save(records / "pairing.rec", RecordSeed(TPair::kStreamVersion, days, Fields(s.Pairings[1])));
    ok &= Save(records / "pairing-v1.rec", RecordSeed(1, days, Fields(s.Pairings[0])));
    ok &= Save(records / "line.rec", RecordSeed(TPilot::kStreamVersion, days, Fields(s.Employees[0])));
    ok &= Save(records / "line-v1.rec", RecordSeed(1, 30, Fields(s.Employees[1])));
    ByteWriter code;
    s.Codes[0].Write(code);
    ok &= Save(records / "code.rec", RecordSeed(0, days, code.TakeBytes()));
    ok &= Save(records / "history.rec", RecordSeed(0, days, s.History.ToText()));
    ok &= Save(records / "pairing-text.rec", RecordSeed(TPair::kStreamVersion, days, s.Pairings[2].PrgText));
    if (!ok) {
        std::fprintf(stderr, "cannot write the seeds under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
