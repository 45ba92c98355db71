/*
 * Keeps a list of effect records and offers them to a receiver, leaving them in place so that they
 * can be applied again. Records enter through `addEffect`, or as copies drawn from `EffectPool`,
 * and `removeEffects` sends them back there. Code that still points to a dropped record may
 * therefore see it change into another effect. Copying to another holder duplicates the records,
 * so the two holders never share one through it.
 */
#include "ruze/effects/EffectHolder.h"

#include "ruze/Prelude.h"
#include "ruze/effects/EffectPool.h"
#include "ruze/effects/EffectReceiver.h"

namespace ruze {

bool EffectHolder::hasEffect(int effectType) const {
    return std::ranges::any_of(effects_, [&](const Ref<Effect>& effect) { return effect->effectType == effectType; });
}

void EffectHolder::applyEffects(EffectReceiver* effectReceiver, int objectIndex, std::optional<Point> position) {
    if (!effectsEnabled_) return;
    // By index, since a receiver may change the list.
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const Effect& effect = *effects_[i];
        if (applyGlobalEffect(effect, objectIndex, position) && effectReceiver)
            effectReceiver->applyEffect(effect, objectIndex, position);
    }
}

bool EffectHolder::applyGlobalEffect(const Effect& /*effect*/, int /*objectIndex*/, std::optional<Point> /*position*/) {
    return true;
}

void EffectHolder::addEffect(Effect* effect) {
    if (effect && !isDisposed()) effects_.emplace_back(effect);
}

void EffectHolder::addPoolEffect(const Effect::Params& params) {
    // Checked before the pool is asked, so that a destroyed holder takes no record out of it.
    if (!isDisposed()) addEffect(EffectPool::getInit(params));
}

void EffectHolder::setEffect(Effect* effect) {
    // A record that stays must not go to the pool as well.
    std::erase(effects_, effect);
    removeEffects();
    EffectHolder::addEffect(effect);
}

void EffectHolder::updateEffect(const Effect& effect) {
    // Only the first effect of the type is overwritten; a second one of the same type keeps its
    // values.
    const auto held = std::ranges::find(effects_, effect.effectType, [](const Effect* e) { return e->effectType; });
    if (held != effects_.end())
        (*held)->init(effect.params());
    else
        EffectHolder::addEffect(effect.getPoolCopy());
}

void EffectHolder::removeEffects() {
    // The pool takes its own reference before `pop_back` drops the holder's.
    for (; !effects_.empty(); effects_.pop_back()) effects_.back()->releaseToPool();
}

Ref<EffectHolder> EffectHolder::copy(std::string name) const {
    // The copy is a plain `EffectHolder`, even when this holder is of a subclass.
    Ref<EffectHolder> holder = make<EffectHolder>(std::move(name));
    copyEffectsTo(*holder);
    holder->setEffectsEnabled(effectsEnabled_);
    return holder;
}

void EffectHolder::copyEffectsTo(EffectHolder& destination) const {
    // The count is fixed first, since the destination may be this holder.
    for (std::size_t i = 0, count = effects_.size(); i < count && i < effects_.size(); ++i)
        destination.addEffect(effects_[i]->getPoolCopy());
}

void EffectHolder::onDispose() {
    removeEffects();
    GameObject::onDispose();
}

} // namespace ruze
