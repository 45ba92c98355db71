#pragma once

#include "tennis/display/BonusItemDisplay.h"

namespace tennis {

/// The five bonus items in a row that lies left of its origin.
class BonusesTable final : public Sprite {
public:
    Ref<BonusItemDisplay> antiAllCounter;
    Ref<BonusItemDisplay> antiBubbleCounter;
    Ref<BonusItemDisplay> antiFreezeCounter;
    Ref<BonusItemDisplay> antiGypsumCounter;
    Ref<BonusItemDisplay> antiSlimeCounter;

private:
    void construct() override;
    Ref<BonusItemDisplay> addCounter(const char* bonusID);
};

} // namespace tennis
