/*
 * Draws one knock-out tie as a flattened sprite, with one row of scores or, in the two-legged box,
 * two. The constructors make the parts; construct then adds them and calls the virtual layOut, so
 * a derived box can add and place its own parts once they exist. After that the content comes
 * either from showMatch, which reads everything from a node, or from updateData, which takes flags
 * and scores from the caller but the background from the linked node. Both end by flattening the
 * box again, and code that changes a part has to do the same.
 */
#include "team/display/results/MatchResult.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "team/display/results/ResultDigits.h"
#include "team/gameSetup/Cup.h"

namespace team {
namespace {

using ruze::NumberDisplay;

// From the right edge of the first flag to the left edge of the second.
constexpr double FLAG_GAP = 10;
constexpr double SCORE_FROM_COLON = 28;

// Fixed scales, unlike in the one-row box, where the flags are fitted to the height of a digit.
constexpr double HO_FLAG_SCALE = 0.5;
constexpr double HO_DIGIT_SCALE = 0.7;
/// Between the flags' middles; each score stands under its flag.
constexpr double HO_FLAG_SPACING = 44;

// The test for an empty ID matters while no team is chosen: the cup's own team ID is empty then
// and would match it. An undecided side has no ID and is not the user's.
bool isUsersTeam(const TeamID& teamID) { return teamID && !teamID->empty() && *teamID == Cup::currentTeamID(); }

// The third background needs a loser, so the second one stands for a tie the user has won as well
// as for one that is still open.
const char* backgroundFor(const Match& match) {
    if (!isUsersTeam(match.team1ID()) && !isUsersTeam(match.team2ID())) return "podklad_ko_stage1";
    return isUsersTeam(match.looser()) ? "podklad_ko_stage3" : "podklad_ko_stage2";
}

// Stops a wrongly linked box with an error that names the node, because only a second leg can lead
// back to its first leg.
const MatchHO_2& asSecondLeg(const Match& match) {
    const auto* secondLeg = dynamic_cast<const MatchHO_2*>(&match);
    if (!secondLeg) throw Error("a two-legged box shows second legs only, not " + match.matchID());
    return *secondLeg;
}

} // namespace

// The flags are made from the members, since the parameters have been moved from by then. This
// relies on the two names being declared before the flags in the class.
MatchResult::MatchResult(TeamID team1Name, TeamID team2Name, int team1Score, int team2Score)
    : team1Name_(std::move(team1Name)), team2Name_(std::move(team2Name)),
      background_(ruze::makeImage("podklad_ko_stage1")), flag1_(ResultDigits::makeFlag(team1Name_)),
      flag2_(ResultDigits::makeFlag(team2Name_)), score1_(ResultDigits::make(2, team1Score, NumberDisplay::CENTER)),
      colon_(ResultDigits::makeColon()), score2_(ResultDigits::make(2, team2Score, NumberDisplay::CENTER)) {}

void MatchResult::construct() {
    Sprite::construct();
    setTouchable(false);
    for (const Ref<DisplayObject>& part :
         std::initializer_list<Ref<DisplayObject>>{background_, flag1_, flag2_, score1_, colon_, score2_})
        addChild(part);
    // A virtual call, which from the constructor would not reach the layout of a derived box.
    layOut();
}

void MatchResult::layOut() {
    const double digitHeight = score1_->maxSize().y;
    // The scale comes first, as the positions below are worked out from the widths of the flags.
    for (Image* flag : {flag1_.get(), flag2_.get()}) {
        flag->setScale(digitHeight / flag->texture()->height());
        flag->setY(MARGIN_Y);
    }
    flag1_->setX(MARGIN_X);
    flag2_->setX(flag1_->x() + flag1_->width() + FLAG_GAP);
    // The middle of the gap between the flags. If the first flag ends at 50, the second starts at
    // 60 and the middle is 55, so the scores are set at 27 and 83.
    const double middle = half(flag1_->x() + flag1_->width() + flag2_->x());
    const double scoreY = MARGIN_Y + digitHeight;
    colon_->setPosition(middle - half(colon_->width()), scoreY);
    score1_->setPosition(middle - SCORE_FROM_COLON, scoreY);
    score2_->setPosition(middle + SCORE_FROM_COLON, scoreY);
    flatten();
}

const Match& MatchResult::linkedMatch() const {
    if (!match_) throw Error("the box is linked to no match");
    return *match_;
}

void MatchResult::updateMatchDisplay() {
    if (match_) showMatch(*match_);
}

// Shows the node without linking it, so a later updateMatchDisplay goes back to the linked one.
void MatchResult::showMatch(const Match& match) {
    setTeam1Flag(match.team1ID());
    setTeam2Flag(match.team2ID());
    score1_->setNumber(match.team1Score);
    score2_->setNumber(match.team2Score);
    showBackgroundOf(match);
}

void MatchResult::updateData(const TeamID& team1Name, const TeamID& team2Name, int team1Score, int team2Score) {
    // Fetched first, so that a box without a link throws before any of its parts has changed.
    const Match& match = linkedMatch();
    setTeam1Flag(team1Name);
    setTeam2Flag(team2Name);
    score1_->setNumber(team1Score);
    score2_->setNumber(team2Score);
    showBackgroundOf(match);
}

void MatchResult::showBackgroundOf(const Match& match) {
    background_->setTexture(ruze::TextureArg(backgroundFor(match)));
    flatten();
}

void MatchResult::setTeam1Flag(const TeamID& teamID) {
    team1Name_ = teamID;
    ResultDigits::setFlag(*flag1_, teamID);
    flatten();
}

void MatchResult::setTeam2Flag(const TeamID& teamID) {
    team2Name_ = teamID;
    ResultDigits::setFlag(*flag2_, teamID);
    flatten();
}

int MatchResult::team1Score() const { return score1_->number(); }

void MatchResult::setTeam1Score(int score) {
    score1_->setNumber(score);
    flatten();
}

int MatchResult::team2Score() const { return score2_->number(); }

void MatchResult::setTeam2Score(int score) {
    score2_->setNumber(score);
    flatten();
}

// The two-legged box

MatchResultHO::MatchResultHO(TeamID team1Name, TeamID team2Name, int team1Score, int team2Score)
    : MatchResult(std::move(team1Name), std::move(team2Name), team1Score, team2Score),
      firstLegScore1_(ResultDigits::make(2, 0, NumberDisplay::CENTER)), firstLegColon_(ResultDigits::makeColon()),
      firstLegScore2_(ResultDigits::make(2, 0, NumberDisplay::CENTER)) {}

// Takes the place of the base layout and does not call it. The base parts are children already;
// only those of the first leg are added here.
void MatchResultHO::layOut() {
    addChild(firstLegScore1_);
    addChild(firstLegColon_);
    addChild(firstLegScore2_);

    const double boxMiddle = half(background().width());
    double y = MARGIN_Y;
    for (Image* flag : {&flag1(), &flag2()}) flag->setScale(HO_FLAG_SCALE);
    // With a background 100 wide the middle is 50, so the flags are centred on 28 and 72, the same
    // two values at which the scores are set below.
    flag1().setPosition(boxMiddle - half(HO_FLAG_SPACING) - half(flag1().width()), y);
    flag2().setPosition(boxMiddle + half(HO_FLAG_SPACING) - half(flag2().width()), y);
    y += flag1().height();

    // Captures y by reference and moves it down by the scaled height of a digit, so the second
    // call puts its row under the first.
    const auto placeRow = [&](NumberDisplay& left, Image& rowColon, NumberDisplay& right) {
        for (DisplayObject* part : {static_cast<DisplayObject*>(&left), static_cast<DisplayObject*>(&rowColon),
                                    static_cast<DisplayObject*>(&right)})
            part->setScale(HO_DIGIT_SCALE);
        left.setPosition(boxMiddle - half(HO_FLAG_SPACING), y);
        right.setPosition(boxMiddle + half(HO_FLAG_SPACING), y);
        rowColon.setPosition(boxMiddle - half(rowColon.width()), y);
        y += left.maxSize().y * HO_DIGIT_SCALE;
    };
    placeRow(*firstLegScore1_, *firstLegColon_, *firstLegScore2_);
    placeRow(score1(), colon(), score2());
    flatten();
}

// Does not flatten. Both callers run it before the base method, which flattens at its end and so
// takes in these digits too.
void MatchResultHO::showFirstLeg(const Match& secondLeg) {
    const MatchHO_1& firstLeg = asSecondLeg(secondLeg).prevMatch();
    firstLegScore1_->setNumber(firstLeg.team1Score);
    firstLegScore2_->setNumber(firstLeg.team2Score);
}

void MatchResultHO::showMatch(const Match& match) {
    showFirstLeg(match);
    MatchResult::showMatch(match);
}

void MatchResultHO::updateData(const TeamID& team1Name, const TeamID& team2Name, int team1Score, int team2Score) {
    showFirstLeg(linkedMatch());
    MatchResult::updateData(team1Name, team2Name, team1Score, team2Score);
}

} // namespace team
