/*
 * Passes a cash bonus on to the ball and then has the achievements for collectibles checked. The
 * check runs for every effect, not just for cash, and after the bonus has been added.
 */
#include "team/effects/BallEffectReceiver.h"

#include "sport/effects/EffectType.h"
#include "sport/objects/IBall.h"
#include "team/gameData/SportGameAchievements.h"

namespace team {

BallEffectReceiver::BallEffectReceiver(std::string name, platform::Body* receivingPhysicsBody, sport::IBall* ball)
    : EffectReceiver(std::move(name), receivingPhysicsBody), ball_(ball) {}

void BallEffectReceiver::extendedApplyEffect(const ruze::Effect& effect, int, std::optional<Point>) {
    if (effect.effectType == sport::EffectType::CASH_BONUS) ball_->addCashBonus(toInt(effect.modifier));
    SportGameAchievements::check(SportGameAchievements::AFTER_COLLECTIBLE_CHECK);
}

} // namespace team
