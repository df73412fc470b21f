#pragma once
// The demo month that ships with the program: the captains of the invented base Ravenholt on E75
// equipment in October 2026, built through the core's own operations (a new month, the toolbox
// and pairing-file imports, the roster, codes and requests, Build Blocks, then AssignPair line by
// line in seniority order, so the lines carry the marks a real month in the making shows).
#include "shell/Workspace.h"

#include <string>
#include <vector>

namespace tq::demo {

// The base name of every file of the demo month under data/demo/.
inline constexpr const char* kDemoName = "ravenholt-captains-2026-10";
inline constexpr const char* kDemoFileKey = "RVHE75CAR";

// A file the generator writes: its name under data/demo/ and its bytes.
struct GeneratedFile {
    std::string name;
    std::string bytes;
};

// Every file of the demo month: the pairing file and the toolbox file, then the block file of the
// month they build (BuildDemoMonth into `ws`), as File/Save writes it. Empty when the build
// refused; the workspace's messages tell which step.
std::vector<GeneratedFile> DemoFiles(Workspace& ws);

// The start of both generated months: a new month for October 2026 of the demo's crew type and
// file key, the demo toolbox, and the pairings of the given pairing file's text.
bool StartOctoberMonth(Workspace& ws, const std::string& pairingFileText);

// Builds the demo month into the workspace (its schedule is cleared first). False when a step
// refused; the workspace's messages tell which.
bool BuildDemoMonth(Workspace& ws);

} // namespace tq::demo
