/*
 * Runs a match as a list of sets over a saved store: play writes into records that the store
 * holds, and a new object rebuilds its sets from them. A match exists while sets_ is not empty;
 * until then data() refuses the store, so the methods that set up a match use store_ directly.
 * Play advances through currentSet(), which appends sets on demand, until matchEnded() finds a
 * player with enough of them and saves the end. Counts of games and sets are worked out anew on
 * each call.
 */
#include "tennis/gameSetup/TMatch.h"

#include "ruze/utils/Logger.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/gameSetup/SavedCount.h"

#include <fmt/format.h>

#include <algorithm>

namespace tennis {
namespace {

constexpr const char* PLAYER_1 = "p1ID";
constexpr const char* PLAYER_2 = "p2ID";
constexpr const char* RACKET_1 = "r1ID";
constexpr const char* RACKET_2 = "r2ID";
constexpr const char* FIRST_SERVER = "fsIdx";
constexpr const char* SETS_TO_WIN = "nSetsToWin";
constexpr const char* GAMES_PER_SET = "minGames";
constexpr const char* TIE_BREAK = "tieBr";
constexpr const char* ENDED = "mEnd";
constexpr const char* LETS = "letCount";
constexpr const char* FAULTS = "faultCount";
constexpr const char* SETS = "_sets";

bool holdsSoundValues(ruze::DataStorage& store) {
    const auto isPlayer = [&](const char* key) { return sport::PlayerPresets::isKnownID(store.get(key).textOr("")); };
    const auto isRacket = [&](const char* key) { return RacketPresets::isKnownID(store.get(key).textOr("")); };
    const Value sets = store.get(SETS);
    return isPlayer(PLAYER_1) && isPlayer(PLAYER_2) && isRacket(RACKET_1) && isRacket(RACKET_2) &&
           isSavedCount(store.get(FIRST_SERVER), PlayerIdx::PLAYER1, PlayerIdx::PLAYER2) &&
           isSavedTarget(store.get(SETS_TO_WIN)) && isSavedTarget(store.get(GAMES_PER_SET)) &&
           store.get(TIE_BREAK).isBool() && store.get(ENDED).isBool() && isSavedCount(store.get(LETS)) &&
           isSavedCount(store.get(FAULTS)) && sets.isList() && std::ranges::all_of(sets.asList(), &TSet::isSound);
}

} // namespace

TMatch::TMatch(std::string matchUniqueID)
    : storeID_(std::move(matchUniqueID)), store_(make<ruze::DataStorage>(storeID_)) {
    store_->setTypeVerification(false);
    store_->addDefaultValues({PLAYER_1, PLAYER_2}, sport::PlayerPresets::DEFAULT);
    store_->addDefaultValues({RACKET_1, RACKET_2}, RacketPresets::RACKET_DEFAULT);
    store_->addDefaultValue(FIRST_SERVER, PlayerIdx::PLAYER1);
    store_->addDefaultValues({SETS_TO_WIN, GAMES_PER_SET}, 1);
    store_->addDefaultValues({TIE_BREAK, ENDED}, false);
    store_->addDefaultValues({LETS, FAULTS}, 0);
    store_->addDefaultValue(SETS, nullptr);
    initializeFromSave();
}

void TMatch::dispose(bool flushData) {
    if (flushData && !isDisposed()) store_->flushData();
    dispose();
}

void TMatch::onDispose() {
    // Emptying sets_ makes initialized() false, so later calls fail in requireInitialized() and do
    // not reach disposed sets.
    for (const auto& set : std::exchange(sets_, {})) set->dispose();
    Object::onDispose();
}

void TMatch::initializeFromSave() {
    sets_.clear();
    // The values are checked before rebuildSets() builds from them, because linking a set to a
    // record that is not a map throws.
    if (!store_->has(SETS) || (holdsSoundValues(*store_) && rebuildSets())) return;
    platform::reportProblem(fmt::format("The saved match \"{}\" is damaged and was dropped.", storeID_));
    // rebuildSets() may have stopped halfway, and sets left over would make the match count as
    // initialized.
    sets_.clear();
    store_->clearData();
}

bool TMatch::rebuildSets() {
    const Value records = store_->get(SETS);
    for (const Value& record : records.asList()) {
        // A further set is due only when the last one is decided and nobody has enough sets. With
        // two sets to win, a third record is taken after 1:1 and refused after 2:0. The test for
        // empty comes first because the other two need a set.
        const bool setIsDue =
            sets_.empty() || (sets_.back()->setEnded() && playerWithEnoughSets() == PlayerIdx::NO_ONE);
        if (!setIsDue) return false;
        sets_.push_back(make<TSet>(record));
    }
    // An empty list fails at initialized(), before playerWithEnoughSets() could throw. A saved end
    // needs a winner, but a winner without a saved end passes, as matchEnded() then saves it.
    return initialized() && (!store_->getBool(ENDED) || playerWithEnoughSets() != PlayerIdx::NO_ONE);
}

void TMatch::initializeNewMatch(std::string_view player1ID, std::string_view player2ID, int firstServiceIndex,
                                int minSetsToWin, int minGamesPerSet, bool isTieBreak) {
    store_->clearData();
    store_->set(PLAYER_1, player1ID);
    store_->set(PLAYER_2, player2ID);
    store_->set(FIRST_SERVER, firstServiceIndex);
    store_->set(SETS_TO_WIN, minSetsToWin);
    store_->set(GAMES_PER_SET, minGamesPerSet);
    store_->set(TIE_BREAK, isTieBreak);
    // appendSet() pushes into this list, so the list must be stored first.
    store_->set(SETS, Value::list());
    sets_.clear();
    appendSet();
}

void TMatch::resetMatch() {
    // The rackets are read before the store is cleared and put back afterwards. On an
    // uninitialized match the first getter throws, so nothing is cleared.
    const std::string racket1 = racket1ID();
    const std::string racket2 = racket2ID();
    // The getters return strings by value, and these temporaries last until the call returns, so
    // the views stay valid while the store is cleared.
    initializeNewMatch(player1ID(), player2ID(), data().getInt(FIRST_SERVER), minSetsToWin(), minGamesPerSet(),
                       data().getBool(TIE_BREAK));
    setRacket1ID(racket1);
    setRacket2ID(racket2);
}

std::string TMatch::player1ID() const { return data().getString(PLAYER_1); }
std::string TMatch::player2ID() const { return data().getString(PLAYER_2); }
std::string TMatch::racket1ID() const { return data().getString(RACKET_1); }
void TMatch::setRacket1ID(std::string_view racketID) { data().set(RACKET_1, racketID); }
std::string TMatch::racket2ID() const { return data().getString(RACKET_2); }
void TMatch::setRacket2ID(std::string_view racketID) { data().set(RACKET_2, racketID); }
int TMatch::minSetsToWin() const { return data().getInt(SETS_TO_WIN); }
int TMatch::minGamesPerSet() const { return data().getInt(GAMES_PER_SET); }
int TMatch::letCounter() const { return data().getInt(LETS); }
void TMatch::setLetCounter(int lets) { data().set(LETS, lets); }
int TMatch::faultCounter() const { return data().getInt(FAULTS); }
void TMatch::setFaultCounter(int faults) { data().set(FAULTS, faults); }

// An even number of decided games gives the first server. After a first set of 6:3, nine games are
// played, so the other player opens the second set.
int TMatch::currentServicePlayer() const {
    const int firstServer = data().getInt(FIRST_SERVER);
    return gamesPlayed() % 2 == 0 ? firstServer : other(firstServer);
}

bool TMatch::matchEnded() const {
    if (data().getBool(ENDED)) return true;
    if (playerWithEnoughSets() == PlayerIdx::NO_ONE) return false;
    // With this flag set, later calls return at the top, so the flush happens once and not at each
    // query.
    data().set(ENDED, true);
    data().flushData();
    return true;
}

int TMatch::winnerIdx() const { return matchEnded() ? playerWithEnoughSets() : PlayerIdx::NO_ONE; }

const std::vector<Ref<TSet>>& TMatch::sets() const {
    requireInitialized();
    return sets_;
}

TSet* TMatch::currentSet() {
    // This comes first because it throws when there is no set, which keeps back() valid. It also
    // keeps a set from being appended after the match is decided.
    if (matchEnded()) return nullptr;
    if (sets_.back()->setEnded()) appendSet();
    return sets_.back();
}

void TMatch::completeBySurrender(int loosingPlayerIdx) {
    requireInitialized();
    // An index that is no player would never end the loop below, because the set ignores it and
    // stays undecided.
    if (!PlayerIdx::isPlayer(loosingPlayerIdx))
        throw ArgumentError("[TMatch] only a player of the match can surrender.");
    while (TSet* set = currentSet()) set->completeBySurrender(loosingPlayerIdx);
    // matchEnded() may have flushed the store inside the loop, with the old counters still in it,
    // so they are cleared and saved again.
    setFaultCounter(0);
    setLetCounter(0);
    saveData();
}

int TMatch::getPlayerIdxFromID(std::string_view playerID) const {
    if (playerID == player1ID()) return PlayerIdx::PLAYER1;
    return playerID == player2ID() ? PlayerIdx::PLAYER2 : PlayerIdx::NO_ONE;
}

std::optional<std::string> TMatch::getPlayerIDFromIdx(int playerIdx) const {
    requireInitialized();
    if (!PlayerIdx::isPlayer(playerIdx)) return std::nullopt;
    return playerIdx == PlayerIdx::PLAYER1 ? player1ID() : player2ID();
}

std::optional<std::string> TMatch::getOtherPlayerID(std::string_view playerID) const {
    return getPlayerIDFromIdx(other(getPlayerIdxFromID(playerID)));
}

int TMatch::gamesPlayed() const {
    return gamesWonByPlayerIndex(PlayerIdx::PLAYER1) + gamesWonByPlayerIndex(PlayerIdx::PLAYER2);
}

int TMatch::setsWonByPlayerIndex(int playerIdx) const {
    return static_cast<int>(std::ranges::count(sets(), playerIdx, &TSet::winner));
}

int TMatch::gamesWonByPlayerIndex(int playerIdx) const {
    int games = 0;
    for (const auto& set : sets()) games += set->gamesWon(playerIdx);
    return games;
}

int TMatch::gamesWonByPlayerIndexInSet(int playerIdx, int setIndex) const {
    // sets() throws for an uninitialized match, so -1 stands for a bad index alone.
    return setIndex < std::ssize(sets()) && setIndex >= 0 ? sets_[setIndex]->gamesWon(playerIdx) : -1;
}

int TMatch::gamesLostByPlayerIndexInSet(int playerIdx, int setIndex) const {
    return gamesWonByPlayerIndexInSet(other(playerIdx), setIndex);
}

int TMatch::setsWonByPlayerID(std::string_view playerID) const {
    return setsWonByPlayerIndex(getPlayerIdxFromID(playerID));
}

int TMatch::setsLostByPlayerID(std::string_view playerID) const {
    return setsLostByPlayerIdx(getPlayerIdxFromID(playerID));
}

int TMatch::gamesWonByPlayerID(std::string_view playerID) const {
    return gamesWonByPlayerIndex(getPlayerIdxFromID(playerID));
}

int TMatch::gamesLostByPlayerID(std::string_view playerID) const {
    return gamesLostByPlayerIndex(getPlayerIdxFromID(playerID));
}

int TMatch::gamesWonByPlayerIDInSet(std::string_view playerID, int setIndex) const {
    return gamesWonByPlayerIndexInSet(getPlayerIdxFromID(playerID), setIndex);
}

int TMatch::gamesLostByPlayerIDInSet(std::string_view playerID, int setIndex) const {
    return gamesLostByPlayerIndexInSet(getPlayerIdxFromID(playerID), setIndex);
}

void TMatch::print() const {
    for (std::size_t index = 0; index < sets().size(); ++index) {
        std::string line = fmt::format("\tSet[{}]", index);
        for (const auto& game : sets_[index]->games()) line += fmt::format("({}:{})", game->p1Score(), game->p2Score());
        ruze::Logger::log(line);
    }
}

void TMatch::requireInitialized() const {
    if (!initialized()) throw UninitializedError("Match is uninitialized!");
}

ruze::DataStorage& TMatch::data() const {
    requireInitialized();
    return *store_;
}

int TMatch::playerWithEnoughSets() const {
    for (const int player : {PlayerIdx::PLAYER1, PlayerIdx::PLAYER2}) {
        if (setsWonByPlayerIndex(player) >= minSetsToWin()) return player;
    }
    return PlayerIdx::NO_ONE;
}

// The record joins the saved list before the set is built on it, so what the set writes lands in
// the store. For the first set data() would still throw; that is why store_ is used directly and
// minGamesPerSet(), which goes through data(), is called only after push_back().
void TMatch::appendSet() {
    const Value record = Value::map();
    store_->get(SETS).push(record);
    sets_.push_back(make<TSet>(record));
    sets_.back()->initializeSet(minGamesPerSet(), store_->getBool(TIE_BREAK));
}

} // namespace tennis
