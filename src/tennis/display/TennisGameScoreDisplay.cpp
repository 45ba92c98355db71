/*
 * Shows the points of the game in play as two numbers on either side of a colon. Construction
 * builds the three parts and ends with a first update; later updates only animate the numbers.
 */
#include "tennis/display/TennisGameScoreDisplay.h"

#include "ruze/display/Picture.h"
#include "tennis/display/TennisScoreNumberDisplay.h"
#include "tennis/gameSetup/TMatch.h"

#include <algorithm>
#include <array>

namespace tennis {

namespace {

/// From the colon's middle to either number.
constexpr double NUMBER_GAP = 5;
constexpr std::array CALLS{0, 15, 30, 40};

// Up to three points each, the points index the table: 2 against 1 gives 30 and 15. Beyond that
// only the lead counts: 4 against 3 gives advantage and 40, while 4 against 4 gives 40 to both.
int callOf(int points, int otherPoints) {
    if (std::max(points, otherPoints) < std::ssize(CALLS)) return CALLS.at(static_cast<std::size_t>(points));
    return points > otherPoints ? TennisScoreNumberDisplay::ADVANTAGE : CALLS.back();
}

} // namespace

TennisGameScoreDisplay::TennisGameScoreDisplay(Ref<TMatch> match) : match_(std::move(match)) {}

void TennisGameScoreDisplay::construct() {
    Sprite::construct();
    p1Number_ = addChild(make<TennisScoreNumberDisplay>(0, ruze::NumberDisplay::TOP_RIGHT, "b"));
    p1Number_->setX(-NUMBER_GAP);

    const auto colon = addChild(ruze::makeImage("colonb"));
    colon->setPosition(-half(colon->width()), half(p1Number_->height() - colon->height()));

    p2Number_ = addChild(make<TennisScoreNumberDisplay>(0, ruze::NumberDisplay::TOP_LEFT, "b"));
    p2Number_->setX(NUMBER_GAP);
    updateDisplay();
}

void TennisGameScoreDisplay::updateDisplay() {
    TSet* set = match_->currentSet();
    const TGame* game = set ? set->currentGame() : nullptr;
    p1Number_->numberAnimateTo(game ? callOf(game->p1Score(), game->p2Score()) : 0);
    p2Number_->numberAnimateTo(game ? callOf(game->p2Score(), game->p1Score()) : 0);
}

} // namespace tennis
