#include "files/SafeFileWriter.h"

namespace tq {

namespace fs = std::filesystem;

SafeFileWriter::SafeFileWriter(fs::path target) : target_(std::move(target)), temp_(target_) {
    temp_ += ".tmp";
}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_) Discard();
}

void SafeFileWriter::Discard() {
    if (out_.is_open()) out_.close();
    std::error_code ec;
    if (!temp_.empty() && fs::is_regular_file(temp_, ec)) fs::remove(temp_, ec);
}

bool SafeFileWriter::Create() {
    std::error_code ec;
    const fs::file_status status = fs::status(target_, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return false;
        // A read-only file is refused as the platform refused to create over it.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
    }
    if (fs::exists(temp_, ec) && !fs::is_regular_file(temp_, ec)) return false;
    out_.open(temp_, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (failed_ || !out_.is_open()) return false;
    std::size_t n = bytes.size();
    if (faultAfterBytes && written_ + n > *faultAfterBytes) {
        n = *faultAfterBytes - written_;
        failed_ = true;
    }
    out_.write(bytes.data(), static_cast<std::streamsize>(n));
    written_ += n;
    if (!out_) failed_ = true;
    return !failed_;
}

bool SafeFileWriter::Commit() {
    if (!out_.is_open() || failed_) {
        Discard();
        return false;
    }
    if (faultAfterBytes && written_ == *faultAfterBytes) failed_ = true;
    out_.flush();
    if (!out_) failed_ = true;
    out_.close();
    if (out_.fail()) failed_ = true;
    if (failed_) {
        Discard();
        return false;
    }
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        Discard();
        return false;
    }
    committed_ = true;
    return true;
}

bool ReplaceFileContents(const fs::path& target, std::string_view bytes) {
    SafeFileWriter writer(target);
    return writer.Create() && writer.Write(bytes) && writer.Commit();
}

} // namespace tq
