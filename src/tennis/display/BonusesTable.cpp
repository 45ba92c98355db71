/*
 * Builds five scaled-down bonus counters and lays them out as one row. Each counter follows the
 * user data by itself, so the table does nothing more once it is constructed.
 */
#include "tennis/display/BonusesTable.h"

#include "ruze/utils/GridAlign.h"
#include "sport/gameData/UserDataPID.h"

namespace tennis {

namespace {

constexpr double COUNTER_SCALE = 0.7;
constexpr int SPACING_X = 3;
constexpr int SPACING_Y = 8;

} // namespace

void BonusesTable::construct() {
    using sport::UserDataBonusPID;
    Sprite::construct();
    antiAllCounter = addCounter(UserDataBonusPID::ANTIALL);
    antiBubbleCounter = addCounter(UserDataBonusPID::ANTIBUBBLE);
    antiFreezeCounter = addCounter(UserDataBonusPID::ANTIFREEZE);
    antiGypsumCounter = addCounter(UserDataBonusPID::ANTIGYPSUM);
    antiSlimeCounter = addCounter(UserDataBonusPID::ANTISLIME);
    // The list sets the order in the row, whatever order the counters were added in. With
    // numChildren() as the column count the row doesn't wrap, so a sixth counter has to be added
    // to the list as well.
    ruze::GridAlign::right2Left(
        {antiFreezeCounter, antiBubbleCounter, antiSlimeCounter, antiGypsumCounter, antiAllCounter}, numChildren(), 0,
        0, SPACING_X, SPACING_Y);
}

Ref<BonusItemDisplay> BonusesTable::addCounter(const char* bonusID) {
    const auto counter = addChild(make<BonusItemDisplay>(bonusID));
    counter->setScale(COUNTER_SCALE);
    return counter;
}

} // namespace tennis
