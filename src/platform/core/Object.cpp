/*
 * Delays the freeing of counted objects and keeps weak handles informed. When the last reference
 * goes, the object joins a queue, and a later `releaseUnreferencedObjects()` deletes it unless it
 * has been referenced again. Weak handles look through an `Anchor`, which is separate so that it
 * can outlive the object.
 */
#include "platform/core/Object.h"

#include "platform/core/Error.h"

#include <vector>

namespace platform {
namespace {

std::size_t liveObjects = 0;

/// Never destroyed, since handles with static storage may be dropped after any other static.
std::vector<const Object*>& releaseQueue() {
    static auto* queue = new std::vector<const Object*>;
    return *queue;
}

} // namespace

Object::~Object() {
    if (counted_) --liveObjects;
    if (!anchor_) return;
    anchor_->object = nullptr;
    // The object holds one anchor reference of its own, given up here; the anchor stays while weak
    // handles remain.
    detail::ObjectAccess::unwatch(anchor_);
}

void Object::dispose() {
    if (isDisposed()) return;
    // Set before `onDispose()`, so a nested call returns at once; a throw still leaves the object
    // disposed.
    life_ = Life::DISPOSING;
    try {
        onDispose();
    } catch (...) {
        life_ = Life::DISPOSED;
        throw;
    }
    life_ = Life::DISPOSED;
}

void releaseUnreferencedObjects() {
    auto& queue = releaseQueue();
    // Freeing an object drops its handles, which lengthens the queue.
    for (std::size_t i = 0; i < queue.size(); ++i) detail::ObjectAccess::freeIfUnreferenced(*queue[i]);
    queue.clear();
}

std::size_t liveObjectCount() { return liveObjects; }

namespace detail {

void throwEmptyHandle() { throw TypeError("Cannot reach an object through an empty handle."); }

void ObjectAccess::adopt(Object& object) {
    object.counted_ = true;
    ++liveObjects;
}

void ObjectAccess::queueRelease(const Object& object) {
    // One queue entry per object, even if its count reaches 0 repeatedly; a second would delete it
    // twice.
    if (!object.counted_ || object.awaitsRelease_) return;
    object.awaitsRelease_ = true;
    releaseQueue().push_back(&object);
}

void ObjectAccess::freeIfUnreferenced(const Object& object) {
    if (object.references_ > 0) {
        object.awaitsRelease_ = false;
        return;
    }
    // Nobody may reach the object while its destructors run.
    if (object.anchor_) object.anchor_->object = nullptr;
    delete &object;
}

Anchor* ObjectAccess::watch(const Object* object) {
    if (!object) return nullptr;
    if (!object->anchor_) object->anchor_ = new Anchor{.object = const_cast<Object*>(object)};
    ++object->anchor_->references;
    return object->anchor_;
}

void ObjectAccess::unwatch(Anchor* anchor) {
    if (--anchor->references == 0) delete anchor;
}

} // namespace detail
} // namespace platform
