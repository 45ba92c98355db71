#pragma once

#include "ruze/window/ExternalWindow.h"
#include "team/Prelude.h"

#include <array>
#include <string>

namespace ruze {
class Button;
class NumberDisplay;
} // namespace ruze

namespace sport {
class CurrencyAddition;
class LevelSettings;
class ShareBtnSprite;
} // namespace sport

namespace team {

class Level;

/// The end of a match: the two teams with the final score, a paid replay, and the way on. A cup match adds a hint box
/// that leads to the store, and a share and a video button that stay hidden until their owner shows them.
class AfterLevelWindow final : public ruze::ExternalWindow {
public:
    static constexpr const char* WATCH_AD = "VUNGLE_REWARD_WND";

    /// The replay has been paid for.
    Signal<> onReplay_Sig;
    /// In cup matches only; after any other, the window itself goes back to the previous screen.
    Signal<> onContinue_Sig;
    /// The video button's action id and parameters.
    Signal<const std::string&, const Value&> onWatchAd_Sig;

    AfterLevelWindow(Level& level, const sport::LevelSettings& levelSettings, std::string player1preset,
                     std::string player2preset);

    /// The opener fills these in.
    [[nodiscard]] ruze::NumberDisplay& p1ScoreDisplay() const { return *sides_[0].score; }
    [[nodiscard]] ruze::NumberDisplay& p2ScoreDisplay() const { return *sides_[1].score; }
    /// Null outside the cup; the two for sharing also without a social network.
    [[nodiscard]] ruze::Button* shareBtn() const { return shareBtn_; }
    [[nodiscard]] sport::ShareBtnSprite* shareBtnSprite() const { return shareBtnSprite_; }
    [[nodiscard]] ruze::Button* watchAdBtn() const { return watchAdBtn_; }

    /// The coin line stays hidden.
    void setBonusCash(int cash);
    /// Does nothing outside the cup.
    void setOnlineCash(int cash);
    void showAdReward(const std::string& iconTextureName, int amount);
    void hideAdReward();

    /// Draws a tip, and shows its picture in the hint box.
    std::string getTip();
    /// Reads the tips anew, in the present language.
    static void resetTips();

    void updatePositions();
    void animateIn() override;

private:
    struct Side {
        std::string preset;
        Ref<Image> flag{};
        Ref<TextField> teamName{};
        Ref<ruze::NumberDisplay> score{};
    };

    void construct() override;
    void initialize() override;
    void addSide(Side& side, bool left);
    void addButtons();
    void addCupParts();
    void addHintBox();
    /// The two answer the y of their lower edge.
    double layOutTeams();
    double layOutCupParts(double top);
    void layOutHintBox();
    void layOutButtons();

    void onReplayClicked();
    void onContinueClicked();
    void onHintTouch(TouchEvent& event);

    Weak<Level> level_;
    bool cupMatch_;
    std::array<Side, 2> sides_;
    Ref<Image> colon_;
    Ref<Image> arrow_;
    Ref<ruze::Button> continueBtn_;
    Ref<ruze::Button> replayBtn_;
    Ref<ruze::Button> shareBtn_;
    Ref<sport::ShareBtnSprite> shareBtnSprite_;
    Ref<ruze::Button> watchAdBtn_;
    Ref<sport::CurrencyAddition> bonusCashDisplay_;
    Ref<sport::CurrencyAddition> adRewardDisplay_;
    Ref<TextField> onlineBonusTF_;
    Ref<Sprite> tipSprite_;
    Ref<Scale9Image> tipBackground_;
    Ref<Image> exclImage_;
    Ref<TextField> tipTF_;
    Ref<Image> tipImage_;
};

} // namespace team
