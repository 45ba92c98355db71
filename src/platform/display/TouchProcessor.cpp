/*
 * Keeps the latest state of each touch and turns every accepted change into one event. process
 * finds a new target chain for HOVER and BEGAN, while MOVED and ENDED keep the chain the touch
 * began with. touches_ is updated before dispatch, so listeners that call back in meet the new
 * state.
 */
#include "platform/display/TouchProcessor.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

namespace platform {

TouchProcessor::TouchProcessor(Ref<Stage> stage) : stage_(std::move(stage)) {}

TouchProcessor::~TouchProcessor() = default;

void TouchProcessor::process(std::int64_t id, TouchPhase phase, Point position) {
    const bool findsTarget = phase == TouchPhase::HOVER || phase == TouchPhase::BEGAN;
    // The end of this touch was lost; whatever it held must be let go.
    if (findsTarget && isDown(id)) process(id, TouchPhase::ENDED, position);
    if (!findsTarget && !isDown(id)) return;

    Touch touch;
    // A new touch gets its position before the exchange below, so its first movement is zero.
    touch.position_ = position;
    if (const auto known = std::ranges::find(touches_, id, &Touch::id); known != touches_.end()) {
        touch = std::move(*known);
        touches_.erase(known);
    }
    touch.id_ = id;
    touch.phase_ = phase;
    touch.previousPosition_ = std::exchange(touch.position_, position);
    // Only a change that looks for a target can leave objects behind; otherwise the chain stays as
    // it is.
    const Chain leftBehind = findsTarget ? std::exchange(touch.chain_, chainAt(position)) : Chain{};
    if (phase != TouchPhase::ENDED) touches_.push_back(touch);
    dispatch(touch, leftBehind);
}

bool TouchProcessor::hoverIsStale() const {
    const auto pointer = std::ranges::find(touches_, TouchPhase::HOVER, &Touch::phase);
    return pointer != touches_.end() && stage_->hitTest(pointer->position_, true) != pointer->target();
}

void TouchProcessor::refreshHover() {
    const auto pointer = std::ranges::find(touches_, TouchPhase::HOVER, &Touch::phase);
    if (pointer != touches_.end()) process(pointer->id(), TouchPhase::HOVER, pointer->position_);
}

void TouchProcessor::endHover() {
    const auto pointer = std::ranges::find(touches_, TouchPhase::HOVER, &Touch::phase);
    if (pointer == touches_.end()) return;
    // The touch goes out with an empty chain and phase HOVER, so the objects it left hear the
    // event and find no touch on themselves.
    Touch touch = std::move(*pointer);
    touches_.erase(pointer);
    const Chain leftBehind = std::exchange(touch.chain_, {});
    dispatch(touch, leftBehind);
}

void TouchProcessor::endTouches() {
    endHover();
    // Walks a copy, because process erases from touches_. The hover had to go first, as process
    // ignores an end for a touch that is not down.
    for (const Touch& touch : std::vector(touches_)) process(touch.id(), TouchPhase::ENDED, touch.position_);
}

bool TouchProcessor::isDown(std::int64_t id) const {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    return touch != touches_.end() && touch->phase() != TouchPhase::HOVER;
}

TouchProcessor::Chain TouchProcessor::chainAt(Point position) const {
    Chain chain;
    for (DisplayObject* object = stage_->hitTest(position, true); object; object = object->parent())
        chain.emplace_back(object);
    return chain;
}

/// What a hovering pointer has left hears the event too, and first. Their common ancestors hear it only once.
void TouchProcessor::dispatch(const Touch& changed, const Chain& leftBehind) {
    std::vector<Touch> touches{changed};
    for (const Touch& other : touches_) {
        if (other.id() == changed.id()) continue;
        touches.push_back(other);
        // Only the copy in the event becomes STATIONARY; the stored touch keeps its phase.
        if (other.phase() != TouchPhase::HOVER) touches.back().phase_ = TouchPhase::STATIONARY;
    }
    std::vector<DisplayObject*> left(leftBehind.begin(), leftBehind.end());
    // Going from a button to a label in the same panel leaves just the button here; the panel
    // hears the event through the new chain.
    std::erase_if(left, [&](const DisplayObject* object) { return changed.isTouching(object); });
    const std::vector<DisplayObject*> touched(changed.chain_.begin(), changed.chain_.end());

    // The event refers to the local list without owning it, so its touches are valid only until
    // this method returns.
    TouchEvent event(touches);
    DisplayObject::dispatchAlong(event, left);
    DisplayObject::dispatchAlong(event, touched);
}

} // namespace platform
