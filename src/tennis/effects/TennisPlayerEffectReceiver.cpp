/*
 * Turns an effect into a call on the figure, for a time that depends on the figure's role.
 * extendedApplyEffect() chooses the call by effect type and sends the base seconds through
 * sufferHarm(), sufferWind() or enjoyBoon(). Those go by role(), because counters are raised and
 * items used up in cup matches alone. Both live in the shared user data, so applying an effect can
 * also change the user's stock and trigger an achievement check.
 */
#include "tennis/effects/TennisPlayerEffectReceiver.h"

#include "sport/effects/EffectType.h"
#include "sport/level/ILevel.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/objects/TennisQelPlayer.h"

namespace tennis {

using sport::EffectType;
using Counter = TUserDataGlobalPID;
using Item = sport::UserDataBonusPID;

namespace {

/// Lengthens every harm, and strength, so that it outlasts the ball's flight.
constexpr int EXTRA_SECONDS = 2;
/// On the effects that a cup match stretches for the human's sake.
constexpr int CUP_FACTOR = 2;
/// An effect that an item has cancelled still shows for a moment.
constexpr double CANCELLED_SECONDS = 0.3;
constexpr double CANCELLED_WIND_SECONDS = 0.1;

// The increment has to come before the check, which would otherwise judge the old total.
void count(const char* counter) {
    sport::UserData::current().globalStats().increment(counter, 1);
    TennisAchievements::check(TennisAchievements::AFTER_COLLECTIBLE_CHECK);
}

// Tests and spends in one step: true means that one item is gone, so don't call it just to ask
// whether the user owns one.
bool useItem(const char* item) {
    sport::UserData& data = sport::UserData::current();
    const int owned = data.getBonusAmount(item);
    if (owned > 0) data.setBonusAmount(item, owned - 1);
    return owned > 0;
}

} // namespace

TennisPlayerEffectReceiver::TennisPlayerEffectReceiver(std::string name, platform::Body* receivingPhysicsBody,
                                                       TennisQelPlayer* player)
    : EffectReceiver(std::move(name), receivingPhysicsBody), player_(player) {}

void TennisPlayerEffectReceiver::extendedApplyEffect(const ruze::Effect& effect, int, std::optional<Point>) {
    TennisQelPlayer& figure = *player_;
    const double modifier = effect.modifier;
    const int duration = effect.duration;
    // ICE_CUBE and NO_JUMP carry their seconds in `modifier`. The other harms and boons, wind
    // apart, carry them in `duration` and hand `modifier` to the figure as it is.
    switch (effect.effectType) {
    case EffectType::ICE_CUBE:
        return figure.turnOffControls(sufferHarm(modifier, Counter::opponentFrozen, Item::ANTIFREEZE));
    case EffectType::NO_JUMP:
        return figure.turnOffJumps(sufferHarm(modifier, Counter::opponentBubbleGummed, Item::ANTIBUBBLE));
    case EffectType::SLIME:
        return figure.modifyMovement(sufferHarm(duration, Counter::opponentSlimmed, Item::ANTISLIME), modifier);
    case EffectType::GYPSUM:
        return figure.turnOffKicks(sufferHarm(duration, Counter::opponentGypsumed, Item::ANTIGYPSUM), modifier);
    case EffectType::FART: return figure.fart(duration, sufferWind(modifier));
    case EffectType::STRENGTH:
        // The extra seconds come after the doubling: a duration of 5 gives 12 for the human in a
        // cup and 7 for anyone else.
        return figure.modifyHitStrength(modifier, enjoyBoon(duration, Counter::collectedStrength) + EXTRA_SECONDS);
    case EffectType::JUMP: return figure.boostJumps(enjoyBoon(duration, Counter::collectedJump), modifier);
    case EffectType::SPEED: return figure.modifyMovement(enjoyBoon(duration, Counter::collectedSpeed), modifier);
    default: return;
    }
}

TennisPlayerEffectReceiver::Role TennisPlayerEffectReceiver::role() const {
    const sport::ILevel* level = player_->levelRef();
    if (!level || !level->isCupMatch()) return Role::OTHER;
    return level->player_1() == player() ? Role::CUP_COMPUTER : Role::CUP_HUMAN;
}

// With 5 base seconds the computer in a cup suffers 5 * 2 + 2 = 12, and a human without a fitting
// item 7.
double TennisPlayerEffectReceiver::sufferHarm(double baseSeconds, const char* counter, const char* item) const {
    if (role() == Role::CUP_COMPUTER) {
        count(counter);
        return baseSeconds * CUP_FACTOR + EXTRA_SECONDS;
    }
    // The order of the tests matters, since useItem() spends: the role comes first, then the item
    // made for this harm, and ANTIALL goes only if that one has run out.
    if (role() == Role::CUP_HUMAN && (useItem(item) || useItem(Item::ANTIALL))) return CANCELLED_SECONDS;
    return baseSeconds + EXTRA_SECONDS;
}

// Wind is counted on the computer but not lengthened, and ANTIALL is the one item tried against
// it.
double TennisPlayerEffectReceiver::sufferWind(double baseSeconds) const {
    if (role() == Role::CUP_COMPUTER) count(Counter::opponentWinded);
    return role() == Role::CUP_HUMAN && useItem(Item::ANTIALL) ? CANCELLED_WIND_SECONDS : baseSeconds;
}

int TennisPlayerEffectReceiver::enjoyBoon(int baseSeconds, const char* counter) const {
    if (role() != Role::CUP_HUMAN) return baseSeconds;
    count(counter);
    return baseSeconds * CUP_FACTOR;
}

} // namespace tennis
