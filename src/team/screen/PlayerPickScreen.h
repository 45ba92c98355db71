#pragma once

#include "sport/screen/ScreenID.h"
#include "sport/screen/SetupScreen.h"
#include "team/Prelude.h"

namespace sport {
class QelPlayerSelect;
}

namespace team {

class GroupPicker;
class PlayerPickLevel;
class PlayerStatDisplay;

/// Where the user of the cup picks a team from the four groups, then one of its players, buying a locked one if need
/// be. Choosing a team starts a cup for it. The stage slides between the two views.
class PlayerPickScreen final : public sport::SetupScreen {
public:
    static constexpr const char* PLAYER_PICK_SCREEN = sport::ScreenID::PLAYER_PICK;
    /// The activation parameter: SHOW_PLAYER opens the player view, any other value the group view.
    static constexpr const char* SHOW_KEY = "show";
    static constexpr const char* SHOW_PLAYER = "PLAYER";
    static constexpr const char* SHOW_GROUP = "GROUP";

    enum State : int { PICK_GROUP, PICK_PLAYER, GROUP_TO_TEAM_ANIM, TEAM_TO_GROUP_ANIM };

    [[nodiscard]] State state() const { return state_; }
    /// Only while the screen is active.
    [[nodiscard]] PlayerPickLevel& pickLevel() const;
    [[nodiscard]] GroupPicker& groupPicker() const { return *groupPicker_; }
    [[nodiscard]] PlayerStatDisplay& statDisplay() const { return *statDisplay_; }
    [[nodiscard]] ruze::Button& coinDisplay() const { return *coinDisplay_; }
    [[nodiscard]] ruze::Button& diamondDisplay() const { return *diamondDisplay_; }
    /// A team chosen during a cup, until the user has confirmed it.
    [[nodiscard]] const std::string& pendingTeamIDChange() const { return pendingTeamIDChange_; }

    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The group picker's callback.
    void teamSelected(const std::string& groupID, const std::string& teamID);

private:
    void construct() override;
    void onStateReady() override;
    void onPlayBtnClicked() override;
    void onBackBtnClicked() override;
    [[nodiscard]] Ref<ruze::ExternalWindow> createStoreWindow(const Value& params) override;

    [[nodiscard]] Point coinRestPosition() const;
    [[nodiscard]] Point diamondRestPosition() const;
    [[nodiscard]] Point pickerPosition() const;

    void initializeToGroupState();
    void initializeToTeamState();
    void showCurrentTeam();
    void changeState(State state);
    void animGroup2Team();
    void animTeam2Group();
    void animateTeamPickIn(double duration, double delay, double phase);
    void animateTeamPickOut(double duration, double delay, double phase);
    void onGroup2TeamAnimComplete();
    void onTeam2GroupAnimComplete();
    void stopControls();

    void changeTeam(const std::string& teamID);
    void onChangeTeamResult(int answer, const Value& params);
    /// The team's last unlocked player, else its first.
    void setDefaultPlayer();
    void setPlayer(const std::string& playerID);
    void playerSelected(sport::QelPlayerSelect& figure);
    void offerPlayer(sport::QelPlayerSelect& figure);
    void onBuyPlayerWindowAnswer(int answer, const Value& params);

    State state_ = PICK_GROUP;
    std::string pendingTeamIDChange_;
    Ref<GroupPicker> groupPicker_;
    Ref<ruze::Button> coinDisplay_;
    Ref<ruze::Button> diamondDisplay_;
    Ref<PlayerStatDisplay> statDisplay_;
};

} // namespace team
