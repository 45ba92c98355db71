#pragma once

#include "ruze/levels/ALevel.h"
#include "sport/controls/ControlsLayout.h"
#include "sport/level/ILevel.h"
#include "sport/level/Scenery.h"
#include "sport/utils/SocialShare.h"
#include "team/Prelude.h"
#include "team/level/Court.h"
#include "team/objects/Ball.h"

#include <optional>

namespace platform {
class InputController;
}

namespace ruze {
class Button;
class NumberDisplay;
class SimpleParticlesObject;
} // namespace ruze

namespace sport {
class ControlSet;
class FrameRateProbe;
class LevelSettings;
class PowerUpSpawner;
class Tears;
struct PlayerControls;
} // namespace sport

namespace team {

class PlayerAI;
class ScoreLine;
class TeamPlayer;

/// A team-sport match: two figures strike a ball over a low net, against the clock.
///
/// A rally is a reset, a second's wait, the kick-up, and play until a sensor decides the point; the next one follows a
/// second later, on the loser's side. The ball may bounce once, within the lines, before it is struck back.
class Level : public ruze::ALevel, public sport::ILevel {
public:
    /// Ends the match with the score as it stands.
    static constexpr const char* EXIT_MP_LEVEL = "exit_mp";
    /// Asks whether to surrender.
    static constexpr const char* EXIT_SP_LEVEL = "exit_sp";
    /// The options window's help button; it travels on.
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* SHOW_CONTROLS_WND = "show_ctrls";
    static constexpr const char* SHOW_OPTIONS_WND = "WND_OPTIONS";
    static constexpr const char* SHOW_ACHIEVEMENTS_WND = "WND_ACHVMNTS";
    static constexpr const char* SET_CTRL_LAYOUT_1 = sport::ControlsLayout::ROW;
    static constexpr const char* SET_CTRL_LAYOUT_2 = sport::ControlsLayout::ROW_MIRRORED;
    static constexpr const char* SET_CTRL_LAYOUT_3 = sport::ControlsLayout::STACKED;
    static constexpr const char* SET_CTRL_LAYOUT_4 = sport::ControlsLayout::STACKED_MIRRORED;

    static constexpr const char* DEFAULT_PRESET = "pm28";
    static constexpr int maxPowerUps = 3;
    /// In seconds.
    static constexpr int powerUpSpawnRate = 5;
    /// The coins for sharing a victory, paid once in a cup.
    static constexpr int SHARE_REWARD = 50;

    /// Who has to strike the ball next: to serve it, or to return it.
    enum GameState { P1_SERV, P2_SERV, P1_TURN, P2_TURN };

    /// The user has chosen to go on after a cup match that ended with these scores of players 1 and 2.
    Signal<int, int> onCupMatchPlayed_Sig;

    /// Without settings it is a group match of the computer, on the left, against the user.
    explicit Level(ruze::ALevelScreen* parentScreen, Ref<sport::LevelSettings> levelSettings = nullptr,
                   std::string player1preset = DEFAULT_PRESET, std::string player2preset = DEFAULT_PRESET);

    using ALevel::add;
    platform::GameObject* add(const Ref<platform::GameObject>& object) override;
    /// The three are null until the level is built.
    [[nodiscard]] Ball* ball() const override { return ball_; }
    [[nodiscard]] sport::QelPlayer* player_1() const override;
    [[nodiscard]] sport::QelPlayer* player_2() const override;
    [[nodiscard]] int player_1Score() const override;
    [[nodiscard]] int player_2Score() const override;
    [[nodiscard]] bool isCupMatch() const override;
    [[nodiscard]] int groundY() const override { return groundY_; }
    /// This level keeps none.
    [[nodiscard]] int courtSize() const override { return 0; }
    [[nodiscard]] int levelWidth() const override { return toInt(requestedLvlSize().width); }
    [[nodiscard]] int levelHeight() const override { return toInt(requestedLvlSize().height); }
    void setFartState(const platform::Target& emitter, bool on) override;

    [[nodiscard]] sport::LevelSettings& levelSettings() const { return *levelSettings_; }
    [[nodiscard]] GameState gameState() const { return gameState_; }
    [[nodiscard]] bool matchEnded() const { return matchEnded_; }
    /// The clock has run out on a tie that may not stay one: the next point ends the match.
    [[nodiscard]] bool playingOverTime() const { return playingOverTime_; }
    /// Null for a side that the computer does not play.
    [[nodiscard]] PlayerAI* player1AI() const { return player1AI_; }
    [[nodiscard]] PlayerAI* player2AI() const { return player2AI_; }
    [[nodiscard]] const Court& court() const { return court_; }
    [[nodiscard]] sport::PowerUpSpawner& powerUpSpawner() const { return *powerUpSpawner_; }
    /// The touch buttons of channel 2.
    [[nodiscard]] sport::ControlSet& controls() const { return *controls_; }
    /// Shows the seconds played.
    [[nodiscard]] ruze::NumberDisplay& timeDisplay() const { return *timeDisplay_; }

    /// Where the ball and the figures start a rally.
    [[nodiscard]] Point ballResetPoint() const;
    [[nodiscard]] Point p1ResetPoint() const;
    [[nodiscard]] Point p2ResetPoint() const;

    void startLevel() override;
    /// Resets the court, and starts the rally a second later.
    void prepareNextSet();
    void resetGame();
    void startGame();
    /// Ends the power-ups and stops judging the ball.
    void endRound();
    /// Plays the match again from 0 : 0.
    virtual void onRestartMatch();

    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The back and menu keys open the options.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;
    /// Opens the options, unless the match has ended or a window is open.
    void pause();
    /// Posts a picture of the court to the social network.
    void shareScreen();

protected:
    static constexpr const char* KICK_ICON = "btn_ico_kick";

    void construct() override;
    void onDispose() override;
    void initializeLevel() override;
    /// The last step of the build; everything exists by now.
    virtual void extendedInitialisation() {}
    /// The driver of a figure that another device controls, which fires on that channel. The level keeps it until its
    /// own end. The base has none to offer, so such a figure stands still.
    [[nodiscard]] virtual Ref<platform::InputController> createRemoteController(int channel);

    /// The stage's rectangle, unless another is set before the build.
    [[nodiscard]] Rect requestedLvlSize() const { return requestedLvlSize_.value_or(Rect{}); }
    void setRequestedLvlSize(const Rect& size) { requestedLvlSize_ = size; }
    [[nodiscard]] static Rect stageRect();
    /// Leaves the match without a clock: its display stands still, and it does not end by time.
    void removeMatchTimer();
    [[nodiscard]] ruze::Button& optionsBtn() const { return *optionsBtn_; }
    [[nodiscard]] Image& timerBkg() const { return *timerBkg_; }

    void startMatch();
    void player1Scores();
    void player2Scores();
    virtual void onMatchEnded();
    void showAfterLevelWindow();
    [[nodiscard]] virtual const char* optionsPreset() const;

    void onPlayingChange(bool state) override;
    void onStageDeactivated() override;
    void onStageActivated() override;

private:
    // The build, in LevelBuild.cpp
    [[nodiscard]] int centerX() const { return levelWidth() / 2; }
    void addScenery();
    void addCourt();
    void addClockDisplay();
    void addBall();
    void addPlayers();
    [[nodiscard]] Ref<TeamPlayer> addPlayer(const std::string& preset, bool leftSide);
    /// Answers the computer player, if that is who controls the figure.
    [[nodiscard]] Ref<PlayerAI> attachController(TeamPlayer& player, TeamPlayer& opponent,
                                                 const sport::PlayerControls& controls);
    void createTimers();
    void addHud();

    // The rally
    void setGameState(GameState state);
    void schedule(void (Level::*step)());
    void leftSensorInTouched();
    void rightSensorInTouched();
    void leftSensorOutTouched();
    void rightSensorOutTouched();
    void middleSensorTouched();
    void middleSensorBallTouched();
    /// Applies the rules to a ball that has touched one half, within its lines or beyond them.
    void judgeTouch(bool leftHalf, bool in);
    /// Gives the point against whoever has sent the ball on its way, or should have served it.
    void callFault();
    void givePoint(bool toPlayer1);
    void showWinner(TeamPlayer& winner, TeamPlayer& loser);

    // The match
    void setClocksRunning(bool running);
    void updateTimeDisplay();
    void onMatchTimeEnded();
    void showFinalPoses();
    void recordMatch();
    void onSurrendered();

    // Actions, in LevelActions.cpp
    void leaveMatch(const std::string& action);
    [[nodiscard]] Ref<ruze::ExternalWindow> createWindowFor(const std::string& action, const Value& params) const;
    void onPhotoPosted();

    Ref<sport::LevelSettings> levelSettings_;
    std::string player1preset_;
    std::string player2preset_;
    std::optional<Rect> requestedLvlSize_;
    int groundY_ = 0;

    sport::Scenery scenery_;
    Ref<Image> gameTitle_;
    Court court_;
    Ref<Ball> ball_;
    Ref<TeamPlayer> player1_;
    Ref<TeamPlayer> player2_;
    Ref<PlayerAI> player1AI_;
    Ref<PlayerAI> player2AI_;
    std::vector<Ref<platform::InputController>> remoteControllers_;
    Ref<ruze::SimpleParticlesObject> fartParticles_;
    Ref<sport::Tears> tears_;

    Ref<ruze::NumberDisplay> timeDisplay_;
    Ref<Image> timerBkg_;
    Ref<ScoreLine> scoreLine_;
    /// Swallows the touches on all but the options button once the match has ended.
    Ref<Quad> barrier_;
    Ref<ruze::Button> optionsBtn_;
    Ref<sport::ControlSet> controls_;

    Ref<Timer> matchTimer_;
    Ref<sport::PowerUpSpawner> powerUpSpawner_;
    Ref<sport::FrameRateProbe> frameRateProbe_;
    Weak<platform::DelayedCall> activeDelayedCall_;
    sport::SocialShare share_;

    GameState gameState_ = P1_SERV;
    bool player1Serves_ = true;
    /// From a reset until the point is decided.
    bool judging_ = false;
    /// The ball has had its one bounce, on the half of the player whose turn it is.
    bool sideTouched_ = false;
    bool matchEnded_ = false;
    bool playingOverTime_ = false;
};

} // namespace team
