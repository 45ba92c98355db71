#pragma once

#include "platform/framework/PhysicsObject.h"

namespace platform {
class ManagedSound;
class SoundObject;
} // namespace platform

namespace ruze {

class IProjectile;

/// The base of the game's visible bodies. It knows the level it was built in and plays sounds at its place.
class GamePhysicsObject : public platform::PhysicsObject {
public:
    explicit GamePhysicsObject(std::string name, const platform::ObjectParams& params = {});

    /// The state that was current when the object was built.
    [[nodiscard]] platform::State* stateReference() const { return stateReference_; }

    /// Ignores null. A volume other than 1 is written into the shared sound, and stays on it.
    void playSound(platform::ManagedSound* sound, double volume = 1);
    /// The same, unless that sound is playing already.
    void playSoundOnce(platform::ManagedSound* sound, double volume = 1);
    /// Whether sounds are panned and faded by the object's place.
    [[nodiscard]] bool playSpatialSound() const { return playSpatialSound_; }
    void setPlaySpatialSound(bool spatial) { playSpatialSound_ = spatial; }
    /// Built on first use.
    [[nodiscard]] platform::SoundObject& soundObject();

    /// Welding adds nothing to the body.
    [[nodiscard]] bool weldOnlyGraphic() const { return true; }
    /// Places the projectile's picture, in the body's coordinates, where it has hit.
    void weldInProjectile(IProjectile& projectile, bool weldBehindView = true);

protected:
    void onDispose() override;

private:
    platform::Weak<platform::State> stateReference_;
    platform::Ref<platform::SoundObject> soundObject_;
    bool playSpatialSound_ = true;
};

} // namespace ruze
