#pragma once

#include "tennis/Prelude.h"

namespace tennis {

class TennisScoreNumberDisplay;
class TMatch;

/// The points of the game in play, as tennis calls them. The colon between them stands on the origin's x.
class TennisGameScoreDisplay final : public Sprite {
public:
    explicit TennisGameScoreDisplay(Ref<TMatch> match);

    /// Animates to the match's score, or to 0:0 once it has ended. Asking for the game in play appends it when the last
    /// one is decided.
    void updateDisplay();

private:
    void construct() override;

    Ref<TMatch> match_;
    Ref<TennisScoreNumberDisplay> p1Number_;
    Ref<TennisScoreNumberDisplay> p2Number_;
};

} // namespace tennis
