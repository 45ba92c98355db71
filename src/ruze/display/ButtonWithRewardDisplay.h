#pragma once

#include "ruze/display/BonusLine.h"
#include "ruze/display/Button.h"

namespace ruze {

/// A button with a reward line across its lower edge.
class ButtonWithRewardDisplay : public Button {
public:
    using Button::Button;

    /// Builds the line anew. Out of the corner, it is pulled left by half its width.
    void setupRewardDisplay(int amount, const std::string& rewardCurrencyIcoTexName, bool showInRightCorner = true);
    /// Null before the line is set up.
    [[nodiscard]] BonusLine* bonusLine() const { return bonusLine_; }
    [[nodiscard]] bool rewardVisible() const { return rewardVisible_; }
    void setRewardVisible(bool visible);

protected:
    void initialize() override;

private:
    void placeBonusLine();

    Ref<BonusLine> bonusLine_;
    bool showInRightCorner_ = true;
    bool rewardVisible_ = false;
};

} // namespace ruze
