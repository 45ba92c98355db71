/*
 * Ties effect records to their pool: `getCopy` makes a fresh record, while `getPoolCopy` may reuse
 * a released one and overwrites its old values.
 */
#include "ruze/effects/Effect.h"

#include "ruze/effects/EffectPool.h"

namespace ruze {

platform::Ref<Effect> Effect::getCopy() const { return platform::make<Effect>(params()); }
platform::Ref<Effect> Effect::getPoolCopy() const { return EffectPool::getInit(params()); }
void Effect::releaseToPool() { EffectPool::release(this); }

void AppliedEffect::init(Effect* running, int objectIndex, double applyTime) {
    effect = running;
    affectedObjectIndex = objectIndex;
    nextApplyTime = applyTime;
}

} // namespace ruze
