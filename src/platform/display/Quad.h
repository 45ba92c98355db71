#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour. Setting its width or height scales it.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = COLOR_WHITE);

    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Changes the rectangle itself, leaving the scale alone. Unlike setWidth it works from a size of 0.
    void setSize(double width, double height);

    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, double parentAlpha) override;

protected:
    [[nodiscard]] const Rect& area() const { return area_; }

private:
    Rect area_;
    Color color_;
};

} // namespace platform
