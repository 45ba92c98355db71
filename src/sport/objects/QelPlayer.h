#pragma once

#include "ruze/objects/GamePhysicsObject.h"
#include "sport/Prelude.h"
#include "sport/objects/PlayerSide.h"

#include <span>

namespace platform {
class TargetPoint;
}

namespace ruze {
class EffectReceiver;
}

namespace sport {

class ArrowPointer;
class FixedHands;
class IBall;
class ILevel;
class PlayerSetup;
class PowerUpOverlay;

/// A figure of a match: a big head on a small body, whose origin is the head's centre. It stands, knows the ground,
/// times its hits and suffers power-ups, but reads no input: that is `ControlledPlayer`'s part.
///
/// It must be built while its level, an `ILevel`, is the engine's current state. The body and the effect receiver
/// exist once the level has added it.
class QelPlayer : public ruze::GamePhysicsObject {
public:
    static constexpr double NEG_PI_DIV_2 = -PI / 2;
    /// Of the whole figure, body and pictures.
    static constexpr double PLAYER_SCALE = 0.8;

    /// `name` is a roster id; any other throws ArgumentError. Without a setup the figure gets a default one.
    QelPlayer(std::string name, int minX, int maxX, IBall* ball, PlayerSide playerSide,
              PlayerSetup* playerSetup = nullptr, const platform::ObjectParams& params = {});

    /// Null once the level, or the figure, has ended.
    [[nodiscard]] ILevel* levelRef() const { return levelRef_; }
    [[nodiscard]] PlayerSide playerSide() const { return playerSide_; }
    [[nodiscard]] bool isLeftSide() const { return playerSide_ == PlayerSide::PLAYER_LEFT_SIDE; }
    [[nodiscard]] int minX() const { return minX_; }
    [[nodiscard]] int maxX() const { return maxX_; }
    [[nodiscard]] const Ref<PlayerSetup>& playerSetup() const { return playerSetup_; }
    void setPlayerSetup(Ref<PlayerSetup> setup) { playerSetup_ = std::move(setup); }
    [[nodiscard]] ruze::EffectReceiver* effectReceiver() const { return effectReceiver_; }
    [[nodiscard]] bool isBodyShape(const platform::Shape* shape) const { return shape && shape == bodyShape_; }

    /// Takes the name and the pictures of another roster entry. Throws ArgumentError for an unknown id.
    void changePlayer(std::string playerID);
    [[nodiscard]] FixedHands& hands() const { return *hands_; }
    [[nodiscard]] Image& headImage() const { return *headImage_; }
    /// The aim arrow on the ball; hidden at first.
    [[nodiscard]] ArrowPointer& pointerRef() const { return *pointerRef_; }
    [[nodiscard]] PowerUpOverlay& effectCSOverlay() const { return *effectCSOverlay_; }
    /// Takes the power-up overlay along, to the group above.
    void setGroup(int group) override;

    void update(double timeDelta) override;

    // Controls

    [[nodiscard]] int inputChannel() const { return inputChannel_; }
    void setInputChannel(int channel) { inputChannel_ = channel; }
    void setUpKeyboardControls(bool enabled, int inputChannel);
    [[nodiscard]] bool keyboardControlsEnabled() const { return keyboardControlsEnabled_; }
    [[nodiscard]] bool controlsEnabled() const { return controlsEnabled_; }
    /// Switching them off also brings the figure to a stand.
    void setControlsEnabled(bool enabled);

    /// The input that was seen in this frame.
    [[nodiscard]] bool hitActionPressed() const { return hitActionPressed_; }
    [[nodiscard]] bool jumpActionPressed() const { return jumpActionPressed_; }
    [[nodiscard]] bool leftActionPressed() const { return leftActionPressed_; }
    [[nodiscard]] bool rightActionPressed() const { return rightActionPressed_; }

    [[nodiscard]] bool onGround() const { return onGround_; }
    /// Orders a jump for this frame.
    void jump() { jumpOrdered_ = true; }
    [[nodiscard]] bool jumpOrdered() const { return jumpOrdered_; }

    // Hits

    /// Hits a ball that is in range. Otherwise it swings, and a second request during that swing can still hit.
    virtual void onHitActionPressed();
    [[nodiscard]] bool inRange() const { return inRange_; }
    /// The frames until a new swing may start.
    [[nodiscard]] int hitDelayCountdown() const { return hitDelayCountdown_; }
    /// The velocity that a hit would give the ball now, and its angle in radians.
    [[nodiscard]] Point hitReflect() const { return hitReflect_; }
    [[nodiscard]] double hitAngle() const { return hitAngle_; }

    // Poses

    [[nodiscard]] bool celebrate() const { return celebrate_; }
    void setCelebrate(bool celebrate);
    [[nodiscard]] bool cry() const { return cry_; }
    void setCry(bool cry);
    void noAnimation();

    // Power-up states. Each lasts its seconds of real time, through any pause, and starts anew when started again.
    // An end resets the factors of its own state and hides the overlay, whatever else is running.

    /// Freezes the figure.
    void turnOffControls(double duration);
    /// Sticks it in bubble gum.
    void turnOffJumps(double duration);
    /// Slime below 1, speed above.
    void modifyMovement(double duration, double modifier);
    /// Puts it in plaster; `modifier` scales its walk.
    void turnOffKicks(double duration, double modifier);
    void modifyHitStrength(double modifier, int duration);
    void boostJumps(int duration, double boost);
    /// Lasts `modifier` seconds; the duration is not read.
    void fart(int duration, double modifier);
    void modifyBounceBoost(int duration, double modifier);
    void switchControls(int duration);
    /// Runs the end of every state, started or not, and so always switches the controls on.
    void turnOffAllPowerUps();
    /// Moves the fart's emitter to the figure.
    void updateFartPos();

    [[nodiscard]] bool isFrozen() const { return isFrozen_; }
    [[nodiscard]] bool isInBubbleGum() const { return isInBubbleGum_; }
    [[nodiscard]] bool jumpEnabled() const { return jumpEnabled_; }
    [[nodiscard]] bool hitEnabled() const { return hitEnabled_; }
    [[nodiscard]] bool switchedControls() const { return switchedControls_; }
    [[nodiscard]] bool farting() const { return farting_; }
    [[nodiscard]] double movementModifier() const { return movementModifier_; }
    [[nodiscard]] double jumpBoost() const { return jumpBoost_; }
    [[nodiscard]] double hitStrengthModifier() const { return hitStrengthModifier_; }
    [[nodiscard]] double bounceBoostModifier() const { return bounceBoostModifier_; }

protected:
    void construct() override;
    void onDispose() override;
    void createBody() override;
    void createMaterial() override;
    void createShape() override;
    void createFilter() override;
    void handleBeginContact(const platform::Contact& contact) override;
    void handleEndContact(const platform::Contact& contact) override;

    /// Runs right after the body is built. The default is a `PlayerEffectReceiver`.
    [[nodiscard]] virtual Ref<ruze::EffectReceiver> createEffectReceiver();
    /// The swing that misses.
    virtual void outOfReachHit() {}
    /// Sends the ball off at `hitReflect()`.
    virtual void hitTheBall();
    /// Hits if a swing that missed is still under way and the ball has come into range.
    void hitIfBuffered();
    /// Throws TypeError without a ball.
    [[nodiscard]] IBall& ballRef() const { return *ballRef_; }
    void setStandingFriction();
    void setWalkingFriction();

    // What a subclass drives from frame to frame.
    bool onGround_ = false;
    bool jumpOrdered_ = false;
    bool inRange_ = false;
    int hitDelayCountdown_ = 0;
    bool useDelayedKick_ = false;
    Point playerOrigin_; ///< The centre of the reach.
    Point hitDirection_; ///< Of length 1.
    Point hitReflect_;
    double hitAngle_ = 0;
    bool hitActionPressed_ = false;
    bool jumpActionPressed_ = false;
    bool leftActionPressed_ = false;
    bool rightActionPressed_ = false;

private:
    /// A power-up state's timer, and what undoes the state.
    struct TimedState {
        Timer QelPlayer::*timer;
        void (QelPlayer::*end)();
    };

    void buildView();

    /// In the order in which `turnOffAllPowerUps` ends them.
    [[nodiscard]] static std::span<const TimedState> timedStates();
    void connectStateTimers();
    /// Shows the overlay with the icon of that type, and plays the type's sound.
    void announce(int effectType);
    void setPictureVisible(bool visible);
    void setFarting(bool farting);
    void endFreeze();
    void endNoJumps();
    void endMovementModifier();
    void endNoKicks();
    void endHitStrength();
    void endJumpBoost();
    void endFart();
    void endBounceBoost();
    void endSwitchedControls();

    int minX_;
    int maxX_;
    PlayerSide playerSide_;
    Ref<PlayerSetup> playerSetup_;
    Weak<ILevel> levelRef_;
    Weak<IBall> ballRef_;
    Ref<ruze::EffectReceiver> effectReceiver_;

    Ref<FixedHands> hands_;
    Ref<Image> bodyImage_;
    Ref<Image> headImage_;
    Ref<ArrowPointer> pointerRef_;
    Ref<PowerUpOverlay> effectCSOverlay_;
    Weak<platform::Shape> bodyShape_;
    /// One entry for each ground contact that has begun and not ended.
    std::vector<Weak<platform::Body>> groundContacts_;

    int inputChannel_ = 0;
    bool controlsEnabled_ = true;
    bool keyboardControlsEnabled_ = false;
    bool celebrate_ = false;
    bool cry_ = false;

    bool isFrozen_ = false;
    bool isInBubbleGum_ = false;
    bool jumpEnabled_ = true;
    bool hitEnabled_ = true;
    bool switchedControls_ = false;
    bool farting_ = false;
    double movementModifier_ = 1;
    double jumpBoost_ = 1;
    double hitStrengthModifier_ = 1;
    double bounceBoostModifier_ = 1;
    Ref<platform::TargetPoint> fartPosition_;

    Timer controlsOffTimer_;
    Timer noJumpTimer_;
    Timer movementModifierTimer_;
    Timer kickDisabledTimer_;
    Timer hitStrengthTimer_;
    Timer jumpBoostTimer_;
    Timer fartTimer_;
    Timer bounceBoostTimer_;
    Timer switchedControlsTimer_;
};

} // namespace sport
