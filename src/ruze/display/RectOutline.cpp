/*
 * Draws an outline as four filled strips, which lie between an outer and an inner rectangle.
 */
#include "ruze/display/RectOutline.h"

#include "platform/render/RenderSupport.h"

namespace ruze {

Rect RectOutline::getBounds(const DisplayObject* targetSpace) const { return boundsOf(outerEdge(), targetSpace); }

void RectOutline::render(platform::RenderSupport& support, double parentAlpha) {
    const Rect outer = outerEdge();
    // A 100 x 50 rectangle with thickness 4 has an outer edge of 104 x 54 and an inner one of 96 x
    // 46. The upright strips take only the inner height, so no corner is painted twice, which
    // would show in a translucent outline.
    const Rect inner = outer.inflated(-thickness_, -thickness_);
    for (const Rect& side :
         {Rect{outer.x, outer.y, outer.width, thickness_}, Rect{outer.x, inner.bottom(), outer.width, thickness_},
          Rect{outer.x, inner.y, thickness_, inner.height}, Rect{inner.right(), inner.y, thickness_, inner.height}})
        support.drawRect(side, color_, parentAlpha * alpha());
}

} // namespace ruze
