// Saving and loading the full-size month as a block file, beside a plain write and read of the
// same number of bytes, so that the cost of the format itself shows as the ratio of the two.
#include "demo/FullSizeMonth.h"
#include "demo/GeneratorPlatform.h"
#include "files/BlockFile.h"
#include "files/SafeFileWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

// The same bytes written plainly, through the same temporary-file-and-rename path.
void BM_PlainFile_Write(benchmark::State& state) {
    const std::string bytes(Month().bytes, 'x');
    const fs::path file = BenchFolder() / "plain.bin";
    for (auto _ : state) {
        SafeFileWriter out(file);
        benchmark::DoNotOptimize(out.Create() && out.Write(bytes) && out.Commit());
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_PlainFile_Write)->Unit(benchmark::kMillisecond);

void BM_BlockFile_Load(benchmark::State& state) {
    SavedMonth& m = Month();
    demo::GeneratorWorkspace g;
    for (auto _ : state) {
        g.ws.schedule.DeleteAll();
        benchmark::DoNotOptimize(ReadBlockFile(g.ws, m.file.string()));
    }
    SetBytes(state, m.bytes);
}
BENCHMARK(BM_BlockFile_Load)->Unit(benchmark::kMillisecond);

void BM_PlainFile_Read(benchmark::State& state) {
    SavedMonth& m = Month();
    for (auto _ : state) {
        std::ifstream in(m.file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytes(state, m.bytes);
}
BENCHMARK(BM_PlainFile_Read)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tq
