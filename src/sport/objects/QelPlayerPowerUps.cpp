// The timed power-up states of QelPlayer.
#include "platform/display/Image.h"
#include "platform/framework/Target.h"
#include "sport/effects/EffectType.h"
#include "sport/level/ILevel.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/PowerUpOverlay.h"
#include "sport/objects/QelPlayer.h"

namespace sport {
namespace {

constexpr double BUBBLE_GUM_MOVEMENT = 0.5;
/// Of a figure in slime or in plaster.
constexpr double HAMPERED_JUMP = 0.5;
// Positive y points down: the spot lies 40 below the head's centre, just under the body box, which
// ends at 35.2.
constexpr Point FART_OFFSET{0, 40};

// Starts the timer over even if it is running, so a second power-up of a kind replaces the time
// left instead of adding to it. Seconds become milliseconds, 2.5 giving 2500; a zero, negative or
// NaN duration fails the comparison and gives 0.
void restart(Timer& timer, double seconds) {
    timer.reset();
    timer.setDelay(seconds > 0 ? seconds * 1000 : 0);
    timer.start();
}

} // namespace

// The one list that pairs a timer with its end, walked both to connect the timers and to turn
// everything off. A new state needs a row here, or its timer would run out unheard and
// `turnOffAllPowerUps` would pass it by.
std::span<const QelPlayer::TimedState> QelPlayer::timedStates() {
    static constexpr TimedState STATES[] = {
        {&QelPlayer::bounceBoostTimer_, &QelPlayer::endBounceBoost},
        {&QelPlayer::switchedControlsTimer_, &QelPlayer::endSwitchedControls},
        {&QelPlayer::movementModifierTimer_, &QelPlayer::endMovementModifier},
        {&QelPlayer::jumpBoostTimer_, &QelPlayer::endJumpBoost},
        {&QelPlayer::noJumpTimer_, &QelPlayer::endNoJumps},
        {&QelPlayer::controlsOffTimer_, &QelPlayer::endFreeze},
        {&QelPlayer::kickDisabledTimer_, &QelPlayer::endNoKicks},
        {&QelPlayer::hitStrengthTimer_, &QelPlayer::endHitStrength},
        {&QelPlayer::fartTimer_, &QelPlayer::endFart},
    };
    return STATES;
}

void QelPlayer::connectStateTimers() {
    for (const auto& [timer, end] : timedStates()) {
        (this->*timer).setRepeatCount(1);
        (this->*timer).onComplete_Sig.add(this, end);
    }
}

// The end is called directly because a stopped timer does not complete. Stopping first keeps the
// timer from running the end again later.
void QelPlayer::turnOffAllPowerUps() {
    for (const auto& [timer, end] : timedStates()) {
        (this->*timer).stop();
        (this->*end)();
    }
}

// Leaves the picture alone, so callers choose or hide it beforehand.
void QelPlayer::announce(int effectType) {
    effectCSOverlay_->setIcon(effectType);
    effectCSOverlay_->setShown(true);
    playSound(EffectType::getPowerUpSound(effectType));
}

void QelPlayer::setPictureVisible(bool visible) { effectCSOverlay_->effectImage().setVisible(visible); }

void QelPlayer::turnOffControls(double duration) {
    restart(controlsOffTimer_, duration);
    // This also sets the standing friction, so that a figure frozen while walking comes to a
    // stand.
    setControlsEnabled(false);
    isFrozen_ = true;
    hands_->animationEnabled = false;
    effectCSOverlay_->setPicture(PowerUpOverlay::ICE);
    announce(EffectType::ICE_CUBE);
}

void QelPlayer::endFreeze() {
    setControlsEnabled(true);
    isFrozen_ = false;
    hands_->animationEnabled = true;
    effectCSOverlay_->setShown(false);
}

void QelPlayer::turnOffJumps(double duration) {
    restart(noJumpTimer_, duration);
    jumpEnabled_ = false;
    isInBubbleGum_ = true;
    // Slime, speed and plaster write the same factor, and each overwrites it: gum on a figure with
    // a speed of 1.5 gives 0.5, not 0.75.
    movementModifier_ = BUBBLE_GUM_MOVEMENT;
    effectCSOverlay_->setPicture(PowerUpOverlay::BUBBLE_GUM);
    announce(EffectType::NO_JUMP);
}

void QelPlayer::endNoJumps() {
    jumpEnabled_ = true;
    isInBubbleGum_ = false;
    movementModifier_ = 1;
    effectCSOverlay_->setShown(false);
}

void QelPlayer::modifyMovement(double duration, double modifier) {
    restart(movementModifierTimer_, duration);
    movementModifier_ = modifier;
    // A modifier of 0.6 also halves the jump and shows the slime, 1.5 shows just the icon and
    // leaves the jump factor alone, and exactly 1 starts the timer without any display.
    if (modifier < 1) {
        jumpBoost_ = HAMPERED_JUMP;
        effectCSOverlay_->setPicture(PowerUpOverlay::SLIME);
        announce(EffectType::SLIME);
    } else if (modifier > 1) {
        setPictureVisible(false);
        announce(EffectType::SPEED);
    }
}

void QelPlayer::endMovementModifier() {
    movementModifier_ = 1;
    jumpBoost_ = 1;
    // Speed hides the picture, and `setPicture` only changes its texture, so it must be made
    // visible again for the next state that uses one.
    setPictureVisible(true);
    effectCSOverlay_->setShown(false);
}

void QelPlayer::turnOffKicks(double duration, double modifier) {
    restart(kickDisabledTimer_, duration);
    hitEnabled_ = false;
    hands_->animationEnabled = false;
    hands_->setHandsRotation(0);
    jumpBoost_ = HAMPERED_JUMP;
    movementModifier_ = modifier;
    effectCSOverlay_->setPicture(PowerUpOverlay::PLASTER);
    announce(EffectType::GYPSUM);
}

void QelPlayer::endNoKicks() {
    hitEnabled_ = true;
    hands_->animationEnabled = true;
    jumpBoost_ = 1;
    movementModifier_ = 1;
    effectCSOverlay_->setShown(false);
}

void QelPlayer::modifyHitStrength(double modifier, int duration) {
    restart(hitStrengthTimer_, duration);
    hitStrengthModifier_ = modifier;
    setPictureVisible(false);
    announce(EffectType::STRENGTH);
}

void QelPlayer::endHitStrength() {
    hitStrengthModifier_ = 1;
    setPictureVisible(true);
    effectCSOverlay_->setShown(false);
}

void QelPlayer::boostJumps(int duration, double boost) {
    restart(jumpBoostTimer_, duration);
    jumpBoost_ = boost;
    effectCSOverlay_->setPicture(PowerUpOverlay::SPRINGS);
    announce(EffectType::JUMP);
}

void QelPlayer::endJumpBoost() {
    jumpBoost_ = 1;
    effectCSOverlay_->setShown(false);
}

void QelPlayer::fart(int /*duration*/, double modifier) {
    // `setFarting` ignores an unchanged value, so a fart that is still running is ended first;
    // otherwise the level would not hear of the new one.
    setFarting(false);
    restart(fartTimer_, modifier);
    setPictureVisible(false);
    announce(EffectType::FART);
    // Comes before the level is told, so that the fart starts at the figure and not at an earlier
    // place.
    updateFartPos();
    setFarting(true);
}

void QelPlayer::endFart() {
    setFarting(false);
    setPictureVisible(true);
    effectCSOverlay_->setShown(false);
}

void QelPlayer::setFarting(bool farting) {
    // Lets `turnOffAllPowerUps` end a fart that was not started without calling the level.
    if (farting == farting_) return;
    farting_ = farting;
    if (levelRef_) levelRef_->setFartState(fartPosition_, farting);
}

void QelPlayer::updateFartPos() { fartPosition_->setPosition(position() + FART_OFFSET); }

void QelPlayer::modifyBounceBoost(int duration, double modifier) {
    restart(bounceBoostTimer_, duration);
    bounceBoostModifier_ = modifier;
    setPictureVisible(false);
    effectCSOverlay_->setShown(true);
    playSound(EffectType::getPowerUpSound(EffectType::STRENGTH));
}

void QelPlayer::endBounceBoost() {
    bounceBoostModifier_ = 1;
    setPictureVisible(true);
    effectCSOverlay_->setShown(false);
}

void QelPlayer::switchControls(int duration) {
    restart(switchedControlsTimer_, duration);
    switchedControls_ = true;
    setPictureVisible(false);
    effectCSOverlay_->setShown(true);
}

void QelPlayer::endSwitchedControls() {
    switchedControls_ = false;
    setPictureVisible(true);
    effectCSOverlay_->setShown(false);
}

} // namespace sport
