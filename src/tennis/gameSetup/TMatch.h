#pragma once

#include "ruze/utils/datastructure/DataStorage.h"
#include "tennis/gameSetup/TSet.h"

#include <optional>
#include <string>

namespace tennis {

/// A match was used before it was started, or after it was disposed.
class UninitializedError final : public Error {
public:
    using Error::Error;
    [[nodiscard]] const char* name() const override { return "UninitializedError"; }
};

/// The score of one match, kept in a store of its own so that it resumes at the point where it was left.
///
/// Everything below `endsSwapped()` throws `UninitializedError` until a match was started or rebuilt. Both sides may
/// have the same roster id, which then means player 1: ask by `PlayerIdx` where that can be so.
class TMatch final : public Object {
public:
    /// Rebuilds the match that the store holds, if any.
    explicit TMatch(std::string matchUniqueID);
    using Object::dispose;
    void dispose(bool flushData);

    /// A saved match that makes no sense is reported and erased, which leaves this one uninitialized.
    void initializeFromSave();
    /// Replaces what the store holds, on disk too, and flushes nothing. Set the rackets next.
    void initializeNewMatch(std::string_view player1ID, std::string_view player2ID, int firstServiceIndex,
                            int minSetsToWin, int minGamesPerSet, bool isTieBreak);
    /// Empties the store, on disk too, so that the match will not resume. The sets stay in memory.
    void clearData() { store_->clearData(); }
    [[nodiscard]] bool initialized() const { return !sets_.empty(); }
    /// The players never change ends.
    [[nodiscard]] bool endsSwapped() const { return false; }

    /// Starts the same match again from 0:0, with new sets, and flushes nothing.
    void resetMatch();
    void saveData() { data().flushData(); }

    [[nodiscard]] std::string player1ID() const;
    [[nodiscard]] std::string player2ID() const;
    [[nodiscard]] std::string racket1ID() const;
    void setRacket1ID(std::string_view racketID);
    [[nodiscard]] std::string racket2ID() const;
    void setRacket2ID(std::string_view racketID);
    [[nodiscard]] int minSetsToWin() const;
    [[nodiscard]] int minGamesPerSet() const;

    /// The lets and faults of the point in play.
    [[nodiscard]] int letCounter() const;
    void setLetCounter(int lets);
    [[nodiscard]] int faultCounter() const;
    void setFaultCounter(int faults);
    /// Changes after every game, across the sets.
    [[nodiscard]] int currentServicePlayer() const;

    /// The first time that this, or anything that asks it, finds a winner, the end is saved.
    [[nodiscard]] bool matchEnded() const;
    /// `PlayerIdx::NO_ONE`, or none, until the match has ended.
    [[nodiscard]] int winnerIdx() const;
    [[nodiscard]] std::optional<std::string> winner() const { return getPlayerIDFromIdx(winnerIdx()); }
    [[nodiscard]] std::optional<std::string> looser() const { return getPlayerIDFromIdx(other(winnerIdx())); }

    [[nodiscard]] const std::vector<Ref<TSet>>& sets() const;
    /// The set in play, which is appended when the last one is decided; null once the match has ended.
    TSet* currentSet();
    /// Gives the other player all that is left to play, and saves. Throws `ArgumentError` for someone not in the match.
    void completeBySurrender(std::string_view playerID) { completeBySurrender(getPlayerIdxFromID(playerID)); }
    void completeBySurrender(int loosingPlayerIdx);

    [[nodiscard]] int getPlayerIdxFromID(std::string_view playerID) const;
    [[nodiscard]] std::optional<std::string> getPlayerIDFromIdx(int playerIdx) const;
    [[nodiscard]] std::optional<std::string> getOtherPlayerID(std::string_view playerID) const;

    /// Decided games, over all sets.
    [[nodiscard]] int gamesPlayed() const;
    [[nodiscard]] int setsWonByPlayerIndex(int playerIdx) const;
    [[nodiscard]] int setsLostByPlayerIdx(int playerIdx) const { return setsWonByPlayerIndex(other(playerIdx)); }
    [[nodiscard]] int gamesWonByPlayerIndex(int playerIdx) const;
    [[nodiscard]] int gamesLostByPlayerIndex(int playerIdx) const { return gamesWonByPlayerIndex(other(playerIdx)); }
    /// -1 for a set that the match does not have.
    [[nodiscard]] int gamesWonByPlayerIndexInSet(int playerIdx, int setIndex) const;
    [[nodiscard]] int gamesLostByPlayerIndexInSet(int playerIdx, int setIndex) const;

    /// The same counts by roster id.
    [[nodiscard]] int setsWonByPlayerID(std::string_view playerID) const;
    [[nodiscard]] int setsLostByPlayerID(std::string_view playerID) const;
    [[nodiscard]] int gamesWonByPlayerID(std::string_view playerID) const;
    [[nodiscard]] int gamesLostByPlayerID(std::string_view playerID) const;
    [[nodiscard]] int gamesWonByPlayerIDInSet(std::string_view playerID, int setIndex) const;
    [[nodiscard]] int gamesLostByPlayerIDInSet(std::string_view playerID, int setIndex) const;

    /// Logs the points of every game, a line for each set.
    void print() const;

private:
    void onDispose() override;
    [[nodiscard]] static int other(int playerIdx) { return PlayerIdx::getOtherPlayerIdx(playerIdx); }
    void requireInitialized() const;
    /// The store of an initialized match.
    [[nodiscard]] ruze::DataStorage& data() const;
    [[nodiscard]] bool rebuildSets();
    [[nodiscard]] int playerWithEnoughSets() const;
    void appendSet();

    std::string storeID_;
    Ref<ruze::DataStorage> store_;
    std::vector<Ref<TSet>> sets_;
};

} // namespace tennis
