#pragma once

#include "ruze/Prelude.h"
#include "ruze/unlockables/IUnlockable.h"

#include <string>
#include <vector>

namespace ruze {

/// An unlockable that is shown to the player: what achievements and objectives have in common.
/// The rewards and the graphic are only carried, for the displays.
class IGoal : public IUnlockable {
public:
    [[nodiscard]] virtual const std::string& title() const = 0;
    virtual void setTitle(std::string title) = 0;
    [[nodiscard]] virtual const std::string& description() const = 0;
    virtual void setDescription(std::string description) = 0;
    [[nodiscard]] virtual int rewardDollars() const = 0;
    virtual void setRewardDollars(int dollars) = 0;
    [[nodiscard]] virtual int rewardStars() const = 0;
    virtual void setRewardStars(int stars) = 0;
    [[nodiscard]] virtual DisplayObject* graphic() const = 0;
    virtual void setGraphic(Ref<DisplayObject> graphic) = 0;
    /// The ids of the check groups that it belongs to.
    [[nodiscard]] virtual std::vector<int>& groups() = 0;
    virtual void setGroups(std::vector<int> groups) = 0;
};

} // namespace ruze
