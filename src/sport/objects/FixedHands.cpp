/*
 * Turns a figure's two arms about the origin, together with an object that one of them may hold.
 * The animation setters only choose a state, a step and an amplitude; update then eases each arm
 * towards the target that follows from them. Smash and lob swings run as tweens on the engine
 * clock and write to the same rotations as update. The held object is a child of its arm, so it
 * turns with the arm and can swing by itself on top of that.
 */
#include "sport/objects/FixedHands.h"

#include "platform/display/Image.h"
#include "ruze/assets/AAssets.h"
#include "sport/objects/HandheldObject.h"

#include <cmath>

namespace sport {
namespace {

/// The share of the way to its target that an arm turns in a frame.
constexpr double EASING = 0.15;
/// Where along an arm's picture the hand is.
constexpr double GRIP_SHARE = 0.7;
constexpr double SWING_SECONDS = 0.3;

/// `side` is -1 for arm 1 and 1 for arm 2, whose picture is mirrored.
Ref<Image> createArmImage(const FixedHands::Params& params, int side) {
    const auto image = make<Image>(ruze::AAssets::getTexture(params.textureName));
    image->centerPivot();
    // With an xOffset of 10 and a scale of 2, arm 1 gets an x scale of 2 and lies at x -20, while
    // arm 2 gets -2 and lies at 20.
    image->setScaleX(-side * params.scale);
    image->setScaleY(params.scale);
    image->setX(side * params.xOffset * params.scale);
    return image;
}

void swing(DisplayObject* part, double fromDegrees, double toDegrees) {
    if (!part) return;
    // A swing that is still running has to go first, or two tweens would turn the same part and
    // the older one would set it to 0 in the middle of the new swing.
    engineClock().removeTweens(part);
    const double from = degToRad(fromDegrees);
    part->setRotation(from);
    // The start is not read back from the part, which the arms' own step may have turned by the first advance.
    engineClock()
        .tween(part, SWING_SECONDS)
        .animate([from] { return from; }, [part](double angle) { part->setRotation(angle); }, degToRad(toDegrees))
        .onComplete({part, [part] { part->setRotation(0); }});
}

} // namespace

FixedHands::FixedHands(const Params& params)
    : hand1_(addChild(make<Sprite>())), hand2_(addChild(make<Sprite>())),
      hand1Image_(hand1_->addChild(createArmImage(params, -1))),
      hand2Image_(hand2_->addChild(createArmImage(params, 1))), xOffset_(params.xOffset),
      isInverted_(params.isInverted), armScale_(params.scale) {
    // Comes after the initialisers because it places the object by isInverted_, xOffset_ and
    // armScale_.
    setHeldObjectTextureName(params.heldObjectTextureName);
}

void FixedHands::setTexture(const Ref<Texture>& texture) {
    hand1Image_->setTexture(texture);
    hand2Image_->setTexture(texture);
}

void FixedHands::setHeldObjectTextureName(std::string textureName) {
    heldObjectTextureName_ = std::move(textureName);
    if (heldObjectTextureName_.empty()) return disposeAndReset(heldObject_);
    // An object that is already held only changes its picture; its place and scale stay.
    if (heldObject_) return heldObject_->setTexture(heldObjectTextureName_);

    heldObject_ = (isInverted_ ? hand1_ : hand2_)->addChild(make<HandheldObject>(heldObjectTextureName_));
    heldObject_->setScale(armScale_);
    // For an arm 50 wide the grip is 35. With an xOffset of 10, arm 2 holds the object at x 35 and
    // arm 1 at -45, each times the arm scale.
    const double grip = hand1Image_->width() * GRIP_SHARE;
    heldObject_->setX((isInverted_ ? -grip - xOffset_ : grip) * armScale_);
}

void FixedHands::update(double /*timeDelta*/) {
    if (!animationEnabled) return setHandsRotation(0);

    // The phase moves by calls, not by elapsed time. It stands still in ANIM_NONE, so a later wave
    // goes on from where the last one stopped unless reset has run.
    if (animationState_ != ANIM_NONE) phase_ += phaseStep_;
    const double wave = std::sin(phase_) * amplitude_;

    const auto [target1, target2] = [&]() -> std::pair<double, double> {
        switch (animationState_) {
        // The arms lie on opposite sides of the origin, so opposite angles lift them together.
        case ANIM_WAVE_SYNC: return {wave, -wave};
        case ANIM_WAVE_ASYNC: return {wave, wave};
        case ANIM_WAVE_LEFT: return {wave, 0};
        case ANIM_WAVE_RIGHT: return {0, -wave};
        case ANIM_PRESET_ROTATION: return {animationPresetRotation, -animationPresetRotation};
        case ANIM_NONE: break;
        }
        return {0, 0};
    }();

    // An arm that an animation has no use for stays where it is.
    const auto ease = [this](Sprite& hand, double target, double bias) {
        if (target != 0 || animationState_ == ANIM_NONE)
            hand.setRotation(hand.rotation() + (target - hand.rotation()) * EASING + bias);
    };
    // Each step closes 15 percent of the gap: towards a target of 1 an arm goes from 0 to 0.15,
    // then to 0.2775. The bias comes in at every step, so it shifts the resting point by bias /
    // 0.15: in ANIM_NONE a centerRotation of 0.03 settles arm 1 at 0.2 radians.
    ease(*hand1_, target1, centerRotation);
    ease(*hand2_, target2, -centerRotation);
}

void FixedHands::setAnimation(AnimationState animationType, int maxAngle, double frequency) {
    animationEnabled = true;
    animationState_ = animationType;
    // A frequency of 15 gives half a wave in 15 updates and a full one in 30. It must not be 0.
    phaseStep_ = PI / frequency;
    amplitude_ = degToRad(maxAngle);
}

void FixedHands::setCelebrateAnimation(int maxAngle, double frequency) {
    setAnimation(ANIM_WAVE_SYNC, maxAngle, frequency);
}

void FixedHands::animationWave(int maxAngle, double frequency, bool withLeftHand) {
    setAnimation(withLeftHand ? ANIM_WAVE_LEFT : ANIM_WAVE_RIGHT, maxAngle, frequency);
}

void FixedHands::setCryAnimation(int angle) {
    animationEnabled = true;
    animationState_ = ANIM_PRESET_ROTATION;
    animationPresetRotation = degToRad(angle);
}

void FixedHands::reset() {
    setHandsRotation(0);
    // After this setAnimationState alone moves nothing; setAnimation and setCryAnimation switch
    // the animation on again.
    animationEnabled = false;
    phase_ = 0;
    phaseStep_ = DEFAULT_PHASE_STEP;
    amplitude_ = DEFAULT_AMPLITUDE;
}

void FixedHands::setHandsRotation(int degrees) {
    hand1_->setRotation(degToRad(-degrees));
    hand2_->setRotation(degToRad(degrees));
}

void FixedHands::startSmashAnimation() {
    swing(hand2_, 30, -60);
    // With empty hands swing returns at once for the object, and the arm still moves.
    swing(heldObject_, 90, -70);
}

void FixedHands::startLobAnimation() {
    swing(hand2_, 0, 60);
    // A full turn ends where it began, so the reset to 0 at its end does not show on the object.
    swing(heldObject_, 0, 360);
}

} // namespace sport
