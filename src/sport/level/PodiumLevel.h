#pragma once

#include "sport/level/SegmentedLevel.h"

#include <vector>

namespace platform {
class SpriteObject;
}

namespace sport {

class QelPlayerSelect;

/// The backdrop of a results screen. Its last segment is kept for the podium, which a subclass builds from the pieces
/// below, the pedestal first.
class PodiumLevel : public SegmentedLevel {
public:
    using SegmentedLevel::SegmentedLevel;

    /// These two switch the pedestal, the figures, the medal and whatever was given to `addToPodium`.
    void showWinScreen() { setPodiumVisible(true); }
    void hideWinScreen() { setPodiumVisible(false); }

protected:
    static constexpr int PEDESTAL_GROUP = 4;

    /// The three steps, and the ground beside them.
    enum class Spot { FIRST, SECOND, THIRD, BESIDE };

    void initializeLevel() override;

    /// `lift` moves the figures on its steps up from where they usually stand.
    void addPedestal(double aboveBottomEdge, double lift = 0);
    /// It celebrates on a step, and cries beside them.
    QelPlayerSelect& addFigure(const std::string& playerID, Spot spot);
    void addPlaceBadge(const QelPlayerSelect& figure, int place);
    /// Under the figure on that spot.
    void addPrizeBadge(Spot spot, int coins);
    void addScoreLine(int scored, int received);
    void addToPodium(const Ref<platform::SpriteObject>& part);

private:
    [[nodiscard]] double podiumX() const;
    [[nodiscard]] Point positionOf(Spot spot) const;
    void setPodiumVisible(bool visible);

    std::vector<Weak<platform::SpriteObject>> podiumParts_;
    double pedestalY_ = 0;
    double lift_ = 0;
};

} // namespace sport
