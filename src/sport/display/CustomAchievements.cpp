/*
 * Restyles the achievement widgets by overriding their set-up hooks. The tile picks its background
 * by the unlocked state and opens the roll-over on touch, and the roll-over fills in the
 * translated texts. useCustomAchievementDisplays registers these two as the defaults.
 */
#include "sport/display/CustomAchievements.h"

#include "ruze/unlockables/DefaultAchmntWindow.h"
#include "ruze/unlockables/IAchievement.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/Skin.h"

#include <cmath>

namespace sport {
namespace {

/// The game's font is smaller than the plain one at the same size.
constexpr double FONT_SIZE_GAIN = 3;

/// Rounded up, but not for the last bit of a product: 0.07 * 100 is a hair above 7.
int toPercent(double ratio) { return toInt(std::ceil(ratio * 100 - 1e-9)); }

} // namespace

void CustomAchDisplay::resetDisplay() {
    if (achievement()) setGraphic(makeImage(achievement()->unlocked() ? "achiev_bg1" : "achiev_bg2"));
}

// The roll-over opens when a touch begins and closes when it ends; the phases between change
// nothing.
void CustomAchDisplay::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (touch && touch->phase() == TouchPhase::BEGAN) onPopUpShow();
    if (touch && touch->phase() == TouchPhase::ENDED) onPopUpHide();
}

void CustomAchRollOver::initialize() {
    setBackground(makePanel());
    for (TextField* field : {titleTF(), descriptionTF(), rewardLabelTF(), rewardTF()}) {
        field->setFontName(GAME_FONT);
        // The gain is added to the field's present size, so a second run would enlarge the text
        // again: 12 becomes 15, then 18.
        field->setFontSize(field->fontSize() + FONT_SIZE_GAIN);
    }
}

void CustomAchRollOver::setAchievement(const Ref<ruze::IAchievement>& achievement) {
    // The base class runs first, and also receives a null; the title and description set below
    // then replace its own.
    DefaultAchmntRollOver::setAchievement(achievement);
    if (!achievement) return;
    setTitle(ruze::translate(achievement->ID() + "_T"));
    // Rounding up makes slight progress visible: a ratio of 0.001 reads 1%, not 0%.
    setDescription(ruze::translate(achievement->ID() + "_D") + " " +
                   std::to_string(toPercent(achievement->getUnlockedRatio())) + "%");
}

void CustomAchPopUp::construct() {
    DefaultAchmntPopUp::construct();
    titleTF().setFontName(GAME_FONT);
}

void CustomAchPopUp::initialize() {
    setPanel(makePanel());
    DefaultAchmntPopUp::initialize();
}

void useCustomAchievementDisplays() {
    ruze::DefaultAchmntWindow::setDefaultAchDisplayClass(ruze::displayClass<CustomAchDisplay>);
    ruze::DefaultAchmntDisplay::setDefaultAchRollOverClass(ruze::displayClass<CustomAchRollOver>);
}

} // namespace sport
