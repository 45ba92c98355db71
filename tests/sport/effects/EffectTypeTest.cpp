/*
 * Walks the effect types, the roster ids and five bonus ids, and expects pictures, sounds and
 * names to be found for them. Types just outside the valid range must give nothing instead of
 * failing. The last test puts two effects into one holder and shows that coins go back to the
 * shared pool while slime stays in the holder.
 */
#include "sport/effects/EffectType.h"
#include "ruze/effects/EffectPool.h"
#include "sport/effects/BallEffectHolder.h"
#include "sport/gameData/Bonuses.h"
#include "support/SportTest.h"

#include <gmock/gmock.h>

namespace sport {
namespace {

using CatalogueTest = support::SportTest;

TEST_F(CatalogueTest, EveryPowerUpHasItsPictureAndSound) {
    for (int type = 0; type < EffectType::NUM_OF_EFFECTS; ++type) {
        SCOPED_TRACE(type);
        // These two types are the ones expected to have no sound. Comparing two booleans fails the
        // test both when another type lacks its sound and when one of these two gains one.
        const bool changesTheBall = type == EffectType::BALL_SHRINK || type == EffectType::BALL_ENLARGE;
        EXPECT_EQ(EffectType::getPowerUpSound(type) == nullptr, changesTheBall);
        EXPECT_EQ(EffectType::getPowerUpGraphic(type, type % 2 == 0)->numChildren(), 2);
    }
    // Valid types run from 0 to NUM_OF_EFFECTS - 1, so these are the nearest values on either
    // side.
    for (const int noType : {-1, EffectType::NUM_OF_EFFECTS}) {
        EXPECT_FALSE(EffectType::getPowerUpTexture(noType));
        EXPECT_FALSE(EffectType::getDefaultEffectOfType(noType, EffectType::SELF));
    }
    EXPECT_EQ(EffectType::getDefaultEffectOfType(EffectType::STRENGTH, EffectType::OPPONENT)->params(),
              (ruze::EffectParams{.effectType = 6, .modifier = 1.2, .duration = 7, .objectType = 1}));
}

TEST_F(CatalogueTest, EveryPlayerAndBonusItemHasItsPictures) {
    EXPECT_EQ(PlayerPresets::list().size(), 64U);
    for (const std::string& id : PlayerPresets::list()) {
        const Player& player = *PlayerPresets::getPlayer(id);
        for (const std::string& name : {player.headTextureName(), player.bodyTextureName(), player.armTextureName()})
            EXPECT_TRUE(ruze::AAssets::getTexture(name)) << name;
        EXPECT_EQ(PlayerPresets::getPlayerName(id), player.name());
    }
    for (const char* id : {"aAll", "aBubble", "aFreeze", "aSlime", "aGypsum"})
        EXPECT_TRUE(ruze::AAssets::getTexture(Bonuses::getTextureName(id).value())) << id;
    EXPECT_FALSE(Bonuses::getTextureName(""));
}

TEST(BallEffectHolder, ReturnsCoinsToThePoolAndKeepsTheRest) {
    const auto holder = make<BallEffectHolder>("holder");
    const auto coins = EffectType::getDefaultEffectOfType(EffectType::CASH_BONUS, EffectType::SELF);
    const auto slime = EffectType::getDefaultEffectOfType(EffectType::SLIME, EffectType::OPPONENT);
    holder->addEffect(coins);
    holder->addEffect(slime);
    EXPECT_THAT(holder->effects(), testing::ElementsAre(slime));
    // The pool hands out the very effect that addEffect() gave back, which shows that it was
    // released and not just dropped.
    EXPECT_EQ(ruze::EffectPool::get(), coins);
}

} // namespace
} // namespace sport
