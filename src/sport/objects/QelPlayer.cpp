/*
 * Builds a figure's pictures and body, tracks the ground under it and carries out its hits. The
 * constructor makes the pictures, `construct` adds the aim arrow and the overlay to the level, and
 * the effect receiver is made together with the body. Contacts feed a list that decides
 * `onGround_`, while a hit request reads the range and the reflected velocity that a subclass
 * keeps up to date. On disposal the power-ups end before the references they use are dropped.
 */
#include "sport/objects/QelPlayer.h"

#include "platform/display/Image.h"
#include "platform/framework/State.h"
#include "sport/effects/PlayerEffectReceiver.h"
#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/level/ILevel.h"
#include "sport/objects/ArrowPointer.h"
#include "sport/objects/FigureParts.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/IBall.h"
#include "sport/objects/PowerUpOverlay.h"
#include "sport/physx/CollisionConstants.h"

#include <algorithm>
#include <cmath>

namespace sport {
namespace {

// At the scale of 0.8 the head has a radius of 21.6 and the body box spans 19.2 to 35.2 below the
// origin, so the two shapes overlap by 2.4 and leave no gap.
constexpr double HEAD_RADIUS = 27 * QelPlayer::PLAYER_SCALE;
constexpr double BODY_SIZE = 20 * QelPlayer::PLAYER_SCALE;
constexpr double BODY_TOP = 24 * QelPlayer::PLAYER_SCALE;
constexpr int ARM_OFFSET = toInt(9 * QelPlayer::PLAYER_SCALE);
constexpr double ELASTICITY = 0.3;
/// For how many frames a swing that missed can still hit.
constexpr int HIT_BUFFER_FRAMES = 10;

/// Anything below that is flatter than 45 degrees, and a perfectly flat ceiling.
bool isGround(Point normal) { return normal.y > std::abs(normal.x) || (normal.x == 0 && normal.y < 0); }

} // namespace

QelPlayer::QelPlayer(std::string name, int minX, int maxX, IBall* ball, PlayerSide playerSide, PlayerSetup* playerSetup,
                     const platform::ObjectParams& params)
    : GamePhysicsObject(std::move(name), params), minX_(minX), maxX_(maxX), playerSide_(playerSide),
      playerSetup_(playerSetup ? Ref<PlayerSetup>(playerSetup) : make<PlayerSetup>()),
      levelRef_(dynamic_cast<ILevel*>(stateReference())), ballRef_(ball), fartPosition_(make<platform::TargetPoint>()) {
    if (!levelRef_) throw Error("A figure must be built while its level is the current state");
    setUpdateCallEnabled(true);
    setBeginContactCallEnabled(true);
    setEndContactCallEnabled(true);
    setTouchable(false);
    // The pictures face left.
    setInverted(isLeftSide());
    buildView();
}

void QelPlayer::construct() {
    GamePhysicsObject::construct();
    // The timers must be connected before a power-up starts, or its state would not end by itself.
    connectStateTimers();

    pointerRef_ = make<ArrowPointer>(ballRef_);
    pointerRef_->setVisible(false);
    stateReference()->add(pointerRef_);

    effectCSOverlay_ = make<PowerUpOverlay>(this, PLAYER_SCALE);
    effectCSOverlay_->setGroup(group() + 2);
    stateReference()->add(effectCSOverlay_);
}

void QelPlayer::buildView() {
    const Player& entry = rosterEntryOf(name());
    const auto graphics = make<Sprite>();

    hands_ = graphics->addChild(make<FixedHands>(
        FixedHands::Params{.textureName = entry.armTextureName(), .xOffset = ARM_OFFSET, .scale = PLAYER_SCALE}));
    hands_->setY(HEAD_RADIUS);

    bodyImage_ = graphics->addChild(createCenteredImage(entry.bodyTextureName()));
    bodyImage_->setPivotX(bodyImage_->width() / 2);
    bodyImage_->setScale(PLAYER_SCALE);
    bodyImage_->setY(half(bodyImage_->height()) + BODY_TOP);

    headImage_ = graphics->addChild(createCenteredImage(entry.headTextureName()));
    headImage_->setScale(PLAYER_SCALE);

    setRegistration(platform::Registration::TOP_LEFT);
    setView(graphics);
}

void QelPlayer::onDispose() {
    // First, so that a running fart can still take its emitter off the level.
    turnOffAllPowerUps();
    disposeAndReset(effectReceiver_);
    pointerRef_->setKill(true);
    effectCSOverlay_->setKill(true);
    groundContacts_.clear();
    levelRef_.reset();
    ballRef_.reset();
    GamePhysicsObject::onDispose();
}

void QelPlayer::createBody() {
    GamePhysicsObject::createBody();
    body()->setAllowRotation(false);
    // The default receiver is built from the body, so the body must exist first.
    effectReceiver_ = createEffectReceiver();
}

Ref<ruze::EffectReceiver> QelPlayer::createEffectReceiver() { return make<PlayerEffectReceiver>("ER", body(), this); }

void QelPlayer::createMaterial() {
    GamePhysicsObject::createMaterial();
    material().elasticity = ELASTICITY;
}

void QelPlayer::createShape() {
    body()->addCircle(HEAD_RADIUS);
    bodyShape_ = body()->addBox({-BODY_SIZE / 2, BODY_TOP, BODY_SIZE, BODY_SIZE});
}

void QelPlayer::createFilter() {
    body()->setShapeFilters(
        {.collisionGroup = CollisionConstants::PLAYER_GROUP, .collisionMask = CollisionConstants::PLAYER_MASK});
}

void QelPlayer::handleBeginContact(const platform::Contact& contact) {
    if (!contact.isCollision || !isGround(contact.normal)) return;
    // Entries stand for contacts, not bodies: a body touched through two contacts is listed twice,
    // and ending one of them leaves the other to keep the figure on the ground.
    groundContacts_.emplace_back(&contact.otherBody);
    onGround_ = true;
    body()->setVelocityY(0);
}

void QelPlayer::handleEndContact(const platform::Contact& contact) {
    const auto ended = std::ranges::find(groundContacts_, &contact.otherBody, &Weak<platform::Body>::get);
    if (ended != groundContacts_.end()) groundContacts_.erase(ended);
    // The partner may have ended the contact by leaving the level.
    std::erase_if(groundContacts_, [](const auto& ground) { return ground.expired(); });
    if (groundContacts_.empty()) onGround_ = false;
}

void QelPlayer::update(double timeDelta) {
    GamePhysicsObject::update(timeDelta);
    hands_->update(timeDelta);
}

void QelPlayer::changePlayer(std::string playerID) {
    // Dressing comes first: an unknown id throws before the name changes, and the id is still
    // needed here before it is moved away.
    dressAs(rosterEntryOf(playerID), *headImage_, *bodyImage_, *hands_);
    setName(std::move(playerID));
}

void QelPlayer::setGroup(int group) {
    GamePhysicsObject::setGroup(group);
    if (effectCSOverlay_) effectCSOverlay_->setGroup(group + 1);
}

void QelPlayer::setUpKeyboardControls(bool enabled, int inputChannel) {
    keyboardControlsEnabled_ = enabled;
    inputChannel_ = inputChannel;
    setControlsEnabled(enabled);
}

void QelPlayer::setControlsEnabled(bool enabled) {
    controlsEnabled_ = enabled;
    if (!enabled) setStandingFriction();
}

void QelPlayer::setStandingFriction() {
    // Without a body there is no material to set. That is so until the level adds the figure,
    // though the controls can be switched earlier.
    if (!body()) return;
    material().dynamicFriction = playerSetup_->dynamicFriction;
    material().staticFriction = playerSetup_->staticFriction;
}

void QelPlayer::setWalkingFriction() {
    if (!body()) return;
    material().dynamicFriction = playerSetup_->movDynamicFriction;
    material().staticFriction = playerSetup_->movStaticFriction;
}

// A request during the delay does not start a new swing; it can only turn a recent miss into a
// hit. A hit starts the delay just as a miss does.
void QelPlayer::onHitActionPressed() {
    if (hitDelayCountdown_ != 0) return hitIfBuffered();

    if (inRange_) {
        hitTheBall();
    } else {
        useDelayedKick_ = true;
        outOfReachHit();
    }
    hitDelayCountdown_ = playerSetup_->hitDelay;
}

void QelPlayer::hitIfBuffered() {
    // With a `hitDelay` of 30 the countdown must be above 20, so a late hit is possible from 30
    // down to 21. A `hitDelay` of 10 or less leaves the chance open for the whole delay.
    if (!useDelayedKick_ || !inRange_ || hitDelayCountdown_ <= playerSetup_->hitDelay - HIT_BUFFER_FRAMES) return;
    hitTheBall();
    // Spends the chance, so that one missed swing gives at most one late hit.
    useDelayedKick_ = false;
}

void QelPlayer::hitTheBall() {
    // Replaces the ball's velocity instead of adding to it, so the speed of an incoming ball does
    // not change the hit.
    ballRef_->setVelocity(hitReflect_);
    ballRef_->setLastPlayerTouched(this);
}

// The flag and the pose are separate: the latest call among this, `setCry` and `noAnimation`
// decides the hands, while the cry flag stays as it was.
void QelPlayer::setCelebrate(bool celebrate) {
    celebrate_ = celebrate;
    if (celebrate)
        hands_->setCelebrateAnimation();
    else
        hands_->reset();
}

void QelPlayer::setCry(bool cry) {
    cry_ = cry;
    if (cry)
        hands_->setCryAnimation();
    else
        hands_->reset();
}

void QelPlayer::noAnimation() { hands_->setNoAnimation(); }

} // namespace sport
