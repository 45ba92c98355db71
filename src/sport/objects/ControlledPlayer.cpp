/*
 * Runs one frame of a figure from the actions on its input channel. With controls on, the walk
 * comes before the aim, because its stride is handed to aimShot, and the limits come last, so that
 * they correct the speed which walking has set. With controls off the figure only hops or sobs,
 * and its aim arrow is hidden.
 */
#include "sport/objects/ControlledPlayer.h"

#include "platform/audio/SoundManager.h"
#include "platform/framework/Engine.h"
#include "platform/framework/Input.h"
#include "platform/framework/State.h"
#include "sport/controls/PlayerAction.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/objects/ArrowPointer.h"
#include "sport/objects/FigureParts.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/OneShotEffects.h"

#include <algorithm>
#include <cmath>

namespace sport {
namespace {

constexpr int WALKING_SWING_DEGREES = 40;
constexpr double WALKING_SWING_FRAMES = 15;
/// A farting figure rises at this share of its take-off speed.
constexpr double FART_LIFT = 0.4;
constexpr double JUMP_SMOKE_OFFSET = 23;
constexpr int JUMP_SMOKE_GROUP = 3;
/// How near a figure gets to either of its limits.
constexpr int LIMIT_MARGIN = 1;

} // namespace

void ControlledPlayer::update(double timeDelta) {
    QelPlayer::update(timeDelta);
    if (controlsEnabled()) {
        updateHead(headImage(), false);
        jumpActionPressed_ = isHeld(PlayerAction::JUMP);
        if (jumpActionPressed_) jump();
        updateAim(walk());
        if (hitDelayCountdown_ > 0) --hitDelayCountdown_;
        if (hitEnabled()) readHitInput();
        moveVertically();
        keepWithinLimits();
    } else {
        poseWithoutControls();
    }
    // An order lasts one frame: one given in mid-air is dropped here, not saved for the landing.
    jumpOrdered_ = false;
}

void ControlledPlayer::poseWithoutControls() {
    pointerRef().setVisible(false);
    // The hop needs the ground, so a celebrating figure takes off again only after onGround_ has
    // been set again.
    const bool hops = celebrate() && onGround_;
    if (hops) takeOff(playerSetup()->jumpHeight());
    updateHead(headImage(), cry() && !hops);
}

bool ControlledPlayer::isHeld(const char* action) const {
    return platform::Engine::instance().input().isDoing(action, inputChannel());
}

double ControlledPlayer::walkingSpeed() const {
    return (playerSetup()->strideMaxVelocity() + speedBonus()) * movementModifier();
}

ControlledPlayer::Stride ControlledPlayer::walk() {
    // Switched controls swap the actions that are read, so the stride and the speed below already
    // follow the swapped direction.
    leftActionPressed_ = isHeld(switchedControls() ? PlayerAction::RIGHT : PlayerAction::LEFT);
    rightActionPressed_ = isHeld(switchedControls() ? PlayerAction::LEFT : PlayerAction::RIGHT);
    // Both keys or neither add nothing. The step is added to the present speed and
    // keepWithinLimits cuts the sum: 80 plus a walking speed of 100 is 180, which ends as 100.
    if (leftActionPressed_ != rightActionPressed_)
        body()->setVelocityX(velocity().x + (rightActionPressed_ ? walkingSpeed() : -walkingSpeed()));

    setWalking(leftActionPressed_ || rightActionPressed_);
    if (!playerMovingHero_) return Stride::NONE;
    return (isLeftSide() ? rightActionPressed_ : leftActionPressed_) ? Stride::TOWARDS_NET : Stride::AWAY_FROM_NET;
}

void ControlledPlayer::setWalking(bool walking) {
    // Only a change passes, so an animation that was started in mid-walk is not overwritten in
    // every frame.
    if (walking == playerMovingHero_) return;
    playerMovingHero_ = walking;
    if (walking) {
        hands().setAnimation(FixedHands::ANIM_WAVE_SYNC, WALKING_SWING_DEGREES, WALKING_SWING_FRAMES);
        setWalkingFriction();
    } else {
        noAnimation();
        setStandingFriction();
    }
}

void ControlledPlayer::updateAim(Stride stride) {
    // Cleared before the early return, so a figure that may not hit does not keep the last frame's
    // answer.
    inRange_ = false;
    if (!hitEnabled()) return;

    if (const std::optional<Point> shot = aimShot(stride)) {
        inRange_ = true;
        // Three forms of one velocity: (3, -4) gives the direction (0.6, -0.8) and an angle of
        // about -0.93, negative because up is negative y.
        hitReflect_ = *shot;
        hitDirection_ = shot->withLength(1);
        hitAngle_ = shot->angle();
        pointerRef().setDirection(hitAngle_);
    }
    pointerRef().setVisible(inRange_);
}

void ControlledPlayer::readHitInput() {
    hitActionPressed_ = platform::Engine::instance().input().justDid(PlayerAction::KICK, inputChannel());
    if (hitActionPressed_)
        onHitActionPressed();
    else
        hitIfBuffered();
}

void ControlledPlayer::moveVertically() {
    if (farting()) {
        updateFartPos();
        // Set anew in each such frame, so gravity cannot build up. It comes before the jump, whose
        // speed therefore wins if both fall in one frame.
        body()->setVelocityY(-playerSetup()->jumpHeight() * FART_LIFT);
    }
    if (onGround_ && jumpOrdered_ && jumpEnabled()) {
        // The bonus is added before the boost multiplies: (500 + 50) * 1.2 is 660.
        takeOff((playerSetup()->jumpHeight() + jumpBonus()) * jumpBoost());
        playSound(platform::Engine::instance().sound().getSound("Jump"));
    }
}

void ControlledPlayer::takeOff(double speed) {
    state()->add(make<JumpEffect>(
        "jumpEffect", platform::ObjectParams{.x = x(), .y = y() + JUMP_SMOKE_OFFSET, .group = JUMP_SMOKE_GROUP}));
    body()->setVelocityY(-speed);
    onGround_ = false;
}

void ControlledPlayer::keepWithinLimits() {
    // The cap is a whole number: a walking speed of 7.8 allows 7. The absolute value keeps the
    // lower bound of the clamp below the upper one when the walking speed is negative.
    const double limit = std::abs(std::trunc(walkingSpeed()));
    double speed = std::clamp(velocity().x, -limit, limit);

    // Only motion into a limit is stopped, so the figure can walk away from it. With a minX of 0,
    // an x of 0.5 becomes 1.
    if (x() <= minX() + LIMIT_MARGIN && speed <= 0) {
        setX(minX() + LIMIT_MARGIN);
        speed = 0;
    } else if (x() >= maxX() - LIMIT_MARGIN && speed >= 0) {
        setX(maxX() - LIMIT_MARGIN);
        speed = 0;
    }
    body()->setVelocityX(speed);
}

} // namespace sport
