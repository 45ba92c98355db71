/*
 * Tests achievements group by group and keeps a record of those that unlock. A timer, the level's
 * frame updates and direct calls lead to checkAchievements, which passes each success to
 * achievementUnlocked to be recorded and then announced. Unlocks by id or title, and those
 * restored from the user's store, go through forceUnlock instead, which sets the flag without a
 * test and stays silent unless asked. Membership is held twice, in the group's list and in the
 * achievement's own groups, and the two must change together.
 */
#include "ruze/unlockables/AchievementManager.h"

#include "ruze/AUserData.h"
#include "ruze/Game.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruze {
namespace {

constexpr double TIMER_MILLISECONDS = 1000;
constexpr int SHORT_FRAME_PERIOD = 15;
constexpr int LONG_FRAME_PERIOD = 60;

bool contains(const AchievementManager::List& list, const IAchievement* achievement) {
    // Compares the objects themselves, not their ids, so two achievements with the same id can
    // both be registered; findFirst then answers the earlier one.
    return std::ranges::find(list, achievement, &Ref<IAchievement>::get) != list.end();
}

template <class Getter>
IAchievement* findFirst(const AchievementManager::List& list, Getter getter, std::string_view wanted) {
    for (IAchievement* achievement : list) {
        if (std::invoke(getter, achievement) == wanted) return achievement;
    }
    return nullptr;
}

} // namespace

AchievementManager::AchievementManager() : oneSecondTimer_(TIMER_MILLISECONDS) {
    oneSecondTimer_.onTimer_Sig.add(this, [this] { checkAchievements(GLOBAL_1S_TIMER_GROUP); });
    oneSecondTimer_.start();
}

void AchievementManager::onDispose() {
    // Without this a later tick would still run a check on the disposed manager.
    oneSecondTimer_.stop();
    Object::onDispose();
}

void AchievementManager::addAchievement(Ref<IAchievement> achievement) {
    if (!contains(achievements_, achievement)) achievements_.push_back(std::move(achievement));
}

void AchievementManager::addToGroup(Ref<IAchievement> achievement, int groupID) {
    // Fetched before anything is changed, so a bad id throws and leaves the achievement's own
    // groups as they were.
    List& members = group(groupID);
    if (std::ranges::count(achievement->groups(), groupID) > 0) return;
    achievement->groups().push_back(groupID);
    members.push_back(std::move(achievement));
}

void AchievementManager::removeFromGroup(IAchievement* achievement, int groupID) {
    std::erase(group(groupID), achievement);
    std::erase(achievement->groups(), groupID);
}

void AchievementManager::removeFromAllGroups(IAchievement* achievement) {
    for (List& members : groups_) std::erase(members, achievement);
    achievement->groups().clear();
}

int AchievementManager::checkAchievements(int groupID) {
    const auto isMet = [](IAchievement* achievement) { return achievement->checkUnlocked(true); };
    const List& members = group(groupID);
    // Listeners may change the group, so it is copied, but only from the first unlock on: most passes have none.
    const List candidates(std::ranges::find_if(members, isMet), members.end());

    int unlocks = 0;
    for (IAchievement* achievement : candidates) {
        // members is the live list, so a candidate that a listener has taken out of the group is
        // skipped. If A is locked and B and C are met, the copy holds B and C; should the listener
        // for B remove C, only B is counted.
        if (!contains(members, achievement) || !isMet(achievement)) continue;
        achievementUnlocked(*achievement);
        ++unlocks;
    }
    return unlocks;
}

void AchievementManager::doEnterFrameCheck() {
    checkAchievements(LEVEL_EACH_FRAME_GROUP);
    // Counts 1 to 59 and then 0. In 60 calls the 15-frame group is checked at 15, 30, 45 and 0,
    // and the 60-frame group at 0 only, right after the other.
    frameCounter_ = (frameCounter_ + 1) % LONG_FRAME_PERIOD;
    if (frameCounter_ % SHORT_FRAME_PERIOD == 0) checkAchievements(LEVEL_15_FRAMES_GROUP);
    if (frameCounter_ == 0) checkAchievements(LEVEL_60_FRAMES_GROUP);
}

void AchievementManager::setSuspendTimerCheck(bool suspend) {
    if (suspend)
        oneSecondTimer_.stop();
    else
        oneSecondTimer_.start();
}

void AchievementManager::achievementUnlocked(IAchievement& achievement) {
    // Recorded first, so listeners find the achievement in the unlocked lists and no longer in its
    // groups.
    recordUnlock(achievement);
    onAchievementUnlocked_Sig.dispatch(achievement);
}

void AchievementManager::unlockAchievement(std::string_view id, bool dispatchSignal) {
    forceUnlock(findFirst(achievements_, &IAchievement::ID, id), dispatchSignal);
}

void AchievementManager::unlockAchievementWithTitle(std::string_view title, bool dispatchSignal) {
    forceUnlock(findFirst(achievements_, &IAchievement::title, title), dispatchSignal);
}

void AchievementManager::saveUnlockedAchievement(IAchievement& achievement) {
    if (!Game::userData()) return;
    DataStorage& store = Game::userData()->achievementData();
    // Only the key counts, so a damaged value under it must not fail the type check.
    store.remove(achievement.ID());
    store.set(achievement.ID(), true);
    store.flushData();
}

void AchievementManager::loadUnlockedAchievements() {
    if (!Game::userData()) return;
    // A saved id without a registered achievement is passed over, since forceUnlock ignores null.
    // No signal goes out, so a listener that saves unlocks does not write them back during the
    // load.
    for (const std::string& id : Game::userData()->achievementData().keys()) unlockAchievement(id);
}

IAchievement* AchievementManager::findAchWithAndroidID(std::string_view id) const {
    return findFirst(achievements_, &IAchievement::androidID, id);
}

IAchievement* AchievementManager::findAchWithAMAZONID(std::string_view id) const {
    return findFirst(achievements_, &IAchievement::amazonID, id);
}

IAchievement* AchievementManager::findAchWithIOSID(std::string_view id) const {
    return findFirst(achievements_, &IAchievement::iosID, id);
}

AchievementManager::List& AchievementManager::group(int groupID) {
    if (groupID < 0 || groupID >= N_OF_GROUPS)
        throw platform::RangeError(fmt::format("[AchievementManager] there is no check group {}.", groupID));
    return groups_[groupID];
}

void AchievementManager::forceUnlock(IAchievement* achievement, bool dispatchSignal) {
    if (!achievement) return;
    achievement->unlock();
    recordUnlock(*achievement);
    if (dispatchSignal) onAchievementUnlocked_Sig.dispatch(*achievement);
}

void AchievementManager::recordUnlock(IAchievement& achievement) {
    // Both lists take their references before the groups drop theirs, so the achievement outlives
    // the removal even if a group held the last one.
    justUnlocked_.emplace_back(&achievement);
    unlockedAchievements_.emplace_back(&achievement);
    removeFromAllGroups(&achievement);
}

} // namespace ruze
