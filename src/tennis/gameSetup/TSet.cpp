/*
 * Holds the games of one set and decides it by the games won. The games and the rules of the set
 * sit in a record shared with the match, so that a set can be linked again to what was saved.
 * currentGame() drives play: it appends the next game when the last is decided and gives null once
 * the set is over. Linking leaves at least one game, which back() relies on.
 */
#include "tennis/gameSetup/TSet.h"

#include "tennis/gameSetup/SavedCount.h"

#include <algorithm>

namespace tennis {
namespace {

constexpr const char* GAMES = "gms";
constexpr const char* GAMES_TO_WIN = "mgtw";
constexpr const char* TIE_BREAK = "itb";
constexpr int LEAD_TO_WIN = 2;

} // namespace

void TSet::linkToSaveObject(const Value& saveObject) {
    if (!saveObject.isMap()) throw ArgumentError("[TSet] saveObject is null!");
    record_ = saveObject;
    minimumGamesToWin_ = record_[GAMES_TO_WIN].intOr(DEFAULT_GAMES_TO_WIN);
    isTieBreak_ = record_[TIE_BREAK].boolOr(false);
    winner_ = PlayerIdx::NO_ONE;

    if (!record_.has(GAMES)) record_.set(GAMES, Value::list());
    const Value savedGames = record_[GAMES];
    games_.clear();
    for (const Value& game : savedGames.asList()) games_.push_back(make<TGame>(game));
    if (games_.empty()) appendGame();
}

bool TSet::isSound(const Value& saveObject) {
    const Value games = saveObject[GAMES];
    const bool wellTyped = saveObject.isMap() &&
                           (!saveObject.has(GAMES_TO_WIN) || isSavedTarget(saveObject[GAMES_TO_WIN])) &&
                           (!saveObject.has(TIE_BREAK) || saveObject[TIE_BREAK].isBool());
    if (!wellTyped) return false;
    if (!saveObject.has(GAMES)) return true;
    if (!games.isList() || !std::ranges::all_of(games.asList(), &TGame::isSound)) return false;

    // Played again from the start, each saved game must be the next one that the rules call for.
    TSet replay(Value::map());
    replay.initializeSet(saveObject[GAMES_TO_WIN].intOr(DEFAULT_GAMES_TO_WIN), saveObject[TIE_BREAK].boolOr(false));
    // currentGame() adds a game only after a decided one, so the replay falls behind when an
    // earlier saved game was left undecided. Games of 4:0, 2:1 and 4:0 fail at index 2, where the
    // replay still has two games. A null game means that the set was already over.
    for (std::size_t index = 0; index < games.size(); ++index) {
        TGame* game = replay.currentGame();
        if (!game || replay.games_.size() != index + 1) return false;
        game->linkToSaveObject(games.at(index));
    }
    return true;
}

void TSet::onDispose() {
    for (const auto& game : std::exchange(games_, {})) game->dispose();
    record_ = Value::map();
    Object::onDispose();
}

void TSet::initializeSet(int minimumGamesToWin, bool isTieBreak) {
    minimumGamesToWin_ = minimumGamesToWin;
    isTieBreak_ = isTieBreak;
    record_.set(GAMES_TO_WIN, minimumGamesToWin);
    record_.set(TIE_BREAK, isTieBreak);
}

// Once found, the winner is kept until linkToSaveObject() resets it.
int TSet::winner() const {
    if (winner_ == PlayerIdx::NO_ONE) winner_ = decide();
    return winner_;
}

// With six games to win, 6:5 and 6:6 go on. With the tie break 7:6 ends the set; without it, play
// goes on to a lead of two, such as 8:6.
int TSet::decide() const {
    for (const int player : {PlayerIdx::PLAYER1, PlayerIdx::PLAYER2}) {
        const int won = gamesWon(player);
        if (isTieBreak_ && won > minimumGamesToWin_) return games_.back()->winner();
        if (won >= minimumGamesToWin_ && won - gamesLost(player) >= LEAD_TO_WIN) return player;
    }
    return PlayerIdx::NO_ONE;
}

TGame* TSet::currentGame() {
    if (isDisposed() || setEnded()) return nullptr;
    if (games_.back()->winner() != PlayerIdx::NO_ONE) appendGame();
    return games_.back();
}

int TSet::gamesWon(int playerIdx) const {
    return static_cast<int>(std::ranges::count(games_, playerIdx, &TGame::winner));
}

void TSet::completeBySurrender(int loosingPlayerIdx) {
    // Without this check the loop would never end, because the game ignores such an index too and
    // stays undecided.
    if (!PlayerIdx::isPlayer(loosingPlayerIdx)) return;
    while (TGame* game = currentGame()) game->completeBySurrender(loosingPlayerIdx);
}

void TSet::appendGame() {
    const Value game = Value::map();
    record_[GAMES].push(game);
    games_.push_back(make<TGame>(game));
}

} // namespace tennis
