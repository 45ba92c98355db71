#pragma once

#include "ruze/Prelude.h"

namespace ruze {

class AchievementManager;
class AUserData;
class LocaleManager;
class ObjectiveManager;
class UpgradeManager;

/// The game-wide services. The application fills the slots at start-up, and each keeps its service alive; a slot that
/// was never filled reads as null.
class Game {
public:
    Game() = delete;

    static void init(Ref<AchievementManager> achievements, Ref<ObjectiveManager> objectives,
                     Ref<UpgradeManager> upgrades, Value stats);

    [[nodiscard]] static AchievementManager* achievementsManager();
    static void setAchievementsManager(Ref<AchievementManager> manager);
    [[nodiscard]] static ObjectiveManager* objectivesManager();
    static void seObjectivesManager(Ref<ObjectiveManager> manager);
    [[nodiscard]] static UpgradeManager* upgradesManager();
    static void setUpgradesManager(Ref<UpgradeManager> manager);
    [[nodiscard]] static LocaleManager* localeManager();
    static void setLocales(Ref<LocaleManager> manager);
    [[nodiscard]] static Value stats();
    static void setStats(Value stats);
    [[nodiscard]] static AUserData* userData();
    static void setUserData(Ref<AUserData> userData);
};

} // namespace ruze
