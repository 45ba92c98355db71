#pragma once

#include "tennis/display/UpgradePanel.h"
#include "tennis/gameSetup/RacketPresets.h"

#include <vector>

namespace tennis {

enum class RacketStat;
class LineOfStarsDisplay;

/// A racket's four bonuses, with a star for each step that can be bought.
class RacketStatsDisplay final : public UpgradePanel {
public:
    void displayRacketStats(const std::string& racketID);
    void updateGraphic() override;

private:
    struct Row {
        RacketStat stat;
        Ref<Image> icon;
        Ref<LineOfStarsDisplay> stars;
        Ref<ruze::Button> buyBtn;
    };

    void construct() override;
    [[nodiscard]] std::optional<int> upgradePrice(const std::string& upgradeID) const override;
    void applyUpgrade(const std::string& upgradeID) override;

    std::string racketID_ = RacketPresets::RACKET_DEFAULT;
    std::vector<Row> rows_;
};

} // namespace tennis
