#pragma once

#include "tennis/Prelude.h"

#include <optional>
#include <string>

namespace ruze {
class Button;
class NumberDisplay;
} // namespace ruze

namespace tennis {

/// The panel over a player or a racket: rows of stats that are raised for coins, and the price while it is locked.
/// It hangs from the middle of its bottom edge.
class UpgradePanel : public Sprite {
public:
    /// Shows the stats and the lock as they are now.
    virtual void updateGraphic() = 0;
    /// The callback of the buy buttons: opens the price's bubble over the active screen.
    void buyUpgradeResult(const std::string& buttonID, const Value& params);

protected:
    static constexpr int OFFSET_X = 15;
    static constexpr int OFFSET_Y = 15;
    static constexpr int SPACING_X = 15;
    static constexpr int SPACING_Y = 5;
    /// A row is an icon, the stat and a buy button.
    static constexpr int COLUMNS = 3;

    void construct() override;

    /// Of the next step; none when all have been bought.
    [[nodiscard]] virtual std::optional<int> upgradePrice(const std::string& upgradeID) const = 0;
    virtual void applyUpgrade(const std::string& upgradeID) = 0;

    [[nodiscard]] Ref<ruze::Button> addBuyButton(const std::string& upgradeID);
    /// Fits the panel round rows of that width and the price row, which keeps its room while there is no price.
    void frameRows(double rowsWidth, double priceRowY, std::optional<int> unlockPrice);

private:
    void onAnswerChosen(bool answer, const Value& params);

    Ref<Scale9Image> background_;
    Ref<Image> coinIcon_;
    Ref<ruze::NumberDisplay> price_;
};

} // namespace tennis
