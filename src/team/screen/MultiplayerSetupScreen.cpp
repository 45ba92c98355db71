/*
 * Lets two people each step through the players and then starts their split-screen match. The
 * level holds the two figures and does the stepping; this screen adds the counters, arrows and
 * statistic cards, and refreshes the cards from the figures after each step. The choice starts
 * from the IDs saved in the user data and is written back there when the match starts. The play
 * button itself only asks for the fee.
 */
#include "team/screen/MultiplayerSetupScreen.h"

#include "sport/display/Skin.h"
#include "sport/gameData/UserData.h"
#include "sport/level/LevelSettings.h"
#include "sport/objects/QelPlayerSelect.h"
#include "sport/screen/ScreenID.h"
#include "team/display/playerPick/PlayerStatDisplay.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/level/MultiplayerSetupLevel.h"
#include "team/window/InAppWindow.h"

namespace team {
namespace {

using sport::LevelSettings;

constexpr double COUNTERS_X = 50;
constexpr double CARD_TOP = 70;
/// Each card stands this much further out than its player.
constexpr double CARD_OUTWARD = 20;
constexpr double ARROW_DISTANCE = 40;

} // namespace

void MultiplayerSetupScreen::construct() {
    TwoPlayerSetupScreen::construct();
    const auto coins = addChild(sport::makeCoinCounter());
    coins->setPosition(COUNTERS_X, MARGIN);
    const auto diamonds = addChild(sport::makeDiamondCounter());
    // The diamonds follow the coins by their width, so the coin counter has to be placed first.
    diamonds->setPosition(coins->x() + coins->width() + MARGIN, MARGIN);

    player1Card_ = addChild(make<PlayerStatDisplay>());
    player2Card_ = addChild(make<PlayerStatDisplay>());
    for (int side : {1, 2}) {
        PlayerStatDisplay& card = side == 1 ? *player1Card_ : *player2Card_;
        const double outward = side == 1 ? -CARD_OUTWARD : CARD_OUTWARD;
        // The card is centred on its player and then shifted. A card 120 wide with its player at x
        // 200 lands at 120 on side 1; with the player at 440 it lands at 400 on side 2.
        card.setPosition(MultiplayerSetupLevel::playerPosition(side).x - half(card.width()) + outward, CARD_TOP);
    }
    addArrows(1, &MultiplayerSetupScreen::player1Prev, &MultiplayerSetupScreen::player1Next);
    addArrows(2, &MultiplayerSetupScreen::player2Prev, &MultiplayerSetupScreen::player2Next);
    deactivateScreen();
    hideScreen();
}

// The member pointers let one function serve both sides. The callbacks capture them by value,
// since they are called long after this function has returned.
void MultiplayerSetupScreen::addArrows(int side, void (MultiplayerSetupScreen::*previous)(),
                                       void (MultiplayerSetupScreen::*next)()) {
    const Point place = MultiplayerSetupLevel::playerPosition(side);
    const auto prevBtn = addChild(sport::makeButton(
        {.icon = "btn_ico_back", .releaseCallback = {this, [this, previous] { (this->*previous)(); }}}));
    // The left button's width is subtracted so that its right edge, like the left edge of its
    // partner, ends up 40 from the player's x. Both are centred on the player's y.
    prevBtn->setPosition(place.x - ARROW_DISTANCE - prevBtn->width(), place.y - half(prevBtn->height()));
    const auto nextBtn = addChild(sport::makeButton({.icon = sport::makeMirroredImage("btn_ico_back"),
                                                     .releaseCallback = {this, [this, next] { (this->*next)(); }}}));
    nextBtn->setPosition(place.x + ARROW_DISTANCE, place.y - half(nextBtn->height()));
    registerActiveObject(prevBtn);
    registerActiveObject(nextBtn);
}

Ref<ruze::ALevel> MultiplayerSetupScreen::createLevel(const Value&) {
    const sport::UserData& saved = sport::UserData::current();
    return make<MultiplayerSetupLevel>(this, 1, saved.savedMPPlayer1ID(), saved.savedMPPlayer2ID());
}

MultiplayerSetupLevel& MultiplayerSetupScreen::setupLevel() const {
    // The cast is to a reference, so a level of another type throws std::bad_cast instead of
    // giving a null to test for.
    return dynamic_cast<MultiplayerSetupLevel&>(*currentLevel());
}

Ref<ruze::ExternalWindow> MultiplayerSetupScreen::createStoreWindow(const Value& params) {
    return make<InAppWindow>(params);
}

void MultiplayerSetupScreen::onStateReady() {
    // The cards are filled before the base class goes on with its own preparations.
    showPlayers();
    TwoPlayerSetupScreen::onStateReady();
}

void MultiplayerSetupScreen::showPlayers() {
    const MultiplayerSetupLevel& level = setupLevel();
    for (const auto& [figure, card] :
         {std::pair{level.player1(), player1Card_.get()}, {level.player2(), player2Card_.get()}}) {
        // A side without a figure keeps what its card showed before. The team is looked up from
        // the player's ID, as the figure is asked for nothing else.
        if (figure) card->updateStats(figure->playerID(), TeamPresets::getPlayersTeamID(figure->playerID()));
    }
}

void MultiplayerSetupScreen::player1Prev() {
    // The level must step first, because showPlayers reads the IDs from its figures; the other way
    // round the card would lag one player behind. The three methods below keep the same order.
    setupLevel().player1Prev();
    showPlayers();
}

void MultiplayerSetupScreen::player1Next() {
    setupLevel().player1Next();
    showPlayers();
}

void MultiplayerSetupScreen::player2Prev() {
    setupLevel().player2Prev();
    showPlayers();
}

void MultiplayerSetupScreen::player2Next() {
    setupLevel().player2Next();
    showPlayers();
}

void MultiplayerSetupScreen::startMatch() {
    const MultiplayerSetupLevel& level = setupLevel();
    // The IDs are copied into local strings, so they don't depend on the level once the screen
    // changes. Both figures must be present here.
    const std::string player1 = level.player1()->playerID();
    const std::string player2 = level.player2()->playerID();
    sport::UserData& saved = sport::UserData::current();
    // createLevel reads these two IDs, so the next visit opens with the same pair.
    saved.setSavedMPPlayer1ID(player1);
    saved.setSavedMPPlayer2ID(player2);
    const auto settings = LevelSettings::getLevelSettings(LevelSettings::MATCH_MULTIPLAYER, 0,
                                                          LevelSettings::CONTROLS_WASD, LevelSettings::CONTROLS_ARROWS);
    // The settings object and both player IDs travel to the match screen in a map, under the keys
    // by which it looks them up.
    changeScreen(sport::ScreenID::SPLIT_SCREEN, Value::map({{sport::ScreenID::SETTINGS_KEY, settings},
                                                            {"player1preset", player1},
                                                            {"player2preset", player2}}));
}

} // namespace team
