#pragma once

#include "ruze/unlockables/ObjectiveStack.h"

#include <array>

namespace ruze {

class ObjectiveDisplayAnimator;

/// Tests the active objectives of three stacks while a level runs.
///
/// A slot whose objective is complete waits until the animator has changed its display. Without an animator the
/// completed objective stays active. A negative slot index throws `RangeError`.
class ObjectiveManager final : public Object {
public:
    static constexpr int NUM_OF_STACKS = 3;

    /// False for a slot past the last.
    bool setObjectiveStack(int index, Ref<ObjectiveStack> stack);
    /// False for a slot past the last, or an empty one.
    bool linkStackToDisplay(int index, IObjectiveDisplay* display);
    /// Disposes the stacks and empties the slots.
    void clearStacks();
    /// True once every slot has been given a stack.
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool allObjectivesCompleted() const;

    void doEnterFrameCheck() { checkObjectives(); }
    /// Tests the slots that are not waiting, and answers how many of their objectives are complete.
    int checkObjectives();

    /// Builds a new animator and links the stacks to it. An earlier one is left to whoever holds it.
    Ref<ObjectiveDisplayAnimator> getDisplayObject();
    /// Unlinks the stacks and disposes the animator.
    void releaseDisplayObject();
    [[nodiscard]] ObjectiveDisplayAnimator* objectivesDisplay() const { return animator_; }
    /// The listeners of the animator's two signals.
    void onNewDisplayReady(IObjectiveDisplay* display, int index);
    void onNewObjectiveReady(int index);

private:
    struct Slot {
        Ref<ObjectiveStack> stack;
        bool checkReady = false;
    };

    [[nodiscard]] Slot* findSlot(int index);
    [[nodiscard]] ObjectiveStack* findStack(int index);

    std::array<Slot, NUM_OF_STACKS> slots_;
    Ref<ObjectiveDisplayAnimator> animator_;
    bool initialized_ = false;
};

} // namespace ruze
