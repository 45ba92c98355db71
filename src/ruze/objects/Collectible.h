#pragma once

#include "platform/core/Signal.h"
#include "ruze/objects/GamePhysicsObject.h"

#include <cstdint>

namespace platform {
class TouchEvent;
}

namespace ruze {

class EffectHolder;
class EffectReceiver;

/// A pickup: a sensor that carries effects and gives them to whoever collects it.
class Collectible : public GamePhysicsObject {
public:
    /// Body types for the constructor; any other number is dynamic.
    static constexpr int DYNAMIC = 0;
    static constexpr int KINEMATIC = 1;
    static constexpr int STATIC = 2;

    platform::Signal<Collectible&> onCollected_Sig;

    explicit Collectible(const std::string& name, int initBodyType = DYNAMIC,
                         const platform::ObjectParams& params = {});

    /// The sensor filter of every pickup that is added from now on; 0 and 0 at first.
    [[nodiscard]] static std::uint32_t sensorGroup();
    static void setSensorGroup(std::uint32_t group);
    [[nodiscard]] static std::uint32_t sensorMask();
    static void setSensorMask(std::uint32_t mask);

    [[nodiscard]] EffectHolder* effectHolder() const { return effectHolder_; }
    void setEffectHolder(EffectHolder* holder);
    [[nodiscard]] EffectReceiver* effectReceiver() const { return effectReceiver_; }
    void setEffectReceiver(EffectReceiver* receiver);
    [[nodiscard]] platform::ManagedSound* soundOnCollected() const { return soundOnCollected_; }
    void setSoundOnCollected(platform::ManagedSound* sound);
    /// Whether a touch on the picture collects it.
    [[nodiscard]] bool touchCollectable() const { return touchCollectable_; }
    void setTouchCollectable(bool collectable);
    void updateListeners();

    /// Hands the effects to a collector that is an `IEffectCollector`, and dies. A dead pickup gives nothing.
    virtual void onCollected(platform::Object* collectingObject);

protected:
    void defineBody() override;
    void createFilter() override;
    void handleArtReady(platform::Art& art) override;
    void onDispose() override;

private:
    void handOverEffects(platform::Object* collectingObject);
    void onTouch(platform::TouchEvent& event);

    int initBodyType_;
    platform::Ref<EffectHolder> effectHolder_;
    platform::Ref<EffectReceiver> effectReceiver_;
    platform::Weak<platform::ManagedSound> soundOnCollected_;
    bool touchCollectable_ = false;
};

} // namespace ruze
