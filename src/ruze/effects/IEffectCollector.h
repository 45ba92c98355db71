#pragma once

namespace ruze {

class EffectHolder;
class EffectReceiver;

/// An object that gets something out of collecting a pickup. Either answer may be null.
class IEffectCollector {
public:
    virtual ~IEffectCollector() = default;

    /// Has the pickup's effects applied to it.
    [[nodiscard]] virtual EffectReceiver* effectReceiver() const = 0;
    /// Gets copies of them, to hand on.
    [[nodiscard]] virtual EffectHolder* effectHolder() const = 0;
};

} // namespace ruze
