#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// The one source of time. It follows the machine's steady clock until another source is injected.
class Time {
public:
    /// Seconds since the application started.
    [[nodiscard]] static double seconds();
    /// Whole milliseconds since the application started.
    [[nodiscard]] static std::int64_t milliseconds();
    /// `source` answers seconds since the start and never goes back; null returns to the machine's clock.
    static void setSource(std::function<double()> source);
};

/// Sums of 1/60 s miss their mark by a rounding error; a deadline this close counts as reached.
inline constexpr double TIME_TOLERANCE = 1e-9;

} // namespace platform
