/*
 * Draws one group match as a single row of a given width and keeps it flattened. The constructor
 * adds the parts in the order in which the class declares them, background first, and layOut
 * places them once, outwards from the colon. Later calls only swap textures and numbers and
 * flatten again; nothing is placed anew.
 */
#include "team/display/results/MatchResultLine.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "team/display/results/ResultDigits.h"
#include "team/gameSetup/Cup.h"

namespace team {
namespace {

using ruze::NumberDisplay;

constexpr double MARGIN = 5;
constexpr double SCORE_FROM_COLON = 15;
constexpr double FLAG_FROM_SCORE = 10;

// An empty ID does not count as the user's, even while no team is chosen and the cup's own ID is
// empty as well.
bool isUsersTeam(const std::optional<std::string>& teamID) {
    return teamID && !teamID->empty() && *teamID == Cup::currentTeamID();
}

} // namespace

// The line is as wide as it is told, so that it lines up with the table above it.
MatchResultLine::MatchResultLine(double width, const std::optional<std::string>& team1Name,
                                 const std::optional<std::string>& team2Name, int team1Score, int team2Score)
    : background_(addChild(ruze::makeImage("podklad_ko_group1"))), flag1_(addChild(ResultDigits::makeFlag(team1Name))),
      score1_(addChild(ResultDigits::make(2, team1Score, NumberDisplay::TOP_RIGHT))),
      colon_(addChild(ResultDigits::makeColon())), score2_(addChild(ResultDigits::make(2, team2Score))),
      flag2_(addChild(ResultDigits::makeFlag(team2Name))) {
    setTouchable(false);
    layOut(width);
}

void MatchResultLine::layOut(double width) {
    // The room for the full two digits, whatever the number shown, so the flags stay in place when
    // a score changes.
    const Point digits = score1_->maxSize();
    background_->setSize(width, digits.y + 2 * MARGIN);
    colon_->setPosition(half(width) - half(colon_->width()), MARGIN);
    // The first score hangs by its right corner and the second by its left. With a width of 200
    // and a colon 10 wide, the colon starts at 95, the first score ends at 80 and the second
    // starts at 120.
    score1_->setPosition(colon_->x() - SCORE_FROM_COLON, MARGIN);
    score2_->setPosition(colon_->x() + colon_->width() + SCORE_FROM_COLON, MARGIN);
    for (Image* flag : {flag1_.get(), flag2_.get()}) flag->setScale(digits.y / flag->texture()->height());
    // The width of the digits is taken off here because the first score's x is its right edge. The
    // flag must be scaled by now, as its width counts too.
    flag1_->setPosition(score1_->x() - digits.x - FLAG_FROM_SCORE - flag1_->width(), MARGIN);
    flag2_->setPosition(score2_->x() + digits.x + FLAG_FROM_SCORE, MARGIN);
    flatten();
}

void MatchResultLine::updateData(const std::optional<std::string>& team1Name,
                                 const std::optional<std::string>& team2Name, int team1Score, int team2Score) {
    score1_->setNumber(team1Score);
    score2_->setNumber(team2Score);
    ResultDigits::setFlag(*flag1_, team1Name);
    ResultDigits::setFlag(*flag2_, team2Name);
    // The mark follows the IDs passed in, and this is the only place that sets it; the flag
    // setters below leave the background alone.
    const bool marked = isUsersTeam(team1Name) || isUsersTeam(team2Name);
    background_->setTexture(ruze::TextureArg(marked ? "podklad_ko_group2" : "podklad_ko_group1"));
    flatten();
}

void MatchResultLine::setTeam1Flag(const std::optional<std::string>& teamID) {
    ResultDigits::setFlag(*flag1_, teamID);
    flatten();
}

void MatchResultLine::setTeam2Flag(const std::optional<std::string>& teamID) {
    ResultDigits::setFlag(*flag2_, teamID);
    flatten();
}

int MatchResultLine::team1Score() const { return score1_->number(); }

void MatchResultLine::setTeam1Score(int score) {
    score1_->setNumber(score);
    flatten();
}

int MatchResultLine::team2Score() const { return score2_->number(); }

void MatchResultLine::setTeam2Score(int score) {
    score2_->setNumber(score);
    flatten();
}

} // namespace team
