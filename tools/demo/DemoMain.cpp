// Writes the demo month's files (pairing file, toolbox file, block file) into a folder; the
// committed ones are data/demo/, rewritten by build/tools/demo_month data/demo.
// It prints what the month holds: its pairings, open time and the findings of its lines.
#include "DemoMonth.h"
#include "GeneratorPlatform.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Takes exactly one argument, the output folder. Any other count prints the usage and exits with
// 2, which keeps it apart from the 1 of a refused build or a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_month DIR\n");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    tq::demo::GeneratorWorkspace g;
    const auto files = tq::demo::DemoFiles(g.ws);
    // The messages are printed before the emptiness check, so a refused build still shows which
    // step refused.
    for (const auto& m : g.ui.messages) std::printf("%s\n", m.c_str());
    if (files.empty()) return 1;
    // Also creates any missing parent folders; a folder that already exists is left as it is.
    std::filesystem::create_directories(dir);
    for (const auto& file : files) {
        // Binary and truncating, so each file holds exactly the generated bytes, with no newline
        // translation and nothing left over from an older, longer file.
        std::ofstream out(dir / file.name, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        // Checked after the write, so a file that failed to open is caught here too: its stream is
        // already failed and the write does nothing.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (dir / file.name).string().c_str());
            return 1;
        }
    }

    const tq::Schedule& s = g.ws.schedule;
    // LastPairingIndex is the last index in use, so the count is one more.
    std::printf("pairings %d, lines %d, codes %d, questions answered %d\n", s.LastPairingIndex + 1,
                s.EmployeeCount, s.CodeCount, g.ui.questions);
    int held = 0, open = 0, invalid = 0;
    for (int i = 0; i <= s.LastPairingIndex; ++i) {
        const tq::TPair& p = s.Pairings[static_cast<std::size_t>(i)];
        if (!p.Valid) ++invalid;
        for (int d = 0; d < s.DaysInMonth; ++d) {
            const int status = p.OperatesOn[static_cast<std::size_t>(d)];
            // A pairing counts its whole credit once for every day it operates with that status,
            // with either sign; 300 minutes held on two days adds 600.
            if (status == tq::kHeld || status == -tq::kHeld) held += p.TotalCredit;
            if (status == tq::kOpen || status == -tq::kOpen) open += p.TotalCredit;
        }
    }
    // Minutes are shown as hours and minutes, so 605 prints as 10:05.
    std::printf("credit held %d:%02d, open %d:%02d, invalid pairings %d\n", held / 60, held % 60, open / 60,
                open % 60, invalid);
    for (int e = 0; e < s.EmployeeCount; ++e) {
        const tq::TPilot& l = s.Employees[static_cast<std::size_t>(e)];
        std::printf("%-16s %3d:%02d  E[%s]  W[%s]\n", l.Name.c_str(), l.CreditTotalMinutes / 60,
                    l.CreditTotalMinutes % 60, l.ExceptionText.c_str(), l.WarningText.c_str());
    }
    return 0;
}
