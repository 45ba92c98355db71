/*
 * Gives a match its ball: a round body, a picture with shading, timed changes of size and
 * visibility, and the reactions to contacts. A serve runs through prepareForGame, which freezes
 * the ball and forgets who touched it, then startGame, which lets it collide again, and
 * enablePhysics, which restores its gravity. In play each new contact is treated as ground,
 * power-up or anything else. The effects of a power-up wait in effectHolder_ until
 * lastPlayerTouched_ decides which figure receives them.
 */
#include "sport/objects/MatchBall.h"

#include "platform/audio/SoundManager.h"
#include "platform/framework/Engine.h"
#include "platform/framework/State.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Picture.h"
#include "ruze/effects/EffectReceiver.h"
#include "ruze/objects/Collectible.h"
#include "sport/effects/BallEffectHolder.h"
#include "sport/effects/EffectType.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/level/ILevel.h"
#include "sport/objects/OneShotEffects.h"
#include "sport/objects/QelPlayer.h"
#include "sport/physx/CollisionConstants.h"
#include "sport/physx/Terrain.h"

namespace sport {
namespace {

constexpr const char* TEXTURE = "ball";
constexpr int RADIUS_MARGIN = 3;
constexpr double VISIBLE_ALPHA = 0.999;
/// A slower bounce raises no dust.
constexpr double BOUNCE_EFFECT_SPEED = 120;
constexpr int BOUNCE_EFFECT_GROUP = 5;
/// The speed at which a contact sounds at volume 1.
constexpr double FULL_VOLUME_SPEED = 200;
constexpr double MAX_VOLUME = 2;
constexpr int CASH_FACTOR = 2;

constexpr platform::InteractionFilter IN_PLAY{CollisionConstants::BALL_GROUP, CollisionConstants::BALL_MASK,
                                              CollisionConstants::BALL_GROUP, CollisionConstants::BALL_MASK};
constexpr platform::InteractionFilter OUT_OF_PLAY{0, 0, 0, 0};

platform::ObjectParams withBallShape(platform::ObjectParams params) {
    // A picture 40 wide gives a radius of 23.
    params.radius = half(ruze::AAssets::getTexture(TEXTURE)->width()) + RADIUS_MARGIN;
    params.registration = platform::Registration::TOP_LEFT;
    return params;
}

Ref<Image> makeCentredImage(const char* texture) {
    const Ref<Image> image = ruze::makeImage(texture);
    image->centerPivot();
    return image;
}

void restart(Timer& timer, double seconds) {
    timer.reset();
    // The timer counts in milliseconds, so 2.5 seconds become 2500. The reset before it makes a
    // running timer count the whole new time.
    timer.setDelay(seconds * 1000);
    timer.start();
}

} // namespace

// The state has to be an ILevel, because handing on effects and paying coins ask it for the two
// figures.
MatchBall::MatchBall(std::string name, const platform::ObjectParams& params)
    : GamePhysicsObject(std::move(name), withBallShape(params)), levelRef_(dynamic_cast<ILevel*>(stateReference())),
      effectHolder_(make<BallEffectHolder>("EH")), graphics_(make<Sprite>()),
      ballGraphic_(graphics_->addChild(makeCentredImage(TEXTURE))),
      ballShading_(graphics_->addChild(makeCentredImage("ball_odlesk"))) {}

void MatchBall::construct() {
    GamePhysicsObject::construct();
    setView(graphics_);
    setUpdateCallEnabled(true);
    setBeginContactCallEnabled(true);
    // Each timer ends in the method that also serves for an early end, which is why those methods
    // stop their timer themselves.
    sizeChangeTimer_.onComplete_Sig.add(this, &MatchBall::resetSize);
    makeInvisibleTimer_.onComplete_Sig.add(this, &MatchBall::endInvisibility);
}

void MatchBall::onDispose() {
    // The timers stop first, since one that fired later would reach for a body and a picture that
    // are being taken down.
    sizeChangeTimer_.stop();
    makeInvisibleTimer_.stop();
    disposeAndReset(effectHolder_);
    disposeAndReset(effectReceiver_);
    GamePhysicsObject::onDispose();
}

void MatchBall::update(double timeDelta) {
    GamePhysicsObject::update(timeDelta);
    // The shading sits inside the picture that turns with the ball; the opposite angle keeps its
    // light in place. A rotation of 90 degrees gives it -PI / 2.
    ballShading_->setRotation(-degToRad(rotation()));
}

// Body

void MatchBall::addPhysics() {
    GamePhysicsObject::addPhysics();
    // The base call has to come first, because there are no shapes to scale before it. A bigScale
    // of 2 halves them and leaves the picture alone.
    body()->scaleShapes(1 / bigScale);
}

void MatchBall::createBody() {
    GamePhysicsObject::createBody();
    body()->addCallbackType(BALL_CB_TYPE);
    effectReceiver_ = createEffectReceiver();
}

void MatchBall::createMaterial() {
    GamePhysicsObject::createMaterial();
    material().density = 0.4;
    material().elasticity = 0.98;
}

void MatchBall::createFilter() { body()->setShapeFilters(IN_PLAY); }

double MatchBall::angularVel() const { return body()->angularVel(); }

void MatchBall::setAngularVel(double velocity) { body()->setAngularVel(velocity); }

void MatchBall::setLastPlayerTouched(QelPlayer* player) { lastPlayerTouched_ = player; }

// Serving

void MatchBall::setPhysicsEnabled(bool enabled) {
    body()->setShapeFilters(enabled ? IN_PLAY : OUT_OF_PLAY);
    setBeginContactCallEnabled(enabled);
    if (enabled) return;
    // The filters alone would let the ball drift on, so its speed and spin are cleared too.
    setVelocity({});
    setAngularVel(0);
    // A served ball hangs in place until enablePhysics puts this back.
    body()->setGravMassScale(0);
}

void MatchBall::prepareForGame(Point position) {
    endInvisibility();
    lastPlayerTouched_.reset();
    setPhysicsEnabled(false);
    // Moved only once the physics is off, so the ball touches nothing at its new place.
    setPosition(position);
}

void MatchBall::startGame() {
    effectHolder_->removeEffects();
    setPhysicsEnabled(true);
}

void MatchBall::enablePhysics() { body()->setGravMassScale(defaultGravMassScale); }

// Contacts

void MatchBall::handleBeginContact(const platform::Contact& contact) {
    // Ground raises dust and a power-up is collected, both without the contact sound. Other
    // contacts sound louder with speed: 100 gives a volume of 0.5, and from 400 on it stays at 2.
    if (contact.other<Terrain>())
        showBounce(contact.point);
    else if (auto* powerUp = contact.other<ruze::Collectible>())
        collect(*powerUp);
    else
        playNamedSound(contactSound(contact), std::min(velocity().length() / FULL_VOLUME_SPEED, MAX_VOLUME));

    // Up is negative, so this caps the rise and not the fall: with a maxYVelocity of 600, -700
    // becomes -600 while 700 stays.
    if (velocity().y < -maxYVelocity) body()->setVelocityY(-maxYVelocity);
}

std::string_view MatchBall::contactSound(const platform::Contact&) const { return "Tenis_Odraz_2_od_Zeme"; }

void MatchBall::playNamedSound(std::string_view name, double volume) {
    playSound(platform::Engine::instance().sound().getSound(name), volume);
}

void MatchBall::showBounce(Point place) {
    // Only the vertical speed counts, so a fast but flat touch raises no dust.
    if (std::abs(velocity().y) <= BOUNCE_EFFECT_SPEED) return;
    state()->add(
        make<BounceEffect>("be", platform::ObjectParams{.x = place.x, .y = place.y, .group = BOUNCE_EFFECT_GROUP}));
}

// Power-ups

void MatchBall::collect(ruze::Collectible& powerUp) {
    powerUp.onCollected(this);
    if (effectHolder_->effects().empty()) return;
    // Before the first hit there is no figure to choose by, so the effects are simply dropped.
    if (lastPlayerTouched_) handOnEffects();
    effectHolder_->removeEffects();
}

void MatchBall::handOnEffects() {
    const bool hitByPlayer2 = lastPlayerTouched() == levelRef_->player_2();
    QelPlayer* opponent = hitByPlayer2 ? levelRef_->player_1() : levelRef_->player_2();
    // The first effect decides for all of them. If player 1 hit last, SELF picks player 1 and any
    // other type picks player 2.
    QelPlayer* target =
        effectHolder_->effects().front()->objectType == EffectType::SELF ? lastPlayerTouched() : opponent;

    // The old power-ups must end before the new effects are applied, or the new ones would be
    // switched off with them.
    target->turnOffAllPowerUps();
    if (hitByPlayer2) UserData::current().globalStats().increment(UserDataGlobalPID::collectiblesCollected);
    effectHolder_->applyEffects(target->effectReceiver());
}

void MatchBall::addCashBonus(int amount) {
    // Coins are paid only while player 2 was the last to touch the ball.
    if (!lastPlayerTouched_ || lastPlayerTouched() != levelRef_->player_2()) return;
    // Multiplied as a double, so a large amount cannot overflow an int in the product; 5 pays 10.
    const int coins = toInt(static_cast<double>(amount) * CASH_FACTOR);
    Currency::getInstance().addCoins(coins);
    onCoinsPaid(coins);
    if (platform::ManagedSound* sound = EffectType::getPowerUpSound(EffectType::CASH_BONUS)) sound->play();
}

// Size and visibility

void MatchBall::scaleBall(double newScale, int duration) {
    applyScale(newScale);
    restart(sizeChangeTimer_, duration);
}

void MatchBall::resetSize() {
    sizeChangeTimer_.stop();
    if (activeScale_ != normalScale) applyScale(normalScale);
}

void MatchBall::applyScale(double scale) {
    // scaleShapes multiplies the present size, so the factor is relative: from 1 to 2 it is 2, and
    // from 2 to 0.5 it is 0.25. The picture below takes the scale as it is. A scale of 0 must not
    // be passed, since the next change divides by it.
    body()->scaleShapes(scale / activeScale_);
    activeScale_ = scale;
    graphics_->setScale(scale);
}

void MatchBall::makeInvisible(double alpha, double duration) {
    // A second call while the first is running starts the time over, so the durations do not add
    // up.
    restart(makeInvisibleTimer_, duration);
    graphics_->setAlpha(alpha);
}

void MatchBall::endInvisibility() {
    // prepareForGame comes here too, so a serve starts with a visible ball and no old timer
    // running into it.
    makeInvisibleTimer_.stop();
    graphics_->setAlpha(VISIBLE_ALPHA);
}

} // namespace sport
