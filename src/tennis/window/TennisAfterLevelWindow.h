#pragma once

#include "ruze/window/ExternalWindow.h"
#include "tennis/Prelude.h"

namespace ruze {
class Button;
class ButtonWithRewardDisplay;
} // namespace ruze

namespace sport {
class CurrencyAddition;
}

namespace tennis {

class TennisCupSetScoreDisplay;
class TennisLevelSettings;
class TMatch;

/// The result of a cup match, with the ways on from it: continue, a paid restart, sharing and a promotion. It takes the
/// price of a restart itself, and leaves the rest to the `TennisCupLevel` that hears its actions.
class TennisAfterLevelWindow final : public ruze::ExternalWindow {
public:
    static constexpr int RESTART_PRICE = 3000;

    explicit TennisAfterLevelWindow(const TennisLevelSettings& levelSettings);

    void setBonusCash(int cash);
    void setOnlineCash(int cash);

    /// Lays the panel out and puts it and the two lower buttons in their places.
    void updatePositions();
    void animateIn() override;

private:
    void construct() override;
    void buildPanel();
    void buildButtons();
    void dropFromAbove(DisplayObject& button, double y);
    void askForRestart();
    void onRestartAnswer(int answer, const Value& params);
    void share();

    Weak<TMatch> match_;
    Ref<TennisCupSetScoreDisplay> scoreDisplay_;
    Ref<sport::CurrencyAddition> bonusCashDisplay_;
    Ref<TextField> onlineBonusTF_;
    Ref<ruze::Button> continueBtn_;
    Ref<ruze::Button> replayBtn_;
    /// Null where there is no social network.
    Ref<ruze::ButtonWithRewardDisplay> shareBtn_;
    Ref<ruze::Button> promoBtn_;
    Ref<Image> arrow_;
};

} // namespace tennis
