#pragma once

#include "sport/level/SegmentedLevel.h"
#include "team/Prelude.h"

#include <vector>

namespace ruze {
class Shadow;
}

namespace sport {
class QelPlayerSelect;
}

namespace team {

/// The stadium behind the player pick: segment 0 behind the groups, and segment 1 where a team's players stand to be
/// tapped. Figures are made as a team needs them and reused for the next.
class PlayerPickLevel final : public sport::SegmentedLevel {
public:
    static constexpr int GROUP_SEGMENT = 0;
    static constexpr int TEAM_SEGMENT = 1;
    /// The middle of the row within its segment, and the distance between two figures.
    static constexpr int middlePlayerOffsetX = 450;
    static constexpr int playerWidth = 80;
    static constexpr int playerSpacingX = 0;
    /// So many stand in the row; the others stand behind it.
    static constexpr int ROW_LENGTH = 7;

    /// A shown figure was tapped.
    Signal<sport::QelPlayerSelect&> onPlayerClicked_Sig;

    PlayerPickLevel(ruze::ALevelScreen* parentScreen, int segments = 2);

    /// Stands the team's players in segment 1 and hides the figures that it does not need.
    void showPlayers(const std::string& teamID);
    /// The first shown figure of that player; null when there is none.
    [[nodiscard]] sport::QelPlayerSelect* getPlayerRef(const std::string& playerID) const;
    void selectPlayer(const std::string& playerID);
    void deselectPlayer(const std::string& playerID);
    void deselectAllPlayers();

    [[nodiscard]] const std::vector<Ref<sport::QelPlayerSelect>>& figures() const { return figures_; }
    [[nodiscard]] const std::vector<Ref<ruze::Shadow>>& shadows() const { return shadows_; }
    /// How many figures the last team needed.
    [[nodiscard]] std::size_t shownCount() const { return shownCount_; }

protected:
    [[nodiscard]] Ref<platform::View> createView() override;

private:
    void addFigure(const std::string& playerID, Point position);
    void setSelected(std::size_t index, bool selected);
    void onFigureReleased(sport::QelPlayerSelect& figure);

    std::vector<Ref<sport::QelPlayerSelect>> figures_;
    std::vector<Ref<ruze::Shadow>> shadows_;
    std::vector<Ref<Image>> shadowImages_;
    std::size_t shownCount_ = 0;
};

} // namespace team
