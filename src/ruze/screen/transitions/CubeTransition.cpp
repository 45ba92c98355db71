/*
 * Shows the two captures as adjoining sides of a cube and turns it by a quarter. resetAnimation
 * places the new screen's side according to the mode, and startAnimation tweens the cube to the
 * pose that brings that side to the front. Both work out their poses from the mode in their own
 * params, so they must be given the same one. The tween's end restores the stage colour and
 * reports completion.
 */
#include "ruze/screen/transitions/CubeTransition.h"

#include "platform/display/Sprite3D.h"
#include "platform/render/RenderSupport.h"
#include "ruze/utils/FrameDelayedTween.h"

namespace ruze {

using platform::Sprite3D;

namespace {

constexpr double QUARTER_TURN = PI / 2;

/// Draws only those of its children that face the viewer.
class CulledSprite3D final : public Sprite3D {
public:
    void render(platform::RenderSupport& support, double parentAlpha) override {
        // Culling is on only while the children are drawn, so whatever is rendered next is not
        // affected.
        support.setBackFaceCulling(true);
        Sprite3D::render(support, parentAlpha);
        support.setBackFaceCulling(false);
    }
};

/// Where a face or the whole cube stands, by its top left corner.
struct Pose {
    double x = 0;
    double y = 0;
    double z = 0;
    double rotationX = 0;
    double rotationY = 0;

    void applyTo(Sprite3D& sprite) const {
        sprite.setPosition(x, y);
        sprite.setZ(z);
        sprite.setRotationX(rotationX);
        sprite.setRotationY(rotationY);
    }
};

/// The side that holds the new screen, and the pose of the cube that brings this side exactly to the front.
struct Turn {
    Pose side;
    Pose cubeAtEnd;
};

// The two quarter turns cancel out. On a stage 800 wide, right to left puts the side at x 800,
// turned by -90 degrees; the cube ends at z 800, turned by +90. The side's left edge thus moves
// from x 800 to x 0 at depth 0, and the side faces the viewer. The last line serves bottom to top.
Turn turnTowards(Point direction, const Stage& stage) {
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    if (direction.x > 0) return {{.z = width, .rotationY = QUARTER_TURN}, {.x = width, .rotationY = -QUARTER_TURN}};
    if (direction.x < 0) return {{.x = width, .rotationY = -QUARTER_TURN}, {.z = width, .rotationY = QUARTER_TURN}};
    if (direction.y > 0) return {{.z = height, .rotationX = -QUARTER_TURN}, {.y = height, .rotationX = QUARTER_TURN}};
    return {{.y = height, .rotationX = QUARTER_TURN}, {.z = height, .rotationX = -QUARTER_TURN}};
}

/// Moves the cube into a pose.
class CubeTween final : public FrameDelayedTween {
public:
    // The params can replace the frame delay and add a delay or repeats, but the seconds come from
    // the transition's default, not from a "duration" entry.
    CubeTween(Sprite3D& cube, const Pose& end, double seconds, platform::Easing easing, int frameDelay,
              const Value& params)
        : FrameDelayedTween(&cube, seconds, params["frameDelay"].intOr(frameDelay), std::move(easing)) {
        animate(Sprite3D::X, end.x).animate(Sprite3D::Y, end.y).animate(Sprite3D::Z, end.z);
        animate(Sprite3D::ROTATION_X, end.rotationX).animate(Sprite3D::ROTATION_Y, end.rotationY);
        setDelay(params["delay"].numberOr(0));
        setRepeatCount(params["repeatCount"].intOr(1), params["reverse"].boolOr(false));
    }
};

} // namespace

CubeTransition::CubeTransition(Params params)
    : ATransition(std::move(params.defaultMode), params.defaultDuration, params.backgroundColor),
      easing_(std::move(params.transition)) {}

void CubeTransition::construct() {
    ATransition::construct();
    cube_ = addChild(make<CulledSprite3D>());
    // The second face is added first, so the first face is drawn over it.
    secondFace_ = cube_->addChild(make<Sprite3D>());
    firstFace_ = cube_->addChild(make<Sprite3D>());
}

void CubeTransition::onDispose() {
    // The clock must let go of the tween before the cube that it moves is disposed.
    displayClock().remove(currentTween_);
    ATransition::onDispose();
}

void CubeTransition::setTextures(platform::RenderTexture* first, platform::RenderTexture* second) {
    firstFace_->removeChildren(true);
    secondFace_->removeChildren(true);
    // Both pictures are needed. With either one null, the faces are left empty, which is how
    // disposal clears them.
    if (!first || !second) return;
    firstFace_->addChild(makeStageSizedImage(*first));
    secondFace_->addChild(makeStageSizedImage(*second));
}

void CubeTransition::resetAnimation(const Value& params) {
    const std::optional<Point> direction = directionOf(params);
    // Params without a usable direction leave the cube where it stands, even at the end of an
    // earlier turn.
    if (!direction) return;
    Pose{}.applyTo(*cube_);
    turnTowards(*direction, mainStage()).side.applyTo(*secondFace_);
}

void CubeTransition::startAnimation(const Value& params) {
    const std::optional<Point> direction = directionOf(params);
    // Completes without a tween, so whoever waits for the end is not left waiting.
    if (!direction) return complete();
    const auto tween = make<CubeTween>(*cube_, turnTowards(*direction, mainStage()).cubeAtEnd, defaultSeconds(),
                                       easing_, START_DELAY_FRAMES, params);
    tween->onComplete({this, [this] { complete(); }});
    applyBackgroundColor();
    // An earlier run's tween must stop, or two tweens would move the same cube and both would
    // report an end.
    displayClock().remove(currentTween_);
    displayClock().add(tween);
    currentTween_ = tween;
}

} // namespace ruze
