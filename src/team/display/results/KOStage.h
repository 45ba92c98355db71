#pragma once

#include "team/Prelude.h"

#include <vector>

namespace team {

class MatchResultHO;

/// The page of the knock-out: the eight ties as a bracket of three columns, the gold cup over the final and the bronze
/// one over the match for third place. It spans the stage's width and takes no touches. Needs `Cup::initCup`.
class KOStage final : public Sprite {
public:
    static constexpr int BOX_COUNT = 8;
    static constexpr int FINAL_BOX = 6;
    static constexpr int THIRD_PLACE_BOX = 7;

    KOStage();

    /// Every box shows its tie again.
    void updateResults();

    /// By the order of the bracket: the quarter-finals, the semi-finals, the final and the tie for third place.
    [[nodiscard]] const std::vector<Ref<MatchResultHO>>& boxes() const { return boxes_; }

private:
    void layOut();

    Ref<Sprite> bracket_;
    std::vector<Ref<MatchResultHO>> boxes_;
    Ref<Image> goldCup_;
    Ref<Image> bronzeCup_;
};

} // namespace team
