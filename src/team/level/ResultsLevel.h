#pragma once

#include "sport/level/PodiumLevel.h"
#include "team/Prelude.h"

#include <optional>
#include <string>

namespace team {

/// The stadium behind the cup's results: a segment behind the group, one behind the knock-out, and the podium in the
/// third.
class ResultsLevel final : public sport::PodiumLevel {
public:
    static constexpr int GROUP_SEGMENT = 0;
    static constexpr int KO_SEGMENT = 1;
    static constexpr int WINNER_SEGMENT = 2;
    static constexpr int NO_POSITION = -1;

    explicit ResultsLevel(ruze::ALevelScreen* screen) : PodiumLevel(screen, WINNER_SEGMENT + 1) {}

    /// Builds the podium of the ended cup, once.
    void initWinnerScreen();
    /// The user's place as the podium counts it: 0 to 2 on its steps, from 4 on the place itself.
    [[nodiscard]] int playerCupPosition() const { return playerCupPosition_; }

private:
    void addPodiumFigure(const std::optional<std::string>& teamID, Spot spot);
    void addFlag(const std::string& teamID, Point above, double rise);

    int playerCupPosition_ = NO_POSITION;
    bool podiumBuilt_ = false;
};

} // namespace team
