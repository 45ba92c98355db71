/*
 * Plays whole cups through the saving layer and checks that a restart brings back the same cup,
 * that the final placing is complete and that the prize is paid once. A letter stands for each
 * result of the user's team, and the fixture turns letters into played matches. A snapshot taken
 * before a restart is compared with one taken after it, which is how lost or altered progress
 * shows up.
 */
#include "ruze/utils/Utils.h"
#include "ruze/utils/datastructure/DataStorage.h"
#include "team/TeamSportFixture.h"
#include "team/gameSetup/GroupPresets.h"

#include <gmock/gmock.h>

#include <set>

namespace team {
namespace {

using Cup = team::Cup;

/// What a cup is, as far as the user can tell.
struct Snapshot {
    int state;
    int level;
    int matchIndex;
    std::string teamID;
    std::string playerID;
    std::optional<std::string> nextMatchID;
    std::vector<std::pair<int, int>> scores;

    // The defaulted comparison covers every member, so a field added to Snapshot is compared
    // without further work, provided that snapshot() fills it.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    Snapshot taken{.state = Cup::cupState(),
                   .level = Cup::currentCupLevel(),
                   .matchIndex = Cup::currentMatchIndex(),
                   .teamID = Cup::currentTeamID(),
                   .playerID = Cup::currentPlayerID(),
                   .nextMatchID = Cup::nextMatch() ? std::optional(Cup::nextMatch()->matchID()) : std::nullopt};
    for (const Match* node : Cup::matches()) taken.scores.emplace_back(node->team1Score, node->team2Score);
    for (const Group* group : GroupPresets::groups())
        for (const auto& match : group->matches()) taken.scores.emplace_back(match->team1Score, match->team2Score);
    return taken;
}

class TeamCup : public support::TeamSportTest {};

TEST_F(TeamCup, ResumesFromEveryStage) {
    startAgain();
    EXPECT_EQ(Cup::cupState(), Cup::NONE_STATE);

    startCup(TeamPresets::TEAM_5);
    // A group draw, a quarter-final won, a semi-final lost on aggregate after a draw, and the match for third place.
    for (const char result : std::string_view("DWWDLWW")) {
        const Snapshot before = snapshot();
        startAgain();
        EXPECT_EQ(snapshot(), before) << "before a match " << result;
        if (!Cup::nextMatch()) break;
        playMatches(std::string(1, result));
    }
    EXPECT_EQ(Cup::cupState(), Cup::ENDED_STATE);
    const Snapshot ended = snapshot();
    startAgain();
    EXPECT_EQ(snapshot(), ended);
}

TEST_F(TeamCup, ALevelTieReplaysItsSecondLeg) {
    startCup(TeamPresets::TEAM_1);
    playMatches("WW");
    // The group match and the first leg are behind, so this is the second leg. The defeat levels
    // the tie, and the same node must come up again with its score cleared.
    Match* secondLeg = Cup::nextMatch();
    ASSERT_TRUE(dynamic_cast<MatchHO_2*>(secondLeg));
    playMatches("L");
    EXPECT_EQ(Cup::nextMatch(), secondLeg);
    EXPECT_FALSE(secondLeg->isPlayed());
}

TEST_F(TeamCup, EveryCupEndsWithAFullPlacingAndPaysItsPrizeOnce) {
    // A fixed seed makes a failing sequence of results repeat on the next run.
    ruze::Utils::setFastrandomseed(77);
    for (int round = 0; round < 40; ++round) {
        // Entry 0 of the list is skipped; 40 rounds over the remaining eight teams give each of
        // them five cups.
        const std::string teamID = TeamPresets::list.at(1 + round % 8);
        startCup(teamID);
        std::string results;
        const int before = wallet().coins();
        while (Cup::nextMatch()) {
            // A level tie is replayed, so the number of matches is not fixed. The bound stops a
            // cup that never ends.
            ASSERT_LT(results.size(), 20U);
            const char result = "WLD"[ruze::Utils::fastRandomIndex(3)];
            results += result;
            playMatches(std::string(1, result));
        }
        ASSERT_EQ(Cup::cupState(), Cup::ENDED_STATE) << results;

        std::set<std::string> placed;
        for (const Match* tie : {&Cup::finalTie(), &Cup::thirdPlaceTie()}) {
            placed.insert(tie->winner().value());
            placed.insert(tie->looser().value());
        }
        // Two finalists, two teams from the third place tie and the rows below them must make
        // eight different teams. A team placed twice would leave the set smaller.
        for (const TeamResult& row : Cup::calculatePoints()) placed.insert(row.teamID);
        EXPECT_EQ(placed.size(), 8U) << results;
        const int place = Cup::getPlayerCupPosition();
        EXPECT_GE(place, 1) << results;
        EXPECT_LE(place, 8) << results;
        // The coins were read after the cup started, so a missing or a second payment would break
        // the equality.
        EXPECT_EQ(wallet().coins() - before, CupProgress::prizeFor(CupProgress::placeCode())) << results;
    }
}

TEST_F(TeamCup, ThePlacingLeavesTheGroupTablesAlone) {
    startCup(TeamPresets::TEAM_2);
    playMatches("WWWWWWW");
    std::vector<std::vector<TeamResult>> tables;
    for (const Group* group : GroupPresets::groups()) tables.push_back(group->teamResults());
    const std::vector<TeamResult> placing = Cup::calculatePoints();

    // A second call must neither add to the first result nor, as the next line checks, change the
    // tables copied before the placing was worked out.
    EXPECT_EQ(Cup::calculatePoints(), placing);
    for (std::size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(GroupPresets::groups()[i]->teamResults(), tables[i]);
}

TEST_F(TeamCup, ADamagedCupGivesWayToANewOneAndTheWalletStays) {
    startCup(TeamPresets::TEAM_3);
    playMatches("W");
    wallet().setCoins(1234);
    ruze::DataStorage store(CupProgress::STORE_ID);
    // With type checks on, the store could refuse a string under a key that holds a number. The
    // flush below writes the damage out before startAgain reads the save.
    store.setTypeVerification(false);
    store.set("cupState", "twelve");
    store.flushData();

    startAgain();
    EXPECT_EQ(Cup::cupState(), Cup::NONE_STATE);
    EXPECT_TRUE(Cup::currentTeamID().empty());
    EXPECT_EQ(wallet().coins(), 1234);
}

} // namespace
} // namespace team
