#pragma once

#include "ruze/Prelude.h"

namespace ruze {

/// The four sides of a rectangle, drawn with a line that is centred on them.
class RectOutline final : public DisplayObject {
public:
    RectOutline(const Rect& rect, double thickness, Color color) : rect_(rect), thickness_(thickness), color_(color) {}

    void setRect(const Rect& rect) { rect_ = rect; }
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(platform::RenderSupport& support, double parentAlpha) override;

private:
    [[nodiscard]] Rect outerEdge() const { return rect_.inflated(thickness_ / 2, thickness_ / 2); }

    Rect rect_;
    double thickness_;
    Color color_;
};

} // namespace ruze
