/*
 * Gives a goal its own id, one id for each online store platform and a way to be unlocked from
 * outside.
 */
#pragma once

#include "ruze/unlockables/AGoal.h"
#include "ruze/unlockables/IAchievement.h"

namespace ruze {

// Testing and progress come from AGoal; what is added here is plain data that the
// AchievementManager searches by.
class Achievement final : public AGoal, public IAchievement {
public:
    Achievement(std::string id, std::string title, std::string description, int rewardDollars = 0, int rewardStars = 0,
                Ref<DisplayObject> graphic = nullptr)
        : AGoal(std::move(title), std::move(description), rewardDollars, rewardStars, std::move(graphic)),
          id_(std::move(id)) {}

    [[nodiscard]] const std::string& ID() const override { return id_; }
    void setID(std::string id) override { id_ = std::move(id); }
    [[nodiscard]] const OnlineID& androidID() const override { return androidID_; }
    void setAndroidID(OnlineID id) override { androidID_ = std::move(id); }
    [[nodiscard]] const OnlineID& amazonID() const override { return amazonID_; }
    void setAmazonID(OnlineID id) override { amazonID_ = std::move(id); }
    [[nodiscard]] const OnlineID& iosID() const override { return iosID_; }
    void setIosID(OnlineID id) override { iosID_ = std::move(id); }
    [[nodiscard]] const Value& params() const override { return params_; }

    // Sets the flag without asking the requirements, so getUnlockedRatio may still answer less
    // than 1. Nothing is recorded or announced here; AchievementManager::forceUnlock does that
    // after this call.
    void unlock() override { latch(); }

private:
    std::string id_;
    OnlineID androidID_;
    OnlineID amazonID_;
    OnlineID iosID_;
    Value params_ = Value::map();
};

} // namespace ruze
