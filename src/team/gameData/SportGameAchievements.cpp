/*
 * Registers the achievements with the game's manager and runs checks on them by group. An
 * achievement is found by a check only through the groups it was added to, so each new one needs
 * its addToGroup calls here.
 */
#include "team/gameData/SportGameAchievements.h"

#include "platform/runtime/Settings.h"
#include "ruze/Game.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/Requirement.h"
#include "sport/gameData/UserData.h"

namespace team {

using ruze::AchievementManager;

std::string AchConstants::ACH_ANDROID_GOAL() { return platform::Settings::text("achievements.team.GOAL"); }

std::string AchConstants::ACH_ANDROID_QEL_LOGO() { return platform::Settings::text("achievements.team.QEL_LOGO"); }

void SportGameAchievements::initAchievements() {
    AchievementManager* manager = ruze::Game::achievementsManager();
    // Registration cannot be put off, so a missing manager is an error here, while check passes
    // over it.
    if (!manager) throw Error("[SportGameAchievements] the game has no achievement manager yet.");

    const auto fan = make<ruze::Achievement>(ACH_QEL_LOGO_CLICKED, "Zorazaro fan", "Click on Zorazaro Logo");
    fan->setAndroidID(AchConstants::ACH_ANDROID_QEL_LOGO());
    fan->setIosID(AchConstants::ACH_IOS_QEL_LOGO());
    fan->setAmazonID(AchConstants::ACH_AMAZON_QEL_LOGO());
    // The condition reads a flag in the current user's global stats, so the logo click has to set
    // that flag before a check can unlock anything.
    fan->addUnlockable(make<ruze::Requirement>(&sport::UserData::current().globalStats(),
                                               sport::UserDataGlobalPID::zorazaroLogoClicked,
                                               ruze::ActivationRule::IS_TRUE));
    manager->addAchievement(fan);
    manager->addToGroup(fan, AchievementManager::ALL_LOCKED);
    // Lets check find it under this group ID.
    manager->addToGroup(fan, CUSTOM_ON_DEMAND_CHECK);
}

void SportGameAchievements::check(int groupID) {
    if (AchievementManager* manager = ruze::Game::achievementsManager()) manager->checkAchievements(groupID);
}

} // namespace team
