/*
 * Shows two player figures side by side and lets each be changed by stepping through the unlocked
 * players. The constructor keeps the requested IDs, initializeLevel turns them into figures once
 * the base level is ready, and the four arrow methods all go through step. After that the current
 * choice lives in the figures and not in the stored IDs.
 */
#include "team/level/MultiplayerSetupLevel.h"

#include "platform/framework/Engine.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayerSelect.h"

namespace team {
namespace {

using sport::PlayerPresets;

constexpr int FIGURE_GROUP = 9;
/// From the stage's middle, less a quarter of its width.
constexpr int INSET = 60;
/// From the stage's bottom edge to the figures' position.
constexpr int PLAYER_LIFT = 137;

} // namespace

MultiplayerSetupLevel::MultiplayerSetupLevel(ruze::ALevelScreen* parentScreen, int segments, std::string player1ID,
                                             std::string player2ID)
    : BasicLevel(parentScreen), player1ID_(std::move(player1ID)), player2ID_(std::move(player2ID)) {
    // An inherited member, so it cannot go in the initialiser list.
    levelSizeMultiplier_ = segments;
}

// On a stage of 800 by 480 the offset is 200 - 60 = 140, so the figures stand at x 260 and 540,
// both at y 343. Any side other than 1 counts as the right.
Point MultiplayerSetupLevel::playerPosition(int side) {
    const platform::Stage& stage = platform::Engine::instance().stage();
    const int offset = stage.stageWidth() / 4 - INSET;
    const int middle = stage.stageWidth() / 2;
    return {static_cast<double>(side == 1 ? middle - offset : middle + offset),
            static_cast<double>(stage.stageHeight() - PLAYER_LIFT)};
}

void MultiplayerSetupLevel::initializeLevel() {
    BasicLevel::initializeLevel();
    player1_ = addFigure(player1ID_, 1);
    player2_ = addFigure(player2ID_, 2);
}

Ref<sport::QelPlayerSelect> MultiplayerSetupLevel::addFigure(const std::string& playerID, int side) {
    // An unknown ID shows the default player, while the stored ID stays as it was.
    const std::string shown = PlayerPresets::isKnownID(playerID) ? playerID : PlayerPresets::DEFAULT;
    const auto figure = make<sport::QelPlayerSelect>(shown, platform::ObjectParams{.group = FIGURE_GROUP});
    const Point place = playerPosition(side);
    figure->setPosition(place);
    figure->setUseHandCursor(false);
    add(figure);
    return figure;
}

void MultiplayerSetupLevel::step(sport::QelPlayerSelect* figure, bool forward) {
    // The arrows may be used before initializeLevel has made the figures; they then do nothing.
    if (!figure) return;
    const std::string next = forward ? PlayerPresets::getNextUnlockedPlayer(figure->playerID())
                                     : PlayerPresets::getPrevUnlockedPlayer(figure->playerID());
    figure->changePlayer(next);
}

void MultiplayerSetupLevel::player1Next() { step(player1_, true); }
void MultiplayerSetupLevel::player1Prev() { step(player1_, false); }
void MultiplayerSetupLevel::player2Next() { step(player2_, true); }
void MultiplayerSetupLevel::player2Prev() { step(player2_, false); }

} // namespace team
