#pragma once

#include "platform/framework/InputController.h"
#include "sport/controls/IPlayerAI.h"
#include "team/Prelude.h"
#include "team/controls/AISetup.h"

namespace sport {
class ILevel;
class PlayerSetup;
class QelPlayer;
} // namespace sport

namespace team {

/// The computer player. It presses the actions that a person would, on its default channel, with a behaviour that is
/// drawn at every kick-off and with handicaps that keep the score close.
class PlayerAI final : public platform::InputController, public sport::IPlayerAI {
public:
    enum Behaviour { OFFENSIVE, DEFENSIVE, MIXED };

    /// The bounds of every handicap, in percent.
    static constexpr int minStrengthMod = 50;
    static constexpr int maxStrengthMod = 140;

    /// Gives the figure a copy of its stats, on which the handicaps act.
    PlayerAI(sport::QelPlayer& player, sport::QelPlayer& opponent, sport::ILevel& level, const AISetup& aiSetup);

    [[nodiscard]] const AISetup& aiSetup() const { return aiSetup_; }
    [[nodiscard]] Behaviour behaviour() const { return behaviour_; }
    void setBehaviour(Behaviour behaviour);
    /// The extra chance of a defensive jump, and the extra distance from the ball, of a computer that is behind.
    [[nodiscard]] double jumpChanceModifier() const { return jumpChanceModifier_; }
    [[nodiscard]] int quickSpeedOffset() const { return quickSpeedOffset_; }

    /// For every kick-off.
    void updateDifficulty();
    void update() override;

private:
    enum class Direction { GO_LEFT, GO_RIGHT, STOP };

    /// The ball as the figure sees it, in whole pixels.
    struct Sighting {
        /// Towards the net.
        int dx = 0;
        /// Above the figure's feet.
        int dy = 0;
    };

    void onBehaviourChanged();
    [[nodiscard]] int lead() const;
    void scaleBasics(double factor);
    void applyHandicaps(int lead);

    void decide();
    /// The two answer the x to walk to.
    [[nodiscard]] double defend(Sighting ball);
    [[nodiscard]] double attack(Sighting ball);
    [[nodiscard]] bool wantsToStrike(Sighting ball, double strikingY) const;
    void gotoX(double target);
    void hold(Direction direction);

    /// 1 when the net is to the right, else -1.
    [[nodiscard]] int facing() const { return leftSide_ ? 1 : -1; }
    [[nodiscard]] int range() const;
    /// The place that lies that share of the range from its end on the opponent's side.
    [[nodiscard]] double spotAt(double share) const;
    [[nodiscard]] int distanceFromBall() const { return currentAISetup_.offsetFromTheBall + quickSpeedOffset_; }
    [[nodiscard]] double spotBehindBall() const;

    Weak<sport::QelPlayer> player_;
    Weak<sport::QelPlayer> opponent_;
    Weak<sport::ILevel> levelReference_;
    Ref<sport::PlayerSetup> originalPlayerSetup_;
    Ref<sport::PlayerSetup> adaptivePlayerSetup_;
    AISetup aiSetup_;
    AISetup currentAISetup_;
    bool leftSide_;

    Behaviour behaviour_ = DEFENSIVE;
    Direction state_ = Direction::STOP;
    bool defending_ = false;
    int framesToDecision_ = 0;
    /// The attack zone: where the figure goes for the ball.
    int minX_ = 0;
    int maxX_ = 0;
    /// The present shift of the highest ball that it jumps at.
    double randomness_ = 0;
    double jumpChanceModifier_ = 0;
    int quickSpeedOffset_ = 0;
};

} // namespace team
