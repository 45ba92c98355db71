#pragma once

#include "ruze/utils/FrameDelayedTween.h"

namespace ruze {

/// A frame-delayed tween that starts at once unless `setFrameDelay` is called.
class CustomTween final : public FrameDelayedTween {
public:
    CustomTween(Object* target, double seconds, platform::Easing easing = {})
        : FrameDelayedTween(target, seconds, 0, std::move(easing)) {}
};

} // namespace ruze
