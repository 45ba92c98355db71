#pragma once

#include <cstdint>

namespace ruze {

/// A xorshift generator with a state of its own, for sequences that must not disturb the shared one of `Utils`.
class FastRandom {
public:
    /// The seed 0 yields 0 for ever.
    explicit FastRandom(std::uint32_t seed) : state_(seed) {}
    /// A generator seeded from the general random source, never with 0.
    [[nodiscard]] static FastRandom randomlySeeded();

    /// Advances one step. From 0 up to, but not including, 1.
    double nextRand();
    /// The value produced last; after seeding, the seed's own.
    [[nodiscard]] double randNumber() const { return state_ * SCALE; }
    void setSeed(std::uint32_t seed) { state_ = seed; }

    /// The value one step after `seed`.
    [[nodiscard]] static constexpr double fastRandSeeded(std::uint32_t seed) { return fastRandNextSeed(seed) * SCALE; }
    /// The state one step after `seed`. These shifts do not give the full period, but never lead to 0.
    [[nodiscard]] static constexpr std::uint32_t fastRandNextSeed(std::uint32_t seed) {
        seed ^= seed << 21;
        seed ^= seed >> 3;
        seed ^= seed << 4;
        return seed;
    }

private:
    static constexpr double SCALE = 1.0 / 4294967296.0;

    std::uint32_t state_;
};

} // namespace ruze
