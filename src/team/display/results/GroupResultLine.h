#pragma once

#include "team/Prelude.h"

#include <string>

namespace ruze {
class NumberDisplay;
}

namespace team {

/// One row of a group's table: place, flag, goals for and against, and points. It lies right and below its origin.
class GroupResultLine final : public Sprite {
public:
    GroupResultLine(double width, int index, const std::string& teamID, int scoredGoals = 0, int receivedGoals = 0,
                    int points = 0);

    /// Marks the row of the user's team, which the constructor does not.
    void updateData(int index, const std::string& teamID, int scoredGoals = 0, int receivedGoals = 0, int points = 0);

    /// Also marks the row when the team is the user's.
    void setTeamFlag(const std::string& teamID);
    [[nodiscard]] int index() const;
    void setIndex(int index);
    [[nodiscard]] int scored() const;
    void setScored(int goals);
    [[nodiscard]] int received() const;
    void setReceived(int goals);
    [[nodiscard]] int points() const;
    void setPoints(int points);

private:
    void layOut(double width);
    void setNumber(ruze::NumberDisplay& display, int number);

    Ref<Image> background_;
    Ref<ruze::NumberDisplay> place_;
    Ref<Image> flag_;
    Ref<ruze::NumberDisplay> scored_;
    Ref<Image> colon_;
    Ref<ruze::NumberDisplay> received_;
    Ref<ruze::NumberDisplay> points_;
};

} // namespace team
