#pragma once

#include "ruze/levels/ALevel.h"
#include "sport/level/Scenery.h"
#include "tennis/level/Court.h"
#include "tennis/level/ITennisLevel.h"
#include "tennis/level/Umpire.h"

#include <optional>
#include <vector>

namespace platform {
class InputController;
class SpriteObject;
} // namespace platform

namespace ruze {
class Button;
class Effect;
class SimpleParticlesObject;
} // namespace ruze

namespace sport {
class ControlSet;
class FrameRateProbe;
class PlayerSetup;
class PowerUpSpawner;
class Tears;
} // namespace sport

namespace tennis {

class Racket;
class RacketStats;
class TennisBall;
class TennisGameScoreDisplay;
class TennisLevelSettings;
class TennisPlayerAI;
class TennisQelPlayer;
class TennisSetScoreDisplay;
class TGame;
class TMatch;
class TSet;

/// One tennis match. It builds the scene, acts on the `Umpire`'s calls, and carries the score from point to point.
/// A subclass adds its windows, and what follows the end of the match.
///
/// TennisLevel.cpp holds the scene and its life, and TennisLevelPlay.cpp the course of the match.
class TennisLevel : public ruze::ALevel, public ITennisLevel, public PointState {
public:
    /// Game actions that the base leaves to its subclasses.
    static constexpr const char* EXIT_LEVEL = "exit";
    static constexpr const char* TUTORIAL = "tutorial";
    /// Opens the window of the touch layouts; the four after it apply one.
    static constexpr const char* SHOW_CONTROLS = "show_ctrls";
    static constexpr const char* SET_CTRL_LAYOUT_1 = "layout_1";
    static constexpr const char* SET_CTRL_LAYOUT_2 = "layout_2";
    static constexpr const char* SET_CTRL_LAYOUT_3 = "layout_3";
    static constexpr const char* SET_CTRL_LAYOUT_4 = "layout_4";
    /// The picture on the hit button.
    static constexpr const char* KICK_ICON = "btn_iko_shoot";

    /// Without settings it plays the default match. Throws `UninitializedError` for a match that was never started.
    TennisLevel(ruze::ALevelScreen* parentScreen, Ref<TennisLevelSettings> levelSettings);

    [[nodiscard]] TennisLevelSettings& levelSettings() const { return *levelSettings_; }
    [[nodiscard]] TMatch& currentMatch() const { return *currentMatch_; }
    /// Both are null in a level that was opened on an ended match.
    [[nodiscard]] TSet* currentSet() const { return currentSet_; }
    [[nodiscard]] TGame* currentGame() const { return currentGame_; }
    /// True once the level has dealt with the end of the match, which is later than `TMatch::matchEnded`.
    [[nodiscard]] bool matchEnded() const { return matchEnded_; }

    // The scene, which is there once the level has initialised

    [[nodiscard]] const Court& court() const { return court_; }
    [[nodiscard]] TennisBall& tennisBall() const { return *ball_; }
    [[nodiscard]] TennisQelPlayer& player(PlayerSide side) const { return *contestant(side).figure; }
    [[nodiscard]] TennisQelPlayer& player1() const { return player(LEFT); }
    [[nodiscard]] TennisQelPlayer& player2() const { return player(RIGHT); }
    /// Null unless the computer plays that side.
    [[nodiscard]] TennisPlayerAI* playerAI(PlayerSide side) const;
    [[nodiscard]] TennisPlayerAI* player1AI() const { return playerAI(LEFT); }
    [[nodiscard]] sport::PowerUpSpawner& powerUpSpawner() const { return *powerUpSpawner_; }
    /// The four touch buttons of channel 2.
    [[nodiscard]] sport::ControlSet& controls() const { return *controls_; }

    using State::add;
    platform::GameObject* add(const Ref<platform::GameObject>& object) override { return State::add(object.get()); }
    [[nodiscard]] sport::IBall* ball() const override;
    [[nodiscard]] sport::QelPlayer* player_1() const override;
    [[nodiscard]] sport::QelPlayer* player_2() const override;
    [[nodiscard]] int player_1Score() const override;
    [[nodiscard]] int player_2Score() const override;
    [[nodiscard]] bool isCupMatch() const override;
    [[nodiscard]] int netX() const override { return court_.netX(); }
    [[nodiscard]] int groundY() const override { return court_.groundY(); }
    [[nodiscard]] int courtSize() const override { return Court::SIZE; }
    [[nodiscard]] int levelWidth() const override { return toInt(requestedLvlSize().width); }
    [[nodiscard]] int levelHeight() const override { return toInt(requestedLvlSize().height); }
    void setFartState(const platform::Target& emitter, bool on) override;

    void startLevel() override;
    /// Opens the options, unless the match has ended or a window is open.
    void pause();
    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The back and menu keys open the options.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

    // The course of a point

    [[nodiscard]] int gameState() const override { return umpire_.state(); }
    /// Jumps to a state and forgets the ball's bounces; nothing else follows.
    void setGameState(int state);
    /// Enters a state. `ROUND_ENDED` saves the match and goes on, as far as the score says, to the end of the game, the
    /// set and the match; short of that, the next point starts a second later.
    void setState(int state);
    void startRound();
    /// Puts the figures and the ball in their places, and gives each figure its roster setup and its racket.
    virtual void prepareService();
    void endRound();
    /// Whether the ball's contacts with the court are judged.
    void setSensorsActive(bool on);
    /// A figure tosses or hits the ball; a hit's velocity is set after this.
    void playerHitTheBall(PlayerSide side);

protected:
    void initializeLevel() override;
    void onDispose() override;
    void onPlayingChange(bool playing) override;
    void onStageDeactivated() override;

    /// The last step of the initialisation, for a subclass's additions.
    virtual void extendedInitialisation() {}
    virtual void startMatch();
    virtual void leftPlayerScores() { awardPoint(LEFT); }
    virtual void rightPlayerScores() { awardPoint(RIGHT); }
    virtual void leftPlayerToLet() { serveLet(LEFT); }
    virtual void rightPlayerToLet() { serveLet(RIGHT); }
    virtual void leftPlayerFault() { serveFault(LEFT); }
    virtual void rightPlayerFault() { serveFault(RIGHT); }
    virtual void onGameEnded() {}
    virtual void onSetEnded() {}
    /// Shows who has won, and takes the power-ups and the controls away.
    virtual void onMatchEnded();

    /// Plays the ended match again from 0:0, which is saved at once, with the controls, boards and power-ups back.
    void replayMatch();
    /// Judges nothing more and starts no further point, so that the match may be disposed while the level lives on.
    void abandonMatch();

    /// The stage, unless another size was set before the initialisation.
    [[nodiscard]] Rect requestedLvlSize() const;
    void setRequestedLvlSize(const Rect& size) { requestedLvlSize_ = size; }
    [[nodiscard]] Timer& powerUpTimer() const;
    [[nodiscard]] std::vector<Ref<ruze::Effect>>& allowedPowerUps() const;

    [[nodiscard]] Racket& player1Racket() const { return *contestant(LEFT).racket; }
    [[nodiscard]] RacketStats& player1RacketStats() const { return *contestant(LEFT).racketStats; }
    /// For the figure as it stands, and for every later point.
    void setPlayer1RacketStats(Ref<RacketStats> stats);
    [[nodiscard]] RacketStats& player2RacketStats() const { return *contestant(RIGHT).racketStats; }
    [[nodiscard]] sport::PlayerSetup& player2preset() const { return *contestant(RIGHT).preset; }

    [[nodiscard]] TennisSetScoreDisplay& setScoreDisplay() const { return *setScoreDisplay_; }
    /// The level's object that shows and places that board.
    [[nodiscard]] platform::SpriteObject& setScoreDisplayCS() const { return *setScoreDisplayCS_; }
    [[nodiscard]] ruze::Button& optionsBtn() const { return *optionsBtn_; }

private:
    /// One of the match's two players, and the figure of the side that this player starts on.
    struct Contestant {
        Ref<sport::PlayerSetup> preset;
        Ref<Racket> racket;
        Ref<RacketStats> racketStats;
        int inputChannel = 0;
        Ref<TennisQelPlayer> figure;
        /// The computer or a peer; none for a person.
        Ref<platform::InputController> controller;
    };

    [[nodiscard]] Contestant& contestant(PlayerSide side) { return contestants_[static_cast<std::size_t>(side)]; }
    [[nodiscard]] const Contestant& contestant(PlayerSide side) const {
        return contestants_[static_cast<std::size_t>(side)];
    }

    void addBall();
    void addPlayer(PlayerSide side, const std::string& playerID, const std::string& racketID);
    void addController(PlayerSide side);
    void addScoreBoards();
    void addPowerUpSpawner();
    void setControlsActive(bool active);

    void leftSensorInTouched() { actOn(umpire_.courtTouched(LEFT)); }
    void rightSensorInTouched() { actOn(umpire_.courtTouched(RIGHT)); }
    void leftSensorOutTouched() { actOn(umpire_.outTouched(LEFT)); }
    void rightSensorOutTouched() { actOn(umpire_.outTouched(RIGHT)); }
    void middleSensorTouched() { umpire_.netTouched(); }
    void middleSensorBallTouched();

    void actOn(Call call);
    /// These three go through the hook of that side.
    void callPoint(PlayerSide winner) { winner == LEFT ? leftPlayerScores() : rightPlayerScores(); }
    void callLet(PlayerSide server) { server == LEFT ? leftPlayerToLet() : rightPlayerToLet(); }
    void callFault(PlayerSide server) { server == LEFT ? leftPlayerFault() : rightPlayerFault(); }
    void awardPoint(PlayerSide winner);
    void serveLet(PlayerSide server);
    void serveFault(PlayerSide server);

    void announce(const char* bubble, Point position);
    void showWinner(PlayerSide winner);
    void stopSwings();
    void updateScoreBoards();
    void takeCurrentSetAndGame();
    void scheduleNextPoint();
    void cancelNextPoint();
    /// The `PlayerIdx` of whoever plays on that side now, and the reverse.
    [[nodiscard]] int playerIdxOn(PlayerSide side) const;
    [[nodiscard]] PlayerSide sideOf(int playerIdx) const;

    Ref<TennisLevelSettings> levelSettings_;
    Ref<TMatch> currentMatch_;
    Ref<TSet> currentSet_;
    Ref<TGame> currentGame_;
    std::optional<Rect> requestedLvlSize_;

    Umpire umpire_;
    Weak<platform::DelayedCall> nextPoint_;
    bool matchEnded_ = false;

    sport::Scenery scenery_;
    Court court_;
    Ref<TennisBall> ball_;
    std::array<Contestant, 2> contestants_;
    Ref<sport::Tears> tears_;
    Weak<ruze::SimpleParticlesObject> fartParticles_;
    Ref<sport::PowerUpSpawner> powerUpSpawner_;
    Ref<sport::FrameRateProbe> frameRateProbe_;

    Ref<TennisGameScoreDisplay> gameScoreDisplay_;
    Ref<TennisSetScoreDisplay> setScoreDisplay_;
    Ref<platform::SpriteObject> setScoreDisplayCS_;
    Ref<ruze::Button> optionsBtn_;
    Ref<sport::ControlSet> controls_;
};

} // namespace tennis
