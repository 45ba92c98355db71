/*
 * Keeps a match's two scores and derives the result from one number, `lead`: its sign picks the
 * winner and the loser, and zero means neither. The two legs of a tie change only that number, so
 * the rest works alike for all kinds of match. Scores come from the setters, from simulation or
 * from a saved map, where each match has an entry under its own id.
 */
#include "team/gameSetup/Match.h"

#include "ruze/utils/Utils.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "team/gameSetup/TeamPresets.h"

#include <fmt/format.h>

namespace team {
namespace {

// These keys are part of the saved data. After a rename, an existing entry would lack them and
// loading it would throw.
constexpr const char* SAVED_SCORE_1 = "s1";
constexpr const char* SAVED_SCORE_2 = "s2";
/// Far beyond any match, and small enough for sums of goals never to overflow.
constexpr int MAX_SAVED_SCORE = 1'000'000;
constexpr double BEST_STAT_SUM = 300;

/// From 0 to 1.
double ratingOf(const TeamID& teamID) {
    // The first player stands for the whole team. Stats of 60, 75 and 90 add up to 225, a rating
    // of 0.75.
    const Team* team = teamID ? TeamPresets::getTeam(*teamID) : nullptr;
    if (!team || team->players.empty()) throw Error("[Match] a side has nobody to play for it.");
    const auto setup = sport::PlayerSetup::getPlayerSetupCached(team->players.front());
    return (setup->speedBasic() + setup->jumpBasic() + setup->strengthBasic()) / BEST_STAT_SUM;
}

// Unplayed matches are saved too, so -1 is accepted, while `NO_SCORE` is not.
bool isSavedScore(const Value& score) {
    return score.isInt() && score.asInt() >= Match::NOT_PLAYED && score.asInt() <= MAX_SAVED_SCORE;
}

} // namespace

Match::Match(std::string matchID, sport::MatchSide team1, sport::MatchSide team2)
    : matchID_(std::move(matchID)), team1_(std::move(team1)), team2_(std::move(team2)) {}

TeamID Match::getOpponent(std::string_view teamID) const {
    if (team1ID() == teamID) return team2ID();
    return team2ID() == teamID ? team1ID() : std::nullopt;
}

TeamID Match::winner() const {
    // An unplayed ordinary match also ends here, as -1 minus -1 is 0.
    if (lead() == 0) return std::nullopt;
    return lead() > 0 ? team1ID() : team2ID();
}

TeamID Match::looser() const {
    if (lead() == 0) return std::nullopt;
    return lead() > 0 ? team2ID() : team1ID();
}

int Match::getTeamScore(std::string_view teamID) const {
    if (team1ID() == teamID) return team1Score;
    return team2ID() == teamID ? team2Score : NO_SCORE;
}

int Match::getOpponentScore(std::string_view teamID) const {
    if (team1ID() == teamID) return team2Score;
    return team2ID() == teamID ? team1Score : NO_SCORE;
}

void Match::setTeamScore(std::string_view teamID, int score) {
    // Without the check, a team that is not in the match would fall through to side 2 and
    // overwrite its score.
    if (hasTeam(teamID)) (team1ID() == teamID ? team1Score : team2Score) = score;
}

void Match::setOpponentTeamScore(std::string_view teamID, int score) {
    if (hasTeam(teamID)) (team1ID() == teamID ? team2Score : team1Score) = score;
}

void Match::generateScore(int maxGoals) {
    // Both ratings are read before a score is written, so a throw leaves the match as it was. With
    // a rating of 0.75, a random value of 0.5 and 8 goals at most, the side scores 3.
    const double rating1 = ratingOf(team1ID());
    const double rating2 = ratingOf(team2ID());
    team1Score = toInt(ruze::Utils::fastRandom() * rating1 * maxGoals);
    team2Score = toInt(ruze::Utils::fastRandom() * rating2 * maxGoals);
}

void Match::saveMatchData(const Value& cupDataObject) const {
    // An existing entry is kept and only its two scores are replaced.
    if (!cupDataObject[matchID_].isMap()) cupDataObject.set(matchID_, Value::map());
    cupDataObject[matchID_].set(SAVED_SCORE_1, team1Score);
    cupDataObject[matchID_].set(SAVED_SCORE_2, team2Score);
}

void Match::loadMatchData(const Value& cupDataObject) {
    const Value entry = cupDataObject[matchID_];
    if (entry.isNull()) return;
    // Both scores are checked before either is assigned, so a damaged entry never leaves a
    // half-loaded match.
    if (!isSavedScore(entry[SAVED_SCORE_1]) || !isSavedScore(entry[SAVED_SCORE_2]))
        throw Error(fmt::format("the score of {} is damaged", matchID_));
    team1Score = entry[SAVED_SCORE_1].asInt();
    team2Score = entry[SAVED_SCORE_2].asInt();
}

std::string Match::toString(int indentLevel) const {
    std::vector lines{"Match " + matchID_, "Team 1: " + team1_.toString(), "Team 2: " + team2_.toString()};
    if (const TeamID id = winner())
        lines.push_back(fmt::format("Score: {}:{}, winner: {}", team1Score, team2Score, *id));
    return indentLines(lines, indentLevel);
}

MatchHO_2::MatchHO_2(std::string matchID, Ref<MatchHO_1> prevMatch)
    : Match(std::move(matchID), prevMatch->team1(), prevMatch->team2()), prevMatch_(std::move(prevMatch)) {}

// Sides keep their order in both legs, so the differences simply add up: 1:2 and then 3:1 give 2 -
// 1 = 1, and side 1 goes through. The check for a played match keeps the first leg alone from
// deciding the tie.
int MatchHO_2::lead() const { return isPlayed() ? Match::lead() + prevMatch_->team1Score - prevMatch_->team2Score : 0; }

} // namespace team
