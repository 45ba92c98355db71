#pragma once

#include "team/gameSetup/Group.h"

namespace ruze {
class DataStorage;
}

namespace sport {
class Player;
}

namespace team {

struct Team;

/// The application's one cup: four groups, then a knock-out of two-legged ties, and where the user stands in it.
/// `CupProgress` moves it on and keeps it between runs.
class Cup {
public:
    Cup() = delete;

    using Matches = std::vector<Ref<Match>>;

    static constexpr int GROUP_STATE = 0;
    static constexpr int KO_STATE = 1;
    static constexpr int ENDED_STATE = 2;
    static constexpr int NONE_STATE = 3;

    /// Builds the roster, the teams, the groups and the bracket, anew at each call. Needs the user data.
    static void initCup();
    /// Starts over for the user's team, or with no cup running when there is none. Does nothing before `initCup`.
    static void reset();

    // The bracket

    /// The sixteen knock-out nodes, by their numbers.
    [[nodiscard]] static const Matches& matches();
    /// First legs at the even levels, second legs at the odd ones. The last two levels hold the final, then the tie for
    /// third place.
    [[nodiscard]] static const std::vector<Matches>& matchLevels();
    /// The second legs of those two ties. They throw `Error` before `initCup`.
    [[nodiscard]] static Match& finalTie();
    [[nodiscard]] static Match& thirdPlaceTie();
    /// Each of these three answers null when there is no such match.
    [[nodiscard]] static Match* getLevelMatch(int level, std::string_view teamID);
    [[nodiscard]] static Match* getKOMatch(std::string_view matchID);
    [[nodiscard]] static Match* getNextGroupMatch();

    // The user's choice. An id is empty, and its record null, while there is none.

    [[nodiscard]] static const std::string& currentTeamID();
    static void setCurrentTeamID(std::string teamID);
    [[nodiscard]] static Team* currentTeam();
    [[nodiscard]] static const std::string& currentGroupID();
    static void setCurrentGroupID(std::string groupID);
    [[nodiscard]] static Group* currentGroup();
    [[nodiscard]] static const std::string& currentPlayerID();
    static void setCurrentPlayerID(std::string playerID);
    [[nodiscard]] static sport::Player* currentPlayer();
    /// Makes the team and its group the current ones.
    static void chooseTeam(const std::string& teamID);

    // The user's progress. The current match is the one played last.

    [[nodiscard]] static int cupState();
    static void setCupState(int state);
    /// The knock-out level of the current match; -1 while that is a group match or there is none.
    [[nodiscard]] static int currentCupLevel();
    static void setCurrentCupLevel(int level);
    /// Which of the team's group matches was played last, from 0; -1 before the first.
    [[nodiscard]] static int currentMatchIndex();
    static void setCurrentMatchIndex(int index);
    [[nodiscard]] static Match* currentMatch();
    static void setCurrentMatch(Match* match);
    [[nodiscard]] static const std::optional<std::string>& currentMatchID();
    static void setCurrentMatchID(std::optional<std::string> matchID);
    /// Null once the user's team has nothing left to play.
    [[nodiscard]] static Match* nextMatch();
    static void setNextMatch(Match* match);
    /// Two slots for a game's own use.
    [[nodiscard]] static int currentScore1();
    static void setCurrentScore1(int score);
    [[nodiscard]] static int currentScore2();
    static void setCurrentScore2(int score);

    // Simulation, of the matches that are not played only. A level needs those before it.

    static void generateGroupScores();
    /// Every second leg ends with a winner, by lot if it has to.
    static void generateKOLevelScores(int level);
    /// The levels after the current one.
    static void generateRemainingCupResults();

    /// The teams below the semi-finals, best first, by their group and knock-out matches together.
    [[nodiscard]] static std::vector<TeamResult> calculatePoints();
    /// The user's final place, from 1; -1 when the user's team is not in the cup.
    [[nodiscard]] static int getPlayerCupPosition();

    /// Does not flush. The store's type verification must be off: a match id gives way to null.
    static void saveCupData(ruze::DataStorage& store);
    /// Follows `initCup`. What the store lacks stays as it is; a value of the wrong kind throws `Error`.
    static void loadCupData(ruze::DataStorage& store);
    /// A hook for dumping the bracket while debugging; it prints nothing.
    static void printMatches(int /*indentLevel*/ = 0) {}
};

} // namespace team
