/*
 * Lets two people choose players and rackets and starts their split-screen match. Clicks on the
 * level's pickers lead to playerUnlock or racketUnlock, which may offer a purchase; the play
 * button runs the same checks over all four picks and asks for the fee only when none is locked.
 * startMatch packs the picks into the settings for the next screen. The picks live in the level's
 * pickers, so this screen holds no copy of them.
 */
#include "tennis/screen/TennisMultiplayerSetupScreen.h"

#include "sport/display/CurrencyDisplay.h"
#include "sport/display/Skin.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/level/TennisMultiplayerSetupLevel.h"
#include "tennis/screen/Unlocking.h"
#include "tennis/window/TennisBuyConfirmationWindow.h"
#include "tennis/window/TennisInAppWindow.h"

namespace tennis {

void TennisMultiplayerSetupScreen::construct() {
    TwoPlayerSetupScreen::construct();
    const auto coins = addChild(sport::makeCoinCounter());
    coins->setPosition(MARGIN, MARGIN);
    // The left stat panel stands close under the counter.
    dynamic_cast<sport::CurrencyDisplay&>(*coins->icon()).setBadgesBeside(true);
    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> TennisMultiplayerSetupScreen::createLevel(const Value&) {
    return make<TennisMultiplayerSetupLevel>(this);
}

// Needs a current level, so it must not be called before createLevel's result is in place. A level
// of another type throws std::bad_cast.
TennisMultiplayerSetupLevel& TennisMultiplayerSetupScreen::setupLevel() const {
    return dynamic_cast<TennisMultiplayerSetupLevel&>(*currentLevel());
}

// The handlers are connected before the base class runs its own step, so a click signalled from
// then on finds them.
void TennisMultiplayerSetupScreen::onStateReady() {
    TennisMultiplayerSetupLevel& level = setupLevel();
    level.onPlayer1Clicked_Sig.add(this, &TennisMultiplayerSetupScreen::playerUnlock);
    level.onPlayer2Clicked_Sig.add(this, &TennisMultiplayerSetupScreen::playerUnlock);
    level.onRacket1Clicked_Sig.add(this, &TennisMultiplayerSetupScreen::racketUnlock);
    level.onRacket2Clicked_Sig.add(this, &TennisMultiplayerSetupScreen::racketUnlock);
    TwoPlayerSetupScreen::onStateReady();
}

Ref<ruze::ExternalWindow> TennisMultiplayerSetupScreen::createStoreWindow(const Value& params) {
    return make<TennisInAppWindow>(params);
}

Ref<sport::BuyConfirmationWindow>
TennisMultiplayerSetupScreen::createBuyWindow(const sport::BuyConfirmationWindow::Params& offer) {
    return make<TennisBuyConfirmationWindow>(offer);
}

// True means that the pick is locked and has been offered, which is how onPlayBtnClicked reads it.
// The callback refreshes both pickers, not just the one clicked, so neither side keeps showing
// outdated stats.
bool TennisMultiplayerSetupScreen::playerUnlock(sport::QelPlayerSelect& playerSelect) {
    const auto refreshBoth = [this] {
        setupLevel().playerPicker1().updateStatsDisplay();
        setupLevel().playerPicker2().updateStatsDisplay();
    };
    return offerPlayerUnlock(*this, playerSelect, {this, refreshBoth});
}

// Works as playerUnlock does, for the rackets.
bool TennisMultiplayerSetupScreen::racketUnlock(ARacketPicker& racketPicker) {
    const auto refreshBoth = [this] {
        setupLevel().racketPicker1().updateStatsDisplay();
        setupLevel().racketPicker2().updateStatsDisplay();
    };
    return offerRacketUnlock(*this, racketPicker, {this, refreshBoth});
}

void TennisMultiplayerSetupScreen::onPlayBtnClicked() {
    const TennisMultiplayerSetupLevel& level = setupLevel();
    // The chain stops at the first locked pick, so one press brings up at most one offer. If
    // player 1 and racket 2 are both locked, the first press offers the player, and the racket's
    // turn comes once that player is unlocked.
    const bool anyLocked = playerUnlock(level.playerPicker1()) || playerUnlock(level.playerPicker2()) ||
                           racketUnlock(level.racketPicker1()) || racketUnlock(level.racketPicker2());
    if (!anyLocked) askForFee();
}

void TennisMultiplayerSetupScreen::startMatch() {
    const TennisMultiplayerSetupLevel& level = setupLevel();
    // Only the two player pickers are saved here; the racket choices travel in the settings alone.
    level.playerPicker1().savePick();
    level.playerPicker2().savePick();
    // Controls, players and rackets are each passed as a pair with player 1 first, so the first
    // player gets WASD and the second the arrows. Swapping one pair alone would mix up the two
    // sides.
    const auto settings = TennisLevelSettings::getLevelSettings(
        TennisLevelSettings::MATCH_SPLIT_SCREEN_MP, 0, TennisLevelSettings::CONTROLS_WASD,
        TennisLevelSettings::CONTROLS_ARROWS, level.playerPicker1().playerID(), level.playerPicker2().playerID(),
        level.racketPicker1().racketID(), level.racketPicker2().racketID());
    changeScreen(sport::ScreenID::SPLIT_SCREEN, Value::map({{sport::ScreenID::SETTINGS_KEY, settings}}));
}

} // namespace tennis
