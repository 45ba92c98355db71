#pragma once

#include "ruze/levels/ALevel.h"
#include "sport/Prelude.h"
#include "sport/level/Scenery.h"

namespace sport {

class LevelSettings;

/// The stadium without a match, as the backdrop of a menu.
class BasicLevel : public ruze::ALevel {
public:
    /// Without settings the level takes the default ones, and with them a crowd.
    explicit BasicLevel(ruze::ALevelScreen* parentScreen, LevelSettings* levelSettings = nullptr);

    /// Null without a crowd.
    [[nodiscard]] SpectatorAnimation* spectatorAnim() const { return scenery_.spectatorAnim; }
    /// The y on which figures stand.
    [[nodiscard]] static int groundTop();

    /// Adds the achievements window to the base's actions.
    bool doGameAction(const std::string& action, const Value& params = {}) override;

protected:
    /// Leaves the camera's target as it is.
    void initializeLevel() override;

    [[nodiscard]] LevelSettings& levelSettings() const { return *levelSettings_; }
    /// Empty before `initializeLevel`.
    [[nodiscard]] const Scenery& scenery() const { return scenery_; }

    /// The number of screen-wide segments. Both are read by `initializeLevel`, which fills in a missing size.
    double levelSizeMultiplier_ = 1;
    std::optional<Rect> requestedLvlSize_;

private:
    Ref<LevelSettings> levelSettings_;
    Scenery scenery_;
};

} // namespace sport
