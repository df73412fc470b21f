#include "files/SafeFileWriter.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace tq {

namespace fs = std::filesystem;

namespace {

// Symbolic links are followed to the file they name, however many there are in a chain; a loop
// or an unreadable link gives nothing.
std::optional<fs::path> FollowLinks(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// A name no other writer of the same file uses: two saves of one file at once (the desktop's
// autosave and a batch run) each write their own temporary file.
std::string UniqueSuffix() {
    thread_local std::mt19937_64 random([] {
        std::random_device device;
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now;
    }());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix(12, '0');
    std::uint64_t bits = random();
    for (auto& c : suffix) {
        c = kHex[bits & 0xF];
        bits >>= 4;
    }
    return suffix;
}

} // namespace

SafeFileWriter::SafeFileWriter(fs::path target, DiskSync& disk) : target_(std::move(target)), disk_(disk) {}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_) Discard();
}

void SafeFileWriter::Discard() {
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    if (created_) {
        std::error_code ec;
        fs::remove(temp_, ec);
        created_ = false;
    }
}

bool SafeFileWriter::Create() {
    const auto file = FollowLinks(target_);
    if (!file) return false;
    file_ = *file;
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return false;
        // A read-only file is refused as the platform refused to create over it.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
        perms_ = status.permissions() & fs::perms::mask;
    }
    const fs::path folder = file_.parent_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp_ = folder / ("." + file_.filename().string() + "." + UniqueSuffix() + ".tmp");
        // "x": made here and now, never an existing file of that name.
        out_ = std::fopen(temp_.c_str(), "wbx");
        if (out_) {
            created_ = true;
            return true;
        }
        if (!fs::exists(fs::symlink_status(temp_, ec))) return false; // the folder refused, not a clash
    }
    return false;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (failed_ || !out_) return false;
    std::size_t n = bytes.size();
    if (faultAfterBytes && written_ + n > *faultAfterBytes) {
        n = *faultAfterBytes - written_;
        failed_ = true;
    }
    if (std::fwrite(bytes.data(), 1, n, out_) != n) failed_ = true;
    written_ += n;
    return !failed_;
}

bool SafeFileWriter::Commit() {
    if (!out_ || failed_ || (faultAfterBytes && written_ == *faultAfterBytes)) {
        Discard();
        return false;
    }
    const bool flushed = std::fflush(out_) == 0;
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    std::error_code ec;
    if (!flushed || !closed || Fault(Step::Close)) {
        Discard();
        return false;
    }
    if (perms_) fs::permissions(temp_, *perms_, fs::perm_options::replace, ec);
    if (ec || Fault(Step::Permissions) || !disk_.SyncFile(temp_.string())) {
        Discard();
        return false;
    }
    if (!Fault(Step::Rename)) fs::rename(temp_, file_, ec);
    if (ec || Fault(Step::Rename)) {
        Discard();
        return false;
    }
    created_ = false;
    committed_ = true;
    return disk_.SyncFolder(file_.parent_path().string());
}

bool ReplaceFileContents(const fs::path& target, std::string_view bytes, DiskSync& disk) {
    SafeFileWriter writer(target, disk);
    return writer.Create() && writer.Write(bytes) && writer.Commit();
}

} // namespace tq
