/*
 * Draws and measures text from a layout that is arranged only on demand. Setters that alter it
 * mark it stale, and the next reader rebuilds it through layout(); the colour is read at drawing
 * and needs no rebuild.
 */
#include "platform/display/TextField.h"

#include "platform/display/TextLayout.h"
#include "platform/render/RenderSupport.h"

namespace platform {

TextField::TextField(Params params) : params_(std::move(params)), layout_(std::make_unique<TextLayout>()) {}

TextField::~TextField() = default;

Rect TextField::textBounds() const { return layout().textBounds; }

double TextField::lineHeight() const { return layout().lineHeight; }

Rect TextField::getBounds(const DisplayObject* targetSpace) const {
    // A fixed box is known without a layout, so measuring it arranges nothing.
    const bool fixed = params_.autoSize == TextFieldAutoSize::NONE;
    return boundsOf(fixed ? Rect{0, 0, params_.width, params_.height} : layout().box, targetSpace);
}

void TextField::render(RenderSupport& support, double parentAlpha) {
    for (const TextLayout::PlacedGlyph& glyph : layout().glyphs)
        support.drawTexture(*glyph.texture, glyph.area, params_.color, parentAlpha * alpha());
}

const TextLayout& TextField::layout() const {
    if (layoutStale_) layout_->arrange(params_);
    layoutStale_ = false;
    return *layout_;
}

} // namespace platform
