#pragma once

#include "ruze/Prelude.h"
#include "ruze/unlockables/IObjectiveDisplay.h"

#include <vector>

namespace ruze {

/// The place on the screen for the objectives' displays, one slot for each stack.
///
/// The kit neither fills nor lays out the slots. A game that shows objectives animates the change of a slot, and tells
/// the manager how far it has come through the two signals.
class ObjectiveDisplayAnimator : public Sprite {
public:
    explicit ObjectiveDisplayAnimator(int nOfObjectives = 3);

    /// The slot has a new display, which is to show the stack's next objective.
    Signal<IObjectiveDisplay*, int> onNewDisplayReady_Sig;
    /// The slot's animation has ended.
    Signal<int> onNextAnimationReady_Sig;

    [[nodiscard]] int nOfObjectives() const { return static_cast<int>(activeDisplays_.size()); }
    /// Null for an empty slot, or one that does not exist.
    [[nodiscard]] IObjectiveDisplay* getActiveDisplay(int index) const;
    /// Where the manager would like a slot; the base ignores it.
    virtual void setDisplayPosition(int /*index*/, int /*x*/, int /*y*/) {}

protected:
    void onDispose() override;

private:
    std::vector<Ref<IObjectiveDisplay>> activeDisplays_;
};

} // namespace ruze
