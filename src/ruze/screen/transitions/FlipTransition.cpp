#include "ruze/screen/transitions/FlipTransition.h"

#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite3D.h"

namespace ruze {
namespace {

/// How far the card has receded when it stands edge-on, in points.
constexpr double LIFT = 300;

} // namespace

FlipTransition::FlipTransition(Params params)
    : ATimedTransition(std::move(params.defaultMode), params.defaultDuration, params.backgroundColor),
      easing_(std::move(params.transition)) {}

void FlipTransition::construct() {
    ATimedTransition::construct();
    sprite3D_ = addChild(make<platform::Sprite3D>());
}

void FlipTransition::setTextures(platform::RenderTexture* first, platform::RenderTexture* second) {
    disposeAndReset(image_);
    firstCapture_ = first;
    secondCapture_ = second;
    if (!first || !second) return;

    image_ = sprite3D_->addChild(makeStageSizedImage(*first));
    // The exact centre: on a stage of odd width, a whole point would leave the turned card one point off.
    const Point centre = image_->bounds().center();
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{sprite3D_, image_}) {
        part->setPivot(centre.x, centre.y);
        part->setPosition(centre);
    }
}

void FlipTransition::showStartState() {
    sprite3D_->setZ(0);
    sprite3D_->setRotationX(0);
    sprite3D_->setRotationY(0);
    showSide(true);
}

void FlipTransition::showProgress(double progress) {
    // Asked before the card moves on, so the picture changes one frame after the card has passed edge-on.
    const bool frontFacesViewer = mainStage().getCameraPosition(sprite3D_).z < 0;
    const double turned = easing_(progress);
    sprite3D_->setRotationY(direction().x * PI * turned);
    sprite3D_->setRotationX(direction().y * PI * turned);
    sprite3D_->setZ(std::min(turned, 1 - turned) * 2 * LIFT);
    showSide(frontFacesViewer);
}

void FlipTransition::showSide(bool front) {
    if (!image_) return;
    // Seen from behind the card is mirrored, so its picture is mirrored back.
    image_->setScaleX(!front && direction().x != 0 ? -1 : 1);
    image_->setScaleY(!front && direction().y != 0 ? -1 : 1);
    image_->setTexture(front ? firstCapture_ : secondCapture_);
}

} // namespace ruze
