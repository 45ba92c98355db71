#pragma once

#include "platform/core/Easing.h"
#include "ruze/screen/transitions/ATimedTransition.h"

namespace ruze {

/// Pushes the new screen in at one edge while the old one leaves at the other, each with its own easing.
class SlideTransition final : public ATimedTransition {
public:
    struct Params {
        std::string defaultMode = RIGHT2LEFT;
        double defaultDuration = 0.5;
        platform::Easing frontTransition{}; ///< Of the new screen, which lies on top.
        platform::Easing backTransition{};
        Color backgroundColor = platform::COLOR_BLACK;
    };

    explicit SlideTransition(Params params);

    void setTextures(platform::RenderTexture* first, platform::RenderTexture* second) override;

    [[nodiscard]] const platform::Easing& frontTransition() const { return frontEasing_; }
    void setFrontTransition(platform::Easing easing) { frontEasing_ = std::move(easing); }
    [[nodiscard]] const platform::Easing& backTransition() const { return backEasing_; }
    void setBackTransition(platform::Easing easing) { backEasing_ = std::move(easing); }

private:
    void showStartState() override;
    void onMotionBegins() override;
    void showProgress(double progress) override;

    platform::Easing frontEasing_;
    platform::Easing backEasing_;
    Ref<Image> frontImage_;
    Ref<Image> backImage_;
};

} // namespace ruze
