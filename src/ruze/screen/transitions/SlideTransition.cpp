/*
 * Lays an image of each capture on the stage and moves the pair along one direction as the timed
 * base class reports progress.
 */
#include "ruze/screen/transitions/SlideTransition.h"

namespace ruze {

SlideTransition::SlideTransition(Params params)
    : ATimedTransition(std::move(params.defaultMode), params.defaultDuration, params.backgroundColor),
      frontEasing_(std::move(params.frontTransition)), backEasing_(std::move(params.backTransition)) {}

void SlideTransition::setTextures(platform::RenderTexture* first, platform::RenderTexture* second) {
    disposeAndReset(frontImage_);
    disposeAndReset(backImage_);
    if (!first || !second) return;
    backImage_ = addChild(makeStageSizedImage(*first));
    frontImage_ = addChild(makeStageSizedImage(*second));
}

void SlideTransition::showStartState() {
    if (frontImage_) frontImage_->setVisible(false);
    showProgress(0);
}

void SlideTransition::onMotionBegins() {
    if (frontImage_) frontImage_->setVisible(true);
}

void SlideTransition::showProgress(double progress) {
    if (!frontImage_) return;
    const Point way{direction().x * mainStage().stageWidth(), direction().y * mainStage().stageHeight()};
    // With a direction of (-1, 0) and a stage 800 wide, way is (-800, 0). An eased 0 puts the new
    // picture at x = 800 and an eased 1 at 0, while the old one goes from 0 to -800.
    frontImage_->setPosition(way * (frontEasing_(progress) - 1));
    backImage_->setPosition(way * backEasing_(progress));
}

} // namespace ruze
