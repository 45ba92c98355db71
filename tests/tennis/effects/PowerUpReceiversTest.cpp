// What a power-up does to a figure of a cup match, for how long, and what it counts and uses up.
#include "ruze/effects/Effect.h"
#include "ruze/effects/EffectReceiver.h"
#include "sport/effects/EffectType.h"
#include "sport/gameData/UserData.h"
#include "support/CupMatchTest.h"
#include "support/ScriptedServices.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisCupLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/objects/TennisQelPlayer.h"
#include "tennis/screen/TennisLevelScreen.h"

#include <fmt/format.h>

namespace tennis {
namespace {

using sport::EffectType;

/// Whether the effect of that type still holds the figure.
bool holds(int type, const TennisQelPlayer& figure) {
    // Each effect is recognised by the state it changes on the figure. Slime and speed share the
    // movement modifier, below 1 for the first and above 1 for the second. An unlisted type counts
    // as not holding, so its measured time is 0.
    switch (type) {
    case EffectType::ICE_CUBE: return figure.isFrozen();
    case EffectType::NO_JUMP: return !figure.jumpEnabled();
    case EffectType::SLIME: return figure.movementModifier() < 1;
    case EffectType::GYPSUM: return !figure.hitEnabled();
    case EffectType::FART: return figure.farting();
    case EffectType::STRENGTH: return figure.hitStrengthModifier() > 1;
    case EffectType::JUMP: return figure.jumpBoost() > 1;
    case EffectType::SPEED: return figure.movementModifier() > 1;
    default: return false;
    }
}

class PowerUpReceiversTest : public support::CupMatchTest {
protected:
    TennisLevel& enterCupMatch() {
        TennisLevel& level = CupMatchTest::enterCupMatch();
        // Play stands still under a window, while the power-ups keep their real time.
        level.pause();
        frames(2);
        return level;
    }

    static int statistic(const char* key) { return sport::UserData::current().globalStats().getInt(key); }
    static int items(const char* id) { return sport::UserData::current().getBonusAmount(id); }
    static void setItems(const char* id, int count) { sport::UserData::current().setBonusAmount(id, count); }

    /// How long the effect holds the figure, to a tenth of a second.
    double secondsHeld(int type, const TennisQelPlayer& figure) {
        // Advances the clock in tenths until the effect lets go. The limit of about 30 seconds
        // turns an effect that doesn't end into a wrong number instead of an endless loop.
        double held = 0;
        while (holds(type, figure) && held < 30) {
            seconds(0.1);
            held += 0.1;
        }
        // Repeatedly adding 0.1 leaves a small binary error, which the rounding removes.
        return std::round(held * 10) / 10;
    }
};

TEST_F(PowerUpReceiversTest, EachEffectLastsForWhomItHitsAndCountsAndUsesItsItem) {
    // The computer plays on the left and the human on the right. A human with a matching item
    // shakes off a freeze after 0.3 seconds and pays one item: 3 and 3 become 2 and 3, while 0 and
    // 2 become 0 and 1, so "aAll" stands in when the specific item is missing. Without either, the
    // freeze lasts 7 seconds. The computer is held for 12 seconds and pays nothing, even at 3 and
    // 3. Strength, jump and speed last longer for the human, and the speed case leaves "aAll" at
    // 3.
    const struct Case {
        int type;
        PlayerSide side;
        /// The specific item and "aAll", before and after; -1 where there is no specific item.
        int item;
        int all;
        double seconds;
        // The statistic that must rise by one. Null means that no statistic is checked for the
        // case.
        const char* counter;
        int itemAfter;
        int allAfter;
    } cases[] = {
        {EffectType::ICE_CUBE, LEFT, 3, 3, 12, "oFrozen", 3, 3},
        {EffectType::ICE_CUBE, RIGHT, 0, 0, 7, nullptr, 0, 0},
        {EffectType::ICE_CUBE, RIGHT, 0, 2, 0.3, nullptr, 0, 1},
        {EffectType::ICE_CUBE, RIGHT, 3, 3, 0.3, nullptr, 2, 3},
        {EffectType::NO_JUMP, LEFT, 0, 0, 12, "oBGummed", 0, 0},
        {EffectType::NO_JUMP, RIGHT, 1, 0, 0.3, nullptr, 0, 0},
        {EffectType::SLIME, LEFT, 0, 0, 12, "oSlimmed", 0, 0},
        {EffectType::SLIME, RIGHT, 1, 1, 0.3, nullptr, 0, 1},
        {EffectType::SLIME, RIGHT, 0, 0, 7, nullptr, 0, 0},
        {EffectType::GYPSUM, LEFT, 0, 0, 12, "oGypsed", 0, 0},
        {EffectType::GYPSUM, RIGHT, 0, 1, 0.3, nullptr, 0, 0},
        {EffectType::FART, LEFT, -1, 0, 2, "oWinded", -1, 0},
        {EffectType::FART, RIGHT, -1, 0, 2, nullptr, -1, 0},
        {EffectType::FART, RIGHT, -1, 1, 0.1, nullptr, -1, 0},
        {EffectType::STRENGTH, LEFT, -1, 0, 9, nullptr, -1, 0},
        {EffectType::STRENGTH, RIGHT, -1, 0, 16, "colStrength", -1, 0},
        {EffectType::JUMP, LEFT, -1, 0, 5, nullptr, -1, 0},
        {EffectType::JUMP, RIGHT, -1, 0, 10, "colJump", -1, 0},
        {EffectType::SPEED, LEFT, -1, 0, 5, nullptr, -1, 0},
        {EffectType::SPEED, RIGHT, -1, 3, 10, "colSpeed", -1, 3},
    };
    // Indexed by the number of the effect type. Null marks types below 6 that have no item of
    // their own.
    const char* specificItem[] = {"aFreeze", "aBubble", "aSlime", nullptr, nullptr, "aGypsum"};
    // The cases share one level and its figures. Waiting for each effect to run out is what frees
    // the figure for the next case.
    TennisLevel& level = enterCupMatch();
    for (const Case& c : cases) {
        // The bound keeps types from 6 upwards from reading past the end of the table.
        const char* item = c.type < 6 ? specificItem[c.type] : nullptr;
        if (item) setItems(item, c.item);
        setItems("aAll", c.all);
        // Counts carry over from case to case, so the increase is compared and not the total.
        const int counted = c.counter ? statistic(c.counter) : 0;
        TennisQelPlayer& figure = level.player(c.side);
        const auto effect = EffectType::getDefaultEffectOfType(c.type, EffectType::SELF);
        figure.effectReceiver()->applyEffect(*effect);

        const std::string label = fmt::format("type {} on the {}", c.type, c.side == LEFT ? "computer" : "human");
        if (c.counter) {
            EXPECT_EQ(statistic(c.counter), counted + 1) << label;
        }
        // The tolerance is slightly more than one measuring step of 0.1 seconds.
        EXPECT_NEAR(secondsHeld(c.type, figure), c.seconds, 0.11) << label;
        if (item) {
            EXPECT_EQ(items(item), c.itemAfter) << label;
        }
        EXPECT_EQ(items("aAll"), c.allAfter) << label;
    }
}

TEST_F(PowerUpReceiversTest, TheBallGrowsForAnyoneAndPaysOnlyTheHuman) {
    TennisLevel& level = enterCupMatch();
    TennisBall& ball = level.tennisBall();
    const int bigBalls = statistic("colBBall");
    ball.effectReceiver()->applyEffect(*EffectType::getDefaultEffectOfType(EffectType::BALL_ENLARGE, 1));
    // The ball's scale is compared as 12/7 while the effect runs and must be exactly 1 again after
    // 5.1 seconds.
    EXPECT_DOUBLE_EQ(ball.activeScale(), 12.0 / 7);
    EXPECT_EQ(statistic("colBBall"), bigBalls + 1);
    seconds(5.1);
    EXPECT_DOUBLE_EQ(ball.activeScale(), 1);

    const auto coins = EffectType::getDefaultEffectOfType(EffectType::CASH_BONUS, EffectType::SELF);
    const int earned = statistic("coinsEarned");
    // Whoever touched the ball last decides whether the bonus pays out, so the same effect is
    // applied once for each player.
    ball.setLastPlayerTouched(&level.player1());
    ball.effectReceiver()->applyEffect(*coins);
    EXPECT_EQ(statistic("coinsEarned"), earned) << "The computer earns nothing";
    ball.setLastPlayerTouched(&level.player2());
    ball.effectReceiver()->applyEffect(*coins);
    EXPECT_EQ(statistic("coinsEarned"), earned + 20);
    // Both pick-ups are counted, including the computer's, which earned no coins. The total is
    // absolute, so the statistic must start at 0 in this test.
    EXPECT_EQ(statistic("colCoins"), 2);
}

} // namespace
} // namespace tennis
