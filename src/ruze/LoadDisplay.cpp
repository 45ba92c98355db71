/*
 * Draws a loading bar from a fill, an outline and a text below them. progress() sizes the fill and
 * rewrites the text; progressEvent() derives the ratio from byte counts, calls it and appends the
 * sizes.
 */
#include "ruze/LoadDisplay.h"

#include <fmt/format.h>

namespace ruze {
namespace {

constexpr Rect FULL_FILL{5, 5, 200, 20};
constexpr Rect BORDER{1, 1, 208, 28};
constexpr double BORDER_THICKNESS = 2;
constexpr Rect TEXT_BOX{0, 30, 210, 40};
constexpr Color DEFAULT_TEXT_COLOR = 0xAAAAAA;
constexpr Color DEFAULT_GRAPHIC_COLOR = 0xDDDDDD;

} // namespace

void LoadDisplay::construct() {
    Sprite::construct();
    fill_ = addChild(make<Quad>(0, FULL_FILL.height, DEFAULT_TEXT_COLOR));
    fill_->setPosition(FULL_FILL.x, FULL_FILL.y);
    border_ = addChild(make<RectOutline>(BORDER, BORDER_THICKNESS, DEFAULT_GRAPHIC_COLOR));
    textField_ = addChild(make<TextField>(TextField::Params{
        .width = TEXT_BOX.width, .height = TEXT_BOX.height, .color = DEFAULT_TEXT_COLOR, .vAlign = VAlign::TOP}));
    textField_->setPosition(TEXT_BOX.x, TEXT_BOX.y);
}

void LoadDisplay::progress(double ratio) {
    ratio_ = ratio;
    // A ratio of 0.333 gives 66.6, rounded up to a width of 67, and the text says 34%. Nothing
    // clamps the ratio: only 0 to 1 keeps the fill inside the outline.
    fill_->setSize(std::ceil(ratio * FULL_FILL.width), FULL_FILL.height);
    textField_->setText(fmt::format("{}{}{}%", text, text.empty() ? "" : "\n", toInt(std::ceil(ratio * 100))));
}

void LoadDisplay::progressEvent(std::int64_t bytesLoaded, std::int64_t bytesTotal) {
    progress(bytesTotal > 0 ? static_cast<double>(bytesLoaded) / static_cast<double>(bytesTotal) : 0);
    // 1536 of 4096 bytes reads "38% (1 of 4 kB)". progress() has just rewritten the text, so the
    // sizes do not pile up.
    textField_->setText(fmt::format("{} ({} of {} kB)", textField_->text(), bytesLoaded >> 10, bytesTotal >> 10));
}

void LoadDisplay::setTextColor(Color color) {
    fill_->setColor(color);
    textField_->setColor(color);
}

} // namespace ruze
