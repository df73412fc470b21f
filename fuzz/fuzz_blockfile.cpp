// The block file reader on arbitrary bytes. Whatever it reads must write back as a file that reads
// again completely and writes the same bytes a second time. Then the rest of an open runs on what
// was read, as the desktop program's Open does: Build Blocks with every rule check, and the
// two-captain flags.
#include "demo/GeneratorPlatform.h"
#include "files/BlockStream.h"
#include "model/Schedule.h"
#include "rules/CrewComplement.h"
#include "shell/BuildBlocks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Headless = tq::demo::HeadlessWorkspace<tq::demo::DiscardingLog>;
    static Headless* headless = new Headless; // the fixed tables are made once, as in the program
    headless->ui.messages.clear();
    tq::Workspace& ws = headless->ws;
    tq::Schedule& s = ws.schedule;
    s.DeleteAll();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (tq::ReadBlockStream(bytes, s) == tq::BlockReadStatus::NotBlockFile) return 0;

    const std::string first = tq::WriteBlockStream(s, tq::kBlockFileVariant, {});
    s.DeleteAll();
    if (tq::ReadBlockStream(first, s) != tq::BlockReadStatus::Read) __builtin_trap();
    if (tq::WriteBlockStream(s, tq::kBlockFileVariant, {}) != first) __builtin_trap();

    s.Modified = false;
    s.BlocksBuilt = false;
    tq::BuildBlocks(ws, true);
    tq::FlagTwoCaptPairs(s);
    return 0;
}
