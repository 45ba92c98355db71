#pragma once

#include "ruze/unlockables/AchievementManager.h"
#include "team/Prelude.h"

#include <string>

namespace team {

/// The team sport's achievements, and the moments at which they are checked.
class SportGameAchievements {
public:
    SportGameAchievements() = delete;

    static constexpr int AFTER_COLLECTIBLE_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_1;
    static constexpr int AFTER_MATCH_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_2;
    static constexpr int AFTER_SCORED_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_3;
    static constexpr int CUSTOM_ON_DEMAND_CHECK = ruze::AchievementManager::GLOBAL_ON_DEMAND_GROUP_4;

    /// An id that is kept free for a game built on the template.
    static constexpr const char* ACH_GOLD = "GOLD";
    static constexpr const char* ACH_QEL_LOGO_CLICKED = "QEL_CLICKED";

    /// Registers them with the game's manager. Call it once, after the user data exists and before unlocks are loaded.
    static void initAchievements();
    /// Checks a group of the game's manager, if there is a manager.
    static void check(int groupID);
};

/// The ids under which the online services know the achievements; the three stores share theirs.
struct AchConstants {
    [[nodiscard]] static std::string ACH_ANDROID_GOAL();
    [[nodiscard]] static std::string ACH_IOS_GOAL() { return ACH_ANDROID_GOAL(); }
    [[nodiscard]] static std::string ACH_AMAZON_GOAL() { return ACH_ANDROID_GOAL(); }
    [[nodiscard]] static std::string ACH_ANDROID_QEL_LOGO();
    [[nodiscard]] static std::string ACH_IOS_QEL_LOGO() { return ACH_ANDROID_QEL_LOGO(); }
    [[nodiscard]] static std::string ACH_AMAZON_QEL_LOGO() { return ACH_ANDROID_QEL_LOGO(); }
};

} // namespace team
