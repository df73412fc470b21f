#pragma once
#include "platform/Services.h"

namespace tq {

// The disk sync of the desktop and batch programs on a POSIX system: fsync of the file, and of
// the folder opened for reading.
class PosixDiskSync final : public DiskSync {
public:
    bool SyncFile(const std::string& path) override;
    bool SyncFolder(const std::string& path) override;
};

} // namespace tq
