/*
 * Checks the cup's rules on the model alone: team records, group tables, the bracket, simulated
 * results, the final placing and the saved state. Tests of the rules write scores straight into
 * match nodes, and the nodes work out their teams and winners from those scores whenever they are
 * asked. Tests of saving go through CupProgress, restart the application and compare snapshots.
 * The cup is shared static state, so each start has to build it anew before the save is read into
 * it.
 */
#include "team/gameSetup/Cup.h"
#include "ruze/Game.h"
#include "ruze/unlockables/AchievementManager.h"
#include "ruze/utils/Utils.h"
#include "ruze/utils/datastructure/DataStorage.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "support/StorageTest.h"
#include "team/gameSetup/CupProgress.h"
#include "team/gameSetup/GroupPresets.h"
#include "team/gameSetup/TeamPresets.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

namespace team {
namespace {

using testing::ElementsAre;

using Score = std::pair<int, int>;

/// The cup without its screens: the saves, the user data and the bracket.
class TeamCupModel : public support::StorageTest {
protected:
    // Each test begins with a started application and no cup under way.
    TeamCupModel() { start(); }

    /// The application's start-up, as far as the cup goes.
    static void start() {
        ruze::Game::setUserData(make<sport::UserData>("KRV", "default"));
        ruze::Game::setAchievementsManager(make<ruze::AchievementManager>());
        // initCup builds new groups and an empty bracket, and resume then fills them from the
        // save. In the opposite order the fresh cup would wipe out what had just been loaded.
        Cup::initCup();
        CupProgress::resume();
    }
    /// Ends the application and starts it again on what it saved.
    void startAgain() {
        restart();
        start();
    }

    static void startCup(const std::string& teamID) {
        // The team and its player have to be in place before restart, which begins the cup with
        // them.
        Cup::chooseTeam(teamID);
        Cup::setCurrentPlayerID(TeamPresets::getTeam(teamID)->players.front());
        CupProgress::restart();
    }
    // Returns the group's first match, which is its only one in the cup's groups of two teams.
    static Match& group(const char* groupID) { return *GroupPresets::getGroup(groupID)->matches().front(); }
    // The ID must exist, because the result of the lookup is dereferenced without a check.
    static Match& node(std::string_view matchID) { return *Cup::getKOMatch(matchID); }
    // Writes the score into the node and nothing else: the cup does not move on, nothing is saved
    // and no prize is paid.
    static void play(Match& match, int score1, int score2) {
        match.team1Score = score1;
        match.team2Score = score2;
    }
    static std::vector<std::string> ids(const Cup::Matches& nodes) {
        std::vector<std::string> found;
        for (const Match* match : nodes) found.push_back(match->matchID());
        return found;
    }
    /// Every team's place, by the team.
    static std::map<int, std::string> placing() {
        const std::string userTeam = Cup::currentTeamID();
        std::map<int, std::string> places;
        for (std::size_t team = 1; team < TeamPresets::list.size(); ++team) {
            Cup::setCurrentTeamID(TeamPresets::list[team]);
            places.emplace(Cup::getPlayerCupPosition(), TeamPresets::list[team]);
        }
        Cup::setCurrentTeamID(userTeam);
        return places;
    }
};

/// What a cup is, as far as its readers can tell.
struct Snapshot {
    int state;
    int level;
    int matchIndex;
    std::string teamID;
    std::string groupID;
    std::string playerID;
    std::optional<std::string> currentMatchID;
    std::optional<std::string> currentMatch;
    std::optional<std::string> nextMatch;
    // Group scores come first and bracket scores after them, in a fixed order, so equal positions
    // mean the same match.
    std::vector<Score> scores;

    bool operator==(const Snapshot&) const = default;
    // GoogleTest finds this function through the argument's type and uses it to print a snapshot
    // when a comparison fails. Missing IDs appear as "-".
    friend void PrintTo(const Snapshot& taken, std::ostream* out) {
        *out << fmt::format("state {}, level {}, index {}, {} {} {}, current {} {}, next {}, {}", taken.state,
                            taken.level, taken.matchIndex, taken.teamID, taken.groupID, taken.playerID,
                            taken.currentMatchID.value_or("-"), taken.currentMatch.value_or("-"),
                            taken.nextMatch.value_or("-"), fmt::join(taken.scores, " "));
    }
};

// A missing match becomes an empty optional, so "no match" can be compared like any other value.
std::optional<std::string> idOf(const Match* match) { return match ? std::optional(match->matchID()) : std::nullopt; }

Snapshot snapshot() {
    Snapshot taken{.state = Cup::cupState(),
                   .level = Cup::currentCupLevel(),
                   .matchIndex = Cup::currentMatchIndex(),
                   .teamID = Cup::currentTeamID(),
                   .groupID = Cup::currentGroupID(),
                   .playerID = Cup::currentPlayerID(),
                   .currentMatchID = Cup::currentMatchID(),
                   // An ended cup derives nothing more from its save: the podium has no current match.
                   .currentMatch = Cup::cupState() == Cup::ENDED_STATE ? std::nullopt : idOf(Cup::currentMatch()),
                   .nextMatch = idOf(Cup::nextMatch())};
    for (const Group* group : GroupPresets::groups()) {
        for (const Match* match : group->matches()) taken.scores.emplace_back(match->team1Score, match->team2Score);
    }
    for (const Match* match : Cup::matches()) taken.scores.emplace_back(match->team1Score, match->team2Score);
    return taken;
}

TEST_F(TeamCupModel, EveryRosterPlayerButTheDefaultOnePlaysForACupTeam) {
    EXPECT_EQ(TeamPresets::getPlayersTeamID(sport::PlayerPresets::DEFAULT), TeamPresets::DEFAULT);
    std::set<std::string> flags;
    std::vector<std::vector<std::string>> rosters;
    // Entry 0 is the default team, so the loops over cup teams start at 1 and the roster of team n
    // is kept at n - 1.
    for (std::size_t team = 1; team < TeamPresets::list.size(); ++team) {
        const Team& record = *TeamPresets::getTeam(TeamPresets::list[team]);
        EXPECT_GE(record.players.size(), 7U) << record.ID;
        for (const std::string& playerID : record.players)
            EXPECT_EQ(TeamPresets::getPlayersTeamID(playerID), record.ID);
        flags.insert(TeamPresets::getPlayerFlagTextureName(record.players.front()));
        rosters.push_back(record.players);
    }
    // A set drops duplicates, so a size of 8 means that no two teams share a flag.
    EXPECT_EQ(flags.size(), 8U);
    EXPECT_FALSE(flags.contains(TeamPresets::defaultFlagTextureName));
    EXPECT_EQ(TeamPresets::getNumOfAvailablePlayers(), std::ssize(sport::PlayerPresets::list()));
    EXPECT_EQ(TeamPresets::getTeamName(TeamPresets::TEAM_3), "Team 3 Name");

    // An unknown player gives an empty optional for the team, the default texture for the flag and
    // an empty string for the name. An unknown team gives a null pointer.
    EXPECT_EQ(TeamPresets::getPlayersTeamID("nobody"), std::nullopt);
    EXPECT_EQ(TeamPresets::getPlayerFlagTextureName("nobody"), TeamPresets::defaultFlagTextureName);
    EXPECT_EQ(TeamPresets::getPlayerTeamName("nobody"), "");
    EXPECT_EQ(TeamPresets::getTeam("TEAM_9"), nullptr);

    TeamPresets::initTeams();
    for (std::size_t team = 1; team < TeamPresets::list.size(); ++team)
        EXPECT_EQ(TeamPresets::getTeam(TeamPresets::list[team])->players, rosters[team - 1])
            << "replaced, not extended";
    const Team& first = *TeamPresets::getTeam(TeamPresets::TEAM_1);
    for (const std::string& playerID : first.players) sport::PlayerPresets::getPlayer(playerID)->setLocked(true);
    EXPECT_EQ(TeamPresets::getNumOfUnlockedPlayersInTeam(TeamPresets::TEAM_1), 0);
}

TEST_F(TeamCupModel, NodesAndTablesFollowTheirScores) {
    struct Case {
        Score firstLeg;
        Score secondLeg;
        std::optional<std::string> winner;
    };
    // These two legs stand outside the bracket, so their teams are fixed and only the scores vary.
    const auto firstLeg = make<MatchHO_1>("first", TeamPresets::TEAM_1, TeamPresets::TEAM_2);
    const auto secondLeg = make<MatchHO_2>("second", firstLeg);
    // Goals are added side by side over both legs: 2:1 and 0:1 make 2:2, so nobody wins; 2:1 and
    // 1:1 make 3:2 for TEAM_1; 0:3 and 2:0 make 2:3 for TEAM_2. In the last case the unplayed
    // first leg favours neither side, so the 0:1 decides.
    for (const Case& tie : {Case{{-1, -1}, {-1, -1}, std::nullopt},
                            {{2, 1}, {0, 1}, std::nullopt},
                            {{2, 1}, {1, 1}, TeamPresets::TEAM_1},
                            {{0, 3}, {2, 0}, TeamPresets::TEAM_2},
                            {{-1, -1}, {0, 1}, TeamPresets::TEAM_2}}) {
        play(*firstLeg, tie.firstLeg.first, tie.firstLeg.second);
        play(*secondLeg, tie.secondLeg.first, tie.secondLeg.second);
        EXPECT_EQ(secondLeg->winner(), tie.winner) << tie.firstLeg.first << tie.secondLeg.first;
        EXPECT_EQ(firstLeg->winner(), TeamPresets::TEAM_1) << "whatever the score";
    }
    EXPECT_EQ(secondLeg->getTeamScore(TeamPresets::TEAM_3), Match::NO_SCORE);
    EXPECT_EQ(secondLeg->getOpponent(TeamPresets::TEAM_3), std::nullopt);
    // Setting a score for a team that is not in the match is ignored, so the 0:1 of the last case
    // above is still there.
    secondLeg->setTeamScore(TeamPresets::TEAM_3, 5);
    EXPECT_EQ(Score(secondLeg->team1Score, secondLeg->team2Score), Score(0, 1));

    Group pair("A", "GROUP A Name", TeamPresets::defaultFlagTextureName, {TeamPresets::TEAM_1, TeamPresets::TEAM_2});
    pair.generateMatches(Group::ALL_VS_ALL_2X);
    ASSERT_EQ(pair.matches().size(), 1U);
    EXPECT_EQ(pair.getOtherMatch(*pair.matches().front()), nullptr);
    EXPECT_EQ(pair.winner(), std::nullopt);
    // The 1:3 gives TEAM_2 three points. Sub-points start at 0.5 and move by 0.01 for each goal of
    // difference, hence 0.52 for the winner and 0.48 for the loser.
    play(*pair.matches().front(), 1, 3);
    const std::vector<TeamResult> table = pair.teamResults();
    EXPECT_EQ(table[0].teamID, TeamPresets::TEAM_2);
    EXPECT_EQ(table[0].scorePoints, 3);
    EXPECT_DOUBLE_EQ(table[0].subPoints, 0.52);
    EXPECT_DOUBLE_EQ(table[1].subPoints, 0.48);
    EXPECT_EQ(pair.getRelativeGroupPosition(TeamPresets::TEAM_1), 2);
    pair.resetAllMatchResults();
    // A score of 0:0 counts as played, unlike the -1:-1 left by the reset: each team gets one
    // point, and no goal difference leaves 0.5, which makes 1.5.
    play(*pair.matches().front(), 0, 0);
    for (const TeamResult& row : pair.teamResults()) EXPECT_EQ(row.scorePoints + row.subPoints, 1.5) << row.teamID;

    Group three("A", "", "", {"t1", "t2", "t3"});
    // ALL_VS_ALL pairs every two teams twice with the sides swapped, so three teams make six
    // matches. The unknown kind on the next line adds none.
    three.generateMatches(Group::ALL_VS_ALL);
    three.generateMatches("knock-out");
    std::vector<std::string> fixtures;
    for (const Match* match : three.matches())
        fixtures.push_back(fmt::format("{} {}-{}", match->matchID(), *match->team1ID(), *match->team2ID()));
    EXPECT_THAT(fixtures, ElementsAre("A_M_H1 t1-t2", "A_M_O2 t2-t1", "A_M_H3 t1-t3", "A_M_O4 t3-t1", "A_M_H5 t2-t3",
                                      "A_M_O6 t3-t2"));
    EXPECT_EQ(three.getOtherMatch(*three.matches()[2]), nullptr) << "one team is left";
    Group four("B", "", "", {"t1", "t2", "t3", "t4"});
    four.generateMatches(Group::ALL_VS_ALL_2X);
    ASSERT_EQ(four.matches().size(), 6U);
    EXPECT_EQ(four.matches()[5]->matchID(), "B_M6");
    // The other match is the one between the two teams left over. For t1 against t2 that is t3
    // against t4, the last of the six.
    EXPECT_EQ(four.getOtherMatch(*four.matches()[0]), four.matches()[5]);

    // Points decide first and sub-points second, so "wins" with 3 and 0.4 stands above "draws"
    // with 1 and 0.6. "draws" and "level" are equal in both and must keep the order in which they
    // came in.
    std::vector<TeamResult> rows{{"draws", 0, 0, 1, 0.6},
                                 {"wins", 0, 0, 3, 0.4},
                                 {"level", 0, 0, 1, 0.6},
                                 {"ahead", 0, 0, 4, 0.51},
                                 {"behind", 0, 0, 4, 0.5}};
    TeamResult::sort(rows);
    std::vector<std::string> order;
    order.reserve(rows.size());
    for (const TeamResult& row : rows) order.push_back(row.teamID);
    EXPECT_THAT(order, ElementsAre("ahead", "behind", "wins", "draws", "level"));
}

TEST_F(TeamCupModel, TheBracketFollowsTheGroupsAndTheTiesAsTheyAreDecided) {
    // The numbers run on through the whole bracket, from the quarter-finals to the last level.
    EXPECT_THAT(ids(Cup::matches()),
                ElementsAre("KO_H_1", "KO_H_2", "KO_H_3", "KO_H_4", "KO_O_5", "KO_O_6", "KO_O_7", "KO_O_8", "KO_H_9",
                            "KO_H_10", "KO_O_11", "KO_O_12", "KO_H_13", "KO_O_14", "KO_15", "KO_O_16"));
    std::vector<std::size_t> levelSizes;
    for (const Cup::Matches& level : Cup::matchLevels()) levelSizes.push_back(level.size());
    // First and second legs take turns as levels: four quarter-finals twice, two semi-finals
    // twice, then the final and the third place tie together, twice.
    EXPECT_THAT(levelSizes, ElementsAre(4, 4, 2, 2, 2, 2));
    EXPECT_THAT(ids(Cup::matchLevels()[4]), ElementsAre("KO_H_13", "KO_15"));
    EXPECT_THAT(ids(Cup::matchLevels()[5]), ElementsAre("KO_O_14", "KO_O_16"));

    // The reference is held while the scores change, because the node looks up its teams at each
    // call and does not store them when the bracket is built.
    Match& quarterFinal = node("KO_H_1");
    EXPECT_EQ(quarterFinal.team1ID(), std::nullopt);
    // Group A is decided, so its winner fills the first side. The second side waits for group B
    // and stays empty.
    play(group("A"), 2, 1);
    EXPECT_EQ(quarterFinal.team1ID(), TeamPresets::TEAM_1);
    EXPECT_EQ(quarterFinal.team2ID(), std::nullopt);
    // Level rows keep the order of the teams.
    play(group("B"), 1, 1);
    EXPECT_EQ(quarterFinal.team2ID(), TeamPresets::TEAM_4);
    EXPECT_EQ(node("KO_H_3").team1ID(), TeamPresets::TEAM_3);
    EXPECT_EQ(node("KO_H_3").team2ID(), TeamPresets::TEAM_2);
    EXPECT_EQ(node("KO_O_5").team2ID(), TeamPresets::TEAM_4);

    // A first leg names its first side, whatever the score; the second leg decides on aggregate.
    play(quarterFinal, 0, 2);
    EXPECT_EQ(quarterFinal.winner(), TeamPresets::TEAM_1);
    // The first leg was 0:2, so 2:0 here makes 2:2 and the semi-final still has no first side.
    // Changing the score to 1:0 makes 1:2, and TEAM_4 moves up.
    play(node("KO_O_5"), 2, 0);
    EXPECT_EQ(node("KO_O_5").winner(), std::nullopt);
    EXPECT_EQ(node("KO_H_9").team1ID(), std::nullopt);
    play(node("KO_O_5"), 1, 0);
    EXPECT_EQ(node("KO_O_5").winner(), TeamPresets::TEAM_4);
    EXPECT_EQ(node("KO_H_9").team1ID(), TeamPresets::TEAM_4);
    EXPECT_EQ(Cup::getLevelMatch(2, TeamPresets::TEAM_4), &node("KO_H_9"));
    EXPECT_EQ(Cup::getLevelMatch(2, TeamPresets::TEAM_1), nullptr);
    // Level 6 lies past the last level, 5, and gives null instead of reading outside the list.
    EXPECT_EQ(Cup::getLevelMatch(6, TeamPresets::TEAM_4), nullptr);

    // A second call must replace the bracket and not append to it, or there would be 32 nodes. The
    // node is then looked up again, as quarterFinal refers to the earlier bracket.
    Cup::initCup();
    EXPECT_EQ(Cup::matches().size(), 16U);
    EXPECT_EQ(Cup::getKOMatch("KO_H_1")->team1ID(), std::nullopt) << "a new cup has new groups";
}

TEST_F(TeamCupModel, ResetStartsTheChosenTeamInItsGroupWithNothingPlayed) {
    // Scores and position are all filled with other values first, so that each expectation below
    // depends on reset having cleared them.
    Cup::chooseTeam(TeamPresets::TEAM_3);
    Cup::generateGroupScores();
    Cup::generateRemainingCupResults();
    Cup::setCurrentMatchIndex(0);
    Cup::setCurrentCupLevel(3);
    Cup::setCurrentMatchID("KO_O_11");
    Cup::reset();

    EXPECT_EQ(Cup::cupState(), Cup::GROUP_STATE);
    EXPECT_EQ(Cup::nextMatch(), &group("B"));
    EXPECT_EQ(Cup::currentMatch(), nullptr);
    EXPECT_EQ(Cup::currentMatchID(), std::nullopt);
    EXPECT_EQ(Cup::currentMatchIndex(), -1);
    EXPECT_EQ(Cup::currentCupLevel(), -1);
    EXPECT_EQ(Cup::currentGroupID(), "B");
    // The loop binds to a member of the temporary snapshot, which keeps the whole snapshot alive
    // until the loop ends.
    for (const Score& score : snapshot().scores) EXPECT_EQ(score, Score(-1, -1));
    EXPECT_EQ(GroupPresets::getGroup("A")->winner(), std::nullopt) << "the final table is dropped";

    // With no team chosen, reset has no group to start in, so the cup goes back to having no state
    // and no next match.
    Cup::chooseTeam("");
    Cup::reset();
    EXPECT_EQ(Cup::cupState(), Cup::NONE_STATE);
    EXPECT_EQ(Cup::nextMatch(), nullptr);
}

TEST_F(TeamCupModel, SimulationLeavesPlayedMatchesAloneAndAlwaysDecidesATie) {
    ruze::Utils::setFastrandomseed(5);
    // A drawn 4:4 is already a result, so the simulation must fill in only the other groups.
    play(group("A"), 4, 4);
    Cup::generateGroupScores();
    EXPECT_EQ(group("A").team1Score, 4);
    for (const Group* group : GroupPresets::groups()) EXPECT_TRUE(group->allMatchesPlayed());

    // The tie stands at 3:3 on aggregate although both legs are played. Simulation does not touch
    // it, so it is still undecided until the 0:4 below makes it 3:4.
    play(node("KO_H_2"), 3, 0);
    play(node("KO_O_6"), 0, 3);
    Cup::generateKOLevelScores(0);
    Cup::generateKOLevelScores(1);
    EXPECT_EQ(Score(node("KO_O_6").team1Score, node("KO_O_6").team2Score), Score(0, 3)) << "level, but played";
    play(node("KO_O_6"), 0, 4);
    // The three simulated second legs and the one set by hand must all have a winner by now, with
    // neither side above 7 goals.
    for (const Match* secondLeg : Cup::matchLevels()[1]) {
        EXPECT_TRUE(secondLeg->winner()) << secondLeg->matchID();
        EXPECT_LE(secondLeg->team1Score, 7);
        EXPECT_LE(secondLeg->team2Score, 7);
    }

    // Teams that cannot score stay level for ever, so the lot decides.
    for (std::size_t team = 1; team < TeamPresets::list.size(); ++team) {
        // The cached setup is shared, so lowering the values of each team's first player here
        // reaches the simulation that runs afterwards.
        const auto setup =
            sport::PlayerSetup::getPlayerSetupCached(TeamPresets::getTeam(TeamPresets::list[team])->players.front());
        setup->setSpeedBasic(10);
        setup->setJumpBasic(10);
        setup->setStrengthBasic(10);
    }
    Cup::generateKOLevelScores(2);
    for (const Match* firstLeg : Cup::matchLevels()[2]) EXPECT_EQ(firstLeg->team1Score + firstLeg->team2Score, 0);
    Cup::generateKOLevelScores(3);
    for (const Match* secondLeg : Cup::matchLevels()[3]) {
        EXPECT_TRUE(secondLeg->winner()) << secondLeg->matchID();
        // Both first legs ended 0:0, so the lot shows up as a single goal: the second leg is 1:0
        // or 0:1.
        EXPECT_EQ(secondLeg->team1Score + secondLeg->team2Score, 1) << secondLeg->matchID();
    }
}

TEST_F(TeamCupModel, ThePlacingRanksTheQuarterFinalLosersByAllTheirMatches) {
    Cup::chooseTeam(TeamPresets::TEAM_1);
    // The first side of every match wins it, so the first side of each tie goes on.
    for (const Group* group : GroupPresets::groups()) play(*group->matches().front(), 2, 1);
    // These are the first legs. Each second leg is 0:0, so these goals alone decide the ties.
    const std::vector<Score> quarterFinals{{1, 0}, {2, 0}, {1, 0}, {4, 0}};
    for (std::size_t tie = 0; tie < 4; ++tie) {
        play(*Cup::matchLevels()[0][tie], quarterFinals[tie].first, quarterFinals[tie].second);
        play(*Cup::matchLevels()[1][tie], 0, 0);
    }
    for (int level = 2; level < 6; ++level) {
        for (Match* match : Cup::matchLevels()[level]) play(*match, 1, 0);
    }
    // Copied before the placing is worked out, to show later that the group's own table has not
    // taken up goals from the knock-out.
    const std::vector<TeamResult> tableA = GroupPresets::getGroup("A")->teamResults();

    // The quarter-finals: TEAM_1 beat TEAM_4, TEAM_5 TEAM_8, TEAM_3 TEAM_2 and TEAM_7 TEAM_6; then TEAM_1 beat TEAM_5
    // and TEAM_3 TEAM_7.
    EXPECT_EQ(Cup::getPlayerCupPosition(), 1);
    const std::vector<TeamResult> below = Cup::calculatePoints();
    std::vector<std::string> order;
    order.reserve(below.size());
    for (const TeamResult& row : below) order.push_back(row.teamID);
    // Each lost its group match 1 : 2 and its tie by the first leg's goals alone; TEAM_2 and TEAM_4 are level.
    EXPECT_THAT(order, ElementsAre(TeamPresets::TEAM_2, TeamPresets::TEAM_4, TeamPresets::TEAM_8, TeamPresets::TEAM_6));
    // TEAM_6 lost 1:2 in its group and 0:4 in its tie, which adds up to 1:6 and gives 0.5 - 0.05 =
    // 0.45. TEAM_2 and TEAM_4 add 1:2 and 0:1 to 1:3, hence 0.48.
    EXPECT_EQ(Score(below.back().scoredGoals, below.back().receivedGoals), Score(1, 6));
    // The 0:0 second leg brings TEAM_6 no point.
    EXPECT_EQ(below.back().scorePoints, 0);
    EXPECT_DOUBLE_EQ(below.back().subPoints, 0.45);
    EXPECT_DOUBLE_EQ(below.front().subPoints, 0.48);
    EXPECT_EQ(Cup::calculatePoints(), below) << "a second call adds nothing";
    EXPECT_EQ(GroupPresets::getGroup("A")->teamResults(), tableA);

    const std::map<int, std::string> places = placing();
    EXPECT_EQ(places.begin()->first, 1);
    EXPECT_EQ(places.rbegin()->first, 8);
    EXPECT_EQ(places.size(), 8U);
    // TEAM_3 lost the final to TEAM_1, and TEAM_5 beat TEAM_7 for third place. Place 5 is the
    // first row of the table below them.
    EXPECT_EQ(places.at(2), TeamPresets::TEAM_3);
    EXPECT_EQ(places.at(3), TeamPresets::TEAM_5);
    EXPECT_EQ(places.at(4), TeamPresets::TEAM_7);
    EXPECT_EQ(places.at(5), TeamPresets::TEAM_2);
    // The default team takes no part in the cup, so it has no place and gets -1.
    Cup::setCurrentTeamID(TeamPresets::DEFAULT);
    EXPECT_EQ(Cup::getPlayerCupPosition(), -1);
}

TEST_F(TeamCupModel, ALoadDerivesOnlyWhatTheStoreAllows) {
    ruze::DataStorage store("loaded");
    store.setTypeVerification(false);
    // The state is the only value in the store. With no player there is no team, and without a
    // team no next match can be found.
    store.set("cupState", 0);
    Cup::loadCupData(store);
    EXPECT_EQ(Cup::cupState(), Cup::GROUP_STATE);
    EXPECT_EQ(Cup::nextMatch(), nullptr);

    const std::string playerID = TeamPresets::getTeam(TeamPresets::TEAM_3)->players.front();
    // The player alone is enough: the team follows from the player and the group from the team.
    store.set("currentPlayerID", playerID);
    // An index of -1 means that nothing has been played, so the stored match ID names the match to
    // come and there is no current one.
    store.set("currentMatchIndex", -1);
    store.set("currentMatchID", "B_M1");
    Cup::loadCupData(store);
    EXPECT_EQ(Cup::currentTeamID(), TeamPresets::TEAM_3);
    EXPECT_EQ(Cup::currentGroupID(), "B");
    EXPECT_EQ(Cup::currentPlayer()->ID(), playerID);
    EXPECT_EQ(Cup::currentMatch(), nullptr) << "no match is played yet";
    EXPECT_EQ(Cup::nextMatch(), &group("B"));

    // Past the group stage, with the quarter-final first leg played.
    play(group("B"), 3, 0);
    Cup::generateGroupScores();
    Cup::generateKOLevelScores(0);
    // The save supplies the scores, and the lines after it overwrite the position by hand. initCup
    // then empties the cup, so whatever is found after the load came from the store.
    Cup::saveCupData(store);
    store.set("cupState", 1);
    store.set("currentCupLevel", 0);
    store.set("currentMatchIndex", 0);
    store.set("currentMatchID", "KO_H_3");
    Cup::initCup();
    Cup::loadCupData(store);
    EXPECT_EQ(Cup::currentMatch(), Cup::getKOMatch("KO_H_3"));
    EXPECT_EQ(Cup::nextMatch(), Cup::getKOMatch("KO_O_7"));
    EXPECT_EQ(Cup::nextMatch()->team1ID(), TeamPresets::TEAM_3);
}

TEST_F(TeamCupModel, ASaveThatCannotBeRebuiltIsReportedAndGivesWayToANewCup) {
    // The damage ranges from a level and a state out of range, through values of the wrong type
    // and a score with one side missing, to states that contradict the matches played.
    const std::vector<std::pair<const char*, Value>> damages{
        {"currentCupLevel", 9},
        {"cupState", 7},
        {"currentPlayerID", 12},
        {"B_M1", Value::map({{"s1", "two"}, {"s2", 1}})},
        {"KO_H_3", Value::map({{"s1", 1}})},
        // The knock-out, with the group match of the user's team still to play.
        {"cupState", Cup::KO_STATE},
        // The end, with the knock-out still to play.
        {"cupState", Cup::ENDED_STATE},
    };
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        // Each case starts from a fresh save, so one damage cannot hide another.
        startCup(TeamPresets::TEAM_3);
        sport::Currency::getInstance().setCoins(1234);
        {
            // The store lives in its own block, so it is flushed and gone before the application
            // starts again and opens the same save.
            ruze::DataStorage store(CupProgress::STORE_ID);
            store.setTypeVerification(false);
            store.set(key, value);
            store.flushData();
        }
        testing::internal::CaptureStderr();
        startAgain();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot be rebuilt"));
        EXPECT_EQ(Cup::cupState(), Cup::NONE_STATE);
        EXPECT_EQ(Cup::currentTeamID(), "");
        EXPECT_EQ(Cup::currentPlayerID(), "");
        for (const Score& score : snapshot().scores) EXPECT_EQ(score, Score(-1, -1));
        EXPECT_EQ(sport::Currency::getInstance().coins(), 1234);

        testing::internal::CaptureStderr();
        // A second start without a message shows that the damaged save was replaced, not merely
        // skipped.
        startAgain();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the new cup is saved";
    }
}

// Many cups, each interrupted after every match: it goes on where it stood, and it ends with every team placed once
// and its prize paid once.
TEST_F(TeamCupModel, EveryCupResumesAtEveryStageAndEndsWithAFullPlacing) {
    for (std::uint32_t seed = 1; seed <= 48; ++seed) {
        ruze::Utils::setFastrandomseed(seed);
        // 48 seeds over eight teams give each team six cups, and the seed in a failure message is
        // enough to repeat that cup.
        const std::string teamID = TeamPresets::list.at(1 + seed % 8);
        startCup(teamID);
        const int coinsBefore = sport::Currency::getInstance().coins();
        std::string played;
        while (Cup::nextMatch()) {
            // The text grows by four characters a match, such as "2:1 ", so the limit of 40 allows
            // ten matches, replays included, before the cup counts as endless.
            ASSERT_LT(played.size(), 40U) << seed;
            const int user = ruze::Utils::fastRandomIndex(4);
            const int opponent = ruze::Utils::fastRandomIndex(4);
            played += fmt::format("{}:{} ", user, opponent);
            CupProgress::recordMatch(user, opponent);

            const Snapshot before = snapshot();
            // The next seed is drawn before the restart and set after it, so random numbers used
            // while starting cannot change how the cup goes on. Adding 1 keeps the seed from being
            // zero.
            const std::uint32_t draws = ruze::Utils::fastRandomIndex(1000) + 1;
            startAgain();
            ASSERT_EQ(snapshot(), before) << "seed " << seed << " after " << played;
            ruze::Utils::setFastrandomseed(draws);
        }

        ASSERT_EQ(Cup::cupState(), Cup::ENDED_STATE) << seed << ": " << played;
        // -1 marks a match without a result; an ended cup must have none, including the ties the
        // user's team was not in.
        for (const Score& score : snapshot().scores) EXPECT_NE(score.first, -1) << seed << ": " << played;
        const std::map<int, std::string> places = placing();
        ASSERT_EQ(places.size(), 8U) << seed << ": " << played;
        EXPECT_EQ(places.begin()->first, 1) << seed;
        EXPECT_EQ(places.rbegin()->first, 8) << seed;
        EXPECT_EQ(sport::Currency::getInstance().coins() - coinsBefore, CupProgress::prizeFor(CupProgress::placeCode()))
            << seed;
        // Resuming an ended cup must recognise that its prize has been paid, so the gain in coins
        // stays the same after another start.
        startAgain();
        EXPECT_EQ(sport::Currency::getInstance().coins() - coinsBefore, CupProgress::prizeFor(CupProgress::placeCode()))
            << "paid once, " << seed;
    }
}

} // namespace
} // namespace team
