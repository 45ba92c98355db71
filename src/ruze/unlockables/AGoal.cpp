/*
 * Decides when a goal unlocks and how far it has come. Once set, the unlocked flag stays, so later
 * checks no longer look at the requirements.
 */
#include "ruze/unlockables/AGoal.h"

#include <algorithm>

namespace ruze {

AGoal::AGoal(std::string title, std::string description, int rewardDollars, int rewardStars, Ref<DisplayObject> graphic)
    : title_(std::move(title)), description_(std::move(description)), rewardDollars_(rewardDollars),
      rewardStars_(rewardStars), graphic_(std::move(graphic)) {}

void AGoal::onDispose() {
    title_.clear();
    description_.clear();
    graphic_.reset();
    groups_.clear();
    requirements_.clear();
    Object::onDispose();
}

double AGoal::getUnlockedRatio() const {
    if (requirements_.empty()) return unlocked_ ? 1 : 0;
    double sum = 0;
    for (const auto& requirement : requirements_) sum += requirement->getUnlockedRatio();
    // Requirements at 1 and 0.5 give 1.5 / 2 = 0.75.
    return sum / static_cast<double>(requirements_.size());
}

bool AGoal::checkUnlocked(bool deepCheck) {
    if (unlocked_) return true;
    // Set for the time of the test, so that goals which require each other do not recurse for ever.
    unlocked_ = true;
    unlocked_ = std::ranges::all_of(requirements_, [deepCheck](IUnlockable* requirement) {
        // A deep check lets each requirement test itself and latch; a shallow one only reads the
        // flags that earlier checks have left.
        return deepCheck ? requirement->checkUnlocked(true) : requirement->unlocked();
    });
    return unlocked_;
}

} // namespace ruze
