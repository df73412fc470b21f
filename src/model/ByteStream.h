#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tq {

// Little-endian primitives of the block file. Texts are a u32 length and the bytes; the length
// 0xFFFFFFFF means "no text".
class ByteWriter {
public:
    void Byte(std::uint8_t v) { *Grow(1) = static_cast<char>(v); }
    void U32(std::uint32_t v) {
        if constexpr (std::endian::native == std::endian::big) v = SwapBytes(v);
        std::memcpy(Grow(4), &v, 4);
    }
    void Int(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Bool(bool v) { U32(v ? 1u : 0u); }
    void Text(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        Raw(s);
    }
    void Raw(std::string_view bytes) {
        if (!bytes.empty()) std::memcpy(Grow(bytes.size()), bytes.data(), bytes.size());
    }

    const std::string& Bytes() const {
        out_.resize(size_);
        return out_;
    }
    std::string TakeBytes() {
        out_.resize(size_);
        size_ = 0;
        return std::exchange(out_, {});
    }
    void Reserve(std::size_t n) { out_.reserve(n); }

private:
    // Room for n more bytes at the end: the buffer grows ahead of what is written (doubling), so
    // that a file of millions of small items is not grown item by item.
    char* Grow(std::size_t n) {
        if (out_.size() - size_ < n) out_.resize(std::max(2 * out_.size(), size_ + n + 256));
        char* at = out_.data() + size_;
        size_ += n;
        return at;
    }
    static std::uint32_t SwapBytes(std::uint32_t v) {
        return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    }

    mutable std::string out_; // bytes [0, size_) written; Bytes() cuts the room ahead off
    std::size_t size_ = 0;
};

// Reads the primitives from a buffer and never trusts a length from it: a read past the end or a
// framing error puts the reader into its failed state, after which every read yields 0 or an empty
// text.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    std::uint8_t Byte() {
        if (!Have(1)) return 0;
        return static_cast<std::uint8_t>(data_[pos_++]);
    }
    std::uint32_t U32() {
        if (!Have(4)) return 0;
        std::uint32_t v = 0;
        std::memcpy(&v, data_.data() + pos_, 4);
        pos_ += 4;
        if constexpr (std::endian::native == std::endian::big)
            v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
        return v;
    }
    std::int32_t Int() { return static_cast<std::int32_t>(U32()); }
    bool Bool() { return U32() != 0; }
    std::string Text() {
        const std::uint32_t n = U32();
        if (failed_ || n == 0 || n == 0xFFFFFFFFu) return {};
        if (!Have(n)) return {};
        std::string s(data_.data() + pos_, n);
        pos_ += n;
        return s;
    }

    // The next text into `into`, as `into = Text()` but reusing its storage: a line holds three
    // texts a day, a full month hundreds of thousands.
    void Text(std::string& into) {
        const std::uint32_t n = U32();
        if (failed_ || n == 0 || n == 0xFFFFFFFFu || !Have(n)) {
            into.clear();
            return;
        }
        into.assign(data_.data() + pos_, n);
        pos_ += n;
    }

    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return failed_ ? 0 : data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    bool Have(std::size_t n) {
        if (failed_) return false;
        if (data_.size() - pos_ < n) {
            failed_ = true;
            return false;
        }
        return true;
    }

    std::string_view data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace tq
