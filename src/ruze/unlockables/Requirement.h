#pragma once

#include "ruze/unlockables/IUnlockable.h"
#include "ruze/utils/datastructure/IPropertyHolder.h"

#include <string>

namespace ruze {

/// How a statistic is compared with its target. A flag counts as 1 or 0.
enum class ActivationRule {
    EQUALS_TO = 0,
    GREATER_THAN = 1,
    LESS_THAN = 2,
    GREATER_OR_EQUALS_TO = 3,
    LESS_OR_EQUALS_TO = 4,
    /// Met by anything but 0; the target is not used.
    IS_TRUE = 5,
};

/// Compares one named statistic with a target. Once met it stays met, even if the statistic falls back.
class Requirement final : public Object, public IUnlockable {
public:
    Requirement(Ref<IPropertyHolder> statHolder, std::string statistic, ActivationRule rule, double target = 0,
                double start = 0);

    std::string propertyName;
    /// The value at which the progress is 0.
    double startValue;
    double activationValue;
    ActivationRule activationRule;

    [[nodiscard]] bool unlocked() const override { return unlocked_; }
    /// Never latches. A statistic that the holder lacks is the holder's to answer or refuse.
    [[nodiscard]] double getUnlockedRatio() const override;
    /// False without a holder, or while the holder lacks the statistic.
    bool checkUnlocked(bool deepCheck = false) override;

private:
    [[nodiscard]] bool isMetBy(double value) const;

    Ref<IPropertyHolder> statHolder_;
    bool unlocked_ = false;
};

} // namespace ruze
