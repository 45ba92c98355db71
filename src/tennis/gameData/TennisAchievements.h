#pragma once

#include "ruze/unlockables/AchievementManager.h"

namespace tennis {

/// The game's 22 achievements. Whoever changes a statistic checks the matching group right after.
class TennisAchievements {
public:
    TennisAchievements() = delete;

    static constexpr int AFTER_COLLECTIBLE_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_1;
    static constexpr int AFTER_MATCH_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_2;
    static constexpr int AFTER_SCORED_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_3;
    static constexpr int CUSTOM_ON_DEMAND_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_4;

    /// Registers them with the game's manager. Call it once, after the user data exists and before unlocks are loaded.
    static void initAchievements();
    /// Checks a group of the game's manager, if there is a manager.
    static void check(int groupID);
};

} // namespace tennis
