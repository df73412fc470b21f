// The operations that touch the whole month, on the full-size month: 3000 pairings and 999 lines
// with every day in use.
#include "demo/FullSizeMonth.h"
#include "demo/GeneratorPlatform.h"
#include "imports/PairingFile.h"
#include "rules/Assignment.h"
#include "rules/LineChecks.h"
#include "shell/BuildBlocks.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace tq {
namespace {

void BM_FullSize_BuildMonth(benchmark::State& state) {
    for (auto _ : state) {
        demo::GeneratorWorkspace g;
        benchmark::DoNotOptimize(demo::BuildFullSizeMonth(g.ws));
    }
}
BENCHMARK(BM_FullSize_BuildMonth)->Unit(benchmark::kMillisecond);

void BM_FullSize_LoadPairingFile(benchmark::State& state) {
    const std::string bytes = demo::FullSizePairingFile().Text();
    demo::GeneratorWorkspace g;
    demo::BuildFullSizeMonth(g.ws);
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(LoadPairingInput(g.ws, in, bytes.size(), "", false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FullSize_LoadPairingFile)->Unit(benchmark::kMillisecond);

void BM_FullSize_BuildBlocks(benchmark::State& state) {
    demo::GeneratorWorkspace g;
    demo::BuildFullSizeMonth(g.ws);
    for (auto _ : state) {
        g.ws.schedule.BlocksBuilt = false;
        benchmark::DoNotOptimize(BuildBlocks(g.ws, false));
    }
}
BENCHMARK(BM_FullSize_BuildBlocks)->Unit(benchmark::kMillisecond);

void BM_FullSize_CheckAllLines(benchmark::State& state) {
    demo::GeneratorWorkspace g;
    demo::BuildFullSizeMonth(g.ws);
    for (auto _ : state) {
        CheckAllLines(g.ws.schedule, false);
        benchmark::DoNotOptimize(g.ws.schedule.Employees[0].ExceptionText.data());
    }
}
BENCHMARK(BM_FullSize_CheckAllLines)->Unit(benchmark::kMillisecond);

// A pairing taken off a line and put back: the two commits with their checks and summaries.
void BM_FullSize_RemoveAndAssign(benchmark::State& state) {
    demo::GeneratorWorkspace g;
    demo::BuildFullSizeMonth(g.ws);
    const Schedule& s = g.ws.schedule;
    const int employee = kMaxEmployees / 2;
    int day = 0;
    while (s.Employees[static_cast<std::size_t>(employee)].DayPairing[static_cast<std::size_t>(day)] < 0)
        ++day;
    const int pairing =
        s.Employees[static_cast<std::size_t>(employee)].DayPairing[static_cast<std::size_t>(day)];
    for (auto _ : state) {
        RemovePair(g.ws, employee, pairing, day);
        if (AssignPair(g.ws, employee, pairing, day) != kAssignDone)
            state.SkipWithError("the pairing did not go back");
    }
}
BENCHMARK(BM_FullSize_RemoveAndAssign)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tq
