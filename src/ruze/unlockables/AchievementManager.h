#pragma once

#include "ruze/unlockables/IAchievement.h"

#include <array>

namespace ruze {

/// Keeps the achievements, sorted into check groups by the moment at which they are worth testing.
///
/// An unlocked achievement leaves every group. The manager only announces it: showing and saving are for listeners.
/// A group id outside the constants below throws `RangeError`.
class AchievementManager final : public Object {
public:
    using List = std::vector<Ref<IAchievement>>;

    /// These two are checked only when a caller names them, and get no members by themselves.
    static constexpr int ALL = 0;
    static constexpr int ALL_LOCKED = 1;
    static constexpr int GLOBAL_ON_DEMAND_GROUP_1 = 2;
    static constexpr int GLOBAL_ON_DEMAND_GROUP_2 = 3;
    static constexpr int GLOBAL_ON_DEMAND_GROUP_3 = 4;
    static constexpr int GLOBAL_ON_DEMAND_GROUP_4 = 5;
    /// Checked every second of real time, whether or not a level runs.
    static constexpr int GLOBAL_1S_TIMER_GROUP = 6;
    static constexpr int LEVEL_EACH_FRAME_GROUP = 7;
    static constexpr int LEVEL_15_FRAMES_GROUP = 8;
    static constexpr int LEVEL_60_FRAMES_GROUP = 9;
    static constexpr int LEVEL_END_GROUP = 10;
    static constexpr int N_OF_GROUPS = 11;

    /// Starts the one-second timer.
    AchievementManager();

    Signal<IAchievement&> onAchievementUnlocked_Sig;

    /// Registering and grouping are separate steps: lookups need the one, checks the other.
    void addAchievement(Ref<IAchievement> achievement);
    void addToGroup(Ref<IAchievement> achievement, int groupID);
    void removeFromGroup(IAchievement* achievement, int groupID);
    void removeFromAllGroups(IAchievement* achievement);

    /// Tests the group's members in order, announces each that unlocks, and answers how many did.
    int checkAchievements(int groupID);
    /// Called once for each update of a level. The frames are counted across levels.
    void doEnterFrameCheck();
    void doOnDemandAchievements1Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_1); }
    void doOnDemandAchievements2Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_2); }
    void doOnDemandAchievements3Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_3); }
    void doOnDemandAchievements4Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_4); }
    void doOnLevelEndAchievementsCheck() { checkAchievements(LEVEL_END_GROUP); }
    [[nodiscard]] bool suspendTimerCheck() const { return !oneSecondTimer_.running(); }
    void setSuspendTimerCheck(bool suspend);

    /// Records and announces an unlock that was found elsewhere; the achievement's own flag is left alone.
    void achievementUnlocked(IAchievement& achievement);
    /// Unlocks the first registered achievement with that id or title, if there is one.
    void unlockAchievement(std::string_view id, bool dispatchSignal = false);
    void unlockAchievementWithTitle(std::string_view title, bool dispatchSignal = false);

    /// Writes the unlock to the user's achievement store, at once. Meant as a listener of the signal.
    void saveUnlockedAchievement(IAchievement& achievement);
    /// Restores the saved unlocks without announcing them. Call it after the achievements are registered.
    void loadUnlockedAchievements();

    [[nodiscard]] IAchievement* findAchWithAndroidID(std::string_view id) const;
    [[nodiscard]] IAchievement* findAchWithAMAZONID(std::string_view id) const;
    [[nodiscard]] IAchievement* findAchWithIOSID(std::string_view id) const;

    /// In the order of registration.
    [[nodiscard]] const List& achievements() const { return achievements_; }
    /// Both get every unlock, in order; `justUnlocked` is there for a caller to drain.
    [[nodiscard]] const List& unlockedAchievements() const { return unlockedAchievements_; }
    [[nodiscard]] List& justUnlocked() { return justUnlocked_; }

private:
    void onDispose() override;
    [[nodiscard]] List& group(int groupID);
    void forceUnlock(IAchievement* achievement, bool dispatchSignal);
    void recordUnlock(IAchievement& achievement);

    List achievements_;
    std::array<List, N_OF_GROUPS> groups_;
    List justUnlocked_;
    List unlockedAchievements_;
    Timer oneSecondTimer_;
    /// Level frames since the last check of the 60-frame group.
    int frameCounter_ = 0;
};

} // namespace ruze
