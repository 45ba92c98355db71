#pragma once

#include "ruze/unlockables/IAchievementDisplay.h"

#include <string>

namespace ruze {

/// The panel that tells an achievement's title and description beside its tile.
class DefaultAchmntRollOver : public Sprite, public IAchievementDisplay {
public:
    /// The layout of all roll-overs, from each one's next `resetGraphic()` on.
    static void setOffsetX(int offset);
    static void setOffsetY(int offset);
    static void setMaxWidth(int width);
    static void setSpacingY(int spacing);

    bool showReward = false;

    [[nodiscard]] IAchievement* achievement() const { return achievement_; }
    void setAchievement(const Ref<IAchievement>& achievement) override;
    void setReward(const std::string& reward);
    void setTitle(const std::string& title);
    void setDescription(const std::string& description);
    void setBackground(const Ref<Scale9Image>& image);

    [[nodiscard]] TextField* rewardLabelTF() const { return rewardLabelTF_; }
    [[nodiscard]] TextField* rewardTF() const { return rewardTF_; }
    [[nodiscard]] TextField* titleTF() const { return titleTF_; }
    [[nodiscard]] TextField* descriptionTF() const { return descriptionTF_; }

    virtual void resetGraphic();

protected:
    void construct() override;

    /// Runs once the fields exist, before the first layout.
    virtual void initialize() {}

private:
    Ref<IAchievement> achievement_;
    Ref<TextField> rewardLabelTF_;
    Ref<TextField> rewardTF_;
    Ref<TextField> titleTF_;
    Ref<TextField> descriptionTF_;
    Ref<Scale9Image> background_;
};

} // namespace ruze
