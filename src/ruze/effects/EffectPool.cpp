/*
 * Keeps one free list for effects and one for running records, both served by the same templates.
 * Taking a record pops the last one, or makes a new one when the list is empty, so filling the
 * pool beforehand is optional. Releasing appends without looking for duplicates: a record released
 * twice would be handed to two users.
 */
#include "ruze/effects/EffectPool.h"

#include "ruze/Prelude.h"

#include <vector>

namespace ruze {
namespace {

template <class Record>
struct FreeList {
    std::vector<Ref<Record>> records;
};

template <class Record>
std::vector<Ref<Record>>& freeRecords() {
    return classState<FreeList<Record>>().records;
}

template <class Record>
Ref<Record> take() {
    auto& records = freeRecords<Record>();
    if (records.empty()) return make<Record>();
    // Moved out first, because `pop_back` destroys the slot.
    Ref<Record> record = std::move(records.back());
    records.pop_back();
    return record;
}

template <class Record>
void fill(int amount) {
    for (int i = 0; i < amount; ++i) freeRecords<Record>().push_back(make<Record>());
}

} // namespace

Ref<Effect> EffectPool::get() { return take<Effect>(); }

Ref<Effect> EffectPool::getInit(const Effect::Params& params) {
    Ref<Effect> effect = get();
    effect->init(params);
    return effect;
}

void EffectPool::release(Effect* effect) {
    if (effect) freeRecords<Effect>().emplace_back(effect);
}

void EffectPool::fillPool(int amount) { fill<Effect>(amount); }

void EffectPool::clearPools() {
    freeRecords<Effect>().clear();
    freeRecords<AppliedEffect>().clear();
}

Ref<AppliedEffect> EffectPool::getAppEff() { return take<AppliedEffect>(); }

Ref<AppliedEffect> EffectPool::getAppEffInit(Effect* effect, int affectedObjectIndex, double nextApplyTime) {
    Ref<AppliedEffect> applied = getAppEff();
    applied->init(effect, affectedObjectIndex, nextApplyTime);
    return applied;
}

void EffectPool::releaseAppEff(AppliedEffect& applied) {
    // The effect goes back before `reset` drops the reference that leads to it. A null effect is
    // passed over.
    release(applied.effect);
    applied.effect.reset();
    freeRecords<AppliedEffect>().emplace_back(&applied);
}

void EffectPool::fillAppEffPool(int amount) { fill<AppliedEffect>(amount); }

} // namespace ruze
