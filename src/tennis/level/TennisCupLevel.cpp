/*
 * Runs a cup match on top of the general tennis level. The overridden steps of the match call the
 * base class and add coins, the bonus window or the after-match window. The choices made in
 * windows arrive as action names in `doGameAction`, which closes the window where the choice is
 * final and then calls the matching method. The result is handed to the cup in
 * `continueToNextCupMatch` and not when the match ends, so a replay can still replace it.
 */
#include "tennis/level/TennisCupLevel.h"

#include "platform/runtime/Settings.h"
#include "ruze/events/GameEvent.h"
#include "ruze/screen/ScreenNavID.h"
#include "sport/display/CurrencyDisplay.h"
#include "sport/display/Skin.h"
#include "sport/effects/EffectType.h"
#include "sport/window/SurrenderConfirmWindow.h"
#include "tennis/controls/TennisPlayerAI.h"
#include "tennis/display/BonusesTable.h"
#include "tennis/display/TennisSetScoreDisplay.h"
#include "tennis/gameData/Coins.h"
#include "tennis/gameSetup/RacketStats.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/gameSetup/TMatchHistory.h"
#include "tennis/level/MatchShare.h"
#include "tennis/objects/TennisQelPlayer.h"
#include "tennis/window/BonusWindow.h"
#include "tennis/window/PauseWindow.h"
#include "tennis/window/TennisAfterLevelWindow.h"
#include "tennis/window/TennisOptionsWindow.h"

#include <array>

namespace tennis {

namespace {

using ruze::GameEvent;
using ruze::ScreenNavID;
using sport::SurrenderConfirmWindow;

constexpr int POINT_COINS = 10;
constexpr int MATCH_COINS = 200;
/// For the places from 1 on.
constexpr std::array PRIZES{2000, 1000, 500};

constexpr double COIN_COUNTER_MARGIN = 10;
constexpr double BONUS_COUNTERS_MARGIN = 15;
/// In the shared picture the counters make room for the maker's logo.
constexpr double SHARED_BONUS_COUNTERS_Y = 105;
constexpr double PAUSE_SECONDS = 2;

} // namespace

// Place 1 gives 2000 and place 3 gives 500. Place 4, or anything below 1, gives 0 without touching
// the array.
int TennisCupLevel::prizeFor(int place) {
    return place >= 1 && place <= std::ssize(PRIZES) ? PRIZES.at(static_cast<std::size_t>(place - 1)) : 0;
}

void TennisCupLevel::extendedInitialisation() {
    using sport::EffectType;
    // Needs the spawner, and the next step the left figure; both exist because `initializeLevel`
    // calls this last.
    allowedPowerUps().push_back(EffectType::getDefaultEffectOfType(EffectType::CASH_BONUS, EffectType::SELF));
    // The upgrades are the human's, also when the computer has drawn the same racket.
    setPlayer1RacketStats(RacketStats::getNotUpgradedRacketStats(player1RacketStats().racketID()));
    addCounters();
}

void TennisCupLevel::addCounters() {
    coinDisplay_ = addChild(sport::makeCoinCounter());
    coinDisplay_->setPosition(levelWidth() - coinDisplay_->width() - COIN_COUNTER_MARGIN, COIN_COUNTER_MARGIN);

    bonusDisplay_ = addChild(make<BonusesTable>());
    bonusDisplay_->setPosition(levelWidth() - BONUS_COUNTERS_MARGIN,
                               coinDisplay_->bounds().bottom() + BONUS_COUNTERS_MARGIN);
    auto& coins = dynamic_cast<sport::CurrencyDisplay&>(*coinDisplay_->icon());
    // The badges are placed in the counter's own coordinates, so its y is taken off: a table that
    // ends at 150 and a counter at 10 give 140.
    coins.setBadgesTop(bonusDisplay_->bounds().bottom() - coinDisplay_->y());
}

// Compares the match by address, so a cup whose current match is another object does not count.
TCup* TennisCupLevel::cup() const {
    TCup* current = TCup::currentCup();
    return current && current->currentMatch() == &currentMatch() ? current : nullptr;
}

// The course of the match

void TennisCupLevel::prepareService() {
    TennisLevel::prepareService();
    if (const TennisPlayerAI* computer = player1AI()) player1().setPlayerSetup(computer->adaptivePlayerSetup());
}

void TennisCupLevel::rightPlayerScores() {
    // The racket's bonus comes on top of each point: a bonus of 5 makes 15 coins.
    earnCoins(POINT_COINS + toInt(player2RacketStats().coinBonus()));
    TennisLevel::rightPlayerScores();
}

void TennisCupLevel::onGameEnded() {
    TennisLevel::onGameEnded();
    // Opens after games 1, 3, 5 and so on, but not after the one that decides the match, when the
    // after-match window follows.
    if (currentMatch().gamesPlayed() % 2 == 1 && !currentMatch().matchEnded()) doGameAction(BonusWindow::BONUS_WINDOW);
}

void TennisCupLevel::onMatchEnded() {
    TennisLevel::onMatchEnded();
    showAfterLevelWindow();
}

void TennisCupLevel::showAfterLevelWindow() {
    openExternalWindow(make<TennisAfterLevelWindow>(levelSettings()));
    // The window shows the score itself.
    setScoreDisplay().setVisible(false);
}

// The player's choices

bool TennisCupLevel::doGameAction(const std::string& action, const Value& params) {
    if (action == SHARE_EVENT) {
        // The window is not closed here, as `shareScreen` hides it for the picture.
        shareScreen();
    } else if (action == BonusWindow::BONUS_WINDOW) {
        openExternalWindow(make<BonusWindow>());
    } else if (action == GameEvent::SHOW_OPTIONS_WINDOW) {
        openExternalWindow(make<TennisOptionsWindow>(TennisOptionsWindow::SINGLEPLAYER_PRESET));
    } else if (action == GameEvent::PAUSE_GAME) {
        openExternalWindow(make<PauseWindow>(PAUSE_SECONDS));
    } else if (action == SurrenderConfirmWindow::SURRENDER_WINDOW) {
        openExternalWindow(make<SurrenderConfirmWindow>());
    } else if (action == SurrenderConfirmWindow::SURRENDER_CONFIRMED) {
        closeExternalWindow();
        surrender();
    } else if (action == RESTART_MATCH_EVENT) {
        // The window goes first, because the level refuses to play while one is open.
        closeExternalWindow();
        onRestartMatch();
    } else if (action == CONTINUE_EVENT) {
        closeExternalWindow();
        continueToNextCupMatch();
    } else if (action == EXIT_LEVEL) {
        closeExternalWindow();
        ruze::dispatchGameEvent(*this, ScreenNavID::CHANGE_SCREEN,
                                Value::map({{ScreenNavID::SCREEN_KEY, "P_P_SCR"}, {"mode", "continue_mode"}}));
    } else {
        return TennisLevel::doGameAction(action, params);
    }
    return true;
}

void TennisCupLevel::surrender() {
    // The back key closes the after-match window, and this is the way to get it again.
    if (currentMatch().matchEnded()) return setState(MATCH_ENDED);
    // The surrender is entered in the match before the state changes, so that what follows the
    // round already finds it.
    currentMatch().completeBySurrender(HUMAN);
    setState(ROUND_ENDED);
}

void TennisCupLevel::onRestartMatch() {
    setScoreDisplay().setVisible(true);
    replayMatch();
}

void TennisCupLevel::continueToNextCupMatch() {
    // Outside a cup nothing is paid or recorded, and only the screen changes.
    if (TCup* running = cup()) {
        if (currentMatch().winnerIdx() == HUMAN) earnCoins(MATCH_COINS);
        // The history entry is made from the match before the cup is updated.
        TMatchHistory::getInstance().addNewEntry(TMatchStats::getWrittenStats(currentMatch(), running->playerID()));
        running->updateDataAfterMatch();
        // The place is read after the update, so that this match can count in it. Winning the last
        // match and the cup brings 200 + 2000 = 2200 coins here.
        if (const int place = running->getCupPosition(); place != TCup::POSITION_RUNNING) earnCoins(prizeFor(place));
    }
    ruze::dispatchGameEvent(*this, ScreenNavID::CHANGE_SCREEN, Value::map({{ScreenNavID::SCREEN_KEY, "T_RES_SCR"}}));
}

void TennisCupLevel::shareScreen() {
    // The table moves for the picture and then returns to its place. The set score is listed as
    // shown because `showAfterLevelWindow` has hidden it.
    const double countersY = bonusDisplay_->y();
    bonusDisplay_->setY(SHARED_BONUS_COUNTERS_Y);
    MatchShare::getInstance().shareScreen({.layout = sport::SharePicture::Layout::MATCH,
                                           .storeLink = platform::Settings::text("share.storeLink"),
                                           .webAddress = platform::Settings::text("share.webAddress"),
                                           .hidden = {openedExtWindow(), &optionsBtn(), coinDisplay_},
                                           .shown = {&setScoreDisplay()}});
    bonusDisplay_->setY(countersY);
}

} // namespace tennis
