/*
 * Fits a stage of fixed height and limited width to a window's shape, and picks the picture scale
 * to match.
 */
#include "platform/runtime/StageSize.h"

#include <algorithm>

namespace platform {

StageSize StageSize::forWindow(int pixelWidth, int pixelHeight) {
    // A 1920x1080 window gives 1920 * 480 / 1080 = 853 points at 2.25 pixels each. A height of 0
    // counts as 1, to avoid dividing by zero.
    const int width = std::clamp(pixelWidth * HEIGHT / std::max(pixelHeight, 1), MIN_WIDTH, MAX_WIDTH);
    return {width, std::min(static_cast<double>(pixelWidth) / width, static_cast<double>(pixelHeight) / HEIGHT)};
}

double StageSize::assetScale(std::span<const double> scales) const {
    if (scales.empty()) return 1;
    // At 2.25 pixels a point, {1, 2, 3} gives 3 and {1, 2} gives 2.
    double chosen = std::ranges::max(scales);
    for (const double scale : scales)
        if (scale >= pixelsPerPoint) chosen = std::min(chosen, scale);
    return chosen;
}

} // namespace platform
