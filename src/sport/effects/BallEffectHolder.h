#pragma once

#include "ruze/effects/EffectHolder.h"

namespace sport {

/// Keeps what the ball collects for the player it will be handed to. Coins are not handed on: the ball pays them.
class BallEffectHolder final : public ruze::EffectHolder {
public:
    using EffectHolder::EffectHolder;

    void addEffect(ruze::Effect* effect) override;
};

} // namespace sport
