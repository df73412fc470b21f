#pragma once
// A small fixed random sequence: the generators must write the same month on every machine, so
// neither the standard engines' distributions nor any seed from outside are used.
#include <cstdint>

namespace tq::demo {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint32_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // lo..hi, both included.
    int Between(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    // A multiple of `step` in lo..hi.
    int Step(int lo, int hi, int step) { return lo + Between(0, (hi - lo) / step) * step; }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

} // namespace tq::demo
