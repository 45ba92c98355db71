#pragma once

#include "platform/core/Easing.h"
#include "ruze/screen/transitions/ATransition.h"

namespace platform {
class Sprite3D;
}

namespace ruze {

/// The old screen is the front of a cube and the new one a side of it; a quarter turn brings that side to the front.
class CubeTransition final : public ATransition {
public:
    struct Params {
        std::string defaultMode = RIGHT2LEFT;
        double defaultDuration = 0.5;
        platform::Easing transition{};
        Color backgroundColor = platform::COLOR_BLACK;
    };

    explicit CubeTransition(Params params);

    void setTextures(platform::RenderTexture* first, platform::RenderTexture* second) override;
    /// Changes nothing without a mode.
    void resetAnimation(const Value& params = {}) override;
    /// "delay", "frameDelay", "repeatCount" and "reverse" among the params go to the tween that turns the cube.
    void startAnimation(const Value& params = {}) override;

    [[nodiscard]] const platform::Easing& transition() const { return easing_; }
    void setTransition(platform::Easing easing) { easing_ = std::move(easing); }

protected:
    void construct() override;
    void onDispose() override;

private:
    platform::Easing easing_;
    Ref<platform::Sprite3D> cube_;
    Ref<platform::Sprite3D> firstFace_;
    Ref<platform::Sprite3D> secondFace_;
    Weak<Tween> currentTween_;
};

} // namespace ruze
