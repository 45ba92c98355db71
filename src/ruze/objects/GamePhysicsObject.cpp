/*
 * Extends a physics object with the state it was built in, sound that can follow its place, and
 * the placing of a projectile's picture on it. playSoundOnce checks and then calls playSound,
 * which goes through the object's own sound object or straight to the sound.
 */
#include "ruze/objects/GamePhysicsObject.h"

#include "platform/audio/SoundManager.h"
#include "platform/audio/SoundSpace.h"
#include "platform/framework/Engine.h"
#include "platform/framework/State.h"
#include "ruze/Prelude.h"
#include "ruze/objects/IProjectile.h"

namespace ruze {

GamePhysicsObject::GamePhysicsObject(std::string name, const platform::ObjectParams& params)
    : PhysicsObject(std::move(name), params), stateReference_(platform::Engine::instance().state()) {}

platform::SoundObject& GamePhysicsObject::soundObject() {
    if (!soundObject_) soundObject_ = make<platform::SoundObject>(*this);
    return *soundObject_;
}

void GamePhysicsObject::playSound(platform::ManagedSound* sound, double volume) {
    if (!sound) return;
    if (volume != 1) sound->setVolume(volume);
    if (playSpatialSound_)
        soundObject().play(*sound);
    else
        sound->play();
}

void GamePhysicsObject::playSoundOnce(platform::ManagedSound* sound, double volume) {
    // The check goes by name, so the same sound started by another object also holds this one
    // back.
    if (sound && !platform::Engine::instance().sound().soundIsPlaying(sound->name())) playSound(sound, volume);
}

void GamePhysicsObject::weldInProjectile(IProjectile& projectile, bool /*weldBehindView*/) {
    const Point place = body()->worldPointToLocal(projectile.getPosition(true));
    const double angle = degToRad(projectile.getRotation() - rotation());
    // With the body at 30 degrees and the projectile at 75, the picture is turned by 45 degrees,
    // about 0.785 radians. Rotation comes before translation, so it turns about its own origin and
    // not the body's.
    projectile.getStickyGraphic().setTransformationMatrix(
        Matrix::rotation(angle).then(Matrix::translation(place.x, place.y)));
}

void GamePhysicsObject::onDispose() {
    stateReference_.reset();
    soundObject_.reset();
    PhysicsObject::onDispose();
}

} // namespace ruze
