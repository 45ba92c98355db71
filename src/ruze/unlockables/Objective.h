#pragma once

#include "ruze/unlockables/AGoal.h"

namespace ruze {

/// A goal that is worked on in its turn. It has no ids, and unlocks by a check alone.
class IObjective : public virtual IGoal {};

class Objective final : public AGoal, public IObjective {
public:
    Objective(std::string title, std::string description, int rewardDollars = 0, int rewardStars = 0,
              Ref<DisplayObject> graphic = nullptr)
        : AGoal(std::move(title), std::move(description), rewardDollars, rewardStars, std::move(graphic)) {}
};

} // namespace ruze
