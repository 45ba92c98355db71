#pragma once

#include "platform/audio/SoundManager.h"
#include "platform/framework/SpriteObject.h"

namespace platform {

/// The listener of a state: it stands where the camera looks, and keeps the sounds of objects panned and faded by
/// their places. Whatever is in sight is heard at its full volume.
class SoundSpace : public SpriteObject {
public:
    explicit SoundSpace(std::string name, const ObjectParams& params = {});

    /// Plays the sound from `source`, and follows that while both last.
    Voice& play(ManagedSound& sound, SpriteObject& source);
    [[nodiscard]] SoundPlacement placementOf(Point levelPoint) const;

    void update(double timeDelta) override;
    [[nodiscard]] bool hasArt() const override { return false; }

protected:
    /// Takes the listener's place from the state's camera, on every update.
    virtual void updateCameraProperties();

private:
    struct Emission {
        Weak<Voice> voice;
        Weak<SpriteObject> source;
    };

    /// What is seen of the level; empty before the first update.
    Rect sight_;
    std::vector<Emission> emissions_;
};

/// Plays sounds at the place of one object, through the sound space of that object's state; without one, plainly.
class SoundObject final : public Object {
public:
    explicit SoundObject(SpriteObject& source) : source_(&source) {}

    Voice& play(ManagedSound& sound) const;

private:
    Weak<SpriteObject> source_;
};

} // namespace platform
