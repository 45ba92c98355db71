/*
 * Turns a body into a pure sensor and runs its collection. A touch on the view, or a caller,
 * enters onCollected, which plays the sound, hands over the effects, marks the object killed and
 * then signals, in that order. The sensor filter is shared by the whole class and read in
 * createFilter. The touch listener is brought into line when the art is ready and when the setting
 * changes.
 */
#include "ruze/objects/Collectible.h"

#include "platform/audio/SoundManager.h"
#include "ruze/Prelude.h"
#include "ruze/effects/EffectHolder.h"
#include "ruze/effects/EffectReceiver.h"
#include "ruze/effects/IEffectCollector.h"

namespace ruze {
namespace {

struct SensorFilter {
    std::uint32_t group = 0;
    std::uint32_t mask = 0;
};

} // namespace

Collectible::Collectible(const std::string& name, int initBodyType, const platform::ObjectParams& params)
    : GamePhysicsObject(name, params), initBodyType_(initBodyType), effectHolder_(make<EffectHolder>(name + "EH")) {}

std::uint32_t Collectible::sensorGroup() { return classState<SensorFilter>().group; }
void Collectible::setSensorGroup(std::uint32_t group) { classState<SensorFilter>().group = group; }
std::uint32_t Collectible::sensorMask() { return classState<SensorFilter>().mask; }
void Collectible::setSensorMask(std::uint32_t mask) { classState<SensorFilter>().mask = mask; }

void Collectible::setEffectHolder(EffectHolder* holder) { effectHolder_ = holder; }
void Collectible::setEffectReceiver(EffectReceiver* receiver) { effectReceiver_ = receiver; }
void Collectible::setSoundOnCollected(platform::ManagedSound* sound) { soundOnCollected_ = sound; }

void Collectible::defineBody() {
    GamePhysicsObject::defineBody();
    // Only these two numbers set a type; with DYNAMIC or an unknown number the base's choice
    // stands.
    if (initBodyType_ == KINEMATIC) setBodyType(platform::BodyType::KINEMATIC);
    if (initBodyType_ == STATIC) setBodyType(platform::BodyType::STATIC);
}

// The base version is not called: with collision group and mask at 0 the shapes push nothing away
// and act as sensors only. Sensors are enabled shape by shape, so the shapes must exist before
// this runs.
void Collectible::createFilter() {
    body()->setShapeFilters(
        {.collisionGroup = 0, .collisionMask = 0, .sensorGroup = sensorGroup(), .sensorMask = sensorMask()});
    for (const Ref<platform::Shape>& shape : body()->shapes()) shape->setSensorEnabled(true);
}

void Collectible::handleArtReady(platform::Art& art) {
    GamePhysicsObject::handleArtReady(art);
    updateListeners();
}

void Collectible::setTouchCollectable(bool collectable) {
    if (collectable == touchCollectable_) return;
    touchCollectable_ = collectable;
    setTouchable(collectable);
    updateListeners();
}

void Collectible::updateListeners() {
    // Before there is a view the setting is only remembered; handleArtReady calls this again and
    // applies it.
    if (!view()) return;
    if (touchCollectable_)
        view()->addEventListener(TouchEvent::TOUCH, this, &Collectible::onTouch);
    else
        view()->removeEventListener(TouchEvent::TOUCH, this, &Collectible::onTouch);
}

void Collectible::onTouch(TouchEvent& event) {
    // A touch has no collecting object, so the effects are applied without a receiver.
    if (event.getTouch(view(), TouchPhase::BEGAN)) onCollected(nullptr);
}

void Collectible::onCollected(Object* collectingObject) {
    // A second contact with a pickup already marked killed gives no further sound, effects or
    // signal.
    if (kill()) return;
    playSound(soundOnCollected_);
    handOverEffects(collectingObject);
    setKill(true);
    onCollected_Sig.dispatch(*this);
}

void Collectible::handOverEffects(Object* collectingObject) {
    // Held, since an effect may end this pickup.
    const Ref<EffectHolder> holder = effectHolder_;
    if (!holder) return;
    if (!collectingObject) return holder->applyEffects();

    const auto* collector = dynamic_cast<const IEffectCollector*>(collectingObject);
    // Such an object still uses up the pickup, since onCollected goes on to kill it, but it gets
    // no effects.
    if (!collector) return;
    holder->applyEffects(collector->effectReceiver());
    if (EffectHolder* destination = collector->effectHolder()) holder->copyEffectsTo(*destination);
}

// Holder and receiver are disposed even when they came in through the setters, so do not share
// them with an object that must outlive this one.
void Collectible::onDispose() {
    onCollected_Sig.removeAll();
    disposeAndReset(effectHolder_);
    disposeAndReset(effectReceiver_);
    GamePhysicsObject::onDispose();
}

} // namespace ruze
