/*
 * Returns cash effects to their pool at once and passes the rest, null included, to EffectHolder.
 */
#include "sport/effects/BallEffectHolder.h"

#include "sport/effects/EffectType.h"

namespace sport {

void BallEffectHolder::addEffect(ruze::Effect* effect) {
    if (effect && effect->effectType == EffectType::CASH_BONUS) return effect->releaseToPool();
    EffectHolder::addEffect(effect);
}

} // namespace sport
