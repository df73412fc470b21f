#pragma once
#include "platform/Services.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tq {

// Replaces a file without ever destroying the one it replaces. The bytes go to a temporary file
// of its own unique name beside the file; once every byte is written, the temporary file is
// closed, given the file's permissions and pushed to the disk, then renamed over the file, and
// the folder is pushed to the disk so that the rename survives a power cut. A target that is a
// symbolic link has the file it names replaced; the link stays. Any failure before the rename
// removes the temporary file and leaves the target as it was.
class SafeFileWriter {
public:
    SafeFileWriter(std::filesystem::path target, DiskSync& disk);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Opens the temporary file. False when it cannot be made, or when the file to replace is
    // read-only or not a plain file.
    bool Create();
    // False once any write has failed.
    bool Write(std::string_view bytes);
    // Finishes the replace. False when any step failed; before the rename the target is then
    // untouched. A folder that could not be pushed to the disk after the rename is also a failure,
    // although the target already holds the whole new file.
    bool Commit();

    // The file replaced: the target, or the file its symbolic links lead to. Known after Create.
    const std::filesystem::path& FilePath() const { return file_; }
    const std::filesystem::path& TemporaryPath() const { return temp_; }

    // Tests only: every writer fails once this many bytes have been written in all, or at its
    // commit when it wrote exactly that many. Empty: no fault.
    static inline std::optional<std::size_t> faultAfterBytes;
    // Tests only: the step of the commit that fails (the disk's answers come from DiskSync).
    enum class Step { Close, Permissions, Rename };
    static inline std::optional<Step> faultAtStep;

private:
    void Discard();
    bool Fault(Step step) const { return faultAtStep == step; }

    std::filesystem::path target_, file_, temp_;
    DiskSync& disk_;
    std::FILE* out_ = nullptr;
    std::optional<std::filesystem::perms> perms_; // the replaced file's, when it exists
    std::size_t written_ = 0;
    bool created_ = false;
    bool failed_ = false;
    bool committed_ = false;
};

// Creates or replaces the file with the bytes through a SafeFileWriter.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes, DiskSync& disk);

} // namespace tq
