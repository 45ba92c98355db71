#pragma once

#include "platform/framework/SpriteObject.h"
#include "sport/Prelude.h"

namespace platform {
class AnimationSequence;
}

namespace sport {

/// An animation that plays once, centred on its place, and then leaves the level.
class OneShotEffect : public platform::SpriteObject {
protected:
    OneShotEffect(std::string name, const platform::ObjectParams& params,
                  const Ref<platform::AnimationSequence>& sequence);

private:
    void onAnimComplete() { setKill(true); }
};

/// The burst at the ball when it is hit.
class HitEffect final : public OneShotEffect {
public:
    explicit HitEffect(std::string name, const platform::ObjectParams& params = {});
};

/// The puff where the ball bounces.
class BounceEffect final : public OneShotEffect {
public:
    explicit BounceEffect(std::string name, const platform::ObjectParams& params = {});
};

/// The smoke that a jump leaves behind.
class JumpEffect final : public OneShotEffect {
public:
    explicit JumpEffect(std::string name, const platform::ObjectParams& params = {});
};

/// The swoosh of a lob.
class KickEffect : public OneShotEffect {
public:
    explicit KickEffect(std::string name, const platform::ObjectParams& params = {});
};

/// The swoosh of a smash: that of a lob, upside down.
class InvertedKickEffect final : public KickEffect {
public:
    explicit InvertedKickEffect(std::string name, const platform::ObjectParams& params = {});
};

} // namespace sport
