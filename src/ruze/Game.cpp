/*
 * Holds the game-wide services in one shared record that getters and setters both reach through
 * services(). A setter moves the new reference into its slot and lets go of the one before; the
 * getters of managers and user data lend a plain pointer.
 */
#include "ruze/Game.h"

namespace ruze {
namespace {

struct Services {
    Ref<AchievementManager> achievements;
    Ref<ObjectiveManager> objectives;
    Ref<UpgradeManager> upgrades;
    Ref<LocaleManager> locales;
    Value stats;
    Ref<AUserData> userData;
};

Services& services() { return classState<Services>(); }

} // namespace

// Passes each argument through its setter, so a second call replaces these four. Locales and user
// data stay as they are and need their own setters.
void Game::init(Ref<AchievementManager> achievements, Ref<ObjectiveManager> objectives, Ref<UpgradeManager> upgrades,
                Value stats) {
    setAchievementsManager(std::move(achievements));
    seObjectivesManager(std::move(objectives));
    setUpgradesManager(std::move(upgrades));
    setStats(std::move(stats));
}

// Ownership stays with the slot. A caller that keeps the pointer while the slot is set anew needs
// a reference of its own.
AchievementManager* Game::achievementsManager() { return services().achievements; }
void Game::setAchievementsManager(Ref<AchievementManager> manager) { services().achievements = std::move(manager); }

ObjectiveManager* Game::objectivesManager() { return services().objectives; }
void Game::seObjectivesManager(Ref<ObjectiveManager> manager) { services().objectives = std::move(manager); }

UpgradeManager* Game::upgradesManager() { return services().upgrades; }
void Game::setUpgradesManager(Ref<UpgradeManager> manager) { services().upgrades = std::move(manager); }

LocaleManager* Game::localeManager() { return services().locales; }
void Game::setLocales(Ref<LocaleManager> manager) { services().locales = std::move(manager); }

Value Game::stats() { return services().stats; }
void Game::setStats(Value stats) { services().stats = std::move(stats); }

AUserData* Game::userData() { return services().userData; }
void Game::setUserData(Ref<AUserData> userData) { services().userData = std::move(userData); }

} // namespace ruze
