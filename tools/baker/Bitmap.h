#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace baker {

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// A colour with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

    [[nodiscard]] bool isOpaque() const;
    /// All that is visible, and one clear pixel around it where there is one, so that edges stay soft when magnified.
    /// An empty bitmap keeps a single pixel.
    [[nodiscard]] Box visibleBox() const;
    [[nodiscard]] Bitmap cropped(Box box) const;

    /// Copies `source` to (x, y) and repeats its outermost pixels `extrusion` times around it.
    void paste(const Bitmap& source, int x, int y, int extrusion = 0);
    /// Lays `source` over this bitmap, which must be opaque.
    void blend(const Bitmap& source, int x, int y);

    void savePng(const std::filesystem::path& file) const;

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace baker
