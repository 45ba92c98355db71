#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace sport {

/// The ids of the touch-control layouts.
struct ControlsLayout {
    /// Left and right side by side at the bottom left, jump and hit at the bottom right.
    static constexpr const char* ROW = "layout_1";
    static constexpr const char* ROW_MIRRORED = "layout_2";
    /// A wide jump area above left and right at the bottom left, one large hit area at the bottom right.
    static constexpr const char* STACKED = "layout_3";
    static constexpr const char* STACKED_MIRRORED = "layout_4";
    static constexpr std::array<const char*, 4> LIVE{ROW, ROW_MIRRORED, STACKED, STACKED_MIRRORED};

    /// None of these is a live id, on purpose: a saved LAYOUT_1 means that nothing has been chosen yet.
    static constexpr const char* LAYOUT_1 = "layout1";
    static constexpr const char* LAYOUT_2 = "layout2";
    static constexpr const char* LAYOUT_3 = "layout3";
    static constexpr const char* LAYOUT_4 = "layout4";

    [[nodiscard]] static constexpr bool isLive(std::string_view id) {
        return std::ranges::find(LIVE, id) != LIVE.end();
    }
};

} // namespace sport
