/*
 * Turns a bonus id into a picture and pairs that picture with a live count. The display reads the
 * current amount once while it is being constructed, then listens to the user data's signal to
 * keep the number up to date.
 */
#include "tennis/display/BonusItemDisplay.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "sport/gameData/Bonuses.h"
#include "sport/gameData/UserData.h"

namespace tennis {

Ref<Image> makeBonusItemImage(const std::string& bonusID) {
    const auto texture = sport::Bonuses::getTextureName(bonusID);
    if (!texture) throw ArgumentError("Unknown bonus item: " + bonusID);
    return ruze::makeImage(*texture);
}

BonusItemDisplay::BonusItemDisplay(std::string bonusID) : bonusID_(std::move(bonusID)) {}

void BonusItemDisplay::construct() {
    using ruze::NumberDisplay;
    Sprite::construct();
    sport::UserData& userData = sport::UserData::current();
    const auto icon = addChild(makeBonusItemImage(bonusID_));
    count_ = addChild(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 3,
                                                                .number = userData.getBonusAmount(bonusID_),
                                                                .registration = NumberDisplay::TOP_RIGHT,
                                                                .suffix = "b"}));
    // The number is registered at its top right, so this x lines its right edge up with the
    // icon's, and extra digits grow leftwards.
    count_->setPosition(icon->width(), icon->height() - count_->height());
    userData.onBonusAmountChange_Sig.add(this, &BonusItemDisplay::onBonusAmountChange);
}

void BonusItemDisplay::onBonusAmountChange(const std::string& bonusID, int count) {
    // The signal carries the id of the item that changed, so changes to other items are dropped
    // here.
    if (bonusID == bonusID_) count_->setNumber(count);
}

} // namespace tennis
