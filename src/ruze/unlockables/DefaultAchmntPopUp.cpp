/*
 * Assembles a notice from a panel, an optional icon and a title, then slides it in and out. The
 * parts sit in one inner sprite, and the tweens move that sprite, so the position the owner gave
 * the notice is left alone. The parts are joined at construction, but sizing and sliding wait for
 * the stage. A later change of title sizes the panel again.
 */
#include "ruze/unlockables/DefaultAchmntPopUp.h"

#include "ruze/assets/AAssets.h"

namespace ruze {
namespace {

constexpr double PANEL_WIDTH = 130;
constexpr double PADDING = 5;
/// How far the panel begins above the title.
constexpr double PANEL_LEAD = 3;
constexpr double CORNER_SCALE = 0.5;
constexpr double SLIDE_SECONDS = 1;
constexpr double STAY_SECONDS = 2;

} // namespace

DefaultAchmntPopUp::DefaultAchmntPopUp(const std::string& title, const TextureArg& iconTexture)
    : graphics_(make<Sprite>()), achIcon_(iconTexture ? make<Image>(iconTexture) : nullptr),
      titleTF_(make<TextField>(TextField::Params{.width = PANEL_WIDTH - 2 * PADDING,
                                                 .height = 20,
                                                 .text = title,
                                                 .fontSize = 11,
                                                 .autoSize = TextFieldAutoSize::VERTICAL})) {}

void DefaultAchmntPopUp::construct() {
    Sprite::construct();
    setPanel(AAssets::getScale9Image("basic"));
    // The title goes below the icon: with an icon 32 high it starts at 37, without one at 5.
    titleTF_->setPosition(PADDING, (achIcon_ ? achIcon_->height() : 0) + PADDING);
    if (achIcon_) graphics_->addChild(achIcon_);
    graphics_->addChild(titleTF_);
    addChild(graphics_);
    addEventListenerOnce(Event::ADDED_TO_STAGE, this, &DefaultAchmntPopUp::initialize);
}

void DefaultAchmntPopUp::initialize() {
    // Sizes come first, because the slide below takes its distance from width().
    updateSize();
    const auto slideOut = make<Tween>(graphics_, SLIDE_SECONDS, "easeInOut");
    // Chained to the first slide by setNextTween; its delay is the time the notice stays in view.
    slideOut->animate(X, 0).setDelay(STAY_SECONDS).onComplete({this, &Object::dispose});
    displayClock().tween(graphics_, SLIDE_SECONDS, "easeInOut").animate(X, width()).setNextTween(slideOut);
}

void DefaultAchmntPopUp::updateSize() {
    bkgImage_->setTextureScale(CORNER_SCALE);
    bkgImage_->setSize(PANEL_WIDTH, titleTF_->textBounds().height + 2 * PADDING);
    bkgImage_->setY(titleTF_->y() - PANEL_LEAD);
    if (achIcon_) achIcon_->setX(half(titleTF_->width()) - half(achIcon_->width()));
    // Flattened last, so that it takes in the sizes and positions set above.
    graphics_->flatten();
}

void DefaultAchmntPopUp::setPanel(const Ref<Scale9Image>& panel) {
    disposeAndReset(bkgImage_);
    bkgImage_ = panel;
    bkgImage_->setWidth(PANEL_WIDTH);
    graphics_->addChildAt(bkgImage_, 0);
}

void DefaultAchmntPopUp::setTitle(const std::string& title) {
    titleTF_->setText(title);
    updateSize();
}

} // namespace ruze
