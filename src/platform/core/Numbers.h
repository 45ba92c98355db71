#pragma once

#include <limits>
#include <numbers>

namespace platform {

inline constexpr double PI = std::numbers::pi;

/// Cuts towards zero, holding the result within the range of `int`; 0 for NaN.
[[nodiscard]] constexpr int toInt(double number) {
    constexpr int LOWEST = std::numeric_limits<int>::min();
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    if (number > LOWEST && number < HIGHEST) return static_cast<int>(number);
    if (number >= HIGHEST) return HIGHEST;
    return number <= LOWEST ? LOWEST : 0;
}

/// Half of a size, on a whole point: cuts towards zero, then halves rounding down (`>> 1`).
[[nodiscard]] constexpr double half(double size) { return toInt(size) >> 1; }

[[nodiscard]] constexpr double degToRad(double degrees) { return degrees * PI / 180; }
[[nodiscard]] constexpr double radToDeg(double radians) { return radians * 180 / PI; }

} // namespace platform
