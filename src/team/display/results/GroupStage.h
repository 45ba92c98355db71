#pragma once

#include "team/Prelude.h"

#include <string>
#include <vector>

namespace team {

class BonusCashLine;
class GroupResultLine;
class Match;
class MatchResultLine;

/// The page of the user's group: its table, the user's last match with the coins that its result is worth, and the
/// group's other match. A line with no match to show is hidden. It spans the stage's width and takes no touches.
class GroupStage final : public Sprite {
public:
    static constexpr double ROW_WIDTH = 300;

    GroupStage();

    void showGroup(const std::string& groupID);

    [[nodiscard]] const std::vector<Ref<GroupResultLine>>& rows() const { return rows_; }
    [[nodiscard]] MatchResultLine& userMatchLine() const { return *userMatchLine_; }
    [[nodiscard]] MatchResultLine& otherMatchLine() const { return *otherMatchLine_; }
    /// The coin badge of the user's match; null while none is shown.
    [[nodiscard]] BonusCashLine* bonusCashLine() const { return bonusCashLine_; }

    /// What the user's match is worth, as the badge shows it.
    [[nodiscard]] static int matchBonus(const Match& match);

private:
    void showTable(const std::string& groupID);
    void showMatches();
    /// After the group stage: the user's match, once it has been played.
    void showPlayedMatch(const std::string& groupID);
    void showUserMatch(const Match& match);
    void layOut();

    Ref<Image> icon_;
    std::vector<Ref<GroupResultLine>> rows_;
    Ref<MatchResultLine> userMatchLine_;
    Ref<MatchResultLine> otherMatchLine_;
    Ref<BonusCashLine> bonusCashLine_;
};

} // namespace team
