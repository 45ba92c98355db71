/*
 * Checks the active objective of each slot and hands finished ones to the animator. A finished
 * slot stops being checked until two signals have come: the first moves its stack on and links the
 * new display, the second makes the slot checkable again. The slots' checkReady flag carries this
 * state between the checks and the signals.
 */
#include "ruze/unlockables/ObjectiveManager.h"

#include "ruze/unlockables/ObjectiveDisplayAnimator.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruze {
namespace {

// The slots' left edges, 212 apart.
constexpr std::array<int, ObjectiveManager::NUM_OF_STACKS> SLOT_X{43, 255, 467};

} // namespace

bool ObjectiveManager::setObjectiveStack(int index, Ref<ObjectiveStack> stack) {
    Slot* slot = findSlot(index);
    if (!slot) return false;
    *slot = {.stack = std::move(stack), .checkReady = true};
    if (animator_) linkStackToDisplay(index, animator_->getActiveDisplay(index));
    initialized_ = std::ranges::all_of(slots_, &Slot::checkReady);
    return true;
}

bool ObjectiveManager::linkStackToDisplay(int index, IObjectiveDisplay* display) {
    ObjectiveStack* stack = findStack(index);
    if (!stack) return false;
    stack->setObjectiveDisplay(display);
    stack->updateDisplay();
    return true;
}

void ObjectiveManager::clearStacks() {
    for (Slot& slot : slots_) {
        disposeAndReset(slot.stack);
        slot.checkReady = false;
    }
}

// With an animator, the last objective of a stack counts as work left until onNewDisplayReady has
// moved the stack past its end.
bool ObjectiveManager::allObjectivesCompleted() const {
    const auto hasWorkLeft = [](const Slot& slot) {
        if (!slot.stack) return false;
        // A slot that waits for the animator is not done while its stack is still on an objective.
        return slot.checkReady ? !slot.stack->completed() : slot.stack->activeObjective() != nullptr;
    };
    return initialized_ && std::ranges::none_of(slots_, hasWorkLeft);
}

int ObjectiveManager::checkObjectives() {
    int complete = 0;
    for (Slot& slot : slots_) {
        if (!slot.stack || !slot.checkReady) continue;
        const bool isComplete = slot.stack->checkActiveObjective();
        // Updated before the slot starts to wait, so that the display also gets the final
        // percentage.
        slot.stack->updateDisplay();
        if (!isComplete) continue;
        ++complete;
        // Without an animator no signal would end the wait, so the slot stays checkable and the
        // same objective is tested again next time.
        if (animator_) slot.checkReady = false;
    }
    return complete;
}

Ref<ObjectiveDisplayAnimator> ObjectiveManager::getDisplayObject() {
    if (animator_) {
        // An animator that is replaced may live on with its holder, and must no longer move the
        // stacks.
        animator_->onNewDisplayReady_Sig.removeAll(this);
        animator_->onNextAnimationReady_Sig.removeAll(this);
    }
    animator_ = make<ObjectiveDisplayAnimator>(NUM_OF_STACKS);
    animator_->onNewDisplayReady_Sig.add(this, &ObjectiveManager::onNewDisplayReady);
    animator_->onNextAnimationReady_Sig.add(this, &ObjectiveManager::onNewObjectiveReady);
    for (int index = 0; index < NUM_OF_STACKS; ++index) {
        animator_->setDisplayPosition(index, SLOT_X[index], 0);
        // The new animator's slots are still empty, so this detaches the stacks from earlier
        // displays. It also frees slots that were waiting for the replaced animator, whose signal
        // no longer arrives.
        if (linkStackToDisplay(index, animator_->getActiveDisplay(index))) slots_[index].checkReady = true;
    }
    return animator_;
}

void ObjectiveManager::releaseDisplayObject() {
    for (const Slot& slot : slots_) {
        if (slot.stack) slot.stack->setObjectiveDisplay(nullptr);
    }
    disposeAndReset(animator_);
}

void ObjectiveManager::onNewDisplayReady(IObjectiveDisplay* display, int index) {
    // The stack moves first, so that the new display gets the next objective and not the finished
    // one.
    if (ObjectiveStack* stack = findStack(index)) stack->moveToNextObjective();
    linkStackToDisplay(index, display);
}

void ObjectiveManager::onNewObjectiveReady(int index) {
    const ObjectiveStack* stack = findStack(index);
    // A stack that has run out stays unchecked. A stack found here also proves that the index is
    // in range.
    if (stack && stack->activeObjective()) slots_[index].checkReady = true;
}

ObjectiveManager::Slot* ObjectiveManager::findSlot(int index) {
    if (index < 0) throw platform::RangeError(fmt::format("[ObjectiveManager] there is no slot {}.", index));
    return index < NUM_OF_STACKS ? &slots_[index] : nullptr;
}

ObjectiveStack* ObjectiveManager::findStack(int index) {
    const Slot* slot = findSlot(index);
    return slot ? slot->stack.get() : nullptr;
}

} // namespace ruze
