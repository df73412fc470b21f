// Saving and loading the full-size month as a block file, beside a plain write and read of the
// same bytes (one bulk write or read of the whole file), so that the cost of the format itself
// shows as the ratio of the two. Compare them by CPU time: the wall time of file writes carries
// the machine's load.
#include "demo/FullSizeMonth.h"
#include "demo/GeneratorPlatform.h"
#include "files/BlockFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace tq {
namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    const fs::path dir = fs::temp_directory_path() / "tarvelstrand-bench";
    fs::create_directories(dir);
    return dir;
}

struct SavedMonth {
    demo::GeneratorWorkspace g;
    fs::path file = BenchFolder() / "fullsize.tq2";
    std::size_t bytes = 0;
    SavedMonth() {
        demo::BuildFullSizeMonth(g.ws);
        SaveBlockFile(g.ws, file.string(), kBlockFileVariant);
        bytes = static_cast<std::size_t>(fs::file_size(file));
    }
};

// The whole file in one read of its size.
std::string PlainRead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(fs::file_size(file)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

SavedMonth& Month() {
    static SavedMonth month;
    return month;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_BlockFile_Save(benchmark::State& state) {
    SavedMonth& m = Month();
    for (auto _ : state) benchmark::DoNotOptimize(SaveBlockFile(m.g.ws, m.file.string(), kBlockFileVariant));
    SetBytes(state, m.bytes);
}
BENCHMARK(BM_BlockFile_Save)->Unit(benchmark::kMillisecond);

// The file's own bytes written plainly: one write into a new file.
void BM_PlainFile_Write(benchmark::State& state) {
    const std::string bytes = PlainRead(Month().file);
    const fs::path file = BenchFolder() / "plain.bin";
    for (auto _ : state) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        benchmark::DoNotOptimize(out.good());
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_PlainFile_Write)->Unit(benchmark::kMillisecond);

// The read of the file into emptied tables; the emptying itself is not the file's cost and is
// timed with the whole open below.
void BM_BlockFile_Load(benchmark::State& state) {
    SavedMonth& m = Month();
    demo::GeneratorWorkspace g;
    for (auto _ : state) {
        state.PauseTiming();
        g.ws.schedule.DeleteAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadBlockFile(g.ws, m.file.string()));
    }
    SetBytes(state, m.bytes);
}
BENCHMARK(BM_BlockFile_Load)->Unit(benchmark::kMillisecond);

void BM_PlainFile_Read(benchmark::State& state) {
    SavedMonth& m = Month();
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(m.file).data());
    SetBytes(state, m.bytes);
}
BENCHMARK(BM_PlainFile_Read)->Unit(benchmark::kMillisecond);

// The whole open as File/Open does it: the tables emptied, the read, Build Blocks and the
// two-captain flags.
void BM_BlockFile_Open(benchmark::State& state) {
    SavedMonth& m = Month();
    demo::GeneratorWorkspace g;
    for (auto _ : state) {
        g.ws.schedule.DeleteAll();
        benchmark::DoNotOptimize(LoadBlockFile(g.ws, m.file.string()));
    }
    SetBytes(state, m.bytes);
}
BENCHMARK(BM_BlockFile_Open)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tq
