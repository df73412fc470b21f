#include "posix/PosixDiskSync.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tq {

namespace {

bool Sync(int fd) {
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

} // namespace

bool PosixDiskSync::SyncFile(const std::string& path) {
    // fsync pushes every dirty page of the file, whichever descriptor wrote it. A file its owner
    // may write but not read is opened for writing (never truncated).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = Sync(fd);
    ::close(fd);
    return synced;
}

bool PosixDiskSync::SyncFolder(const std::string& path) {
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder one may write into but not list cannot be opened to sync it; some file systems
    // cannot sync a folder at all. Neither is a failed write: the rename stands as the system
    // keeps it.
    if (fd < 0) return errno == EACCES;
    const bool synced = Sync(fd) || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
    ::close(fd);
    return synced;
}

} // namespace tq
