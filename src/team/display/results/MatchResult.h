#pragma once

#include "team/gameSetup/Match.h"

namespace ruze {
class NumberDisplay;
}

namespace team {

/// A box of the knock-out bracket: the two flags above the score. Linked to a node, it shows that node, and its
/// background tells whether the user's team is in the tie and whether it has lost it.
class MatchResult : public Sprite {
public:
    MatchResult(TeamID team1Name, TeamID team2Name, int team1Score = 0, int team2Score = 0);

    [[nodiscard]] Match* match() const { return match_.get(); }
    void linkMatch(Match& match) { match_ = &match; }
    /// Shows the linked node again; nothing while none is linked.
    void updateMatchDisplay();
    virtual void showMatch(const Match& match);
    /// Flags and scores as given, with the background of the linked node. Throws `Error` while none is linked.
    virtual void updateData(const TeamID& team1Name, const TeamID& team2Name, int team1Score = 0, int team2Score = 0);

    void setTeam1Flag(const TeamID& teamID);
    void setTeam2Flag(const TeamID& teamID);
    [[nodiscard]] int team1Score() const;
    void setTeam1Score(int score);
    [[nodiscard]] int team2Score() const;
    void setTeam2Score(int score);

protected:
    static constexpr double MARGIN_X = 10;
    static constexpr double MARGIN_Y = 2;

    void construct() override;
    /// Runs once the parts of every class in the chain exist.
    virtual void layOut();
    [[nodiscard]] const Match& linkedMatch() const;
    void showBackgroundOf(const Match& match);

    [[nodiscard]] Image& background() const { return *background_; }
    [[nodiscard]] Image& flag1() const { return *flag1_; }
    [[nodiscard]] Image& flag2() const { return *flag2_; }
    [[nodiscard]] ruze::NumberDisplay& score1() const { return *score1_; }
    [[nodiscard]] ruze::NumberDisplay& score2() const { return *score2_; }
    [[nodiscard]] Image& colon() const { return *colon_; }

private:
    TeamID team1Name_;
    TeamID team2Name_;
    Ref<Image> background_;
    Ref<Image> flag1_;
    Ref<Image> flag2_;
    Ref<ruze::NumberDisplay> score1_;
    Ref<Image> colon_;
    Ref<ruze::NumberDisplay> score2_;
    Weak<Match> match_;
};

/// The box of a two-legged tie, linked to its second leg: the flags, then the first leg's score, then the second's.
class MatchResultHO final : public MatchResult {
public:
    MatchResultHO(TeamID team1Name, TeamID team2Name, int team1Score = 0, int team2Score = 0);

    void showMatch(const Match& match) override;
    /// The scores are the second leg's; the first leg's come from the linked node.
    void updateData(const TeamID& team1Name, const TeamID& team2Name, int team1Score = 0, int team2Score = 0) override;

private:
    void layOut() override;
    void showFirstLeg(const Match& secondLeg);

    Ref<ruze::NumberDisplay> firstLegScore1_;
    Ref<Image> firstLegColon_;
    Ref<ruze::NumberDisplay> firstLegScore2_;
};

} // namespace team
