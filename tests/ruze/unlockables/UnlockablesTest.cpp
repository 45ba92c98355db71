/*
 * Follows unlocking from a single requirement up to the managers of achievements and objectives.
 * Requirements read their statistics from the shared storage `stats`; a test changes a value there
 * and then asks for a check, since setting a value unlocks nothing by itself.
 * AchievementManagerTest replaces the clock so that timed checks run without waiting.
 * ObjectiveTest plays the animator's part by sending its signals by hand.
 */
#include "platform/core/Time.h"
#include "ruze/AUserData.h"
#include "ruze/Game.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/AchievementManager.h"
#include "ruze/unlockables/ObjectiveDisplayAnimator.h"
#include "ruze/unlockables/ObjectiveManager.h"
#include "ruze/unlockables/Requirement.h"
#include "ruze/utils/Logger.h"
#include "support/StorageTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ActivationRule;

class UnlockableTest : public support::StorageTest {
protected:
    UnlockableTest() { Logger::setUseTrace(false); }

    Ref<Requirement> atLeast(const char* statistic, double target) {
        // The default makes the statistic exist from the start, at 0. A requirement on an unknown
        // statistic is not met, whatever its rule.
        stats->addDefaultValue(statistic, 0);
        return make<Requirement>(stats, statistic, GREATER_OR_EQUALS_TO, target);
    }

    Ref<DataStorage> stats = make<DataStorage>("stats");
};

TEST_F(UnlockableTest, ARequirementComparesByItsRule) {
    struct Case {
        Value statistic;
        ActivationRule rule;
        double target;
        double start;
        double ratio;
        bool met;
    };
    // The ratio is (value - start) / (target - start), held between 0 and 1: falling from 100 to
    // 0, a value of 30 gives -70 / -100 = 0.7. It does not decide whether the rule is met: 150 has
    // a ratio of 1 but is not equal to 100. Where start equals target there is no distance to
    // divide by, and the ratio can be 0 although the rule is met.
    const std::vector<Case> cases{
        {25, GREATER_OR_EQUALS_TO, 100, 0, 0.25, false},
        {100, GREATER_OR_EQUALS_TO, 100, 0, 1, true},
        {100, GREATER_THAN, 100, 0, 1, false},
        {-5, GREATER_THAN, 100, 0, 0, false},
        {150, EQUALS_TO, 100, 0, 1, false},
        {30, LESS_THAN, 0, 100, 0.7, false},
        {0, LESS_OR_EQUALS_TO, 0, 100, 1, true},
        {3, LESS_THAN, 5, 5, 0, true},
        {5, EQUALS_TO, 5, 5, 1, true},
        {false, IS_TRUE, 0, 0, 0, false},
        {true, IS_TRUE, 0, 0, 1, true},
        {2, IS_TRUE, 0, 0, 1, true},
        {true, EQUALS_TO, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        stats->clearData();
        stats->set("n", c.statistic);
        Requirement requirement(stats, "n", c.rule, c.target, c.start);
        EXPECT_DOUBLE_EQ(requirement.getUnlockedRatio(), c.ratio);
        // Reading the ratio must not unlock anything, so this comes before the check.
        EXPECT_FALSE(requirement.unlocked());
        EXPECT_EQ(requirement.checkUnlocked(), c.met);
    }
    // A missing statistic does not count as 0, which would be less than 1. Missing storage is
    // handled the same way.
    EXPECT_FALSE(Requirement(stats, "unknown", LESS_THAN, 1).checkUnlocked());
    EXPECT_FALSE(Requirement(nullptr, "n", LESS_THAN, 1).checkUnlocked());
}

TEST_F(UnlockableTest, RequirementsLatchInOrder) {
    Achievement achievement("id", "", "");
    const auto second = atLeast("b", 10);
    achievement.addUnlockable(atLeast("a", 10));
    achievement.addUnlockable(second);

    stats->set("b", 10);
    // The check stops at the first requirement that is not met. "b" has reached 10, but it is not
    // latched while "a" is still open.
    EXPECT_FALSE(achievement.checkUnlocked(true));
    EXPECT_FALSE(second->unlocked());

    stats->set("a", 10);
    stats->set("b", 5);
    EXPECT_FALSE(achievement.checkUnlocked(true));
    // "a" was latched by the last check, so its fall to 0 no longer matters: (1 + 5 / 10) / 2 =
    // 0.75.
    stats->set("a", 0);
    EXPECT_EQ(achievement.getUnlockedRatio(), 0.75);

    stats->set("b", 10);
    // With false the call reports the state without testing the requirements again, so the new
    // value of "b" has no effect until the next line.
    EXPECT_FALSE(achievement.checkUnlocked(false));
    EXPECT_TRUE(achievement.checkUnlocked(true));
}

class AchievementManagerTest : public UnlockableTest {
public:
    // The clock function refers to this fixture and must not outlive it.
    ~AchievementManagerTest() override { platform::Time::setSource(nullptr); }

protected:
    AchievementManagerTest() { start(); }

    // Also builds the second manager after a simulated restart. It leaves `announced` as it is, so
    // a test that needs an empty list has to clear it.
    void start() {
        platform::Time::setSource([this] { return now_; });
        manager = make<AchievementManager>();
        manager->onAchievementUnlocked_Sig.add([this](IAchievement& unlocked) { announced.push_back(unlocked.ID()); });
    }
    /// Without requirements, so it unlocks at its first check.
    Ref<Achievement> add(const char* id, int group) {
        // Adding and grouping are separate steps: the first makes the achievement known to lookups
        // by id, the second decides which checks reach it.
        const auto achievement = make<Achievement>(id, "title", "description");
        manager->addAchievement(achievement);
        manager->addToGroup(achievement, AchievementManager::ALL_LOCKED);
        manager->addToGroup(achievement, group);
        return achievement;
    }
    void wait(double seconds) {
        // Moves the clock first and then starts one turn, in which timers that have become due can
        // run.
        now_ += seconds;
        platform::Turn::begin();
    }

    Ref<AchievementManager> manager;
    std::vector<std::string> announced;

private:
    double now_ = 0;
};

TEST_F(AchievementManagerTest, APassUnlocksAllThatAreMetOnce) {
    const auto first = add("first", 3);
    add("unmet", 3)->addUnlockable(atLeast("n", 1));
    add("second", 3);
    const auto withdrawn = add("withdrawn", 3);
    // Changes the groups in the middle of a pass. "withdrawn" has no requirements and would unlock
    // next, so the pass has to notice that it has left the group.
    manager->onAchievementUnlocked_Sig.add([&] { manager->removeFromAllGroups(withdrawn); });

    EXPECT_EQ(manager->checkAchievements(3), 2);
    EXPECT_THAT(announced, ElementsAre("first", "second"));
    EXPECT_THAT(first->groups(), IsEmpty());
    // Unlocked achievements have left all their groups, including this one. What remains here is
    // "unmet".
    EXPECT_EQ(manager->checkAchievements(AchievementManager::ALL_LOCKED), 0);
    EXPECT_THROW(manager->checkAchievements(AchievementManager::N_OF_GROUPS), platform::RangeError);
}

TEST_F(AchievementManagerTest, GroupsAreCheckedAtTheirMoments) {
    add("60", AchievementManager::LEVEL_60_FRAMES_GROUP);
    add("15", AchievementManager::LEVEL_15_FRAMES_GROUP);
    add("each", AchievementManager::LEVEL_EACH_FRAME_GROUP);
    add("second", AchievementManager::GLOBAL_1S_TIMER_GROUP);
    std::vector<int> frames;
    for (int frame = 1; frame <= 61; ++frame) {
        manager->doEnterFrameCheck();
        // resize() fills new places with the current frame and keeps the old ones, so each unlock
        // is paired with the frame in which it was announced.
        frames.resize(announced.size(), frame);
    }
    EXPECT_THAT(frames, ElementsAre(1, 15, 60));

    // The 5 seconds of suspension must not count. After it, 0.9 s is too early and another 0.1 s
    // completes the full second.
    manager->setSuspendTimerCheck(true);
    wait(5);
    manager->setSuspendTimerCheck(false);
    wait(0.9);
    EXPECT_THAT(announced, ElementsAre("each", "15", "60"));
    wait(0.1);
    EXPECT_EQ(announced.back(), "second");
}

TEST_F(AchievementManagerTest, AnUnlockIsSavedAndRestoredInSilence) {
    Game::setUserData(make<AUserData>("game", "user"));
    manager->onAchievementUnlocked_Sig.add(manager.get(), &AchievementManager::saveUnlockedAchievement);
    add("won", 2);
    add("withdrawn since", 2);
    manager->doOnDemandAchievements1Check();
    // The first manager goes before the restart, so what the second one knows can come from
    // storage alone.
    manager.reset();
    announced.clear();

    restart();
    start();
    Game::setUserData(make<AUserData>("game", "user"));
    // "withdrawn since" is not added again, so loading meets a saved id without an achievement.
    // "open" is in group 3, which the check of group 2 does not touch.
    const auto won = add("won", 2);
    const auto open = add("open", 3);
    manager->loadUnlockedAchievements();
    manager->doOnDemandAchievements1Check();
    EXPECT_TRUE(won->unlocked());
    EXPECT_FALSE(open->unlocked());
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(AchievementManagerTest, UnlocksByIdOrTitleAndFindsTheFirstOfAnOnlineId) {
    const auto quiet = add("quiet", 3);
    const auto loud = add("loud", 3);
    const auto twin = add("twin", 3);
    const auto grouped = make<Achievement>("grouped", "grouped title", "");
    // Put into a group without addAchievement(), so searches by id or store id do not find it and
    // it stays locked.
    manager->addToGroup(grouped, 3);
    loud->setTitle("Loud");
    loud->setAndroidID("CgkI");
    twin->setAndroidID("CgkI");
    grouped->setIosID("ios");

    // Without the second argument the unlock is silent, though it still removes the achievement
    // from its groups. The unknown id below is ignored.
    manager->unlockAchievement("quiet");
    manager->unlockAchievementWithTitle("Loud", true);
    manager->unlockAchievement("nobody", true);
    manager->unlockAchievement("grouped", true);
    EXPECT_TRUE(quiet->unlocked());
    EXPECT_THAT(quiet->groups(), IsEmpty());
    EXPECT_THAT(announced, ElementsAre("loud"));
    EXPECT_FALSE(twin->unlocked());
    EXPECT_FALSE(grouped->unlocked());

    EXPECT_EQ(manager->findAchWithAndroidID("CgkI"), loud.get());
    EXPECT_EQ(manager->findAchWithIOSID("ios"), nullptr);
    EXPECT_EQ(manager->findAchWithAMAZONID("CgkI"), nullptr);
}

class ObjectiveTest : public UnlockableTest {
protected:
    // Records the last thing it was told to show. A percentage of -1 means that none has arrived
    // yet.
    struct Display final : Object, IObjectiveDisplay {
        void displayObjective(IObjective& objective) override { title = objective.title(); }
        void displayNoObjective() override { title = "none"; }
        void setPercentageUnlocked(int value) override { percentage = value; }

        std::string title;
        int percentage = -1;
    };

    /// Each objective needs 1000 of the statistic of its own name.
    Ref<ObjectiveStack> stackOf(std::initializer_list<const char*> titles) {
        const auto stack = make<ObjectiveStack>();
        // Objectives of the same title share a statistic, also across stacks, so one value can
        // complete several slots at once.
        for (const char* title : titles) {
            const auto objective = make<Objective>(title, "");
            objective->addUnlockable(atLeast(title, 1000));
            stack->addObjective(objective);
        }
        return stack;
    }
};

TEST_F(ObjectiveTest, AStackEndsOrWrapsAfterItsLastObjective) {
    // Writes one character for each step: the title, "." at the end of a completed stack, or "-"
    // for no objective in a stack that is not completed. The walk starts on the first objective,
    // so "b.a" means the second, the end, and then the first again.
    const auto walk = [](ObjectiveStack& stack, bool circular) {
        stack.isCircular = circular;
        std::string visited;
        for (int step = 0; step < 3; ++step) {
            const Objective* objective = stack.moveToNextObjective();
            visited += objective ? objective->title() : stack.completed() ? "." : "-";
        }
        return visited;
    };
    EXPECT_EQ(walk(*stackOf({"a", "b"}), false), "b.a");
    EXPECT_EQ(walk(*stackOf({"a", "b"}), true), "bab");
    EXPECT_EQ(walk(*stackOf({}), true), "---");
}

TEST_F(ObjectiveTest, ACompletedSlotWaitsForTheAnimatorAndIsNotYetDone) {
    ObjectiveManager manager;
    EXPECT_FALSE(manager.setObjectiveStack(3, stackOf({})));
    EXPECT_THROW(manager.setObjectiveStack(-1, stackOf({})), platform::RangeError);
    manager.setObjectiveStack(0, stackOf({"a", "b"}));
    manager.setObjectiveStack(1, stackOf({"a"}));
    EXPECT_FALSE(manager.initialized());
    manager.setObjectiveStack(2, stackOf({"a"}));

    const auto animator = manager.getDisplayObject();
    std::array<Display, 3> displays;
    // The order matters: the new display is linked to the slot first, and then the slot may move
    // on to its next objective.
    const auto handOver = [&](int slot) {
        animator->onNewDisplayReady_Sig.dispatch(&displays[slot], slot);
        animator->onNextAnimationReady_Sig.dispatch(slot);
    };
    manager.linkStackToDisplay(0, displays.data());
    stats->set("a", 456);
    EXPECT_EQ(manager.checkObjectives(), 0);
    // 456 of 1000 is 45.6 percent, which is cut down to 45 rather than rounded.
    EXPECT_EQ(displays[0].percentage, 45);

    stats->set("a", 1000);
    stats->set("b", 1000);
    // Slot 0 completes "a" but not "b", although both values are reached. It waits for the
    // animator, so an immediate second check finds nothing.
    EXPECT_EQ(manager.checkObjectives(), 3);
    EXPECT_EQ(manager.checkObjectives(), 0);
    EXPECT_FALSE(manager.allObjectivesCompleted());

    for (const int slot : {0, 1, 2}) handOver(slot);
    EXPECT_EQ(displays[0].title, "b");
    EXPECT_EQ(displays[1].title, "none");
    // "b" had reached its target long before, but it can complete now that it is the current
    // objective. The slot counts as done after one more handover.
    EXPECT_EQ(manager.checkObjectives(), 1);
    EXPECT_FALSE(manager.allObjectivesCompleted());
    handOver(0);
    EXPECT_TRUE(manager.allObjectivesCompleted());

    manager.releaseDisplayObject();
    EXPECT_TRUE(animator->isDisposed());
}

} // namespace
} // namespace ruze
