#pragma once

#include "sport/level/BasicLevel.h"
#include "team/Prelude.h"

namespace sport {
class QelPlayerSelect;
}

namespace team {

/// The stadium of the two-player set-up: side 1's figure on the left, side 2's on the right. The arrows step through
/// the unlocked players of both genders.
class MultiplayerSetupLevel final : public sport::BasicLevel {
public:
    MultiplayerSetupLevel(ruze::ALevelScreen* parentScreen, int segments, std::string player1ID, std::string player2ID);

    /// Where a side's figure stands: 1 on the left, 2 on the right.
    [[nodiscard]] static Point playerPosition(int side);

    /// Null until the level has initialised.
    [[nodiscard]] sport::QelPlayerSelect* player1() const { return player1_; }
    [[nodiscard]] sport::QelPlayerSelect* player2() const { return player2_; }

    void player1Next();
    void player1Prev();
    void player2Next();
    void player2Prev();

protected:
    void initializeLevel() override;

private:
    [[nodiscard]] Ref<sport::QelPlayerSelect> addFigure(const std::string& playerID, int side);
    static void step(sport::QelPlayerSelect* figure, bool forward);

    std::string player1ID_;
    std::string player2ID_;
    Ref<sport::QelPlayerSelect> player1_;
    Ref<sport::QelPlayerSelect> player2_;
};

} // namespace team
