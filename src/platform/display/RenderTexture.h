#pragma once

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <optional>

namespace platform {

class DisplayObject;

/// A texture to draw display objects into. It starts transparent and keeps what was drawn. It is exactly as large as
/// asked, so an image of it shows no margin. On a display without a GPU it stays empty.
class RenderTexture final : public Texture {
public:
    /// In points. `scale` is pixels to a point; none is the screen's.
    RenderTexture(double width, double height, std::optional<double> scale = std::nullopt);

    /// Draws the object at once, over what is there, whether or not it is visible or on a stage. `matrix` replaces the
    /// object's own transform.
    void draw(DisplayObject& object, const std::optional<Matrix>& matrix = std::nullopt, double alpha = 1);
    void clear(Color color = COLOR_BLACK, double alpha = 0);
    /// Reads its pixels back. Throws Error without a GPU.
    [[nodiscard]] Bitmap toBitmap() const;
};

} // namespace platform
