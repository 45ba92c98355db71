/*
 * Places collectible power-ups at random free spots, one attempt for each tick of a timer. A tick
 * starts the crowd's wave, drops dead entries from the list, looks for a place and spawns a random
 * allowed effect there. The list serves spacing and removal, while a separate counter, lowered by
 * each power-up's collected signal, enforces the maximum.
 */
#include "sport/level/PowerUpSpawner.h"

#include "platform/core/Random.h"
#include "platform/framework/State.h"
#include "ruze/effects/EffectHolder.h"
#include "ruze/objects/Collectible.h"
#include "ruze/utils/Utils.h"
#include "sport/effects/EffectType.h"
#include "sport/objects/SpectatorAnimation.h"
#include "sport/physx/CollisionConstants.h"

#include <algorithm>
#include <cmath>

namespace sport {
namespace {

using ruze::Collectible;

constexpr double RADIUS = 30;
constexpr int DRAW_GROUP = 6;
/// Two power-ups are at least this far apart, on one axis or the other.
constexpr double SPACING = 100;
/// The power-ups that are there may leave no room for another.
constexpr int MAX_DRAWS = 100;

} // namespace

// The interval is read from `params_`, as the argument has been moved from by then; `params_` must
// therefore stay declared before the timer. A rate of 5 seconds becomes 5000 milliseconds.
PowerUpSpawner::PowerUpSpawner(platform::State& level, Params params)
    : level_(&level), params_(std::move(params)), powerUpTimer_(params_.powerUpSpawnRate * 1000.0) {
    Collectible::setSensorGroup(CollisionConstants::COLLECTIBLE_GROUP);
    Collectible::setSensorMask(CollisionConstants::COLLECTIBLE_MASK);
    powerUpTimer_.onTimer_Sig.add(this, &PowerUpSpawner::onPowerUpTimer);
}

void PowerUpSpawner::onDispose() {
    powerUpTimer_.dispose();
    params_.allowedPowerUps.clear();
    Object::onDispose();
}

void PowerUpSpawner::onPowerUpTimer() {
    // Stands before the checks below, so the crowd also waves when the court is full or nothing
    // may spawn.
    if (params_.spectatorAnim && params_.spectatorAnim->animationIsIdle()) params_.spectatorAnim->animateMexicanWave();

    const auto& allowed = params_.allowedPowerUps;
    if (!level_ || allowed.empty() || powerUpsIngame_ >= params_.maxPowerUps) return;

    // Must precede the search, which dereferences every entry left in the list. It also frees the
    // room around power-ups that are marked for removal.
    std::erase_if(powerUps_, [](const Weak<Collectible>& powerUp) { return !powerUp || powerUp->kill(); });
    if (const std::optional<Point> place = findFreePlace()) {
        const int choice = platform::Random::below(static_cast<int>(allowed.size()));
        spawn(*allowed[static_cast<std::size_t>(choice)], *place);
    }
}

// Close means under the spacing on both axes: offsets of 99 and 99 are close, 100 and 0 are not.
bool PowerUpSpawner::isClose(const Collectible& powerUp, Point place) {
    return std::abs(powerUp.x() - place.x) < SPACING && std::abs(powerUp.y() - place.y) < SPACING;
}

// Draws whole-number positions until one is free. Without luck it returns nothing, and the attempt
// is dropped until the next tick.
std::optional<Point> PowerUpSpawner::findFreePlace() const {
    const Rect& area = params_.powerUpRect;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const Point place{std::trunc(ruze::Utils::fastRandom() * area.width + area.x),
                          std::trunc(ruze::Utils::fastRandom() * area.height + area.y)};
        if (std::ranges::none_of(powerUps_, [place](const auto& other) { return isClose(*other, place); }))
            return place;
    }
    return std::nullopt;
}

// Expects a live level, which `onPowerUpTimer` has checked.
void PowerUpSpawner::spawn(const ruze::Effect& effect, Point place) {
    const auto powerUp =
        make<Collectible>("collectible", Collectible::STATIC,
                          platform::ObjectParams{.x = place.x,
                                                 .y = place.y,
                                                 .radius = RADIUS,
                                                 .view = EffectType::getPowerUpGraphic(effect.effectType, false),
                                                 .group = DRAW_GROUP});
    powerUp->onCollected_Sig.add(this, &PowerUpSpawner::onPowerUpCollected);
    powerUp->effectHolder()->addPoolEffect({.effectType = effect.effectType,
                                            .modifier = effect.modifier,
                                            .duration = effect.duration,
                                            .objectType = effect.objectType});
    powerUps_.emplace_back(level_->add(powerUp));
    ++powerUpsIngame_;
}

// Kept from going below zero, in case a signal arrives after `removeAll` has reset the count.
void PowerUpSpawner::onPowerUpCollected() { powerUpsIngame_ = std::max(0, powerUpsIngame_ - 1); }

void PowerUpSpawner::removeAll() {
    for (const Weak<Collectible>& powerUp : powerUps_)
        if (powerUp) powerUp->setKill(true);
    powerUps_.clear();
    powerUpsIngame_ = 0;
}

} // namespace sport
