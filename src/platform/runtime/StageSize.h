#pragma once

#include <span>

namespace platform {

/// The stage for a window of some shape. It is chosen at the start and stays when the window changes.
struct StageSize {
    static constexpr int HEIGHT = 480;
    static constexpr int MIN_WIDTH = 820;
    static constexpr int MAX_WIDTH = 1040;

    /// In points.
    int width = MIN_WIDTH;
    double pixelsPerPoint = 1;

    [[nodiscard]] static StageSize forWindow(int pixelWidth, int pixelHeight);
    /// The smallest of `scales` whose pictures are not magnified, else the largest; 1 when there are none.
    [[nodiscard]] double assetScale(std::span<const double> scales) const;
};

} // namespace platform
