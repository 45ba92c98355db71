#pragma once

#include "ruze/display/Picture.h"
#include "sport/Prelude.h"
#include "sport/display/CurrencyAddition.h"

namespace sport {

/// The face of a share button: its icon, and a tilted badge with the coins that sharing pays, hidden at first.
class ShareBtnSprite : public Sprite {
public:
    ShareBtnSprite(ruze::Picture icon, int reward);

    void showReward() { rewardDisplay_->setVisible(true); }
    void hideReward() { rewardDisplay_->setVisible(false); }
    void setReward(int reward) { rewardDisplay_->setCash(reward); }

    /// Null when none was given.
    [[nodiscard]] DisplayObject* icon() const { return icon_; }
    [[nodiscard]] CurrencyAddition* rewardDisplay() const { return rewardDisplay_; }

protected:
    void construct() override;

private:
    Ref<DisplayObject> icon_;
    Ref<CurrencyAddition> rewardDisplay_;
};

} // namespace sport
