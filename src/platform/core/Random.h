#pragma once

#include <cstdint>

namespace platform {

/// The general random source. It starts from the system's entropy; after `seed` it repeats itself.
class Random {
public:
    static void seed(std::uint64_t seed);
    /// From 0 up to, but not including, 1.
    [[nodiscard]] static double next();
    /// A whole number from 0 to `count` - 1; 0 when `count` is not positive.
    [[nodiscard]] static int below(int count);
    /// Bits from the system's entropy, which no seed affects.
    [[nodiscard]] static std::uint64_t entropy();
};

} // namespace platform
