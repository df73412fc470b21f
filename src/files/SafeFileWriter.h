#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace tq {

// Replaces a file without ever destroying the one it replaces: the bytes go to a temporary file
// beside the target, which takes the target's name only once every byte is written and the file
// is closed. Any failure removes the temporary file and leaves the target as it was.
class SafeFileWriter {
public:
    explicit SafeFileWriter(std::filesystem::path target);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Opens the temporary file. False when it cannot be made, or when the target is read-only or
    // not a plain file.
    bool Create();
    // False once any write has failed.
    bool Write(std::string_view bytes);
    // Flushes and closes the temporary file and moves it over the target. False (target untouched)
    // when a write failed or the move did not succeed.
    bool Commit();

    const std::filesystem::path& TemporaryPath() const { return temp_; }

    // Tests only: every writer fails once this many bytes have been written in all, or at its
    // commit when it wrote exactly that many. Empty: no fault.
    static inline std::optional<std::size_t> faultAfterBytes;

private:
    void Discard();

    std::filesystem::path target_, temp_;
    std::ofstream out_;
    std::size_t written_ = 0;
    bool failed_ = false;
    bool committed_ = false;
};

// Creates or replaces the file with the bytes through a SafeFileWriter.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

} // namespace tq
