#pragma once

#include "ruze/display/button/promotion/PromoButton.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The promotion button of the after-match window. It is built showing one of the maker's pages or other games, and
/// handles its own presses: it opens the link or starts the installation, and pays a reward that is due.
class TennisPromoButton final : public ruze::PromoButton {
private:
    void construct() override;
    void addEntries();
    void onPromoPressed();
    void followRewardedEntry(ruze::PromoEntry& entry);
    void payReward(ruze::PromoEntry& entry);
};

} // namespace tennis
