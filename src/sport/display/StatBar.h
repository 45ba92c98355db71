#pragma once

#include "sport/Prelude.h"

namespace sport {

/// A statistic as a bar of three parts, end to end: the basic value, the upgrade bought, and the upgrade left to buy.
class StatBar : public Sprite {
public:
    /// `basicShare` is how much of the bar the basic value can fill; the rest is the upgrade's.
    explicit StatBar(double basicShare = 0.9) : basicShare_(basicShare) {}

    void setDisplay(int basicPercent, int upgradePercent);

protected:
    void construct() override;

private:
    double basicShare_;
    Ref<Image> basic_;
    Ref<Image> upgrade_;
    Ref<Image> remainder_;
};

} // namespace sport
