#pragma once

#include "sport/screen/ScreenID.h"
#include "sport/screen/SetupScreen.h"
#include "tennis/Prelude.h"

namespace sport {
class Player;
class QelPlayerSelect;
} // namespace sport

namespace tennis {

class ARacketPicker;
class GenderPicker;
class Racket;
class TennisPlayerPickLevel;

/// Where the single player picks a gender, a player and a racket and starts a cup, or changes the racket of the cup
/// that is under way. The controls stay put while the stage slides behind them.
class TennisPlayerPickScreen final : public sport::SetupScreen {
public:
    static constexpr const char* PLAYER_PICK_SCREEN = sport::ScreenID::PLAYER_PICK;
    /// The activation parameter, and its values. Any other value, or no cup to continue, starts a new game.
    static constexpr const char* MODE_KEY = sport::ScreenID::MODE_KEY;
    static constexpr const char* NEW_GAME_MODE = "new_game_mode";
    static constexpr const char* CONTINUE_MODE = sport::ScreenID::CONTINUE_MODE;

    enum State : int {
        PICK_GROUP,
        PICK_MALE,
        PICK_FEMALE,
        GROUP_TO_MALE_ANIM,
        GROUP_TO_FEMALE_ANIM,
        PLAYER_TO_GROUP_ANIM,
    };

    /// The controls of a pick have arrived, or left.
    Signal<> onAnimInComplete_Sig;
    Signal<> onAnimOutComplete_Sig;

    [[nodiscard]] const std::string& mode() const { return mode_; }
    [[nodiscard]] State state() const { return state_; }
    /// Only while the screen is active.
    [[nodiscard]] TennisPlayerPickLevel& pickLevel() const;

    Signal<>* activateScreen(const Value& params = {}) override;
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
    bool doGameAction(const std::string& action, const Value& params = {}) override;

    void animateCameraToSegment(int segment, double duration, double delay);
    void onGroup2MaleAnimComplete();
    void onGroup2FemaleAnimComplete();
    void onPlayer2GroupAnimComplete();

private:
    void construct() override;
    void onStateReady() override;
    void onPlayBtnClicked() override;
    void onBackBtnClicked() override;
    [[nodiscard]] Ref<ruze::ExternalWindow> createStoreWindow(const Value& params) override;

    [[nodiscard]] bool continuing() const { return mode_ == CONTINUE_MODE; }
    void onMaleClicked() { onGenderClicked(GROUP_TO_MALE_ANIM); }
    void onFemaleClicked() { onGenderClicked(GROUP_TO_FEMALE_ANIM); }
    void onGenderClicked(State way);
    void initializeToGroupState();
    void initializeToCupPlayer();
    void changeState(State state);

    void animGroup2Male();
    void animGroup2Female();
    void animGroup2Player(int segment, double duration);
    void animPlayer2Group();
    void animatePlayerPickIn(double duration, double delay, double phase);
    void animatePlayerPickOut(double duration, double delay, double phase);
    void stopControls();

    void startNewCup();
    void continueCup();
    static void prepareCup(const sport::Player& player, const Racket& racket);
    /// These two answer whether there was a lock.
    bool playerUnlock(sport::QelPlayerSelect& playerSelect);
    bool racketUnlock(ARacketPicker& racketPicker);
    void onDeleteCupResult(int answer, const Value& params);

    std::string mode_ = NEW_GAME_MODE;
    State state_ = PICK_GROUP;
    Ref<ruze::Button> coinDisplay_;
    Ref<GenderPicker> genderPicker_;
};

} // namespace tennis
