#pragma once

#include "tennis/gameSetup/TCupMatch.h"
#include "tennis/gameSetup/TMatch.h"

namespace tennis {

/// The single-player knock-out. The human plays the matches on their own path; all others get a random result.
///
/// The bracket lives in one store and the human's match in another, and both are saved after every change. Until the
/// cup is initialized its getters answer "", 0, false or null.
class TCup final : public Object {
public:
    using Matches = std::vector<Ref<TCupMatch>>;

    static constexpr const char* DEFAULT_ID = "_TCup";
    static constexpr const char* CUP_8_PLAYERS = "cup8p";
    static constexpr const char* CUP_16_PLAYERS = "cup16p";
    /// What `getCupPosition()` answers besides the places 1 to 4.
    static constexpr int POSITION_RUNNING = 0;
    static constexpr int POSITION_OUT = -1;

    /// The cup that is being played, or null.
    [[nodiscard]] static TCup* currentCup();
    static void setCurrentCup(Ref<TCup> cup);
    /// Makes the saved cup the current one. Without one it answers null and changes nothing.
    static TCup* loadSavedCup(const std::string& uniqueID = DEFAULT_ID);
    static void deleteCurrentCup();
    /// Draws that many different players of a group, locked or not; all of them, in order, when there are fewer.
    [[nodiscard]] static std::vector<std::string> pickRandomPlayers(std::string_view playerGroupID, int nOfPlayers,
                                                                    std::string_view excluded);

    /// Rebuilds the cup that the store holds, if any. One that makes no sense is reported and erased; when only the
    /// human's match is lost, that match starts again.
    explicit TCup(std::string cupUniqueID = DEFAULT_ID);
    using Object::dispose;
    void dispose(bool flushData);
    /// Erases both stores.
    void deleteAndDispose();

    /// Starts and saves a new cup. `players` are in draw order and include the human, `player`.
    /// Throws `ArgumentError` when they are too few for the type.
    void initializeCup(std::string_view cupType, int nOfSets, int nOfGames, const std::vector<std::string>& players,
                       std::string_view player, std::string_view racket);
    /// Starts the human's match of that level in `currentMatch()`; false when the human has none there.
    bool prepareMatchForLevel(int level);
    /// Records the human's match, which must have ended, plays the rest of its level and moves the cup on.
    void updateDataAfterMatch();
    /// These two give a random result to the matches that have none.
    void generateLevelScores(int level);
    void generateRemainingCupResults();
    void saveData();

    [[nodiscard]] bool initialized() const { return currentMatch_ != nullptr; }
    [[nodiscard]] std::string cupType() const;
    [[nodiscard]] int nOfSetsToWin() const;
    [[nodiscard]] int nOfGamesToWin() const;
    /// The human.
    [[nodiscard]] std::string playerID() const;
    [[nodiscard]] std::string racketID() const;
    /// Changes the racket in the current match too, and saves both.
    void setRacketID(std::string_view racketID);
    /// The human's match, with the computer as player 1. It is the same object all through the cup.
    [[nodiscard]] TMatch* currentMatch() const { return currentMatch_; }

    /// From the first round up; the last level holds the final, then the match for third place.
    [[nodiscard]] const std::vector<Matches>& matchLevels() const { return matchLevels_; }
    /// The same matches in one list.
    [[nodiscard]] const Matches& matches() const { return matches_; }
    [[nodiscard]] TCupMatch* getMatch(std::string_view matchID) const;
    [[nodiscard]] TCupMatch* getLevelMatch(int level, std::string_view playerID) const;
    /// The match that the player has to play next; null for one who is out or done.
    [[nodiscard]] TCupMatch* getUncompletedMatch(std::string_view playerID) const;
    [[nodiscard]] bool isComplete() const { return initialized() && !getUncompletedMatch(playerID()); }
    /// The human's place.
    [[nodiscard]] int getCupPosition() const;

    /// A hook for dumping the bracket while debugging; it prints nothing.
    void printMatches(int /*indentLevel*/ = 0) const {}

private:
    void onDispose() override;
    [[nodiscard]] std::string matchStoreID() const { return cupID_ + "_match"; }
    void buildBracket(std::string_view cupType, int nOfSets, int nOfGames, const std::vector<std::string>& players);
    void restore();
    [[nodiscard]] bool rebuildBracket();
    void resumeCurrentMatch();
    void erase();
    [[nodiscard]] std::optional<int> uncompletedLevel(std::string_view playerID) const;
    void recordResult(TCupMatch& bracketMatch) const;
    void countPlacing() const;

    std::string cupID_;
    Ref<ruze::DataStorage> store_;
    Matches matches_;
    std::vector<Matches> matchLevels_;
    Ref<TMatch> currentMatch_;
};

} // namespace tennis
