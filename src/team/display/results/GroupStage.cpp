/*
 * Fills the group page from the cup's data and stacks it from top to bottom. showGroup() updates
 * the table first, then drops the old coin badge, shows the matches that suit the cup's state and
 * finally calls layOut(), which positions everything and flattens the page. Rows and match lines
 * are kept and refilled, while the badge is made anew for each match shown. In the group state,
 * showing the page can also generate the score of the group's other match.
 */
#include "team/display/results/GroupStage.h"

#include "platform/framework/Engine.h"
#include "ruze/display/Picture.h"
#include "team/display/results/BonusCashLine.h"
#include "team/display/results/GroupResultLine.h"
#include "team/display/results/MatchResultLine.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/GroupPresets.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

constexpr double ICON_TOP = 10;
constexpr double ROWS_BELOW_ICON = 20;
constexpr double ROW_SPACING = 8;
/// The two match lines stand under the table, a little apart from it.
constexpr double MATCHES_BELOW_TABLE = 20;
constexpr double BADGE_GAP = 10;

constexpr int WIN_COINS = 100;
constexpr int DRAW_COINS = 50;
constexpr int OTHER_COINS = 25;

double stageWidth() { return platform::Engine::instance().stage().stageWidth(); }

// The teams and scores are placeholders until updateData() fills the line, so the constructor
// hides both lines.
Ref<MatchResultLine> makeEmptyLine() {
    return make<MatchResultLine>(GroupStage::ROW_WIDTH, TeamPresets::DEFAULT, TeamPresets::DEFAULT, Match::NOT_PLAYED,
                                 Match::NOT_PLAYED);
}

} // namespace

GroupStage::GroupStage()
    : icon_(addChild(ruze::makeImage(GroupPresets::GROUP_A))), userMatchLine_(addChild(makeEmptyLine())),
      otherMatchLine_(addChild(makeEmptyLine())) {
    setTouchable(false);
    userMatchLine_->setVisible(false);
    otherMatchLine_->setVisible(false);
    layOut();
}

void GroupStage::showGroup(const std::string& groupID) {
    showTable(groupID);
    icon_->setTexture(ruze::TextureArg(groupID));
    // showUserMatch() puts a new badge into bonusCashLine_, so the old one has to go first. If no
    // match is shown, the pointer stays null and layOut() skips the badge.
    if (bonusCashLine_) disposeAndReset(bonusCashLine_);
    if (Cup::cupState() == Cup::GROUP_STATE)
        showMatches();
    else
        showPlayedMatch(groupID);
    layOut();
}

// A group of two teams has one match, and the group stage ends with it: without this the user's match would never
// be shown at all.
void GroupStage::showPlayedMatch(const std::string& groupID) {
    const Group* group = GroupPresets::getGroup(groupID);
    const Match* match = group ? group->getLastMatch(Cup::currentTeamID()) : nullptr;
    // An unplayed match has no result to show or to value, so neither the line nor a badge appears
    // for it.
    if (!match || !match->isPlayed()) return;
    showUserMatch(*match);
}

void GroupStage::showUserMatch(const Match& match) {
    userMatchLine_->updateData(match.team1ID(), match.team2ID(), match.team1Score, match.team2Score);
    userMatchLine_->setVisible(true);
    bonusCashLine_ = addChild(make<BonusCashLine>("ico_coin", matchBonus(match)));
}

void GroupStage::showTable(const std::string& groupID) {
    const Group* group = GroupPresets::getGroup(groupID);
    if (!group) return;
    const std::vector<TeamResult> table = group->teamResults();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TeamResult& row = table[i];
        const int place = static_cast<int>(i) + 1;
        // Lines from an earlier call are reused, and new ones are made only for places beyond
        // them.
        if (i < rows_.size()) {
            rows_[i]->updateData(place, row.teamID, row.scoredGoals, row.receivedGoals, row.scorePoints);
        } else {
            const auto line = make<GroupResultLine>(ROW_WIDTH, place, row.teamID, row.scoredGoals, row.receivedGoals,
                                                    row.scorePoints);
            // Under the match lines and the badge, in the order of drawing.
            addChildAt(line, static_cast<int>(rows_.size()) + 1);
            rows_.push_back(line);
        }
    }
}

void GroupStage::showMatches() {
    const Match* match = Cup::currentMatch();
    if (!match) {
        // A line of two undecided teams says nothing, and stays out of sight.
        for (MatchResultLine* line : {userMatchLine_.get(), otherMatchLine_.get()}) {
            line->updateData(TeamPresets::DEFAULT, TeamPresets::DEFAULT, Match::NOT_PLAYED, Match::NOT_PLAYED);
            line->setVisible(false);
        }
        return;
    }
    showUserMatch(*match);

    // Only matches that are not played can be found, so the other one is simulated just once.
    if (const Group* group = Cup::currentGroup()) {
        if (Match* other = group->getOtherMatch(*match)) {
            // Generated before the line reads the scores. This writes to the match that the group
            // handed out, not just to the display.
            other->generateScore(Match::DEFAULT_MAX_GOALS);
            otherMatchLine_->updateData(other->team1ID(), other->team2ID(), other->team1Score, other->team2Score);
            otherMatchLine_->setVisible(true);
        }
    }
}

// A win gives 100, a played draw such as 2:2 gives 50, and the rest, a defeat or an unplayed
// match, gives 25.
int GroupStage::matchBonus(const Match& match) {
    // Without the check for an empty id, a match with no winner could count as a win while no
    // current team is set.
    if (match.winner() == Cup::currentTeamID() && !Cup::currentTeamID().empty()) return WIN_COINS;
    // isPlayed() is needed because two scores of NOT_PLAYED are equal too and would pass for a
    // draw.
    if (match.isPlayed() && match.team1Score == match.team2Score) return DRAW_COINS;
    return OTHER_COINS;
}

void GroupStage::layOut() {
    const double left = half(stageWidth() - ROW_WIDTH);
    // The texture may have just changed, so the icon takes its new size before its width and
    // height are used below.
    icon_->readjustSize();
    icon_->setPosition(half(stageWidth() - icon_->width()), ICON_TOP);
    double y = icon_->y() + icon_->height() + ROWS_BELOW_ICON;
    for (const auto& row : rows_) {
        row->setPosition(left, y);
        y += row->height() + ROW_SPACING;
    }
    // The loop has already added ROW_SPACING after the last row, so only the remaining 20 - 8 = 12
    // is added here. A table ending at 200 puts the first match line at 220.
    y += MATCHES_BELOW_TABLE - ROW_SPACING;
    // Hidden lines are positioned as well, so the second line keeps its place whether or not the
    // first is visible.
    for (MatchResultLine* line : {userMatchLine_.get(), otherMatchLine_.get()}) {
        line->setPosition(left, y);
        y += line->height() + ROW_SPACING;
    }
    if (bonusCashLine_) {
        // To the right of the user's line and centred on its height: beside a line of 30, a badge
        // of 20 stands 5 lower than the line's top.
        bonusCashLine_->setPosition(userMatchLine_->x() + userMatchLine_->width() + BADGE_GAP,
                                    userMatchLine_->y() + half(userMatchLine_->height() - bonusCashLine_->height()));
    }
    flatten();
}

} // namespace team
