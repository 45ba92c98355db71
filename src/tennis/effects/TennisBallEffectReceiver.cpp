/*
 * Applies a collected power-up to the ball according to its type, as a change of size or a cash
 * bonus. Enlarging and cash also raise a counter, and the achievements are checked last so that
 * they see the new count.
 */
#include "tennis/effects/TennisBallEffectReceiver.h"

#include "sport/effects/EffectType.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/objects/TennisBall.h"

namespace tennis {

using sport::EffectType;

// The ball is held weakly, so it must still exist when a size or cash effect arrives.
TennisBallEffectReceiver::TennisBallEffectReceiver(std::string name, platform::Body* receivingPhysicsBody,
                                                   TennisBall* ball)
    : EffectReceiver(std::move(name), receivingPhysicsBody), ball_(ball) {}

void TennisBallEffectReceiver::extendedApplyEffect(const ruze::Effect& effect, int, std::optional<Point>) {
    ruze::DataStorage& stats = sport::UserData::current().globalStats();
    switch (effect.effectType) {
    case EffectType::BALL_SHRINK: ball_->scaleBall(effect.modifier, effect.duration); break;
    case EffectType::BALL_ENLARGE:
        ball_->scaleBall(effect.modifier, effect.duration);
        stats.increment(TUserDataGlobalPID::collectedBigBall, 1);
        break;
    case EffectType::CASH_BONUS:
        ball_->addCashBonus(toInt(effect.modifier));
        stats.increment(TUserDataGlobalPID::collectedCoins, 1);
        break;
    // Other types leave the ball alone but still reach the check below.
    default: break;
    }
    TennisAchievements::check(TennisAchievements::AFTER_COLLECTIBLE_CHECK);
}

} // namespace tennis
