#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <optional>

namespace ruze {

/// The values of an effect.
struct EffectParams {
    static constexpr int DEFAULT_EFFECT_TYPE = 0;
    static constexpr int DEFAULT_OBJECT_TYPE = 0;
    /// The two types that every receiver knows; the others are the game's.
    static constexpr int IMPULSE = 1001;
    static constexpr int EXPLOSION = 1002;

    int effectType = DEFAULT_EFFECT_TYPE;
    /// The strength; for an explosion the length of the push.
    double modifier = 0;
    /// Up to the receiver; for a repeated push, the repetitions left.
    int duration = 1;
    /// Ticks between two repetitions.
    double cooldownTime = 0;
    /// An impulse's push, or an explosion's epicentre.
    std::optional<platform::Point> modifier2;
    /// Whom the effect is meant for, in the game's own terms.
    int objectType = DEFAULT_OBJECT_TYPE;

    bool operator==(const EffectParams&) const = default;
};

/// A power-up on its way: a record that lies in a holder, runs in a receiver, or waits in the pool.
class Effect final : public platform::Object, public EffectParams {
public:
    using Params = EffectParams;

    explicit Effect(const Params& params = {}) : Params(params) {}

    void init(const Params& params = {}) { static_cast<Params&>(*this) = params; }
    [[nodiscard]] const Params& params() const { return *this; }

    [[nodiscard]] platform::Ref<Effect> getCopy() const;
    [[nodiscard]] platform::Ref<Effect> getPoolCopy() const;
    void releaseToPool();
};

/// One running, timed effect of a receiver.
class AppliedEffect final : public platform::Object {
public:
    explicit AppliedEffect(Effect* running = nullptr, int objectIndex = -1, double applyTime = -1) {
        init(running, objectIndex, applyTime);
    }

    void init(Effect* running = nullptr, int objectIndex = -1, double applyTime = -1);

    platform::Ref<Effect> effect;
    int affectedObjectIndex = -1;
    double nextApplyTime = -1;
};

} // namespace ruze
