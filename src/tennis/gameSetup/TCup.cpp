/*
 * Runs a knock-out cup from the draw to the final placing, and keeps it in a store so that it can
 * go on after a restart. The bracket is built whole at the start, with later matches naming their
 * sides as winners or losers of earlier ones. After each match of the human its score is copied
 * into the bracket, the rest of the level gets random results, and the same match object is set up
 * for the next opponent. When there is none, the remaining matches are filled in and the place is
 * counted. The existence of that match object is what marks the cup as initialized.
 */
#include "tennis/gameSetup/TCup.h"

#include "ruze/utils/FastRandom.h"
#include "ruze/utils/Utils.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/gameSetup/SavedCount.h"

#include <fmt/format.h>

#include <algorithm>

namespace tennis {

using sport::MatchSide;
using sport::PlayerPresets;

namespace {

// The keys of the cup's store. Cups already saved use these words, so a changed key no longer
// finds its old value.
constexpr const char* INIT_DONE = "_initDone";
constexpr const char* PLAYER = "_player";
constexpr const char* RACKET = "_racket";
constexpr const char* MATCHES = "_matches";
constexpr const char* PLAYERS = "_players";
constexpr const char* CUP_TYPE = "_cup_type";
constexpr const char* SETS_TO_WIN = "_nof_sets";
constexpr const char* GAMES_TO_WIN = "_nof_games";

/// The statistic of each place, from the first on.
constexpr std::array PLACE_STATISTICS{TUserDataGlobalPID::goldCupsWon, TUserDataGlobalPID::silverCupsWon,
                                      TUserDataGlobalPID::bronzeCupsWon, TUserDataGlobalPID::potatoCupsWon};

// Holds the reference that keeps the current cup alive; callers of `currentCup()` and
// `loadSavedCup()` get a bare pointer.
struct Current {
    Ref<TCup> cup;
};

/// 0 for an unknown type.
std::size_t playerCountOf(std::string_view cupType) {
    if (cupType == TCup::CUP_8_PLAYERS) return 8;
    return cupType == TCup::CUP_16_PLAYERS ? 16 : 0;
}

/// Who plays in the level after this one, in pairs. The semi-finals' losers stay in, to play for third place.
std::vector<MatchSide> sidesAfter(const TCup::Matches& level) {
    // The winners come first, so semi-finals A-B and C-D, won by A and C, lead to A-C as the final
    // and then B-D for third place. `getCupPosition()` counts on that order.
    std::vector<MatchSide> sides;
    for (const auto& match : level) sides.push_back(MatchSide::winnerOf(match));
    if (level.size() == 2) {
        for (const auto& match : level) sides.push_back(MatchSide::looserOf(match));
    }
    return sides;
}

/// The saved draw; empty unless it names roster players, each once.
std::vector<std::string> readPlayers(const Value& saved) {
    // One bad entry voids the whole draw, which `rebuildBracket()` then refuses as too short. An
    // id that came twice would make it unclear which match of a level is the player's.
    std::vector<std::string> players;
    if (!saved.isList()) return {};
    for (const Value& entry : saved.asList()) {
        const std::string id = entry.textOr("");
        if (!PlayerPresets::isKnownID(id) || std::ranges::count(players, id) > 0) return {};
        players.push_back(id);
    }
    return players;
}

} // namespace

// A cup that was disposed while still registered counts as no cup.
TCup* TCup::currentCup() {
    TCup* cup = classState<Current>().cup;
    return cup && !cup->isDisposed() ? cup : nullptr;
}

void TCup::setCurrentCup(Ref<TCup> cup) { classState<Current>().cup = std::move(cup); }

// The constructor does the restoring. If it found nothing usable, the new object is dropped here
// and the current cup stays in place.
TCup* TCup::loadSavedCup(const std::string& uniqueID) {
    const auto cup = make<TCup>(uniqueID);
    if (!cup->initialized()) return nullptr;
    setCurrentCup(cup);
    return cup;
}

void TCup::deleteCurrentCup() {
    if (TCup* cup = currentCup()) cup->deleteAndDispose();
    setCurrentCup(nullptr);
}

std::vector<std::string> TCup::pickRandomPlayers(std::string_view playerGroupID, int nOfPlayers,
                                                 std::string_view excluded) {
    std::vector<std::string> candidates;
    for (const std::string& id : PlayerPresets::list()) {
        if (id != excluded && PlayerPresets::getPlayer(id)->groupID() == playerGroupID) candidates.push_back(id);
    }
    if (std::ssize(candidates) < nOfPlayers) return candidates;

    auto random = ruze::FastRandom::randomlySeeded();
    std::vector<std::string> picked;
    while (std::ssize(picked) < nOfPlayers) {
        const auto drawn = candidates.begin() + toInt(random.nextRand() * static_cast<double>(candidates.size()));
        picked.push_back(*drawn);
        // Taking the drawn id out keeps the picks different. The size check above ensures that the
        // candidates don't run out before enough are picked.
        candidates.erase(drawn);
    }
    return picked;
}

TCup::TCup(std::string cupUniqueID) : cupID_(std::move(cupUniqueID)), store_(make<ruze::DataStorage>(cupID_)) {
    store_->setTypeVerification(false);
    store_->addDefaultValue(INIT_DONE, false);
    store_->addDefaultValue(PLAYER, PlayerPresets::DEFAULT);
    store_->addDefaultValue(RACKET, RacketPresets::RACKET_DEFAULT);
    store_->addDefaultValues({MATCHES, PLAYERS, CUP_TYPE}, nullptr);
    store_->addDefaultValues({SETS_TO_WIN, GAMES_TO_WIN}, 0);
    // Either the saved results or the flag is enough to try a restore. Otherwise `currentMatch_`
    // stays null and the cup waits for `initializeCup()`.
    if (store_->has(MATCHES) || store_->get(INIT_DONE) != false) restore();
}

void TCup::dispose(bool flushData) {
    // Before the cup is initialized `currentMatch_` is null, so there is no match to flush.
    if (flushData && initialized()) {
        currentMatch_->dispose(true);
        store_->flushData();
    }
    dispose();
}

void TCup::deleteAndDispose() {
    erase();
    dispose();
}

void TCup::onDispose() {
    matches_.clear();
    matchLevels_.clear();
    disposeAndReset(currentMatch_);
    Object::onDispose();
}

// Opens the match store by its id instead of going through `currentMatch_`, which is still null
// when `restore()` drops a damaged cup.
void TCup::erase() {
    ruze::DataStorage(matchStoreID()).clearData();
    store_->clearData();
    matches_.clear();
    matchLevels_.clear();
}

void TCup::initializeCup(std::string_view cupType, int nOfSets, int nOfGames, const std::vector<std::string>& players,
                         std::string_view player, std::string_view racket) {
    // Comes first because it throws on bad arguments, and at that point nothing has been written
    // to the store.
    buildBracket(cupType, nOfSets, nOfGames, players);
    store_->set(PLAYER, player);
    store_->set(RACKET, racket);
    store_->set(CUP_TYPE, cupType);
    store_->set(SETS_TO_WIN, nOfSets);
    store_->set(GAMES_TO_WIN, nOfGames);
    store_->set(PLAYERS, ruze::Utils::stringVectorToArray(players));
    store_->set(INIT_DONE, true);
    // From here on the cup counts as initialized. `prepareMatchForLevel()` and `saveData()` need
    // that: before it the getters answer "" and 0, and saving does nothing.
    currentMatch_ = make<TMatch>(matchStoreID());
    prepareMatchForLevel(0);
    saveData();
}

// Eight players give levels of 4, 2 and 2 matches, sixteen give 8, 4, 2 and 2. Players beyond the
// size of the cup are ignored. Each match is shared between its level and the flat list, so a
// score set through one shows in the other.
void TCup::buildBracket(std::string_view cupType, int nOfSets, int nOfGames, const std::vector<std::string>& players) {
    const std::size_t playerCount = playerCountOf(cupType);
    if (players.size() < playerCount)
        throw ArgumentError(fmt::format("Not enough players passed in parameter to create {} Player Cup", playerCount));

    matches_.clear();
    matchLevels_.clear();
    std::vector<MatchSide> sides(players.begin(), players.begin() + static_cast<std::ptrdiff_t>(playerCount));
    // Counted apart from `sides`, because the last two levels both have four sides. For 8 players
    // it goes 4, 2, 1 and ends the loop after the level with the final.
    std::size_t playersLeft = playerCount;
    do {
        Matches level;
        for (std::size_t first = 0; first < sides.size(); first += 2) {
            // The id is made of the level and the place in it, such as "_m_l1_0" for the first
            // match of the second level. Saved results are found by it, so a rebuilt bracket must
            // number its matches in the same way.
            const std::string id = fmt::format("_m_l{}_{}", matchLevels_.size(), level.size());
            level.push_back(make<TCupMatch>(id, nOfSets, nOfGames, sides[first], sides[first + 1]));
            matches_.push_back(level.back());
        }
        sides = sidesAfter(level);
        matchLevels_.push_back(std::move(level));
        playersLeft /= 2;
    } while (playersLeft > 1);
}

// Damage to the bracket costs the whole cup, while an unknown racket is just replaced by the
// default one. After `erase()` the match object is still null, so the cup reads as not
// initialized.
void TCup::restore() {
    if (!rebuildBracket()) {
        platform::reportProblem(fmt::format("The saved cup \"{}\" is damaged and was dropped.", cupID_));
        return erase();
    }
    if (!RacketPresets::isKnownID(store_->get(RACKET).textOr(""))) store_->set(RACKET, RacketPresets::RACKET_DEFAULT);
    store_->set(INIT_DONE, true);
    currentMatch_ = make<TMatch>(matchStoreID());
    resumeCurrentMatch();
}

// Reads the store directly, since the cup's own getters answer nothing until `currentMatch_`
// exists. False means that the saved data contradicts itself; the caller then erases what was
// built so far.
bool TCup::rebuildBracket() {
    const std::string type = store_->get(CUP_TYPE).textOr("");
    const std::string human = store_->get(PLAYER).textOr("");
    const std::vector<std::string> players = readPlayers(store_->get(PLAYERS));
    const Value results = store_->get(MATCHES);
    const bool wellFormed = playerCountOf(type) > 0 && players.size() >= playerCountOf(type) && results.isMap() &&
                            isSavedTarget(store_->get(SETS_TO_WIN)) && isSavedTarget(store_->get(GAMES_TO_WIN));
    if (!wellFormed) return false;

    buildBracket(type, store_->getInt(SETS_TO_WIN), store_->getInt(GAMES_TO_WIN), players);
    // Goes from the first level up, so the results that decide who plays in a match are loaded
    // before that match is checked. A score without two known players is refused.
    for (const auto& match : matches_) {
        if (results.has(match->matchID()) && !match->loadMatchData(results[match->matchID()])) return false;
        const bool hasPlayers = match->player1ID() && match->player2ID();
        if (!hasPlayers && !match->player1Scores().empty()) return false;
    }

    if (!getLevelMatch(0, human)) return false;
    // Either the human has someone to play next, or the cup has been played to its end.
    if (const TCupMatch* next = getUncompletedMatch(human)) return next->getOpponent(human).has_value();
    // Once the human has no match left, `updateDataAfterMatch()` fills in all the others before it
    // saves, so a gap here means damage.
    return std::ranges::all_of(matches_, [](const TCupMatch* match) { return match->winner().has_value(); });
}

// Keeps the stored match only if it fits the bracket: the human as player 2, the opponent due at
// this level, and the cup's own targets for sets and games. Otherwise the level starts again. A
// finished cup needs no match.
void TCup::resumeCurrentMatch() {
    const auto level = uncompletedLevel(playerID());
    if (!level) return;
    const bool isDue = currentMatch_->initialized() && currentMatch_->player2ID() == playerID() &&
                       currentMatch_->player1ID() == getLevelMatch(*level, playerID())->getOpponent(playerID()) &&
                       currentMatch_->minSetsToWin() == nOfSetsToWin() &&
                       currentMatch_->minGamesPerSet() == nOfGamesToWin();
    if (isDue) return;
    platform::reportProblem(fmt::format("The match in play of the saved cup \"{}\" is lost and starts again.", cupID_));
    prepareMatchForLevel(*level);
}

// The opponent is known only when the level before has its results, so those must be filled in
// first. Past the last level, or for a human who is out, no match is found and the answer is
// false.
bool TCup::prepareMatchForLevel(int level) {
    const TCupMatch* bracketMatch = getLevelMatch(level, playerID());
    const auto opponent = bracketMatch ? bracketMatch->getOpponent(playerID()) : std::nullopt;
    if (!opponent) return false;
    currentMatch_->initializeNewMatch(*opponent, playerID(), PlayerIdx::PLAYER1, nOfSetsToWin(), nOfGamesToWin(), true);
    currentMatch_->setRacket1ID(RacketPresets::getRandomRacketID());
    currentMatch_->setRacket2ID(racketID());
    currentMatch_->saveData();
    return true;
}

// The order matters. The human's result goes in first, so that `generateLevelScores()` leaves that
// match alone; the finished level then decides the next opponent. A human who loses a semi-final
// still gets a next match, the one for third place.
void TCup::updateDataAfterMatch() {
    const auto level = uncompletedLevel(playerID());
    if (!level || !currentMatch_->matchEnded()) throw Error("[TCup] there is no finished match to record.");

    recordResult(*getLevelMatch(*level, playerID()));
    generateLevelScores(*level);
    if (!prepareMatchForLevel(*level + 1)) {
        // No further match for the human. The placing is read from the last level, so that must
        // have its results before `countPlacing()` looks at it.
        generateRemainingCupResults();
        countPlacing();
    }
    saveData();
    // Saved in the same turn as the cup and the history, so that a game closed now counts the match once.
    TennisUserData::current().globalStats().increment(sport::UserDataGlobalPID::spMatchesPlayed);
    TennisUserData::current().globalStats().flushData();
    TennisAchievements::check(TennisAchievements::AFTER_MATCH_CHECK);
}

// Copies by player id and not by position, because the human is player 2 in the played match but
// may sit on either side in the bracket.
void TCup::recordResult(TCupMatch& bracketMatch) const {
    bracketMatch.resetScore();
    for (int set = 0; set < std::ssize(currentMatch_->sets()); ++set) {
        for (const std::string& id : {currentMatch_->player1ID(), currentMatch_->player2ID()})
            bracketMatch.setPlayerScore(id, set, currentMatch_->gamesWonByPlayerIDInSet(id, set));
    }
}

// Does nothing while the cup runs or when the human ended outside the first four. Place 1 takes
// entry 0 of `PLACE_STATISTICS`, place 4 entry 3.
void TCup::countPlacing() const {
    const int place = getCupPosition();
    if (place < 1) return;
    ruze::DataStorage& statistics = TennisUserData::current().globalStats();
    statistics.increment(sport::UserDataGlobalPID::cupsPlayed);
    statistics.increment(PLACE_STATISTICS.at(place - 1));
}

// A match that already has a winner keeps its score, and a level outside the bracket is ignored.
void TCup::generateLevelScores(int level) {
    if (level < 0 || level >= std::ssize(matchLevels_)) return;
    for (const auto& match : matchLevels_[level]) match->generateMatchScore();
}

void TCup::generateRemainingCupResults() {
    for (const auto& match : matches_) match->generateMatchScore();
}

// Covers the bracket only; the human's match is saved through its own object. The results are
// collected afresh from every match, including those not yet played.
void TCup::saveData() {
    if (!initialized()) return;
    const Value results = Value::map();
    for (const auto& match : matches_) match->saveMatchData(results);
    store_->set(MATCHES, results);
    store_->flushData();
}

// The store has defaults even when no cup was started, so these getters ask `initialized()` first
// to keep a default player or racket from passing for a real one.
std::string TCup::cupType() const { return initialized() ? store_->getString(CUP_TYPE) : ""; }
int TCup::nOfSetsToWin() const { return initialized() ? store_->getInt(SETS_TO_WIN) : 0; }
int TCup::nOfGamesToWin() const { return initialized() ? store_->getInt(GAMES_TO_WIN) : 0; }
std::string TCup::playerID() const { return initialized() ? store_->getString(PLAYER) : ""; }
std::string TCup::racketID() const { return initialized() ? store_->getString(RACKET) : ""; }

void TCup::setRacketID(std::string_view racketID) {
    if (!initialized()) return;
    store_->set(RACKET, racketID);
    store_->flushData();
    if (!currentMatch_->initialized()) return;
    // Racket 2 is the human's, as `prepareMatchForLevel()` seats the human as player 2.
    currentMatch_->setRacket2ID(racketID);
    currentMatch_->saveData();
}

TCupMatch* TCup::getMatch(std::string_view matchID) const {
    const auto match = std::ranges::find(matches_, matchID, &TCupMatch::matchID);
    return match == matches_.end() ? nullptr : match->get();
}

TCupMatch* TCup::getLevelMatch(int level, std::string_view playerID) const {
    if (level < 0 || level >= std::ssize(matchLevels_)) return nullptr;
    for (TCupMatch* match : matchLevels_[level]) {
        if (match->hasPlayer(playerID)) return match;
    }
    return nullptr;
}

TCupMatch* TCup::getUncompletedMatch(std::string_view playerID) const {
    const auto level = uncompletedLevel(playerID);
    return level ? getLevelMatch(*level, playerID) : nullptr;
}

// The lowest level where the player has a match without a winner. Someone knocked out sits in no
// later level and gets no answer, as does one whose matches are all decided.
std::optional<int> TCup::uncompletedLevel(std::string_view playerID) const {
    for (int level = 0; level < std::ssize(matchLevels_); ++level) {
        const TCupMatch* match = getLevelMatch(level, playerID);
        if (match && !match->winner()) return level;
    }
    return std::nullopt;
}

// Each match of the last level covers two places: the final gives 1 and 2, then `place` becomes 3
// and the other match gives 3 and 4. A human found in neither is out.
int TCup::getCupPosition() const {
    if (!isComplete()) return POSITION_RUNNING;
    int place = 1;
    for (const auto& match : matchLevels_.back()) {
        if (match->winner() == playerID()) return place;
        if (match->looser() == playerID()) return place + 1;
        place += 2;
    }
    return POSITION_OUT;
}

} // namespace tennis
