/*
 * Builds the knock-out tree on top of the groups, simulates the matches that are not played, ranks
 * the teams, and saves and restores the user's way through the cup. All state sits in one shared
 * record. initCup has to run first, as it makes the nodes that results are loaded into and that
 * the final and the place ranking read. Nodes refer to groups or to earlier nodes for their teams,
 * so results must be filled in level by level, groups first.
 */
#include "team/gameSetup/Cup.h"

#include "ruze/utils/Utils.h"
#include "ruze/utils/datastructure/DataStorage.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "team/gameSetup/GroupPresets.h"
#include "team/gameSetup/TeamPresets.h"

#include <fmt/format.h>

#include <algorithm>

namespace team {
namespace {

using sport::MatchSide;

// These keys lie in the same store as the match entries, which are saved under their match IDs, so
// no match ID may equal one of them.
constexpr const char* STATE_KEY = "cupState";
constexpr const char* LEVEL_KEY = "currentCupLevel";
constexpr const char* PLAYER_KEY = "currentPlayerID";
constexpr const char* MATCH_INDEX_KEY = "currentMatchIndex";
constexpr const char* MATCH_ID_KEY = "currentMatchID";

/// The group whose winner meets the runner-up of the other.
constexpr auto QUARTER_FINALS = std::to_array<std::pair<const char*, const char*>>({
    {GroupPresets::GROUP_A, GroupPresets::GROUP_B},
    {GroupPresets::GROUP_C, GroupPresets::GROUP_D},
    {GroupPresets::GROUP_B, GroupPresets::GROUP_A},
    {GroupPresets::GROUP_D, GroupPresets::GROUP_C},
});
// The top two rows of a table, matching the winner and runner-up that the quarter-finals take.
constexpr std::size_t QUALIFIERS_PER_GROUP = 2;
// Places 1 to 4 are settled by the final and the tie for third place.
constexpr int FIRST_PLACE_BELOW_SEMI_FINALS = 5;
/// Two teams that are too weak to score would stay level for ever.
constexpr int MAX_SECOND_LEG_REPEATS = 100;

// Both numbers start at -1, so that adding one gives the first knock-out level or the first group
// match. The match is held as a node and as an ID; only the ID is saved, and the node is looked up
// again after loading.
struct Progress {
    int state = Cup::NONE_STATE;
    int level = -1;
    int matchIndex = -1;
    Ref<Match> currentMatch;
    std::optional<std::string> currentMatchID;
    Ref<Match> nextMatch;
};

// The team, the player and the two scores stand outside Progress, so a reset keeps them.
struct CupData {
    Cup::Matches matches;
    std::vector<Cup::Matches> levels;
    std::string teamID;
    std::string groupID;
    std::string playerID;
    Progress progress;
    int score1 = 0;
    int score2 = 0;
};

CupData& cup() { return classState<CupData>(); }
Progress& progress() { return cup().progress; }

// The sides name where a team comes from, not the team itself, so ties can be built before any
// match is played.
struct Tie {
    MatchSide team1;
    MatchSide team2;
};

/// Adds a node with the next number to a level.
template <class Leg, class... Args>
Ref<Leg> addNode(std::size_t level, std::string_view idPrefix, const Args&... args) {
    // The number counts all nodes made so far, so the quarter-finals get KO_H_1 to KO_H_4 and then
    // KO_O_5 to KO_O_8. Results are saved under these IDs, so another order of creation would no
    // longer fit existing saves.
    const auto node = make<Leg>(fmt::format("{}{}", idPrefix, cup().matches.size() + 1), args...);
    cup().matches.push_back(node);
    cup().levels[level].push_back(node);
    return node;
}

/// Adds a level of first legs and one of second legs, and answers the second.
Cup::Matches addRound(const std::vector<Tie>& ties) {
    const std::size_t level = cup().levels.size();
    cup().levels.resize(level + 2);
    std::vector<Ref<MatchHO_1>> firstLegs;
    firstLegs.reserve(ties.size());
    for (const Tie& tie : ties) firstLegs.push_back(addNode<MatchHO_1>(level, "KO_H_", tie.team1, tie.team2));
    for (const auto& firstLeg : firstLegs) addNode<MatchHO_2>(level + 1, "KO_O_", firstLeg);
    return cup().levels.back();
}

// Each group's winner and runner-up land in different halves: the winner of A is in the first tie
// and its runner-up in the third. As neighbours are paired for the semi-finals, the two cannot
// meet again before the last round.
std::vector<Tie> quarterFinals() {
    std::vector<Tie> ties;
    ties.reserve(QUARTER_FINALS.size());
    for (const auto& [first, second] : QUARTER_FINALS) {
        ties.push_back(
            {MatchSide::winnerOf(GroupPresets::getGroup(first)), MatchSide::looserOf(GroupPresets::getGroup(second))});
    }
    return ties;
}

std::vector<Tie> pairWinners(const Cup::Matches& secondLegs) {
    std::vector<Tie> ties;
    // Pairs neighbours, 0 with 1 and 2 with 3. A list of one gives no tie.
    for (std::size_t i = 0; i + 1 < secondLegs.size(); i += 2)
        ties.push_back({MatchSide::winnerOf(secondLegs[i]), MatchSide::winnerOf(secondLegs[i + 1])});
    return ties;
}

/// It shares the final's two levels.
void addThirdPlaceTie(const Cup::Matches& semiFinals) {
    const std::size_t lastLevel = cup().levels.size() - 1;
    const auto firstLeg = addNode<MatchHO_1>(lastLevel - 1, "KO_", MatchSide::looserOf(semiFinals[0]),
                                             MatchSide::looserOf(semiFinals[1]));
    addNode<MatchHO_2>(lastLevel, "KO_O_", firstLeg);
}

// A level outside the cup gives an empty list, so callers may ask for the one after the last.
Cup::Matches nodesOfLevel(int level) {
    return level >= 0 && level < std::ssize(cup().levels) ? cup().levels[level] : Cup::Matches{};
}

const Cup::Matches& lastLevel() {
    if (cup().levels.empty()) throw Error("[Cup] the cup has not been created.");
    return cup().levels.back();
}

/// A first leg always has a winner, so only second legs are repeated.
void simulateUntilDecided(Match& node) {
    node.generateScore();
    for (int repeats = 0; !node.winner() && repeats < MAX_SECOND_LEG_REPEATS; ++repeats) node.generateScore();
    if (!node.winner()) ++(ruze::Utils::fastRandomIndex(2) == 0 ? node.team1Score : node.team2Score);
}

// A missing key leaves the field as it was. Both bounds are allowed values; anything else throws
// and leaves the field untouched.
void readInt(const Value& saved, const char* key, int min, int max, int& field) {
    const Value value = saved[key];
    if (value.isNull()) return;
    if (!value.isInt() || value.asInt() < min || value.asInt() > max) throw Error(fmt::format("{} is damaged", key));
    field = value.asInt();
}

// Turns the saved index, level and ID back into nodes. It needs the group, the progress and the
// results in place, because the teams of a knock-out level depend on earlier scores.
void findCurrentAndNextMatch() {
    const std::string matchID = progress().currentMatchID.value_or("");
    const Group* group = Cup::currentGroup();
    if (!group) return;

    if (progress().matchIndex == -1) {
        progress().nextMatch = Cup::getNextGroupMatch();
    } else if (!matchID.empty() && progress().state == Cup::GROUP_STATE) {
        progress().currentMatch = group->getMatch(matchID);
        progress().nextMatch = Cup::getNextGroupMatch();
    } else if (!matchID.empty() && progress().state == Cup::KO_STATE) {
        // At level -1 the knock-out has begun but the last match played was still in the group.
        // The next one is then on level 0, and null if the team did not get that far.
        progress().currentMatch = progress().level == -1 ? group->getMatch(matchID) : Cup::getKOMatch(matchID);
        progress().nextMatch = Cup::getLevelMatch(progress().level + 1, cup().teamID);
    }
}

} // namespace

// The groups come first because the quarter-finals refer to them. The old levels must be cleared,
// as a round takes its level number from their count.
void Cup::initCup() {
    GroupPresets::initGroups();
    cup().matches.clear();
    cup().levels.clear();

    Matches previousRound;
    Matches round = addRound(quarterFinals());
    while (round.size() > 1) previousRound = std::exchange(round, addRound(pairWinners(round)));
    addThirdPlaceTie(previousRound);

    progress().level = -1;
    progress().currentMatch.reset();
    progress().nextMatch.reset();
}

// Clears the results but keeps the nodes and the chosen team. Without a team the cup stays in
// NONE_STATE; with one it starts again at the first group match.
void Cup::reset() {
    if (cup().levels.empty()) return;
    progress() = {};
    for (Group* group : GroupPresets::groups()) group->resetAllMatchResults();
    for (Match* node : cup().matches) node->resetScore();
    if (cup().teamID.empty()) return;
    progress().state = GROUP_STATE;
    progress().nextMatch = getNextGroupMatch();
}

const Cup::Matches& Cup::matches() { return cup().matches; }
const std::vector<Cup::Matches>& Cup::matchLevels() { return cup().levels; }
Match& Cup::finalTie() { return *lastLevel()[0]; }
Match& Cup::thirdPlaceTie() { return *lastLevel()[1]; }

// Null when the level does not exist or the team has no match on it, which is how a team that is
// out shows.
Match* Cup::getLevelMatch(int level, std::string_view teamID) {
    for (Match* node : nodesOfLevel(level)) {
        if (node->hasTeam(teamID)) return node;
    }
    return nullptr;
}

Match* Cup::getKOMatch(std::string_view matchID) {
    const auto found = std::ranges::find(matches(), matchID, &Match::matchID);
    return found == matches().end() ? nullptr : found->get();
}

// The index is that of the last match played, so -1 leads to match 0.
Match* Cup::getNextGroupMatch() {
    const Group* group = currentGroup();
    return group ? group->getOrderedTeamMatch(cup().teamID, progress().matchIndex + 1) : nullptr;
}

const std::string& Cup::currentTeamID() { return cup().teamID; }
void Cup::setCurrentTeamID(std::string teamID) { cup().teamID = std::move(teamID); }
Team* Cup::currentTeam() { return TeamPresets::getTeam(cup().teamID); }
const std::string& Cup::currentGroupID() { return cup().groupID; }
void Cup::setCurrentGroupID(std::string groupID) { cup().groupID = std::move(groupID); }
Group* Cup::currentGroup() { return GroupPresets::getGroup(cup().groupID); }
const std::string& Cup::currentPlayerID() { return cup().playerID; }
void Cup::setCurrentPlayerID(std::string playerID) { cup().playerID = std::move(playerID); }
sport::Player* Cup::currentPlayer() { return sport::PlayerPresets::getPlayer(cup().playerID); }

// The group follows from the team, and a team in no group gives an empty group ID. Use this rather
// than the two setters, so that both stay in step.
void Cup::chooseTeam(const std::string& teamID) {
    setCurrentGroupID(GroupPresets::getTeamsGroupID(teamID).value_or(""));
    setCurrentTeamID(teamID);
}

// Each setter changes its one field. Setting the current match does not set its ID, and the ID is
// what gets saved.
int Cup::cupState() { return progress().state; }
void Cup::setCupState(int state) { progress().state = state; }
int Cup::currentCupLevel() { return progress().level; }
void Cup::setCurrentCupLevel(int level) { progress().level = level; }
int Cup::currentMatchIndex() { return progress().matchIndex; }
void Cup::setCurrentMatchIndex(int index) { progress().matchIndex = index; }
Match* Cup::currentMatch() { return progress().currentMatch; }
void Cup::setCurrentMatch(Match* match) { progress().currentMatch = match; }
const std::optional<std::string>& Cup::currentMatchID() { return progress().currentMatchID; }
void Cup::setCurrentMatchID(std::optional<std::string> matchID) { progress().currentMatchID = std::move(matchID); }
Match* Cup::nextMatch() { return progress().nextMatch; }
void Cup::setNextMatch(Match* match) { progress().nextMatch = match; }
int Cup::currentScore1() { return cup().score1; }
void Cup::setCurrentScore1(int score) { cup().score1 = score; }
int Cup::currentScore2() { return cup().score2; }
void Cup::setCurrentScore2(int score) { cup().score2 = score; }

void Cup::generateGroupScores() {
    for (Group* group : GroupPresets::groups()) group->generateScore();
}

// Nodes already played are left alone, which keeps the user's own results.
void Cup::generateKOLevelScores(int level) {
    for (Match* node : nodesOfLevel(level)) {
        if (!node->isPlayed()) simulateUntilDecided(*node);
    }
}

void Cup::generateRemainingCupResults() {
    // Goes upwards, as a level takes its teams from the one before. At level 1 it fills levels 2
    // to 5; at -1 it fills all of them.
    for (int level = progress().level + 1; level < std::ssize(cup().levels); ++level) generateKOLevelScores(level);
}

// Ranks everyone below the last four. The rows are copied, so that adding knock-out matches does
// not change the group tables.
std::vector<TeamResult> Cup::calculatePoints() {
    std::vector<TeamResult> qualifiers;
    std::vector<TeamResult> others;
    for (const Group* group : GroupPresets::groups()) {
        const std::vector<TeamResult> table = group->teamResults();
        for (std::size_t row = 0; row < table.size(); ++row)
            (row < QUALIFIERS_PER_GROUP ? qualifiers : others).push_back(table[row].copy());
    }

    // The last four get their places from their own ties. They are taken out first, which leaves
    // four of the eight quarter-finalists.
    std::erase_if(qualifiers, [](const TeamResult& row) {
        return finalTie().hasTeam(row.teamID) || thirdPlaceTie().hasTeam(row.teamID);
    });
    for (TeamResult& row : qualifiers) {
        for (const Match* node : matches()) row.addMatch(*node);
    }

    // Teams that went out in the group join with their group results alone, and one sort covers
    // both kinds.
    qualifiers.insert(qualifiers.end(), others.begin(), others.end());
    TeamResult::sort(qualifiers);
    return qualifiers;
}

// The order of the array is the order of places, so the loser of the third-place tie, at index 3,
// comes fourth. A tie without a result holds no ID and matches nobody. Others count from 5, and a
// team found nowhere gives -1.
int Cup::getPlayerCupPosition() {
    const std::array lastFour{finalTie().winner(), finalTie().looser(), thirdPlaceTie().winner(),
                              thirdPlaceTie().looser()};
    if (const auto found = std::ranges::find(lastFour, TeamID(cup().teamID)); found != lastFour.end())
        return 1 + static_cast<int>(found - lastFour.begin());

    const std::vector<TeamResult> rest = calculatePoints();
    const auto found = std::ranges::find(rest, cup().teamID, &TeamResult::teamID);
    return found == rest.end() ? -1 : FIRST_PLACE_BELOW_SEMI_FINALS + static_cast<int>(found - rest.begin());
}

// Neither the team nor its group is saved; loading derives both from the player ID.
void Cup::saveCupData(ruze::DataStorage& store) {
    store.set(STATE_KEY, progress().state);
    store.set(LEVEL_KEY, progress().level);
    store.set(PLAYER_KEY, cup().playerID);
    store.set(MATCH_INDEX_KEY, progress().matchIndex);
    store.set(MATCH_ID_KEY, progress().currentMatchID);

    const Value entries = Value::map();
    for (const Match* node : matches()) node->saveMatchData(entries);
    for (const Group* group : GroupPresets::groups()) group->saveMatchData(entries);
    for (const auto& [matchID, entry] : entries.asMap()) store.set(matchID, entry);
}

void Cup::loadCupData(ruze::DataStorage& store) {
    const Value saved = Value::map();
    for (const std::string& key : store.keys()) {
        if (store.has(key)) saved.set(key, store.get(key));
    }

    // GROUP_STATE and NONE_STATE serve as the lowest and highest state here, so a new state has to
    // lie between them.
    readInt(saved, STATE_KEY, GROUP_STATE, NONE_STATE, progress().state);
    readInt(saved, LEVEL_KEY, -1, static_cast<int>(cup().levels.size()) - 1, progress().level);
    if (saved.has(PLAYER_KEY)) cup().playerID = saved[PLAYER_KEY].asText();
    for (Group* group : GroupPresets::groups()) group->loadMatchData(saved);
    for (Match* node : matches()) node->loadMatchData(saved);
    // Without a player there is no team to follow, so only the state, the level and the results
    // are restored.
    if (cup().playerID.empty()) return;

    chooseTeam(TeamPresets::getPlayersTeamID(cup().playerID).value_or(""));
    const int groupMatches = currentGroup() ? static_cast<int>(currentGroup()->matches().size()) : 0;
    // Read after the team is chosen, because the limit comes from its group. Six matches allow -1
    // to 5; without a group only -1 passes.
    readInt(saved, MATCH_INDEX_KEY, -1, groupMatches - 1, progress().matchIndex);
    if (saved.has(MATCH_ID_KEY)) progress().currentMatchID = saved[MATCH_ID_KEY].asText();
    findCurrentAndNextMatch();
}

} // namespace team
