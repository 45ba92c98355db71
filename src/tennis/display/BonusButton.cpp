/*
 * Shows one bonus item for sale, first as an offer with a price and later as a bought item.
 * setUpOffer stores the id and price and builds the icon from picture, number and currency.
 * bonusBought reads both stored values back, so it has to follow a setUpOffer.
 */
#include "tennis/display/BonusButton.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/utils/GridAlign.h"
#include "ruze/utils/Utils.h"
#include "sport/utils/Tracker.h"
#include "tennis/display/BonusItemDisplay.h"

namespace tennis {

namespace {

constexpr int OFFER_SPACING = 6;
/// The mark hangs over the item's edge, which leaves both of them legible.
constexpr double MARK_OVERHANG = 16;

} // namespace

Ref<Sprite> makeMarkedBonusItem(const std::string& bonusID, const std::string& markTextureName) {
    const auto marked = make<Sprite>();
    const auto item = marked->addChild(makeBonusItemImage(bonusID));
    const auto mark = marked->addChild(ruze::makeImage(markTextureName));
    // The mark's right edge passes the item's by MARK_OVERHANG, and the bottom edges meet. With an
    // item 60 wide and a mark 30 wide, x is 60 - 30 + 16 = 46, so the mark ends at 76.
    mark->setPosition(item->width() - mark->width() + MARK_OVERHANG, item->height() - mark->height());
    return marked;
}

void BonusButton::setUpOffer(const std::string& bonusID, const std::string& currencyTextureName, int price) {
    using ruze::NumberDisplay;
    bonusID_ = bonusID;
    price_ = price;
    // A button that is reused for a new offer must not still count as bought.
    bought_ = false;

    const auto offer = make<Sprite>();
    offer->addChild(makeBonusItemImage(bonusID));
    offer->addChild(make<NumberDisplay>(
        NumberDisplay::Params{.maxDigits = ruze::Utils::numOfDigitsInInteger(price), .number = price, .suffix = "b"}));
    offer->addChild(ruze::makeImage(currencyTextureName));
    ruze::GridAlign::left2RightIrregular(offer->children(), offer->numChildren(), 0, 0, OFFER_SPACING, 0);
    setIcon(offer);
}

void BonusButton::bonusBought() {
    sport::Tracker::trackEvent("anti_bought", bonusID_, std::to_string(price_), price_);
    setIcon(makeMarkedBonusItem(bonusID_, "btn_ico_okay"));
    bought_ = true;
}

} // namespace tennis
