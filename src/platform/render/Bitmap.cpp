/*
 * Reads, writes and fills the pixels of a picture kept as one tightly packed byte array. The
 * constructor and both fills write through setPixel, which splits the packed colour into four
 * bytes and ignores positions outside. Nothing blends here: a write replaces all four bytes, alpha
 * included.
 */
#include "platform/render/Bitmap.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::uint32_t withAlpha(Color color, std::uint32_t alpha) { return alpha << 24 | (color & COLOR_WHITE); }

// With sides of at most 16384 the pixel index stays within 2^28 and fits an int. For x = 0 and y =
// height the result is the byte size of the whole picture.
std::size_t offsetOf(int x, int y, int width) {
    return static_cast<std::size_t>(y * width + x) * Bitmap::BYTES_PER_PIXEL;
}

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t argb) : width_(width), height_(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > MAX_SIDE) throw ArgumentError("Invalid bitmap size");
    bytes_.resize(offsetOf(0, height, width));
    // resize has already zeroed the bytes.
    if (argb == 0) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) setPixel(x, y, argb);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* rgba = &bytes_[offsetOf(x, y, width_)];
    return withAlpha(static_cast<Color>(rgba[0] << 16 | rgba[1] << 8 | rgba[2]), rgba[3]);
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* rgba = &bytes_[offsetOf(x, y, width_)];
    rgba[0] = redOf(argb);
    rgba[1] = greenOf(argb);
    rgba[2] = blueOf(argb);
    rgba[3] = static_cast<std::uint8_t>(argb >> 24);
}

void Bitmap::fillRect(int x, int y, int width, int height, Color color) {
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column)
            setPixel(column, row, withAlpha(color, 0xFF));
}

void Bitmap::fillCircle(double centerX, double centerY, double radius, Color color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Measured from the pixel's centre. For radius 10, a distance of 9.5 gives 1, 10 gives
            // 0.5 and so alpha 128, and 10.5 gives 0, which leaves the pixel alone.
            const double coverage = std::min(radius + 0.5 - std::hypot(x + 0.5 - centerX, y + 0.5 - centerY), 1.0);
            if (coverage > 0)
                setPixel(x, y, withAlpha(color, static_cast<std::uint32_t>(std::lround(coverage * 0xFF))));
        }
    }
}

} // namespace platform
