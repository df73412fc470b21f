// The block file reader on arbitrary bytes. Whatever it reads must write back as a file that reads
// again completely and writes the same bytes a second time.
#include "files/BlockStream.h"
#include "model/Schedule.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tq::Schedule* schedule = new tq::Schedule(tq::Date::FromDmy(1, 6, 2026)); // made once
    tq::Schedule& s = *schedule;
    s.DeleteAll();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (tq::ReadBlockStream(bytes, s) == tq::BlockReadStatus::NotBlockFile) return 0;

    const std::string first = tq::WriteBlockStream(s, tq::kBlockFileVariant, {});
    s.DeleteAll();
    if (tq::ReadBlockStream(first, s) != tq::BlockReadStatus::Read) __builtin_trap();
    if (tq::WriteBlockStream(s, tq::kBlockFileVariant, {}) != first) __builtin_trap();
    return 0;
}
