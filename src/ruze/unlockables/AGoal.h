#pragma once

#include "ruze/unlockables/IGoal.h"

namespace ruze {

/// A goal that unlocks when all of its requirements hold; one without requirements does so at its first check.
class AGoal : public Object, public virtual IGoal {
public:
    void addUnlockable(Ref<IUnlockable> requirement) { requirements_.push_back(std::move(requirement)); }

    [[nodiscard]] bool unlocked() const override { return unlocked_; }
    /// The mean of the requirements' ratios, even when the goal was unlocked in another way.
    [[nodiscard]] double getUnlockedRatio() const override;
    /// Stops at the first requirement that fails, so those after it do not latch in this pass.
    bool checkUnlocked(bool deepCheck = false) override;

    [[nodiscard]] const std::string& title() const override { return title_; }
    void setTitle(std::string title) override { title_ = std::move(title); }
    [[nodiscard]] const std::string& description() const override { return description_; }
    void setDescription(std::string description) override { description_ = std::move(description); }
    [[nodiscard]] int rewardDollars() const override { return rewardDollars_; }
    void setRewardDollars(int dollars) override { rewardDollars_ = dollars; }
    [[nodiscard]] int rewardStars() const override { return rewardStars_; }
    void setRewardStars(int stars) override { rewardStars_ = stars; }
    [[nodiscard]] DisplayObject* graphic() const override { return graphic_; }
    void setGraphic(Ref<DisplayObject> graphic) override { graphic_ = std::move(graphic); }
    [[nodiscard]] std::vector<int>& groups() override { return groups_; }
    void setGroups(std::vector<int> groups) override { groups_ = std::move(groups); }

protected:
    AGoal(std::string title, std::string description, int rewardDollars, int rewardStars, Ref<DisplayObject> graphic);
    /// Lets go of the requirements and the graphic without disposing them.
    void onDispose() override;
    void latch() { unlocked_ = true; }

private:
    std::string title_;
    std::string description_;
    int rewardDollars_;
    int rewardStars_;
    Ref<DisplayObject> graphic_;
    std::vector<int> groups_;
    std::vector<Ref<IUnlockable>> requirements_;
    bool unlocked_ = false;
};

} // namespace ruze
