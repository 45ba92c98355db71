/*
 * Answers questions about touches by searching each touch's chain, so asking about a container
 * also finds touches on what lies inside it.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace platform {

DisplayObject* Touch::target() const { return chain_.empty() ? nullptr : chain_.front().get(); }

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(position_) : position_;
}

// Both positions are converted with the space's present transformation, so a move of the space
// itself between the two events does not count.
Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - (space ? space->globalToLocal(previousPosition_) : previousPosition_);
}

bool Touch::isTouching(const DisplayObject* object) const {
    return std::ranges::find(chain_, object, &Ref<DisplayObject>::get) != chain_.end();
}

// The result points into the span the event was given, so it must not outlive those touches.
const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    const auto found = std::ranges::find_if(
        touches_, [&](const Touch& touch) { return touch.isTouching(target) && (!phase || touch.phase() == *phase); });
    return found == touches_.end() ? nullptr : &*found;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    return std::ranges::any_of(
        touches_, [&](const Touch& touch) { return touch.isTouching(target) && touch.phase() != TouchPhase::ENDED; });
}

} // namespace platform
