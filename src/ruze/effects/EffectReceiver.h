#pragma once

#include "platform/core/Signal.h"
#include "platform/framework/GameObject.h"
#include "ruze/effects/Effect.h"

#include <vector>

namespace platform {
class Body;
class Stage;
} // namespace platform

namespace ruze {

class ALevel;

/// Applies effects to a body. It knows pushes and explosions, at once or repeated; a subclass adds the game's types.
/// It is never added to a level: its owner holds and destroys it.
class EffectReceiver : public platform::GameObject {
public:
    /// A timed effect has started or ended: its type, whether it is active, and its object index.
    platform::Signal<int, bool, int> onEffectStateChangeOnObject_Sig;

    EffectReceiver(std::string name, platform::Body* receivingPhysicsBody);

    [[nodiscard]] platform::Body* receivingPhysicsBody() const { return receivingPhysicsBody_; }
    void setReceivingPhysicsBody(platform::Body* body);
    [[nodiscard]] bool effectsAcceptingEnabled() const { return effectsAcceptingEnabled_; }
    void setEffectsAcceptingEnabled(bool enabled) { effectsAcceptingEnabled_ = enabled; }

    void applyEffect(const Effect& effect, int objectIndex = -1, std::optional<platform::Point> position = {});
    /// Drops the timed effects without a signal.
    void removeAllEffects();

    /// A push of that strength, away from the epicentre; none at the epicentre itself.
    [[nodiscard]] static platform::Point calculateImpulse(platform::Point epicentre, platform::Point position,
                                                          double strength);

protected:
    /// Gets every effect that is neither an impulse nor an explosion.
    virtual void extendedApplyEffect(const Effect& /*effect*/, int /*objectIndex*/,
                                     std::optional<platform::Point> /*position*/) {}
    /// The same for each repetition of a timed effect, which runs until its duration is brought down to 0.
    virtual void extendedApplyContinualEffect(AppliedEffect& /*applied*/) {}

    /// Starts a timed effect, or gives the running one of that type new values.
    void updateEffect(const Effect& effect, int objectIndex = -1);
    void applyContinualEffect(AppliedEffect& applied);
    void cleanExpiredEffects();
    void removeAllEffectsOnObject(int objectIndex);
    /// The three answer -1 when there is none.
    [[nodiscard]] int getIndexOfFirstEffectOfType(int effectType) const;
    [[nodiscard]] int getIndexOfFirstEffectOfTypeOnObject(int effectType, int objectIndex) const;
    [[nodiscard]] int getIndexOfFirstEffectOnObject(int objectIndex) const;

    /// The level in which the receiver was made; null outside one.
    [[nodiscard]] ALevel* stateReference() const { return stateReference_; }
    [[nodiscard]] platform::Stage* stageReference() const { return stageReference_; }

    void initialize() override;
    void onDispose() override;

private:
    void push(const Effect& effect);
    void onEnterFrame();
    void endEffectAt(int index);
    void leaveFrameEvent();

    platform::Weak<platform::Body> receivingPhysicsBody_;
    platform::Weak<ALevel> stateReference_;
    platform::Weak<platform::Stage> stageReference_;
    std::vector<platform::Ref<AppliedEffect>> appliedEffects_;
    double elapsedTime_ = 0; ///< In ticks: one per frame at a simulation speed of 1.
    bool effectsAcceptingEnabled_ = true;
};

} // namespace ruze
