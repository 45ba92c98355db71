#pragma once

#include "platform/core/Easing.h"
#include "ruze/screen/transitions/ATimedTransition.h"

namespace platform {
class Sprite3D;
}

namespace ruze {

/// Turns a card with the old screen on its front and the new one on its back, and lifts it away at mid-turn.
class FlipTransition final : public ATimedTransition {
public:
    struct Params {
        std::string defaultMode = RIGHT2LEFT;
        double defaultDuration = 0.5;
        platform::Easing transition{};
        Color backgroundColor = platform::COLOR_BLACK;
    };

    explicit FlipTransition(Params params);

    void setTextures(platform::RenderTexture* first, platform::RenderTexture* second) override;

    [[nodiscard]] const platform::Easing& transition() const { return easing_; }
    void setTransition(platform::Easing easing) { easing_ = std::move(easing); }

protected:
    void construct() override;

private:
    void showStartState() override;
    void showProgress(double progress) override;
    void showSide(bool front);

    platform::Easing easing_;
    Ref<platform::Sprite3D> sprite3D_;
    Ref<Image> image_;
    Ref<Texture> firstCapture_;
    Ref<Texture> secondCapture_;
};

} // namespace ruze
