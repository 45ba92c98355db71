/*
 * Keeps the results of the last few matches in a store of their own and works out winning ratios
 * from them. The one instance reads the saved list when it is built; addNewEntry() then changes
 * the list in memory and writes all of it back. TMatchStats takes its counts from a match and
 * converts them to and from a saved record.
 */
#include "tennis/gameSetup/TMatchHistory.h"

#include "tennis/gameSetup/SavedCount.h"
#include "tennis/gameSetup/TMatch.h"

namespace tennis {
namespace {

constexpr const char* MATCHES = "matches";
constexpr const char* SETS_WON = "setsWon";
constexpr const char* SETS_LOST = "setsLost";
constexpr const char* GAMES_WON = "gamesWon";
constexpr const char* GAMES_LOST = "gamesLost";
constexpr const char* MATCH_WON = "matchWon";

struct Instance {
    Ref<TMatchHistory> history;
};

} // namespace

// An undecided match has no winner, and an empty optional equals no ID, so matchWon is false.
// Asking winner() can also save the end of the match.
TMatchStats TMatchStats::getWrittenStats(const TMatch& match, std::string_view playerID) {
    return {.setsWon = match.setsWonByPlayerID(playerID),
            .setsLost = match.setsLostByPlayerID(playerID),
            .gamesWon = match.gamesWonByPlayerID(playerID),
            .gamesLost = match.gamesLostByPlayerID(playerID),
            .matchWon = match.winner() == playerID};
}

TMatchStats TMatchStats::fromObject(const Value& record) {
    const auto count = [&](const char* key) { return isSavedCount(record[key]) ? record[key].asInt() : 0; };
    return {.setsWon = count(SETS_WON),
            .setsLost = count(SETS_LOST),
            .gamesWon = count(GAMES_WON),
            .gamesLost = count(GAMES_LOST),
            .matchWon = record[MATCH_WON].boolOr(false)};
}

Value TMatchStats::toObject() const {
    return Value::map({{SETS_WON, setsWon},
                       {SETS_LOST, setsLost},
                       {GAMES_WON, gamesWon},
                       {GAMES_LOST, gamesLost},
                       {MATCH_WON, matchWon}});
}

TMatchHistory& TMatchHistory::getInstance() {
    const Ref<TMatchHistory>& history = classState<Instance>().history;
    return history ? *history : *make<TMatchHistory>();
}

TMatchHistory::TMatchHistory() {
    if (classState<Instance>().history) throw Error("TMatchHistory was already instantiated! use getInstance method.");
    store_ = make<ruze::DataStorage>("_tmHist");
    store_->setTypeVerification(false);
    store_->addDefaultValue(MATCHES, nullptr);
    if (const Value saved = store_->get(MATCHES); saved.isList()) {
        for (const Value& record : saved.asList()) matches_.push_back(TMatchStats::fromObject(record));
    }
}

void TMatchHistory::construct() {
    Object::construct();
    // This Ref outlives the temporary one in getInstance() and so keeps the instance alive. The
    // constructor looks for it to refuse a second instance.
    classState<Instance>().history = this;
}

void TMatchHistory::addNewEntry(const std::optional<TMatchStats>& matchStats) {
    if (matchStats) {
        // With three entries the first goes, and the new one makes three again. resize() matters
        // only for a longer list, which the constructor can load because it takes every saved
        // record.
        if (matches_.size() >= maxEntries) {
            matches_.resize(maxEntries);
            matches_.erase(matches_.begin());
        }
        matches_.push_back(*matchStats);
    }
    const Value records = Value::list();
    for (const TMatchStats& match : matches_) records.push(match.toObject());
    store_->set(MATCHES, records);
    store_->flushData();
}

// Adds up all matches before dividing, so longer ones weigh more. Sets of 2:1 and 0:2 give 2 / 5 =
// 0.4, not the mean of the two ratios.
double TMatchHistory::ratio(int TMatchStats::*won, int TMatchStats::*lost) const {
    double wins = 0;
    double total = 0;
    for (const TMatchStats& match : matches_) {
        wins += match.*won;
        total += match.*won + match.*lost;
    }
    return total == 0 ? NO_RATIO : wins / total;
}

} // namespace tennis
