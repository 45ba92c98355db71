/*
 * Shows the cup's result panels over a cup whose scores the tests write themselves, and checks
 * which background, numbers and links each panel takes from it. The fixture starts a cup for
 * TEAM_1, so that team is the user's throughout. Backgrounds are recognised by texture, because
 * they are what tells the user's ties and rows from the others. The bracket's layout is checked
 * through the positions of its boxes relative to each other.
 */
#include "ruze/display/Picture.h"
#include "support/SportTest.h"
#include "team/display/results/BonusCashLine.h"
#include "team/display/results/GroupResultLine.h"
#include "team/display/results/GroupStage.h"
#include "team/display/results/KOStage.h"
#include "team/display/results/MatchResult.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/GroupPresets.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

class TeamResultDisplays : public support::SportTest {
protected:
    void prepareGame() override {
        SportTest::prepareGame();
        Cup::initCup();
        // The team is chosen before reset, because reset starts the cup for whichever team is
        // chosen at that moment.
        Cup::chooseTeam(TeamPresets::TEAM_1);
        Cup::reset();
    }
    [[nodiscard]] static std::string textureOf(const Image& image) {
        // Textures are compared by address, which works because looking up a name again gives the
        // same texture object. An image with none of these five gives "?".
        for (const char* name :
             {"podklad_ko_stage1", "podklad_ko_stage2", "podklad_ko_stage3", "podklad_ko_group1", "podklad_ko_group2"})
            if (image.texture().get() == ruze::TextureArg(name).get()) return name;
        return "?";
    }
    [[nodiscard]] static const Image& backgroundOf(const Sprite& display) {
        // The background has to be the display's first child and an Image; a cast to a reference
        // throws if it is not.
        return dynamic_cast<const Image&>(*display.children().front());
    }
};

TEST_F(TeamResultDisplays, ATiesBoxTellsWhetherTheUserIsInItAndHasLostIt) {
    // A 5:0 win settles the user's group, and generateGroupScores then fills in the group matches
    // not yet played. Only after that do the ties of the bracket have teams to look for.
    Cup::nextMatch()->setTeamScore(TeamPresets::TEAM_1, 5);
    Cup::nextMatch()->setOpponentTeamScore(TeamPresets::TEAM_1, 0);
    Cup::generateGroupScores();
    auto* usersTie = dynamic_cast<MatchHO_2*>(Cup::getLevelMatch(1, TeamPresets::TEAM_1));
    ASSERT_TRUE(usersTie);
    MatchHO_2& users = *usersTie;
    MatchHO_2* others = nullptr;
    for (const auto& node : Cup::matchLevels()[1])
        if (!node->hasTeam(TeamPresets::TEAM_1)) others = dynamic_cast<MatchHO_2*>(node.get());
    ASSERT_TRUE(others);

    MatchResultHO& box = show(make<MatchResultHO>(TeamPresets::DEFAULT, TeamPresets::DEFAULT));
    // No match is linked to the box yet, so plain team and score data are refused.
    EXPECT_THROW(box.updateData(TeamPresets::TEAM_1, TeamPresets::TEAM_2), Error);
    box.showMatch(*others);
    EXPECT_EQ(textureOf(backgroundOf(box)), "podklad_ko_stage1");
    box.showMatch(users);
    EXPECT_EQ(textureOf(backgroundOf(box)), "podklad_ko_stage2");

    // The user may be on either side of the tie, so the 0:4 first leg is written from the user's
    // point of view. With 1:1 in the second leg the user loses 1:5 on aggregate.
    const bool userFirst = users.team1ID() == TeamPresets::TEAM_1;
    users.prevMatch().team1Score = userFirst ? 0 : 4;
    users.prevMatch().team2Score = userFirst ? 4 : 0;
    users.team1Score = 1;
    users.team2Score = 1;
    box.linkMatch(users);
    box.updateMatchDisplay();
    EXPECT_EQ(textureOf(backgroundOf(box)), "podklad_ko_stage3");
    EXPECT_EQ(box.team1Score(), 1);
    // The first leg's row, then the second leg's.
    box.updateData(users.team1ID(), users.team2ID(), 2, 5);
    EXPECT_EQ(box.team2Score(), 5);
    EXPECT_EQ(textureOf(backgroundOf(box)), "podklad_ko_stage3");
}

TEST_F(TeamResultDisplays, TheBracketCentresEachTieOnTheTwoThatFeedIt) {
    KOStage& stage = show(make<KOStage>());
    const auto& boxes = stage.boxes();
    ASSERT_EQ(boxes.size(), 8U);
    std::vector<Match*> linked;
    linked.reserve(boxes.size());
    for (const auto& box : boxes) linked.push_back(box->match());
    std::vector<Match*> secondLegs;
    // Levels 1, 3 and 5 hold the second legs, 4 + 2 + 2 ties, which gives the eight boxes in the
    // order in which they are linked.
    for (int level : {1, 3, 5})
        for (const auto& node : Cup::matchLevels()[static_cast<std::size_t>(level)]) secondLegs.push_back(node.get());
    EXPECT_EQ(linked, secondLegs);

    // Centres are compared instead of tops, so the check does not depend on the boxes having the
    // same height.
    const auto middle = [](const MatchResultHO& box) { return box.y() + half(box.height()); };
    EXPECT_DOUBLE_EQ(middle(*boxes[4]), half(middle(*boxes[0]) + middle(*boxes[1])));
    EXPECT_DOUBLE_EQ(middle(*boxes[5]), half(middle(*boxes[2]) + middle(*boxes[3])));
    EXPECT_DOUBLE_EQ(boxes[KOStage::FINAL_BOX]->y(), boxes[4]->y());
    EXPECT_DOUBLE_EQ(boxes[KOStage::THIRD_PLACE_BOX]->y(), boxes[5]->y());
    EXPECT_GT(boxes[KOStage::FINAL_BOX]->x(), boxes[4]->x());
    // The whole bracket, cups included, stays on the stage.
    const Rect bounds = stage.getBounds(&stage);
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.bottom(), stage.stage()->stageHeight());
}

TEST_F(TeamResultDisplays, TheUsersRowIsMarkedFromTheSecondShowing) {
    GroupStage& stage = show(make<GroupStage>());
    const auto marked = [&] {
        int count = 0;
        // Each comparison adds 0 or 1, so the result is the number of rows with the user's
        // background.
        for (const auto& row : stage.rows()) count += textureOf(backgroundOf(*row)) == "podklad_ko_group2";
        return count;
    };
    stage.showGroup(Cup::currentGroupID());
    ASSERT_EQ(stage.rows().size(), GroupPresets::getGroup(Cup::currentGroupID())->teams().size());
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(stage.rows().front()->index(), 1);
    // The same group is shown a second time with no score changed in between, so the mark comes
    // from the repeated call alone.
    stage.showGroup(Cup::currentGroupID());
    EXPECT_EQ(marked(), 1);
    // With no match of the user's yet, no badge.
    EXPECT_FALSE(stage.bonusCashLine());
}

TEST_F(TeamResultDisplays, AMatchsBadgeShowsWhatItsResultIsWorth) {
    struct Case {
        int users;
        int opponents;
        int coins;
    };
    Match& match = *Cup::nextMatch();
    // A win is worth 100, a draw 50 and a defeat 25. An unplayed match holds -1:-1, which is level
    // as numbers, yet it gives 25 and not the draw's 50.
    for (const Case& row : {Case{3, 1, 100}, Case{2, 2, 50}, Case{0, 4, 25}, Case{-1, -1, 25}}) {
        match.setTeamScore(TeamPresets::TEAM_1, row.users);
        match.setOpponentTeamScore(TeamPresets::TEAM_1, row.opponents);
        EXPECT_EQ(GroupStage::matchBonus(match), row.coins) << row.users << ":" << row.opponents;
    }
    // It needs no panel behind it.
    const BonusCashLine& badge = show(make<BonusCashLine>("ico_coin", 100));
    EXPECT_EQ(badge.cash(), 100);
}

} // namespace
} // namespace team
