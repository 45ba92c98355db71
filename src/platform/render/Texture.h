#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <string>

namespace platform {

class TexturePage;

/// A picture that can be drawn: a region of a page. Its size is in points and includes the transparent margin that was
/// trimmed off when it was packed. A disposed texture keeps its size and draws nothing.
class Texture : public Object {
public:
    struct Params {
        std::shared_ptr<TexturePage> page;
        Rect frame;       ///< The stored pixels, in pixels of the page.
        Rect trim;        ///< Where those pixels lie in the picture, in points.
        double width = 0; ///< Of the whole picture, in points.
        double height = 0;
        /// The rows of the stored pixels that hide what lies behind them, however they are sampled: the whole frame for
        /// an opaque picture, a band across it for one with transparent edges above or below, empty for any other.
        /// In pixels of the page.
        Rect opaqueRows{};
        std::string name{};
    };

    explicit Texture(Params params);

    /// `scale` is pixels to a point.
    [[nodiscard]] static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1, std::string name = {});

    /// The widest band of rows of `frame` (pixels of `page`) that a smooth sample, which reads the pixels on either
    /// side of it, finds opaque everywhere: `Params::opaqueRows`.
    [[nodiscard]] static Rect opaqueRowsOf(const Bitmap& page, const Rect& frame);

    /// The part of this picture inside `region` (points). It shares the page and the name.
    [[nodiscard]] Ref<Texture> subTexture(const Rect& region) const;

    [[nodiscard]] double width() const { return params_.width; }
    [[nodiscard]] double height() const { return params_.height; }
    /// The size of the stored pixels.
    [[nodiscard]] int nativeWidth() const;
    [[nodiscard]] int nativeHeight() const;
    /// The name it was loaded under; empty for a texture made by code.
    [[nodiscard]] const std::string& name() const { return params_.name; }

    [[nodiscard]] const std::shared_ptr<TexturePage>& page() const { return params_.page; }
    [[nodiscard]] const Rect& frame() const { return params_.frame; }
    [[nodiscard]] const Rect& trim() const { return params_.trim; }
    [[nodiscard]] const Rect& opaqueRows() const { return params_.opaqueRows; }
    /// Whether no stored pixel lets anything through.
    [[nodiscard]] bool opaque() const;
    /// Where the opaque rows lie in the picture, in points: the region whose sub-texture is opaque. Empty when no row
    /// is.
    [[nodiscard]] Rect opaqueRegion() const;

protected:
    void onDispose() override;

private:
    Params params_;
};

} // namespace platform
