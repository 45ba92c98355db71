/*
 * Keeps objectives in order with an optional index of the active one, and passes the active one's
 * progress to a linked display. No index means that nothing is active, as in an empty stack or one
 * that has been moved past its end.
 */
#include "ruze/unlockables/ObjectiveStack.h"

#include "ruze/utils/Logger.h"

namespace ruze {

void ObjectiveStack::onDispose() {
    for (const auto& objective : std::exchange(stack_, {})) objective->dispose();
    activeIndex_.reset();
    display_.reset();
    Object::onDispose();
}

void ObjectiveStack::addObjective(Ref<Objective> objective) {
    stack_.push_back(std::move(objective));
    if (!activeIndex_) activeIndex_ = 0;
}

Objective* ObjectiveStack::moveToNextObjective() {
    // With three objectives and the last active, next is 3: a circular stack returns to 0, another
    // loses its index. An empty stack gets no index even when circular.
    std::size_t next = activeIndex_ ? *activeIndex_ + 1 : 0;
    if (isCircular && next >= stack_.size()) next = 0;
    activeIndex_ = next < stack_.size() ? std::optional(next) : std::nullopt;
    return activeObjective();
}

bool ObjectiveStack::checkActiveObjective() { return activeIndex_ && activeObjective()->checkUnlocked(true); }

Objective* ObjectiveStack::activeObjective() const { return activeIndex_ ? stack_[*activeIndex_].get() : nullptr; }

int ObjectiveStack::percentageUnlocked() const {
    if (!activeIndex_) return completed() ? 100 : 0;
    return toInt(activeObjective()->getUnlockedRatio() * 100);
}

void ObjectiveStack::setObjectiveDisplay(IObjectiveDisplay* display) {
    display_ = display;
    if (!display) return;
    if (!activeIndex_) return display->displayNoObjective();
    display->displayObjective(*activeObjective());
    display->setPercentageUnlocked(percentageUnlocked());
}

void ObjectiveStack::updateDisplay() {
    if (!display_) return Logger::log("neexistuje ruze.display !!! ObjectiveStack.updateDisplay()");
    // Sends the percentage alone; the objective itself is shown when a display is linked.
    if (activeIndex_) display_->setPercentageUnlocked(percentageUnlocked());
}

} // namespace ruze
