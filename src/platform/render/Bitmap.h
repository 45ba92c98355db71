#pragma once

#include "platform/render/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// A picture in main memory: rows from the top, four bytes (red, green, blue, straight alpha) to a pixel.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;
    static constexpr int BYTES_PER_PIXEL = 4;

    Bitmap() = default;
    /// Filled with 0xAARRGGBB. Throws ArgumentError for a side that is negative or above MAX_SIDE.
    Bitmap(int width, int height, std::uint32_t argb = 0);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return bytes_.empty(); }

    /// 0xAARRGGBB; 0 outside the bitmap.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;
    /// Does nothing outside the bitmap.
    void setPixel(int x, int y, std::uint32_t argb);
    void fillRect(int x, int y, int width, int height, Color color);
    /// A disc with a smooth edge, meant for a transparent bitmap: it replaces the pixels it touches.
    void fillCircle(double centerX, double centerY, double radius, Color color);

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }
    [[nodiscard]] std::span<std::uint8_t> bytes() { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace platform
