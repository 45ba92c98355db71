/*
 * Makes a controlled figure serve and hit a tennis ball. For a hit, aimShot checks the state of
 * the point, gathers the moment through swingNow and lets computeShot decide; it leaves the kind
 * of shot in smash_, which hitTheBall later reads to choose the animation, swoosh and sound. A
 * serve goes straight from the key press to the level. The racket's numbers enter through
 * racketStats_, while its look and sounds are set in updatePlayer.
 */
#include "tennis/objects/TennisQelPlayer.h"

#include "platform/audio/SoundManager.h"
#include "platform/framework/Engine.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/IBall.h"
#include "sport/objects/OneShotEffects.h"
#include "tennis/effects/TennisPlayerEffectReceiver.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/gameSetup/RacketStats.h"
#include "tennis/level/DrawGroup.h"
#include "tennis/level/TennisLevel.h"

namespace tennis {

using platform::ObjectParams;

namespace {

constexpr double HIT_VOLUME = 1.3;
/// Below the figure's position.
constexpr double SMASH_SWOOSH_OFFSET = 50;
constexpr double LOB_SWOOSH_OFFSET = 40;
constexpr double FULL_STAT = 100;

} // namespace

// The level is taken from the engine's current state; a state of another type leaves tennisLevel_
// null, and the methods below use it unchecked. Null stats are replaced by the default preset
// because the bonus methods read racketStats_ without a check.
TennisQelPlayer::TennisQelPlayer(std::string name, int minX, int maxX, sport::IBall* ball, PlayerSide playerSide,
                                 sport::PlayerSetup* playerSetup, RacketStats* racketStats, const ObjectParams& params)
    : ControlledPlayer(std::move(name), minX, maxX, ball, playerSide, playerSetup, params),
      tennisLevel_(dynamic_cast<TennisLevel*>(stateReference())),
      racketStats_(racketStats ? Ref<RacketStats>(racketStats) : make<RacketStats>(RacketPresets::RACKET_DEFAULT)) {}

// Keeps a reference to the given stats object, not a copy, so later changes to it count from the
// next swing. A new racket has to come through here: setRacketStats changes the numbers but
// neither texture nor sounds.
void TennisQelPlayer::updatePlayer(int playerIdx, sport::PlayerSetup& playerSetup, const Racket& racket,
                                   RacketStats& racketStats, int inputChannel) {
    changePlayer(playerSetup.playerID());
    hands().setHeldObjectTextureName(racket.textureName());
    playerIdx_ = playerIdx;
    racketStats_ = &racketStats;
    setPlayerSetup(&playerSetup);
    setInputChannel(inputChannel);

    const platform::SoundManager& sounds = platform::Engine::instance().sound();
    smashSound_ = sounds.getSound(racket.smashSoundName());
    lobSound_ = sounds.getSound(racket.lobSoundName());
    swingSound_ = sounds.getSound(racket.swingSoundName());
}

Ref<ruze::EffectReceiver> TennisQelPlayer::createEffectReceiver() {
    return make<TennisPlayerEffectReceiver>("ER", body(), this);
}

double TennisQelPlayer::speedBonus() const { return racketStats_->speedBonus(); }
double TennisQelPlayer::jumpBonus() const { return racketStats_->jumpBonus(); }

// The racket's bonus is added before the modifier multiplies: a hit strength of 10, a bonus of 2
// and a modifier of 1.5 give 18. The share uses the player's stat without the racket: 60 basic and
// 15 bonus give 0.75. A sum above 100 would push the blends in computeShot past their strong ends.
Swing TennisQelPlayer::swingNow(Stride stride) const {
    const sport::PlayerSetup& setup = *playerSetup();
    return {.side = playerSide(),
            .figure = position(),
            .ball = {ballRef().x(), ballRef().y()},
            .netX = static_cast<double>(tennisLevel_->netX()),
            .courtSize = static_cast<double>(tennisLevel_->courtSize()),
            .onGround = onGround(),
            .stride = stride,
            .strength = (setup.hitStrength() + racketStats_->strengthBonus()) * hitStrengthModifier(),
            .strengthShare = (setup.strengthBasic() + setup.strengthBonus()) / FULL_STAT};
}

// Empty either when the point's state forbids this side to hit or when the ball is out of reach.
// In both cases smash_ keeps the value of the last shot that succeeded.
std::optional<Point> TennisQelPlayer::aimShot(Stride stride) {
    if (!PointState::mayHit(tennisLevel_->gameState(), playerSide())) return {};
    const std::optional<Shot> shot = computeShot(*playerSetup(), swingNow(stride));
    if (!shot) return {};
    smash_ = shot->smash;
    return shot->velocity;
}

// While this side is due to serve, the press only notifies the level and no shot is aimed.
void TennisQelPlayer::onHitActionPressed() {
    if (tennisLevel_->gameState() == PointState::toServe(playerSide()))
        tennisLevel_->playerHitTheBall(playerSide());
    else
        ControlledPlayer::onHitActionPressed();
}

// A miss borrows the lob's animation but plays the swing sound, and without the raised volume of a
// real hit.
void TennisQelPlayer::outOfReachHit() {
    hands().startLobAnimation();
    playSound(swingSound_);
}

void TennisQelPlayer::hitTheBall() {
    // The level is told first, while the ball still has its old velocity and its former last
    // player.
    tennisLevel_->playerHitTheBall(playerSide());
    sport::IBall& ball = ballRef();
    tennisLevel_->add(
        make<sport::HitEffect>("hitEffect", ObjectParams{.x = ball.x(), .y = ball.y(), .group = DrawGroup::HITS}));
    ball.setVelocity(hitReflect());
    ball.setLastPlayerTouched(this);
    // Relies on aimShot having set smash_ for this very hit.
    smash_ ? showSmash() : showLob();
}

void TennisQelPlayer::showSmash() {
    hands().startSmashAnimation();
    tennisLevel_->add(make<sport::InvertedKickEffect>(
        "kickEffect",
        ObjectParams{.x = x(), .y = y() + SMASH_SWOOSH_OFFSET, .group = DrawGroup::HITS, .inverted = inverted()}));
    playSound(smashSound_, HIT_VOLUME);
}

void TennisQelPlayer::showLob() {
    hands().startLobAnimation();
    tennisLevel_->add(make<sport::KickEffect>(
        "kickEffect",
        ObjectParams{.x = x(), .y = y() + LOB_SWOOSH_OFFSET, .group = DrawGroup::HITS, .inverted = inverted()}));
    playSound(lobSound_, HIT_VOLUME);
}

void TennisQelPlayer::onDispose() {
    // After this the level is gone for the figure, so nothing that reads the court or the point
    // may run any more.
    tennisLevel_.reset();
    ControlledPlayer::onDispose();
}

} // namespace tennis
