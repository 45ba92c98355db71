#pragma once

#include "sport/screen/AResultsScreen.h"
#include "team/Prelude.h"
#include "team/level/ResultsLevel.h"

#include <functional>

namespace sport {
class LevelSettings;
}

namespace team {

class GroupStage;
class KOStage;

/// Stands before and between the matches of the cup, and at its end: the user's group, the knock-out bracket and the
/// podium lie side by side and slide into each other.
class ResultsScreen final : public sport::AResultsScreen {
public:
    static constexpr const char* RESULTS_SCREEN = "RES_SCR";
    static constexpr const char* GROUP_SCREEN = "GROUP";
    static constexpr const char* KO_SCREEN = "KO";
    static constexpr const char* WINNER_SCREEN = "WINNER";

    /// Makes the settings of the user's next match, for the screen "scr_level". By default they are the sport
    /// layer's, for a group or a knock-out match of the computer against the user.
    using SettingsFactory = std::function<Ref<sport::LevelSettings>()>;
    static void setMatchSettingsFactory(SettingsFactory factory);

    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;

    /// One of the three ids; empty before the first activation with a cup under way.
    [[nodiscard]] const std::string& visibleScreen() const { return visibleScreen_; }
    /// The place code of the podium, once it is built; -1 until then in every activation.
    [[nodiscard]] int playerCupPosition() const { return playerCupPosition_; }
    /// Null while the screen is not shown.
    [[nodiscard]] ResultsLevel* resultsLevel() const;
    [[nodiscard]] GroupStage& groupStageSprite() const { return *groupStageSprite_; }
    [[nodiscard]] KOStage& koStageSprite() const { return *koStageSprite_; }
    [[nodiscard]] ruze::Button& playersBtn() const { return *playersBtn_; }

    void onPlayersBtnPressed();

private:
    enum class View { GROUP, KO, WINNER };

    void construct() override;
    void preInitializeLevel(const Value& params = {}) override;
    void onStateReady() override;

    void onBackBtnPressed() override;
    void onNextBtnPressed() override;
    [[nodiscard]] sport::SharePicture sharePicture() const override;
    void onPhotoPosted() override;
    [[nodiscard]] std::string invitationTitle() const override;
    [[nodiscard]] Reward firstInviteReward() const override;

    void setView(View view);
    void placePages(View view);
    void showButtonsOf(View view);
    /// What a slide sets up while the buttons are out of sight.
    void dressButtons(View view);
    /// The state at rest, on arrival and after a slide.
    void updateOnAnimEnd(View view);
    void slideTo(View view);
    void placeShareButton(View view);
    [[nodiscard]] std::optional<ShareOffer> shareOffer(View view) const;
    void setShareReward(View view) { showShareReward(shareOffer(view)); }

    void startNextMatch();
    void endTournament();

    Ref<GroupStage> groupStageSprite_;
    Ref<KOStage> koStageSprite_;
    Ref<ruze::Button> playersBtn_;
    View view_ = View::GROUP;
    std::string visibleScreen_;
    /// Held here, for an answer to a post that comes after the level has gone.
    int playerCupPosition_ = ResultsLevel::NO_POSITION;
};

} // namespace team
