/*
 * Draws one coloured rectangle, whose corner lies at the object's origin; bounds and drawing both
 * use area_, so setSize() changes the two together.
 */
#include "platform/display/Quad.h"

#include "platform/render/RenderSupport.h"

namespace platform {

Quad::Quad(double width, double height, Color color) : area_{0, 0, width, height}, color_(color) {}

void Quad::setSize(double width, double height) { area_ = {0, 0, width, height}; }

Rect Quad::getBounds(const DisplayObject* targetSpace) const { return boundsOf(area_, targetSpace); }

void Quad::render(RenderSupport& support, double parentAlpha) {
    support.drawRect(area_, color_, parentAlpha * alpha());
}

} // namespace platform
