#pragma once

#include "platform/framework/InputController.h"
#include "ruze/utils/FastRandom.h"
#include "sport/controls/IPlayerAI.h"
#include "sport/controls/PlayerAction.h"
#include "tennis/Prelude.h"
#include "tennis/controls/TennisAISetup.h"
#include "tennis/level/PointState.h"

#include <array>

namespace sport {
class PlayerSetup;
class QelPlayer;
} // namespace sport

namespace tennis {

class ITennisLevel;

/// The computer opponent. It plays a figure by the actions that a person would press, in a style that is drawn for
/// each point, and with stats that follow how well the human of the current cup is doing.
class TennisPlayerAI final : public platform::InputController, public sport::IPlayerAI {
public:
    enum Behaviour { OFFENSIVE, DEFENSIVE, MIXED };
    enum Direction { GO_LEFT, GO_RIGHT, STOP };
    static constexpr PlayerSide LEFT_SIDE = LEFT;
    static constexpr PlayerSide RIGHT_SIDE = RIGHT;
    static constexpr const char* LEFT_ACTION = sport::PlayerAction::LEFT;
    static constexpr const char* RIGHT_ACTION = sport::PlayerAction::RIGHT;
    static constexpr const char* JUMP_ACTION = sport::PlayerAction::JUMP;
    static constexpr const char* HIT_ACTION = sport::PlayerAction::KICK;

    /// Both figures must stand on their sides. `player` gets the adaptive setup.
    TennisPlayerAI(sport::QelPlayer& player, sport::QelPlayer& opponent, ITennisLevel& level, TennisAISetup aiSetup);

    /// Draws the style, and adapts the figure's reach, speed, jump and eagerness, for the next point.
    void updateDifficulty();
    [[nodiscard]] Behaviour behaviour() const { return behaviour_; }
    /// Setting the present style changes nothing, so a controller that starts defensive keeps its mixed numbers.
    void setBehaviour(Behaviour behaviour);
    /// The controller's own copy of the player's setup.
    [[nodiscard]] const Ref<sport::PlayerSetup>& adaptivePlayerSetup() const { return adaptivePlayerSetup_; }
    [[nodiscard]] const TennisAISetup& aiSetup() const { return aiSetup_; }
    [[nodiscard]] double hitProbabilityFactor() const { return hitProbabilityFactor_; }

    void update() override;
    /// Finds its side from where the figures stand.
    void preGameUpdate();
    /// Takes over the figure's range.
    void onBehaviourChanged();

private:
    [[nodiscard]] const TennisAISetup& style() const { return styles_[currentStyle_]; }
    [[nodiscard]] bool isOthersServe() const;
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool ballIsOnItsSide() const;
    [[nodiscard]] int ballDistance() const;
    [[nodiscard]] double idlePosition() const;
    /// Jumps if the ball calls for it, and answers where to stand.
    [[nodiscard]] double followBall();
    [[nodiscard]] bool decidesToSwing();
    [[nodiscard]] bool stopsToSwing() const;
    void steerTo(int targetX);

    Weak<sport::QelPlayer> player_;
    Weak<sport::QelPlayer> opponent_;
    Weak<ITennisLevel> level_;
    TennisAISetup aiSetup_;
    Ref<sport::PlayerSetup> basePlayerSetup_;
    Ref<sport::PlayerSetup> adaptivePlayerSetup_;
    ruze::FastRandom random_ = ruze::FastRandom::randomlySeeded();

    /// By `Behaviour`.
    std::array<TennisAISetup, 3> styles_;
    Behaviour currentStyle_ = MIXED;
    Behaviour behaviour_ = DEFENSIVE;
    double hitProbabilityFactor_ = 1;

    PlayerSide side_ = LEFT;
    int minX_ = 0;
    int maxX_ = 0;
    Direction direction_ = STOP;
};

} // namespace tennis
