#pragma once

#include "platform/framework/GameObject.h"
#include "ruze/effects/Effect.h"

#include <vector>

namespace ruze {

class EffectReceiver;

/// The effects that an object carries and hands on. It owns its records and returns them to the pool when it drops
/// them. It is never added to a level: its carrier holds and destroys it.
class EffectHolder : public platform::GameObject {
public:
    using GameObject::GameObject;

    [[nodiscard]] const std::vector<platform::Ref<Effect>>& effects() const { return effects_; }
    [[nodiscard]] bool hasEffect(int effectType) const;
    /// While false, `applyEffects` does nothing.
    [[nodiscard]] bool effectsEnabled() const { return effectsEnabled_; }
    void setEffectsEnabled(bool enabled) { effectsEnabled_ = enabled; }

    /// Offers each effect to `applyGlobalEffect`, then to the receiver. The effects stay in the holder.
    void applyEffects(EffectReceiver* effectReceiver = nullptr, int objectIndex = -1,
                      std::optional<platform::Point> position = {});
    /// The hook for effects on the whole scene; false keeps the effect from the receiver.
    virtual bool applyGlobalEffect(const Effect& effect, int objectIndex, std::optional<platform::Point> position);

    /// Takes the record over; ignores null, and everything once the holder is destroyed.
    virtual void addEffect(Effect* effect);
    void addPoolEffect(const Effect::Params& params = {});
    /// Replaces all effects by this one, or by none.
    void setEffect(Effect* effect);
    /// Overwrites the held effect of that type, or appends a copy without asking `addEffect`.
    void updateEffect(const Effect& effect);
    void removeEffects();

    [[nodiscard]] platform::Ref<EffectHolder> copy(std::string name) const;
    void copyEffectsTo(EffectHolder& destination) const;

protected:
    void onDispose() override;

private:
    std::vector<platform::Ref<Effect>> effects_;
    bool effectsEnabled_ = true;
};

} // namespace ruze
