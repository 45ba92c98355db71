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
        bool opaque = false; ///< No stored pixel lets anything through.
        std::string name{};
    };

    explicit Texture(Params params);

    /// `scale` is pixels to a point.
    [[nodiscard]] static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1, std::string name = {});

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
    [[nodiscard]] bool opaque() const { return params_.opaque; }

protected:
    void onDispose() override;

private:
    Params params_;
};

} // namespace platform
