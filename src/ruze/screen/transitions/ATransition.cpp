/*
 * Turns a mode into a direction and lends the stage a backdrop colour for the length of a run. The
 * first applyBackgroundColor saves the stage's own colour, and completion or disposal puts it
 * back.
 */
#include "ruze/screen/transitions/ATransition.h"

#include "platform/display/Display.h"
#include "platform/display/RenderTexture.h"

namespace ruze {

ATransition::ATransition(std::string defaultMode, double defaultSeconds, Color background)
    : backgroundColor(background), defaultMode_(std::move(defaultMode)), defaultSeconds_(defaultSeconds) {
    setTouchable(false);
    setBlendMode(BlendMode::NONE);
}

void ATransition::onDispose() {
    onTransitionComplete_Sig.removeAll();
    // Disposal may come after the display has gone, and mainStage() needs one.
    if (platform::Display::current()) restoreStageColor();
    setTextures(nullptr, nullptr);
    Sprite::onDispose();
}

std::optional<Point> ATransition::directionOf(const Value& params) {
    if (params.isNull()) return std::nullopt;
    // A "mode" that is present but not text becomes empty and so gives no direction, unlike a
    // missing one.
    const std::string mode = params.has("mode") ? params["mode"].textOr("") : RIGHT2LEFT;
    if (mode == LEFT2RIGHT) return Point{1, 0};
    if (mode == RIGHT2LEFT) return Point{-1, 0};
    if (mode == TOP2BOTTOM) return Point{0, 1};
    if (mode == BOTTOM2TOP) return Point{0, -1};
    return std::nullopt;
}

Stage& ATransition::mainStage() { return platform::Display::current()->stage(); }

Ref<Image> ATransition::makeStageSizedImage(platform::RenderTexture& capture) {
    const auto image = make<Image>(&capture);
    image->setSize(mainStage().stageWidth(), mainStage().stageHeight());
    return image;
}

void ATransition::applyBackgroundColor() {
    // Saved once per run: a second call would otherwise store the backdrop as the colour to
    // restore.
    if (!previousColor_) previousColor_ = mainStage().color();
    mainStage().setColor(backgroundColor);
}

void ATransition::restoreStageColor() {
    if (previousColor_) mainStage().setColor(*previousColor_);
    previousColor_.reset();
}

void ATransition::complete() {
    // The stage has its own colour again before listeners bring in the new screen. If no colour
    // was saved, this changes nothing.
    restoreStageColor();
    onTransitionComplete_Sig.dispatch();
}

} // namespace ruze
