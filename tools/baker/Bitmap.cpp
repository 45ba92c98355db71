/*
 * Holds an image as RGBA pixels and offers what baking needs: finding and cutting out the visible
 * part, copying with repeated edges, blending and saving as PNG. The visible box is made to fit
 * cropped(), which expects a box inside the bitmap.
 */
#include "Bitmap.h"

#include "Files.h"

#include <algorithm>
#include <png.h>

namespace baker {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

Box Bitmap::visibleBox() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            // Keeps one clear pixel around the visible ones, as far as the bitmap reaches. Right
            // and bottom are exclusive, hence + 2. With columns 11 to 21 visible out of 22, left
            // is 10, right is cut from 23 to 22, and the width is 12.
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = std::max(bottom, y + 2);
        }
    }
    // Any visible pixel makes right at least 2, so 0 means a clear bitmap. One pixel is kept so
    // that the crop is not empty.
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, width_) - left, std::min(bottom, height_) - top};
}

Bitmap Bitmap::cropped(Box box) const {
    Bitmap result(box.w, box.h);
    for (int y = 0; y < box.h; ++y) std::copy_n(&at(box.x, box.y + y), box.w, &result.at(0, y));
    return result;
}

// Clamping repeats the edge pixels outwards. The target needs that much room on all sides, and the
// source must not be empty.
void Bitmap::paste(const Bitmap& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.height_ + extrusion; ++row) {
        const int sourceRow = std::clamp(row, 0, source.height_ - 1);
        for (int column = -extrusion; column < source.width_ + extrusion; ++column) {
            at(x + column, y + row) = source.at(std::clamp(column, 0, source.width_ - 1), sourceRow);
        }
    }
}

void Bitmap::blend(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        for (int column = 0; column < source.width_; ++column) {
            const Pixel over = source.at(column, row);
            const auto mix = [&](int below, int above) {
                // For example, 100 at alpha 51 over 200 gives (5100 + 40800) / 255 = 180. The
                // result is opaque, as the alpha below is ignored.
                return static_cast<std::uint8_t>((above * over.a + below * (255 - over.a)) / 255);
            };
            Pixel& under = at(x + column, y + row);
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
        }
    }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    // Flat colours compress as well without row filters, and load faster.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer. Writing replaces size with the length really used,
    // and only that part goes into the file.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw BakeError(file, image.message);
    }
    writeFile(file, std::string_view(bytes).substr(0, size));
}

} // namespace baker
