/*
 * Composes a store row and flattens it into one picture. The setters end with flatten() so that a
 * changed text or icon reaches that picture.
 */
#include "sport/display/store/ItemInfo.h"

#include "sport/display/Skin.h"

namespace sport {
namespace {

constexpr double GAP = 5;
constexpr double PRICE_INSET = 1;
constexpr double FONT_SIZE = 16;

Ref<TextField> makeLabel(const std::string& text, HAlign align) {
    return makeText({.text = text, .fontSize = FONT_SIZE, .bold = true, .hAlign = align, .autoScale = true});
}

void fit(TextField& field, const Rect& box) {
    field.setPosition(box.x, box.y);
    field.setWidth(box.width);
    field.setHeight(box.height);
}

} // namespace

ItemInfo::ItemInfo(const Ref<Texture>& icon, const std::string& title, const std::string& price)
    : background_(makeImage("store_podklad")), icon_(make<Image>(icon)), title_(makeLabel(title, HAlign::LEFT)),
      price_(makeLabel(price, HAlign::CENTER)) {}

void ItemInfo::construct() {
    Sprite::construct();
    addChild(background_);
    addChild(icon_);
    addChild(title_);
    const Ref<Image> priceBox = addChild(makeImage("store_buy"));
    priceBox->setX(background_->width() + GAP);
    // The price field stays 1 inside the box on each side: a box of 80 by 30 leaves 78 by 28.
    fit(*addChild(price_), priceBox->bounds().inflated(-PRICE_INSET, -PRICE_INSET));
    // Setting the icon's own texture again runs the layout of icon and title and the first
    // flatten, so it comes after the children are added.
    setIcon(icon_->texture());
}

void ItemInfo::setTitle(const std::string& title) {
    title_->setText(title);
    flatten();
}

void ItemInfo::setPrice(const std::string& price) {
    price_->setText(price);
    flatten();
}

void ItemInfo::setIcon(const Ref<Texture>& texture) {
    const double height = background_->height();
    icon_->setTexture(texture);
    icon_->readjustSize();
    // On a panel 40 high, an icon 80 high is halved, while one 20 high keeps its size and sits at
    // y = 10.
    icon_->setScale(std::min(1.0, height / texture->height()));
    icon_->setY(half(height - icon_->height()));
    // The title takes the width that the icon leaves, so it is fitted after the scaling.
    fit(*title_, Rect::fromEdges(icon_->width() + GAP, 0, background_->width(), height));
    flatten();
}

} // namespace sport
