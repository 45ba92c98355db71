/*
 * Holds the displays of a fixed number of slots, which all start empty; a negative number gives no
 * slots, and lookups outside the range answer null.
 */
#include "ruze/unlockables/ObjectiveDisplayAnimator.h"

#include <algorithm>

namespace ruze {

ObjectiveDisplayAnimator::ObjectiveDisplayAnimator(int nOfObjectives) : activeDisplays_(std::max(nOfObjectives, 0)) {}

void ObjectiveDisplayAnimator::onDispose() {
    activeDisplays_.clear();
    onNewDisplayReady_Sig.removeAll();
    onNextAnimationReady_Sig.removeAll();
    Sprite::onDispose();
}

IObjectiveDisplay* ObjectiveDisplayAnimator::getActiveDisplay(int index) const {
    return index >= 0 && index < nOfObjectives() ? activeDisplays_[index].get() : nullptr;
}

} // namespace ruze
