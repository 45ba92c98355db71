#pragma once

#include "team/Prelude.h"

#include <optional>
#include <string>

namespace ruze {
class NumberDisplay;
}

namespace team {

/// One match of a group: flag, score, colon, score, flag. A line that has the user's team is marked.
class MatchResultLine final : public Sprite {
public:
    MatchResultLine(double width, const std::optional<std::string>& team1Name,
                    const std::optional<std::string>& team2Name, int team1Score = 0, int team2Score = 0);

    void updateData(const std::optional<std::string>& team1Name, const std::optional<std::string>& team2Name,
                    int team1Score = 0, int team2Score = 0);

    void setTeam1Flag(const std::optional<std::string>& teamID);
    void setTeam2Flag(const std::optional<std::string>& teamID);
    [[nodiscard]] int team1Score() const;
    void setTeam1Score(int score);
    [[nodiscard]] int team2Score() const;
    void setTeam2Score(int score);

private:
    void layOut(double width);

    Ref<Image> background_;
    Ref<Image> flag1_;
    Ref<ruze::NumberDisplay> score1_;
    Ref<Image> colon_;
    Ref<ruze::NumberDisplay> score2_;
    Ref<Image> flag2_;
};

} // namespace team
