#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB. Opacity always travels separately.
using Color = std::uint32_t;

inline constexpr Color COLOR_BLACK = 0x000000;
inline constexpr Color COLOR_WHITE = 0xFFFFFF;

[[nodiscard]] constexpr std::uint8_t redOf(Color color) { return static_cast<std::uint8_t>(color >> 16); }
[[nodiscard]] constexpr std::uint8_t greenOf(Color color) { return static_cast<std::uint8_t>(color >> 8); }
[[nodiscard]] constexpr std::uint8_t blueOf(Color color) { return static_cast<std::uint8_t>(color); }

enum class BlendMode : std::uint8_t {
    AUTO,   ///< Whatever the parent is drawn with.
    NORMAL, ///< Over what lies below, by alpha.
    NONE,   ///< Replaces what lies below.
    ADD,    ///< Lightens what lies below, by alpha.
};

} // namespace platform
