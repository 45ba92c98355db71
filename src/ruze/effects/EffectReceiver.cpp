/*
 * Turns effects into pushes on a physics body, or passes them to the hooks of a subclass.
 * `applyEffect` sorts them: a single push acts at once, a repeated one becomes a running record
 * through `updateEffect`, and other types go to `extendedApplyEffect`. While records are running,
 * a frame listener advances `elapsedTime_`, applies those that are due and then ends the ones
 * whose duration is used up. The listener is there only as long as the list has records, so code
 * that adds or removes records must keep the two in step.
 */
#include "ruze/effects/EffectReceiver.h"

#include "platform/framework/Engine.h"
#include "platform/physics/Body.h"
#include "ruze/effects/EffectPool.h"
#include "ruze/levels/ALevel.h"

namespace ruze {
namespace {

bool isPush(const Effect& effect) {
    return effect.effectType == Effect::IMPULSE || effect.effectType == Effect::EXPLOSION;
}

template <class Predicate>
int indexOfFirst(const std::vector<Ref<AppliedEffect>>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, [&](const AppliedEffect* applied) { return matches(*applied); });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

} // namespace

EffectReceiver::EffectReceiver(std::string name, platform::Body* receivingPhysicsBody)
    : GameObject(std::move(name)), receivingPhysicsBody_(receivingPhysicsBody) {}

void EffectReceiver::initialize() {
    GameObject::initialize();
    const platform::Engine* engine = platform::Engine::current();
    // A state that is not an `ALevel` gives null, and the stage reference then stays null too.
    stateReference_ = engine ? dynamic_cast<ALevel*>(engine->state()) : nullptr;
    if (stateReference_) stageReference_ = stateReference_->stage();
}

void EffectReceiver::setReceivingPhysicsBody(platform::Body* body) { receivingPhysicsBody_ = body; }

void EffectReceiver::applyEffect(const Effect& effect, int objectIndex, std::optional<Point> position) {
    if (!effectsAcceptingEnabled_ || isDisposed()) return;
    if (!isPush(effect))
        extendedApplyEffect(effect, objectIndex, position);
    else if (effect.duration == 1 || effect.cooldownTime <= 0)
        push(effect);
    else
        updateEffect(effect, objectIndex);
}

Point EffectReceiver::calculateImpulse(Point epicentre, Point position, double strength) {
    // With the epicentre at (0, 0), a position of (3, 4) and a strength of 10, the push is (6, 8).
    // Distance sets only the direction and does not weaken the push.
    return (position - epicentre).withLength(strength);
}

void EffectReceiver::push(const Effect& effect) {
    platform::Body* body = receivingPhysicsBody_;
    // Without a vector there is neither a push nor an epicentre to work from, so the effect is
    // dropped.
    if (!body || !effect.modifier2) return;
    body->applyImpulse(effect.effectType == Effect::IMPULSE
                           ? *effect.modifier2
                           : calculateImpulse(*effect.modifier2, body->position(), effect.modifier));
}

void EffectReceiver::updateEffect(const Effect& effect, int objectIndex) {
    // The first record restarts the clock and brings in the frame listener; later records share
    // both.
    if (appliedEffects_.empty()) {
        elapsedTime_ = 0;
        if (stageReference_) stageReference_->addEventListener(Event::ENTER_FRAME, this, &EffectReceiver::onEnterFrame);
    }
    // An index of -1 matches a running effect of this type on any object, while other indices
    // match only their own object.
    const int running = objectIndex == -1 ? getIndexOfFirstEffectOfType(effect.effectType)
                                          : getIndexOfFirstEffectOfTypeOnObject(effect.effectType, objectIndex);
    // Only the values are replaced. The time of the next repetition stays as it was and no signal
    // is sent, since the effect was already active.
    if (running >= 0) return appliedEffects_[running]->effect->init(effect.params());

    // The record gets its own copy, because the countdown lowers `duration` and must not change
    // the caller's effect. The first push comes after one cooldown, not at once.
    appliedEffects_.push_back(
        EffectPool::getAppEffInit(effect.getPoolCopy(), objectIndex, elapsedTime_ + effect.cooldownTime));
    onEffectStateChangeOnObject_Sig.dispatch(effect.effectType, true, objectIndex);
}

void EffectReceiver::onEnterFrame() {
    // The level is gone, so its time scale can't be read; this also ends the listening.
    if (!stateReference_) return removeAllEffects();
    elapsedTime_ += stateReference_->currentSimTimeScale();
    // By index, since a subclass may change the list.
    for (std::size_t i = 0; i < appliedEffects_.size(); ++i)
        if (appliedEffects_[i]->nextApplyTime < elapsedTime_) applyContinualEffect(*appliedEffects_[i]);
    cleanExpiredEffects();
}

void EffectReceiver::applyContinualEffect(AppliedEffect& applied) {
    Effect& effect = *applied.effect;
    // Set before the hook runs, so that a subclass can choose another time there.
    applied.nextApplyTime = elapsedTime_ + effect.cooldownTime;
    if (!isPush(effect)) return extendedApplyContinualEffect(applied);
    push(effect);
    // A duration of 3 gives three pushes, after which `cleanExpiredEffects` finds 0 and ends the
    // effect. Other types must lower it in their hook.
    --effect.duration;
}

void EffectReceiver::cleanExpiredEffects() {
    const auto isExpired = [](const AppliedEffect& applied) { return applied.effect->duration <= 0; };
    // Searches from the start after each removal, since listeners of the signal may have changed
    // the list and made old indices useless.
    for (int i = indexOfFirst(appliedEffects_, isExpired); i >= 0; i = indexOfFirst(appliedEffects_, isExpired))
        endEffectAt(i);
}

void EffectReceiver::removeAllEffectsOnObject(int objectIndex) {
    for (int i = getIndexOfFirstEffectOnObject(objectIndex); i >= 0; i = getIndexOfFirstEffectOnObject(objectIndex))
        endEffectAt(i);
}

void EffectReceiver::endEffectAt(int index) {
    // This reference and the two values are taken first, as erasing and releasing clear what they
    // are read from.
    const Ref<AppliedEffect> applied = appliedEffects_[index];
    const int effectType = applied->effect->effectType;
    const int objectIndex = applied->affectedObjectIndex;
    // The record goes before the signal, whose listeners may start or remove effects.
    appliedEffects_.erase(appliedEffects_.begin() + index);
    EffectPool::releaseAppEff(*applied);
    // Done before the signal, so that a listener that starts a new effect finds the empty list and
    // registers the frame event again.
    if (appliedEffects_.empty()) leaveFrameEvent();
    onEffectStateChangeOnObject_Sig.dispatch(effectType, false, objectIndex);
}

void EffectReceiver::removeAllEffects() {
    for (const Ref<AppliedEffect>& applied : appliedEffects_) EffectPool::releaseAppEff(*applied);
    appliedEffects_.clear();
    leaveFrameEvent();
}

void EffectReceiver::leaveFrameEvent() {
    if (stageReference_) stageReference_->removeEventListener(Event::ENTER_FRAME, this, &EffectReceiver::onEnterFrame);
}

int EffectReceiver::getIndexOfFirstEffectOfType(int effectType) const {
    return indexOfFirst(appliedEffects_,
                        [&](const AppliedEffect& applied) { return applied.effect->effectType == effectType; });
}

int EffectReceiver::getIndexOfFirstEffectOfTypeOnObject(int effectType, int objectIndex) const {
    return indexOfFirst(appliedEffects_, [&](const AppliedEffect& applied) {
        return applied.effect->effectType == effectType && applied.affectedObjectIndex == objectIndex;
    });
}

int EffectReceiver::getIndexOfFirstEffectOnObject(int objectIndex) const {
    return indexOfFirst(appliedEffects_,
                        [&](const AppliedEffect& applied) { return applied.affectedObjectIndex == objectIndex; });
}

void EffectReceiver::onDispose() {
    // Comes first, so that the records return to the pool and the frame listener is gone before
    // the base class is taken down.
    removeAllEffects();
    receivingPhysicsBody_.reset();
    onEffectStateChangeOnObject_Sig.removeAll();
    GameObject::onDispose();
}

} // namespace ruze
