/*
 * Runs a list of animatables by index, emptying slots in place instead of erasing them. Removal,
 * even from inside a callback, therefore leaves the positions of the others unchanged. What is
 * added goes to the end, past the count taken when an advance begins. Empty slots are swept out
 * once the advance is through.
 */
#include "platform/core/Clock.h"

#include "platform/core/ClassState.h"
#include "platform/core/Turn.h"

#include <algorithm>

namespace platform {
namespace {

struct Clocks {
    Clock display;
    Clock engine;
};

} // namespace

Clock& displayClock() { return classState<Clocks>().display; }
Clock& engineClock() { return classState<Clocks>().engine; }

void Clock::add(IAnimatable* animatable) {
    if (!animatable) return;
    if (std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.animatable == animatable; })) return;
    // The cast decides ownership: it yields null for what is not an Animation, leaving only the
    // weak handle.
    entries_.push_back({animatable, dynamic_cast<Animation*>(animatable)});
}

void Clock::remove(const IAnimatable* animatable) {
    for (Entry& entry : entries_)
        if (entry.animatable == animatable) entry = {};
}

bool Clock::contains(const IAnimatable* animatable) const {
    return animatable && std::ranges::any_of(entries_, [&](const Entry& entry) {
               // A completed entry counts as absent even before it is swept out.
               return entry.animatable == animatable && !animatable->isComplete();
           });
}

Tween& Clock::tween(Object* target, double seconds, Easing easing) {
    const auto started = make<Tween>(target, seconds, std::move(easing));
    add(started);
    return *started;
}

DelayedCall* Clock::delayCall(Callback<> callback, double seconds) {
    const auto call = make<DelayedCall>(std::move(callback), seconds);
    add(call);
    return call;
}

void Clock::removeTweens(const Object* target) {
    if (!target) return;
    for (Entry& entry : entries_)
        if (entry.owned && entry.owned->target() == target) entry = {};
}

bool Clock::containsTweens(const Object* target) const {
    return target && std::ranges::any_of(entries_, [&](const Entry& entry) {
               return entry.animatable && entry.owned && entry.owned->target() == target && !entry.owned->isComplete();
           });
}

// Filled with empty entries instead of cleared, since an advance in progress still indexes up to
// its old count.
void Clock::purge() { std::ranges::fill(entries_, Entry{}); }

void Clock::advanceTime(double seconds) {
    if (paused_) return;
    elapsedTime_ += seconds;
    const std::size_t count = entries_.size();
    // One failing animation must not hold up those after it.
    for (std::size_t i = 0; i < count; ++i) Turn::guarded("animation", [&] { advanceEntry(i, seconds); });
    std::erase_if(entries_, [](const Entry& entry) { return !entry.animatable; });
}

void Clock::advanceEntry(std::size_t index, double seconds) {
    IAnimatable* animatable = entries_[index].animatable;
    if (!animatable) return;
    if (!animatable->isComplete()) animatable->advanceTime(seconds);
    // The advance may have emptied this slot or grown the list, so the slot is looked up afresh by
    // its index.
    if (!entries_[index].animatable || !animatable->isComplete()) return;
    // The exchange frees the slot but holds the animation until its follower is taken. The
    // follower joins at the end of the list, so it first moves with the next advance.
    const Entry finished = std::exchange(entries_[index], {});
    if (finished.owned) add(finished.owned->takeFollower());
}

} // namespace platform
