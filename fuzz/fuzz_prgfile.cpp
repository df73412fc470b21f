// The pairing-file reader on arbitrary bytes: the whole load, from the first-line check through
// the re-linking of assignments, the report, the USA scan, the clock change and the city pairs.
// The first byte picks the crew type, the month and the manual settings; the rest is the file.
#include "demo/GeneratorPlatform.h"
#include "imports/PairingFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using World = tq::demo::HeadlessWorkspace<tq::demo::DiscardingLog>;
    static World* world = new World; // the fixed tables are made once, as in the program
    world->ui.messages.clear();
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    tq::Schedule& s = world->ws.schedule;
    const int months[] = {3, 7, 11};
    const int month = months[(choice >> 2) % 3];
    s.SetMonthDates(tq::Date::FromDmy(1, month, 2026), tq::Date::FromDmy(month == 11 ? 30 : 31, month, 2026));
    s.CrewType = static_cast<std::uint8_t>(choice & 3);
    s.FileKey = "YYZDH8CAZ";
    // Two lines holding assignments, some pointing past any table the file could fill.
    s.EmployeeCount = 2;
    for (int e = 0; e < 2; ++e) {
        auto& days = s.Employees[static_cast<std::size_t>(e)].DayPairing;
        for (std::size_t d = 0; d < days.size(); ++d)
            days[d] = static_cast<int>((d * 37 + static_cast<std::size_t>(e) * 11) % 3100) - 2;
    }
    std::istringstream in(bytes);
    const bool manual = (choice & 0x40) != 0;
    const bool allEquipment = (choice & 0x80) != 0;
    tq::LoadPairingInput(world->ws, in, bytes.size(), manual ? "Z8" : "", allEquipment);
    return 0;
}
