#include "tennis/objects/TennisBall.h"

#include "platform/audio/SoundManager.h"
#include "platform/framework/Engine.h"
#include "platform/framework/State.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Picture.h"
#include "ruze/objects/Collectible.h"
#include "sport/assets/SoundAssets.h"
#include "sport/effects/BallEffectHolder.h"
#include "sport/effects/EffectType.h"
#include "sport/gameData/Currency.h"
#include "sport/level/ILevel.h"
#include "sport/objects/OneShotEffects.h"
#include "sport/objects/QelPlayer.h"
#include "sport/physx/CollisionConstants.h"
#include "sport/physx/Terrain.h"
#include "tennis/effects/TennisBallEffectReceiver.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/level/DrawGroup.h"
#include "tennis/objects/Net.h"

namespace tennis {

using sport::CollisionConstants;
using sport::SoundAssets;

namespace {

/// The nominal radius is the picture's plus this margin; the body is then shrunk, so that it just sinks into the grass.
constexpr double RADIUS_MARGIN = 3;
constexpr double BODY_SHRINKING = 1.5;
constexpr double DENSITY = 0.4;
constexpr double ELASTICITY = 0.98;
constexpr double VISIBLE_ALPHA = 0.999;

constexpr double BOUNCE_EFFECT_SPEED = 120;
/// A contact at this speed sounds as recorded.
constexpr double FULL_VOLUME_SPEED = 200;
constexpr double MAX_VOLUME = 2;
constexpr int CASH_MULTIPLIER = 2;

constexpr platform::InteractionFilter IN_PLAY{CollisionConstants::BALL_GROUP, CollisionConstants::BALL_MASK,
                                              CollisionConstants::BALL_GROUP, CollisionConstants::BALL_MASK};
constexpr platform::InteractionFilter OUT_OF_PLAY{0, 0, 0, 0};

platform::ManagedSound* soundNamed(const char* name) { return platform::Engine::instance().sound().getSound(name); }

void runOnce(Timer& timer, double seconds) {
    timer.reset();
    timer.setDelay(seconds * 1000);
    timer.start();
}

} // namespace

TennisBall::TennisBall(std::string name, const platform::ObjectParams& params)
    : GamePhysicsObject(std::move(name), params), level_(dynamic_cast<sport::ILevel*>(stateReference())) {}

void TennisBall::construct() {
    GamePhysicsObject::construct();
    picture_ = make<Sprite>();
    ballImage_ = picture_->addChild(ruze::makeImage("ball"));
    highlight_ = picture_->addChild(ruze::makeImage("ball_odlesk"));
    ballImage_->centerPivot();
    highlight_->centerPivot();
    setView(picture_);
    setRegistration(platform::Registration::TOP_LEFT);
    setRadius(half(ballImage_->width()) + RADIUS_MARGIN);

    effectHolder_ = make<sport::BallEffectHolder>("EH");
    effectReceiver_ = make<TennisBallEffectReceiver>("ER", nullptr, this);
    sizeTimer_.onComplete_Sig.add(this, &TennisBall::resetSize);
    invisibleTimer_.onComplete_Sig.add(this, &TennisBall::makeVisible);
    setUpdateCallEnabled(true);
}

void TennisBall::addPhysics() {
    GamePhysicsObject::addPhysics();
    body()->scaleShapes(1 / BODY_SHRINKING);
    body()->addCallbackType(BALL_CB_TYPE);
    effectReceiver_->setReceivingPhysicsBody(body());
    setPhysicsEnabled(true);
}

void TennisBall::createMaterial() {
    GamePhysicsObject::createMaterial();
    material().density = DENSITY;
    material().elasticity = ELASTICITY;
}

void TennisBall::update(double timeDelta) {
    GamePhysicsObject::update(timeDelta);
    // The light does not spin with the ball.
    highlight_->setRotation(-degToRad(rotation()));
}

void TennisBall::setLastPlayerTouched(sport::QelPlayer* player) { lastPlayerTouched_ = player; }

void TennisBall::setPhysicsEnabled(bool enabled) {
    body()->setShapeFilters(enabled ? IN_PLAY : OUT_OF_PLAY);
    setBeginContactCallEnabled(enabled);
    if (enabled) return;
    setVelocity({});
    setAngularVel(0);
    body()->setGravMassScale(0);
}

void TennisBall::prepareForGame(Point position) {
    makeVisible();
    lastPlayerTouched_.reset();
    setPhysicsEnabled(false);
    setPosition(position);
}

void TennisBall::startGame() {
    effectHolder_->removeEffects();
    setPhysicsEnabled(true);
}

void TennisBall::handleBeginContact(const platform::Contact& contact) {
    if (contact.other<sport::Terrain>())
        showBounce(contact.point);
    else if (auto* powerUp = contact.other<ruze::Collectible>())
        collect(*powerUp);
    else
        playContactSound(contact.other<Net>() ? SoundAssets::Tenis_Sit_1 : SoundAssets::Tenis_Odraz_2_od_Zeme);

    if (velocity().y < -maxYVelocity) body()->setVelocityY(-maxYVelocity);
}

void TennisBall::showBounce(Point position) {
    if (std::abs(velocity().y) <= BOUNCE_EFFECT_SPEED) return;
    level_->add(make<sport::BounceEffect>(
        "bounceEffect", platform::ObjectParams{.x = position.x, .y = position.y, .group = DrawGroup::FIGURES}));
}

void TennisBall::playContactSound(const char* name) {
    playSound(soundNamed(name), std::min(velocity().length() / FULL_VOLUME_SPEED, MAX_VOLUME));
}

void TennisBall::collect(ruze::Collectible& powerUp) {
    powerUp.onCollected(this);
    if (lastPlayerTouched_ && !effectHolder_->effects().empty()) handOverEffects(*lastPlayerTouched_);
    effectHolder_->removeEffects();
}

void TennisBall::handOverEffects(sport::QelPlayer& hitter) {
    const bool hitByPlayer2 = &hitter == level_->player_2();
    sport::QelPlayer& opponent = hitByPlayer2 ? *level_->player_1() : *level_->player_2();
    sport::QelPlayer& receiver =
        effectHolder_->effects().front()->objectType == sport::EffectType::SELF ? hitter : opponent;

    receiver.turnOffAllPowerUps();
    if (hitByPlayer2)
        sport::UserData::current().globalStats().increment(sport::UserDataGlobalPID::collectiblesCollected, 1);
    effectHolder_->applyEffects(receiver.effectReceiver());
}

void TennisBall::addCashBonus(int amount) {
    if (!lastPlayerTouched_ || lastPlayerTouched_ != level_->player_2()) return;
    const int coins = amount * CASH_MULTIPLIER;
    sport::Currency::getInstance().addCoins(coins);
    TennisUserData::current().addEarnedCoins(coins, false);
    if (auto* sound = sport::EffectType::getPowerUpSound(sport::EffectType::CASH_BONUS)) sound->play();
}

void TennisBall::scaleBall(double newScale, int duration) {
    setSizeScale(newScale);
    runOnce(sizeTimer_, duration);
    const bool big = newScale > 1;
    ballImage_->setTexture(ruze::AAssets::getTexture(big ? "ball_big" : "ball"));
    playSound(soundNamed(big ? SoundAssets::Effect_Large_Ball : SoundAssets::Effect_Small_Ball));
}

void TennisBall::resetSize() {
    if (sizeScale_ == 1) return;
    sizeTimer_.stop();
    setSizeScale(1);
}

void TennisBall::setSizeScale(double scale) {
    body()->scaleShapes(scale / sizeScale_);
    picture_->setScale(scale);
    sizeScale_ = scale;
}

void TennisBall::makeInvisible(double alpha, double duration) {
    picture_->setAlpha(alpha);
    runOnce(invisibleTimer_, duration);
}

void TennisBall::makeVisible() { picture_->setAlpha(VISIBLE_ALPHA); }

void TennisBall::onDispose() {
    sizeTimer_.stop();
    invisibleTimer_.stop();
    disposeAndReset(effectHolder_);
    disposeAndReset(effectReceiver_);
    GamePhysicsObject::onDispose();
}

} // namespace tennis
