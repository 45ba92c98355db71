/*
 * Keeps the points of one game and decides from them who has won. Both scores live twice, in
 * members that the queries read and in a record shared with the saved match, and each setter
 * changes both. addPoint() goes through these setters, and a surrender is played out with it.
 */
#include "tennis/gameSetup/TGame.h"

#include "tennis/gameSetup/SavedCount.h"

namespace tennis {
namespace {

constexpr const char* SCORE_1 = "s1";
constexpr const char* SCORE_2 = "s2";
constexpr int POINTS_TO_WIN = 4;
constexpr int LEAD_TO_WIN = 2;

// At 4:3 the lead is too small and play goes on; 5:3 wins.
bool wins(int points, int otherPoints) { return points >= POINTS_TO_WIN && points - otherPoints >= LEAD_TO_WIN; }

} // namespace

void TGame::linkToSaveObject(const Value& saveObject) {
    if (!saveObject.isMap()) throw ArgumentError("[TGame] saveObject is null!");
    record_ = saveObject;
    p1Score_ = record_[SCORE_1].intOr(0);
    p2Score_ = record_[SCORE_2].intOr(0);
}

bool TGame::isSound(const Value& saveObject) {
    const auto isScore = [&](const char* key) { return !saveObject.has(key) || isSavedCount(saveObject[key]); };
    return saveObject.isMap() && isScore(SCORE_1) && isScore(SCORE_2);
}

void TGame::onDispose() {
    record_ = Value::map();
    Object::onDispose();
}

void TGame::setP1Score(int points) {
    p1Score_ = points;
    record_.set(SCORE_1, points);
}

void TGame::setP2Score(int points) {
    p2Score_ = points;
    record_.set(SCORE_2, points);
}

int TGame::score(int playerIdx) const {
    if (playerIdx == PlayerIdx::PLAYER1) return p1Score_;
    return playerIdx == PlayerIdx::PLAYER2 ? p2Score_ : 0;
}

void TGame::addPoint(int playerIdx) {
    if (playerIdx == PlayerIdx::PLAYER1) setP1Score(p1Score_ + 1);
    if (playerIdx == PlayerIdx::PLAYER2) setP2Score(p2Score_ + 1);
}

int TGame::winner() const {
    if (wins(p1Score_, p2Score_)) return PlayerIdx::PLAYER1;
    return wins(p2Score_, p1Score_) ? PlayerIdx::PLAYER2 : PlayerIdx::NO_ONE;
}

// If player 1 surrenders at 3:0, the game ends at 3:5, because 3:4 lacks the lead of two.
void TGame::completeBySurrender(int loosingPlayerIdx) {
    if (!PlayerIdx::isPlayer(loosingPlayerIdx)) return;
    while (winner() == PlayerIdx::NO_ONE) addPoint(PlayerIdx::getOtherPlayerIdx(loosingPlayerIdx));
}

} // namespace tennis
