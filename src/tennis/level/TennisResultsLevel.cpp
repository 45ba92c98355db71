/*
 * Fills the podium from the current cup's last two matches and adds the human's badges and games
 * total. The final gives the first two figures and the match for third place gives the third. The
 * human's figure must be added before the badges, because the place badge is attached to it.
 */
#include "tennis/level/TennisResultsLevel.h"

#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisCupLevel.h"

#include <numeric>

namespace tennis {
namespace {

constexpr double PEDESTAL_ABOVE_BOTTOM = 104;

} // namespace

void TennisResultsLevel::initWinnerScreen() {
    const TCup& cup = *TCup::currentCup();
    const TCupMatch& final = *cup.matchLevels().back().at(0);
    // The last level holds the final at 0 and this match at 1. Both must be decided, since their
    // winners are read below without a test.
    const TCupMatch& thirdPlace = *cup.matchLevels().back().at(1);
    const int place = cup.getCupPosition();
    // Cup places count from 1 and the stored position from 0, so place 1 becomes 0 and place 4
    // becomes 3.
    playerCupPosition_ = place > 0 ? place - 1 : NO_POSITION;

    addPedestal(PEDESTAL_ABOVE_BOTTOM);
    addGamesScore(cup);

    std::vector<std::pair<std::string, Spot>> figures{{final.winner().value(), Spot::FIRST},
                                                      {final.looser().value(), Spot::SECOND},
                                                      {thirdPlace.winner().value(), Spot::THIRD}};
    // Without this test a human who is already on the podium would appear twice.
    if (std::ranges::count(figures, cup.playerID(), &std::pair<std::string, Spot>::first) == 0)
        figures.emplace_back(cup.playerID(), Spot::BESIDE);
    for (const auto& [playerID, spot] : figures) {
        const sport::QelPlayerSelect& figure = addFigure(playerID, spot);
        if (playerID != cup.playerID()) continue;
        if (place > 0) addPlaceBadge(figure, place);
        addPrizeBadge(spot, TennisCupLevel::prizeFor(place));
    }
}

void TennisResultsLevel::addGamesScore(const TCup& cup) {
    const auto total = [](const std::vector<int>& games) { return std::accumulate(games.begin(), games.end(), 0); };
    int won = 0;
    int lost = 0;
    for (const auto& match : cup.matches()) {
        if (!match->hasPlayer(cup.playerID())) continue;
        // Scores are kept by slot, not by person. If the human is player 2 and the games are 6, 3,
        // 4 against 4, 6, 6, this adds 16 won and 13 lost.
        const bool isPlayer1 = match->player1ID() == cup.playerID();
        won += total(isPlayer1 ? match->player1Scores() : match->player2Scores());
        lost += total(isPlayer1 ? match->player2Scores() : match->player1Scores());
    }
    addScoreLine(won, lost);
}

} // namespace tennis
