/*
 * Turns a strength effect into a timed lock on the player's kicks. Other effect types pass through
 * without any action here.
 */
#include "sport/effects/PlayerEffectReceiver.h"

#include "ruze/effects/Effect.h"
#include "sport/effects/EffectType.h"
#include "sport/level/ILevel.h"
#include "sport/objects/QelPlayer.h"

namespace sport {
namespace {

constexpr double EXTRA_SECONDS = 2;
constexpr double CUP_HUMAN_SECONDS = 0.3;

} // namespace

PlayerEffectReceiver::PlayerEffectReceiver(std::string name, platform::Body* receivingPhysicsBody, QelPlayer* player)
    : EffectReceiver(std::move(name), receivingPhysicsBody), player_(player) {}

void PlayerEffectReceiver::extendedApplyEffect(const ruze::Effect& effect, int /*objectIndex*/,
                                               std::optional<Point> /*position*/) {
    if (player_ && effect.effectType == EffectType::STRENGTH)
        player_->turnOffKicks(lockSeconds(effect.duration), effect.modifier);
}

// With the catalogue's 7 seconds for strength, the lock is 7 + 2 = 9 outside a cup or without a
// level. In a cup it is 2 * 7 + 2 = 16 for player 1 and 0.3 for the other, whatever the duration.
// player_ must be set, which the caller tests first.
double PlayerEffectReceiver::lockSeconds(int duration) const {
    const ILevel* level = player_->levelRef();
    if (!level || !level->isCupMatch()) return duration + EXTRA_SECONDS;
    // A cup is kind to the human, who is player 2.
    return level->player_1() == player_.get() ? 2.0 * duration + EXTRA_SECONDS : CUP_HUMAN_SECONDS;
}

} // namespace sport
