#pragma once

#include "tennis/Prelude.h"

#include <vector>

namespace tennis {

class SetScoreCell;
class TMatch;

/// The board of a match in play: the two names, a ball beside the one who serves, and the games of each set.
class TennisSetScoreDisplay final : public Sprite {
public:
    explicit TennisSetScoreDisplay(Ref<TMatch> match);

    /// Animates to the match's score.
    void updateDisplay();

private:
    void construct() override;
    void onDispose() override;
    /// `SetScoreCell::NOT_PLAYED` for a set that has not begun.
    [[nodiscard]] int gamesOf(int playerIdx, std::size_t setIndex) const;

    Ref<TMatch> match_;
    Ref<Image> servingMarker_;
    Ref<TextField> p1NameTF_;
    Ref<TextField> p2NameTF_;
    std::vector<Ref<SetScoreCell>> cells_;
};

} // namespace tennis
