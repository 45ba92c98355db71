#pragma once

#include "ruze/screen/transitions/ITransition.h"

#include <optional>

namespace ruze {

/// What the slide, the flip and the cube share: the four modes, and a backdrop of their own for the time of a run.
/// A run takes its mode from the "mode" of its params; with any other than the four it completes at once.
class ATransition : public Sprite, public ITransition {
public:
    static constexpr const char* LEFT2RIGHT = "l2r";
    static constexpr const char* RIGHT2LEFT = "r2l";
    static constexpr const char* TOP2BOTTOM = "t2b";
    static constexpr const char* BOTTOM2TOP = "b2t";

    /// The colour of the stage during a run.
    Color backgroundColor;

    [[nodiscard]] DisplayObject& view() override { return *this; }
    [[nodiscard]] const std::string& defaultMode() const override { return defaultMode_; }
    void setDefaultMode(std::string mode) override { defaultMode_ = std::move(mode); }
    [[nodiscard]] int defaultDuration() const override { return toInt(defaultSeconds_); }
    void setDefaultDuration(int seconds) override { defaultSeconds_ = seconds; }

protected:
    /// The frame that draws the captures is a long one, so a run lets two pass before it moves.
    static constexpr int START_DELAY_FRAMES = 2;

    ATransition(std::string defaultMode, double defaultSeconds, Color background);
    void onDispose() override;

    /// The way that the pictures travel in the params' mode, as a unit vector. Params without a mode mean right to
    /// left; no params, or a foreign mode, give none.
    [[nodiscard]] static std::optional<Point> directionOf(const Value& params);
    [[nodiscard]] static Stage& mainStage();
    [[nodiscard]] static Ref<Image> makeStageSizedImage(platform::RenderTexture& capture);

    [[nodiscard]] double defaultSeconds() const { return defaultSeconds_; }
    void applyBackgroundColor();
    /// Gives the stage its colour back and reports the end.
    void complete();

private:
    void restoreStageColor();

    std::string defaultMode_;
    double defaultSeconds_;
    std::optional<Color> previousColor_;
};

} // namespace ruze
