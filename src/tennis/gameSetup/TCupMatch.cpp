/*
 * One match of the bracket: two slots, each with a side and its games per set. Who won is not
 * stored but worked out from the games on every call, so changing a score is enough to change the
 * winner. Public methods take player ids and turn them into slots, while the work inside is done
 * by slot and so doesn't depend on the players being known. Both slots hold the same number of
 * sets at all times, which loading checks and writing a score keeps up.
 */
#include "tennis/gameSetup/TCupMatch.h"

#include "ruze/utils/Utils.h"
#include "tennis/gameSetup/SavedCount.h"

#include <fmt/format.h>

#include <algorithm>

namespace tennis {
namespace {

/// By slot.
constexpr std::array SAVED_SCORES{"s1", "s2"};

constexpr int opposite(int slot) { return 1 - slot; }

// An empty list passes, as that is how a match not yet played is saved.
bool isScoreList(const Value& list) {
    return list.isList() && std::ranges::all_of(list.asList(), [](const Value& games) { return isSavedCount(games); });
}

} // namespace

TCupMatch::TCupMatch(std::string matchID, int nOfSetsToWin, int nOfGamesToWin, sport::MatchSide player1,
                     sport::MatchSide player2)
    : matchID_(std::move(matchID)), nOfSetsToWin_(nOfSetsToWin),
      nOfGamesToWin_(nOfGamesToWin), slots_{{{.side = std::move(player1)}, {.side = std::move(player2)}}} {
    // With at least one game to win, the bound that `generateSetScore()` passes for the loser's
    // games can't fall below 0.
    if (nOfSetsToWin < 1 || nOfGamesToWin < 1)
        throw ArgumentError("[TCupMatch] a match takes at least one set and game.");
}

// Empty in two cases: the player is not in this match, or the other side is not decided yet.
std::optional<std::string> TCupMatch::getOpponent(std::string_view playerID) const {
    const auto slot = slotOf(playerID);
    return slot ? slots_[opposite(*slot)].side.id() : std::nullopt;
}

std::optional<std::string> TCupMatch::winner() const {
    const auto slot = winningSlot();
    return slot ? slots_[*slot].side.id() : std::nullopt;
}

std::optional<std::string> TCupMatch::looser() const {
    const auto slot = winningSlot();
    return slot ? slots_[opposite(*slot)].side.id() : std::nullopt;
}

// `NO_SCORE` stands both for a player who is not in the match and for a set that does not exist.
int TCupMatch::getPlayerScore(std::string_view playerID, int setIndex) const {
    const auto slot = slotOf(playerID);
    return slot ? games(*slot, setIndex) : NO_SCORE;
}

int TCupMatch::getOpponentScore(std::string_view playerID, int setIndex) const {
    const auto slot = slotOf(playerID);
    return slot ? games(opposite(*slot), setIndex) : NO_SCORE;
}

void TCupMatch::setPlayerScore(std::string_view playerID, int setIndex, int games) {
    if (const auto slot = slotOf(playerID)) setGames(*slot, setIndex, games);
}

void TCupMatch::setOpponentPlayerScore(std::string_view playerID, int setIndex, int games) {
    if (const auto slot = slotOf(playerID)) setGames(opposite(*slot), setIndex, games);
}

void TCupMatch::resetScore() {
    for (Slot& slot : slots_) slot.games.clear();
}

// Does nothing when there is a winner already. From an empty score with 2 sets to win, it stops
// after two or three sets, since each one goes to one of the slots.
void TCupMatch::generateMatchScore() {
    for (int setIndex = 0; !winningSlot(); ++setIndex) generateSetScore(setIndex);
}

void TCupMatch::generateSetScore(int setIndex) {
    const int winner = ruze::Utils::fastRandom() > 0.5 ? 0 : 1;
    setGames(winner, setIndex, nOfGamesToWin_);
    // The loser must stay below the winner's games, because `setsWon()` gives a level set to
    // neither.
    setGames(opposite(winner), setIndex, ruze::Utils::fastRandomIndex(nOfGamesToWin_ - 1));
}

// Writes the two lists under the match id, so 6:4 and 3:6 become "s1" with 6, 3 and "s2" with 4,
// 6.
void TCupMatch::saveMatchData(const Value& cupDataObject) const {
    if (!cupDataObject[matchID_].isMap()) cupDataObject.set(matchID_, Value::map());
    for (const int slot : {0, 1}) {
        const Value list = Value::list();
        for (const int games : slots_[slot].games) list.push(games);
        cupDataObject[matchID_].set(SAVED_SCORES[slot], list);
    }
}

bool TCupMatch::loadMatchData(const Value& entry) {
    const std::array lists{entry[SAVED_SCORES[0]], entry[SAVED_SCORES[1]]};
    // Checked before the old score is cleared, so a refused entry changes nothing.
    if (!std::ranges::all_of(lists, isScoreList) || lists[0].size() != lists[1].size()) return false;
    resetScore();
    for (const int slot : {0, 1}) {
        for (const Value& games : lists[slot].asList()) slots_[slot].games.push_back(games.asInt());
    }
    return true;
}

std::string TCupMatch::toString(int indentLevel) const {
    std::vector<std::string> sets;
    sets.reserve(player1Scores().size());
    for (int set = 0; set < std::ssize(player1Scores()); ++set)
        sets.push_back(fmt::format("{}:{}", games(0, set), games(1, set)));

    std::vector lines{"Match " + matchID_, "Player 1: " + slots_[0].side.toString(),
                      "Player 2: " + slots_[1].side.toString(), fmt::format("Score: {}", fmt::join(sets, ", "))};
    if (const auto id = winner()) lines.push_back("Winner: " + *id);
    return indentLines(lines, indentLevel);
}

// A side that is not decided has no id and therefore matches no player.
std::optional<int> TCupMatch::slotOf(std::string_view playerID) const {
    for (const int slot : {0, 1}) {
        if (slots_[slot].side.id() == playerID) return slot;
    }
    return std::nullopt;
}

// Reaching the number of sets is not enough, the slot must also lead. At most one slot can
// therefore win, and equal sets leave the match open.
std::optional<int> TCupMatch::winningSlot() const {
    for (const int slot : {0, 1}) {
        if (setsWon(slot) >= nOfSetsToWin_ && setsWon(slot) > setsWon(opposite(slot))) return slot;
    }
    return std::nullopt;
}

// Playing to 6 games, 6:4 and 7:6 each count as a set won, but 6:6 does not.
int TCupMatch::setsWon(int slot) const {
    int sets = 0;
    for (int set = 0; set < std::ssize(slots_[slot].games); ++set) {
        if (games(slot, set) >= nOfGamesToWin_ && games(slot, set) > games(opposite(slot), set)) ++sets;
    }
    return sets;
}

int TCupMatch::games(int slot, int setIndex) const {
    const std::vector<int>& games = slots_[slot].games;
    return setIndex >= 0 && setIndex < std::ssize(games) ? games[setIndex] : NO_SCORE;
}

// Grows both slots together, with 0 games in the new sets. Writing set 2 of an empty match gives
// both sides three sets, the first two at 0:0.
void TCupMatch::setGames(int slot, int setIndex, int games) {
    if (setIndex < 0) throw platform::RangeError(fmt::format("[TCupMatch] there is no set {}.", setIndex));
    for (Slot& each : slots_) {
        if (setIndex >= std::ssize(each.games)) each.games.resize(setIndex + 1);
    }
    slots_[slot].games[setIndex] = games;
}

} // namespace tennis
