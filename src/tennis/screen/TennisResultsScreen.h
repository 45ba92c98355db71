#pragma once

#include "sport/screen/AResultsScreen.h"
#include "tennis/level/TennisResultsLevel.h"

namespace tennis {

class TennisCupSpiderDisplay;

/// Stands between the matches of the current cup with its bracket, and at its end with the podium.
class TennisResultsScreen final : public sport::AResultsScreen {
public:
    static constexpr const char* TENNIS_RESULTS_SCREEN = "T_RES_SCR";

    Signal<>* activateScreen(const Value& params = {}) override;
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;

    /// Null while the screen is not shown.
    [[nodiscard]] TennisResultsLevel* resultsLevel() const;

private:
    enum class View { STATS, WINNER };

    void construct() override;
    void preInitializeLevel(const Value& params = {}) override;
    void onStateReady() override;

    void onBackBtnPressed() override;
    void onNextBtnPressed() override;
    [[nodiscard]] sport::SharePicture sharePicture() const override;
    void onPhotoPosted() override;
    [[nodiscard]] std::string invitationTitle() const override;
    [[nodiscard]] Reward firstInviteReward() const override;
    void pay(const Reward& reward) override;

    void slideTo(View view);
    /// Gives the buttons the icons, places and badges of a view.
    void dressButtons(View view);
    /// The state at rest, on arrival and after a slide.
    void settleOn(View view);
    [[nodiscard]] std::optional<ShareOffer> shareOffer(View view) const;
    void startNextMatch(const TCup& cup);
    void endCup(const TCup& cup);

    Ref<TennisCupSpiderDisplay> bracket_;
    View view_ = View::STATS;
    /// The level's, kept for a post that is answered after the level has gone.
    int playerCupPosition_ = TennisResultsLevel::NO_POSITION;
};

} // namespace tennis
