#pragma once

#include "sport/level/PodiumLevel.h"
#include "tennis/Prelude.h"

namespace tennis {

class TCup;

/// The stadium behind the results screen: one segment behind the bracket, and one with the podium.
class TennisResultsLevel final : public sport::PodiumLevel {
public:
    static constexpr int BRACKET_SEGMENT = 0;
    static constexpr int PODIUM_SEGMENT = 1;
    static constexpr int NO_POSITION = -1;

    explicit TennisResultsLevel(ruze::ALevelScreen* screen) : PodiumLevel(screen, PODIUM_SEGMENT + 1) {}

    /// Builds the podium of the current cup, which must be complete.
    void initWinnerScreen();
    /// The human's place, from 0 to 3. None before the podium is built, and after a lost quarter-final.
    [[nodiscard]] int playerCupPosition() const { return playerCupPosition_; }

private:
    /// The games that the human won and lost in the whole cup.
    void addGamesScore(const TCup& cup);

    int playerCupPosition_ = NO_POSITION;
};

} // namespace tennis
