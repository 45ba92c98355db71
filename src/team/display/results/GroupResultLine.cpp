/*
 * Lays out one table row around a central colon and keeps its flattened drawing up to date. The
 * constructor creates the parts and positions them once through layOut(); later calls change only
 * numbers and textures. Each of those changes ends in flatten(), either in setNumber() or in
 * setTeamFlag(), so a new setter has to do the same.
 */
#include "team/display/results/GroupResultLine.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "team/display/results/ResultDigits.h"
#include "team/gameSetup/Cup.h"

namespace team {
namespace {

using ruze::NumberDisplay;

constexpr double MARGIN = 5;
constexpr double FROM_COLON = 15;

const char* backgroundFor(const std::string& teamID) {
    // The check for an empty id keeps a row without a team from being marked while no current team
    // is set either.
    return teamID == Cup::currentTeamID() && !teamID.empty() ? "podklad_ko_group2" : "podklad_ko_group1";
}

} // namespace

GroupResultLine::GroupResultLine(double width, int index, const std::string& teamID, int scoredGoals, int receivedGoals,
                                 int points)
    : background_(addChild(ruze::makeImage("podklad_ko_group1"))), place_(addChild(ResultDigits::make(1, index))),
      flag_(addChild(ResultDigits::makeFlag(teamID))),
      scored_(addChild(ResultDigits::make(2, scoredGoals, NumberDisplay::TOP_RIGHT))),
      colon_(addChild(ResultDigits::makeColon())), received_(addChild(ResultDigits::make(2, receivedGoals))),
      points_(addChild(ResultDigits::make(2, points, NumberDisplay::TOP_RIGHT))) {
    setTouchable(false);
    layOut(width);
}

// With a width of 300 and a colon 10 wide, the colon stands at 145, the goals scored end at 130,
// the goals received begin at 170 and the points end at 295.
void GroupResultLine::layOut(double width) {
    const double digitHeight = place_->maxSize().y;
    background_->setSize(width, digitHeight + 2 * MARGIN);
    place_->setPosition(MARGIN, MARGIN);
    // Fits the flag to the digits' height. The texture's height is used because the flag's own
    // would already include its scale: digits of 30 and a texture of 60 give 0.5.
    flag_->setScale(digitHeight / flag_->texture()->height());
    flag_->setPosition(place_->x() + place_->maxSize().x + MARGIN, MARGIN);
    colon_->setPosition(half(width) - half(colon_->width()), MARGIN);
    // This display is anchored at its top right, as points_ is, so x is its right edge and longer
    // numbers grow to the left.
    scored_->setPosition(colon_->x() - FROM_COLON, MARGIN);
    received_->setPosition(colon_->x() + colon_->width() + FROM_COLON, MARGIN);
    points_->setPosition(width - MARGIN, MARGIN);
    flatten();
}

void GroupResultLine::updateData(int index, const std::string& teamID, int scoredGoals, int receivedGoals, int points) {
    place_->setNumber(index);
    scored_->setNumber(scoredGoals);
    received_->setNumber(receivedGoals);
    points_->setNumber(points);
    // Stands last because it flattens, which takes in the four numbers set above as well.
    setTeamFlag(teamID);
}

void GroupResultLine::setTeamFlag(const std::string& teamID) {
    ResultDigits::setFlag(*flag_, teamID);
    background_->setTexture(ruze::TextureArg(backgroundFor(teamID)));
    flatten();
}

void GroupResultLine::setNumber(NumberDisplay& display, int number) {
    display.setNumber(number);
    flatten();
}

int GroupResultLine::index() const { return place_->number(); }
void GroupResultLine::setIndex(int index) { setNumber(*place_, index); }
int GroupResultLine::scored() const { return scored_->number(); }
void GroupResultLine::setScored(int goals) { setNumber(*scored_, goals); }
int GroupResultLine::received() const { return received_->number(); }
void GroupResultLine::setReceived(int goals) { setNumber(*received_, goals); }
int GroupResultLine::points() const { return points_->number(); }
void GroupResultLine::setPoints(int points) { setNumber(*points_, points); }

} // namespace team
