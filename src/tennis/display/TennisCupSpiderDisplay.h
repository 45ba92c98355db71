#pragma once

#include "tennis/Prelude.h"

#include <vector>

namespace tennis {

class TCup;
class TennisCupSetScoreDisplay;

/// The bracket of the eight-player cup. It is a still picture, redrawn by `updateResults()` alone.
class TennisCupSpiderDisplay final : public Sprite {
public:
    TennisCupSpiderDisplay() { setTouchable(false); }

    /// Does nothing for null or another type of cup. The boxes are built for the first cup and serve all later ones.
    void linkCup(TCup* cup);
    void updateResults();

    void show8PlayersCup(int nOfSetsToWin);
    /// The game has no such cup, so there is nothing to draw.
    void show16PlayersCup() {}

private:
    void placeBoxes();
    void addTrophy(const char* texture, double scale, const DisplayObject& box);
    void addNames();

    /// In the order of the cup's matches.
    std::vector<Ref<TennisCupSetScoreDisplay>> boxes_;
};

} // namespace tennis
