#pragma once

#include "platform/render/Bitmap.h"

#include <cstdint>
#include <memory>

namespace platform {

class GpuSurface;

/// The pixels behind one or more textures. They move to the GPU when they are first drawn, so pictures can be loaded,
/// measured and laid out with no GPU at all.
class TexturePage {
public:
    enum class Sampling : std::uint8_t {
        SMOOTH,
        MIPMAPPED, ///< For pictures that are drawn much smaller than they are, such as glyphs.
    };

    explicit TexturePage(Bitmap bitmap, Sampling sampling = Sampling::SMOOTH);
    /// A transparent page to render into.
    TexturePage(int width, int height);
    ~TexturePage();

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    friend class Renderer;

    int width_;
    int height_;
    Sampling sampling_ = Sampling::SMOOTH;
    Bitmap pending_;
    std::unique_ptr<GpuSurface> surface_;
};

} // namespace platform
