#pragma once
// The pairings and the toolbox of the demo month: an invented base, Ravenholt (RVH, base letter
// R), flying E75 equipment (pairing numbers 5xxx) to invented stations, and two United States
// stations of the system's own list for the pairings that cross the border.
#include "Dice.h"
#include "boxwriter/BoxWriter.h"
#include "prgwriter/PrgWriter.h"

#include <string>
#include <vector>

namespace tq::demo {

struct Station {
    const char* code;
    const char* name;
    const char* region;
    int x, y;          // on an invented map; the block time grows with the distance
    int stationValue;  // minutes
    const char* hotel; // the layover hotel; empty at base
    bool usa = false;
};

// The base first, then the outstations.
const std::vector<Station>& DemoStations();

// What a pairing is to look like; the route and the times are drawn from the dice.
struct TripShape {
    int dutyDays = 1;       // duty periods; each after the first starts on a later day
    int report = 420;       // minute of day of the first report
    bool overnight = false; // one duty through the night
    bool usa = false;       // lays over at the United States stations
    bool twoCaptains = false;
};

// One pairing of base letter `base` with the given number, flown on `dates` (at least one).
prg::Pairing MakeTrip(Dice& dice, char base, int number, const TripShape& shape, std::vector<prg::Ymd> dates);

// The demo month's pairing file: about 250 pairings of October 2026.
prg::PrgFile DemoPairingFile();

// The demo month's toolbox: the pilots' codes (and a few of the cabin crew's, which a captains'
// month drops) and the airports table.
box::BoxFile DemoToolbox();

} // namespace tq::demo
