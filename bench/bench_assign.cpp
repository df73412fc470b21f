// Who-is-legal and the assignment gate on the full-size month. The month's middle days are
// freed on every line so that each candidate gets the whole trial (rest chain and check run);
// "allocs" counts heap allocations per iteration.
#include "demo/FullSizeMonth.h"
#include "demo/GeneratorPlatform.h"
#include "rules/Assignment.h"
#include "rules/LineChecks.h"
#include "rules/WhoIsLegal.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

// The replaced operators pair malloc with free; GCC sees a new expression meet free once they are
// inlined at its call sites.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
long long g_allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tq {
namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

constexpr int kTrialDay = 15;

// The full-size month with days 11..16 free on every line (no pairing of up to four days reaches
// into the trial day), no line below the last block holder or bidding reserve, every line checked.
// Returns an open one-day pairing of the trial day, or -1.
int PrepareTrialMonth(Workspace& ws) {
    if (!demo::BuildFullSizeMonth(ws)) return -1;
    Schedule& s = ws.schedule;
    for (int e = 0; e < s.EmployeeCount; ++e) {
        TPilot& line = s.Employees[At(e)];
        for (int d = kTrialDay - 4; d <= kTrialDay + 1; ++d) {
            const int slot = line.DayPairing[At(d)];
            if (s.ValidPairingIndex(slot)) s.Pairings[At(slot)].OperatesOn[At(d)] = kOpen;
            line.DayPairing[At(d)] = kNoPairing;
        }
        line.BelowLastBlockHolder = false;
        line.BidReserveOrLoa = 0;
    }
    CheckAllLines(s, false);
    for (int p = 0; p <= s.LastPairingIndex; ++p) {
        const TPair& pairing = s.Pairings[At(p)];
        if (pairing.LengthDays == 1 && pairing.OperatesOn[At(kTrialDay)] == kOpen) return p;
    }
    return -1;
}

void BM_WhoIsLegal_Lists(benchmark::State& state) {
    demo::GeneratorWorkspace g;
    const int pairing = PrepareTrialMonth(g.ws);
    if (pairing < 0) {
        state.SkipWithError("no open pairing on the trial day");
        return;
    }
    std::size_t legal = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        const WhoIsLegalLists lists = BuildWhoIsLegalLists(g.ws.schedule, pairing, kTrialDay);
        legal = lists.legal.size();
        benchmark::DoNotOptimize(lists.legal.data());
    }
    state.counters["candidates"] = g.ws.schedule.EmployeeCount;
    state.counters["legal"] = static_cast<double>(legal);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WhoIsLegal_Lists)->Unit(benchmark::kMillisecond);

// One candidate's trial; after the first trial the scratch line keeps its texts' storage.
void BM_WhoIsLegal_OneTrial(benchmark::State& state) {
    demo::GeneratorWorkspace g;
    const int pairing = PrepareTrialMonth(g.ws);
    if (pairing < 0) {
        state.SkipWithError("no open pairing on the trial day");
        return;
    }
    // A candidate that gets the whole trial, check run included.
    int employee = g.ws.schedule.EmployeeCount / 2;
    while (employee < g.ws.schedule.EmployeeCount &&
           WhoIsLegal(g.ws.schedule, employee, pairing, kTrialDay) == kNotLegal)
        ++employee;
    const long long before = g_allocations;
    for (auto _ : state) benchmark::DoNotOptimize(WhoIsLegal(g.ws.schedule, employee, pairing, kTrialDay));
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WhoIsLegal_OneTrial)->Unit(benchmark::kMicrosecond);

// AssignPair with its gate, commit and every re-check; the removal between runs is not timed.
void BM_AssignPair(benchmark::State& state) {
    demo::GeneratorWorkspace g;
    const int pairing = PrepareTrialMonth(g.ws);
    if (pairing < 0) {
        state.SkipWithError("no open pairing on the trial day");
        return;
    }
    const int employee = g.ws.schedule.EmployeeCount / 2;
    for (auto _ : state) {
        if (AssignPair(g.ws, employee, pairing, kTrialDay) != kAssignDone) {
            state.SkipWithError("the assignment was refused");
            break;
        }
        state.PauseTiming();
        RemovePair(g.ws, employee, pairing, kTrialDay);
        g.ws.schedule.History.DropFront();
        g.ws.schedule.History.DropFront();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssignPair)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tq
