/*
 * Keeps a row of star images whose length and lit part are set separately. The vector's size is
 * the row's length, and lighting a star only swaps its texture. After lengthening the row, call
 * setUnlockedStars again to light the new stars.
 */
#include "tennis/display/LineOfStarsDisplay.h"

#include "ruze/assets/AAssets.h"

namespace tennis {
namespace {

Ref<Texture> starTexture(const std::string& role, const std::string& name) {
    Ref<Texture> texture = ruze::AAssets::getTexture(name);
    if (!texture) throw ArgumentError("LineOfStarsDisplay - " + role + " with name \"" + name + "\" does not exist!");
    return texture;
}

} // namespace

LineOfStarsDisplay::LineOfStarsDisplay(const std::string& enabledStarTextureName,
                                       const std::string& disabledStarTextureName, int maxDisplayedStars)
    : enabledTexture_(starTexture("enabledTexture", enabledStarTextureName)),
      disabledTexture_(starTexture("disabledTexture", disabledStarTextureName)) {
    setMaxDisplayedStars(maxDisplayedStars);
}

void LineOfStarsDisplay::onDispose() {
    stars_.clear();
    unlockedStars_ = 0;
    Sprite::onDispose();
}

void LineOfStarsDisplay::setMaxDisplayedStars(int count) {
    while (maxDisplayedStars() < count) {
        const auto star = addChild(make<Image>(disabledTexture_));
        // The size before the push is the new star's index, so the third star stands two widths
        // from the left.
        star->setX(maxDisplayedStars() * toInt(star->width()));
        stars_.push_back(star);
    }
    // A negative count is taken as 0; otherwise the loop would go on popping an empty vector.
    while (maxDisplayedStars() > std::max(count, 0)) {
        stars_.back()->dispose();
        stars_.pop_back();
    }
}

void LineOfStarsDisplay::setUnlockedStars(int count) {
    unlockedStars_ = count;
    int index = 0;
    // With a count of 2 and three stars, indices 0 and 1 are lit and 2 is not. A count above the
    // row's length lights them all.
    for (const Ref<Image>& star : stars_) star->setTexture(index++ < count ? enabledTexture_ : disabledTexture_);
}

} // namespace tennis
