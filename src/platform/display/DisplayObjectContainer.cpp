/*
 * Keeps an ordered list of children and passes drawing, hit tests, bounds, disposal and broadcasts
 * down to them. The list and each child's parent_ link must change together; insertChild() and
 * removeChild() see to that. Both may announce a stage change, which runs listeners in the middle
 * of the work, so the state is looked at again after each announcement that more steps follow. A
 * broadcast first collects its hearers in a shared buffer and then dispatches, so listeners can
 * rearrange the tree without changing who is called.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/render/RenderSupport.h"

#include <algorithm>

namespace platform {

namespace {

/// The objects that a broadcast goes to, fixed before it starts. Nested broadcasts stack their lists in one buffer,
/// which is kept so that the enter-frame event allocates nothing.
class Audience {
public:
    // first_ takes the buffer's size before gathering, so this list begins where an outer
    // broadcast's list ends. With 5 objects already stacked, this one owns the entries from 5 up.
    Audience(DisplayObject& root, std::string_view type) : first_(buffer().size()) { gather(root, type); }
    Audience(const Audience&) = delete;
    Audience& operator=(const Audience&) = delete;
    // Cuts off just this list. Lists must end in the reverse order of their start, which the scope
    // of the temporaries gives.
    ~Audience() { buffer().resize(first_); }

    void hear(Event& event) const {
        const std::size_t end = buffer().size();
        // Indexes rather than iterators, because a listener that starts a nested broadcast may
        // make the buffer grow and move.
        for (std::size_t i = first_; i < end; ++i) buffer()[i]->dispatchEvent(event);
    }

private:
    static std::vector<DisplayObject*>& buffer() {
        static std::vector<DisplayObject*> objects;
        return objects;
    }

    // Parents come before their children, and siblings go from bottom to top. Objects without a
    // listener for the type are left out, but their children are still searched.
    static void gather(DisplayObject& object, std::string_view type) {
        if (object.hasEventListener(type)) buffer().push_back(&object);
        if (const DisplayObjectContainer* container = object.asContainer())
            for (const auto& child : container->children()) gather(*child, type);
    }

    std::size_t first_;
};

void announce(DisplayObject& root, const char* type) {
    Event event(type);
    Audience(root, type).hear(event);
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child may outlive the container through another handle, and must not keep a pointer to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::insertChild(DisplayObject* child, int index) {
    if (!child) throw ArgumentError("A child cannot be null");
    if (index < 0 || index > numChildren()) throw RangeError("Invalid child index");
    // contains() counts the object itself, so this also refuses adding a container to itself.
    if (const DisplayObjectContainer* container = child->asContainer(); container && container->contains(this))
        throw ArgumentError("An object cannot be added to itself or to something inside it");
    // A present child is just moved, with no stage events.
    if (child->parent_ == this) return setChildIndex(child, index);
    if (isDisposed() || child->isDisposed()) return;

    // Leaving a stage runs listeners, which may move or dispose either of the two.
    if (child->parent_) child->removeFromParent();
    if (child->parent_ || isDisposed() || child->isDisposed()) return;

    // Listeners may have shortened the list since the index was checked, hence the second limit.
    children_.emplace(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    if (stage()) announce(*child, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child, bool dispose) {
    // The handle may be an element of the list that is about to change.
    DisplayObject* const leaving = child;
    if (!leaving || leaving->parent_ != this) return;
    // The flag stops a second announcement when a listener removes the same child again. That
    // inner call takes the child out at once.
    if (!leaving->leavingParent_ && stage()) {
        leaving->leavingParent_ = true;
        announce(*leaving, Event::REMOVED_FROM_STAGE);
    }
    leaving->leavingParent_ = false;
    // False when a listener has already taken the child out. The index is looked up only now,
    // since listeners may have shifted it.
    if (leaving->parent_ == this) {
        children_.erase(children_.begin() + getChildIndex(leaving));
        leaving->parent_ = nullptr;
    }
    if (dispose) leaving->dispose();
}

void DisplayObjectContainer::removeChildAt(int index, bool dispose) { removeChild(getChildAt(index), dispose); }

void DisplayObjectContainer::removeChildren(bool dispose) {
    // Works on a copy, as removeChild() erases from the list. A child that a listener has
    // meanwhile taken out is skipped, and one added meanwhile stays.
    for (const auto& child : std::vector(children_)) removeChild(child, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw RangeError("Invalid child index");
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(children_, child, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int oldIndex = getChildIndex(child);
    if (oldIndex < 0) throw ArgumentError("Not a child of this container");
    // This handle keeps the object alive between the erase and the insert.
    Ref<DisplayObject> moved = getChildAt(oldIndex);
    children_.erase(children_.begin() + oldIndex);
    // The limit is taken after the erase: in A, B, C, moving A to 3 gives 2, so the order becomes
    // B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

// Climbs the parent links from the object, so the cost is its depth, not the size of this tree.
// Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->parent_;
    return object != nullptr;
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) return boundsOf({}, targetSpace);
    Rect bounds = children_.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < children_.size(); ++i) bounds = bounds.united(children_[i]->getBounds(targetSpace));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(Point localPoint, bool forTouch) {
    if (ignoresHit(forTouch)) return nullptr;
    // From top to bottom, so that the object drawn last wins. The container itself is never the
    // answer.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (DisplayObject* target = (*child)->hitTest((*child)->fromParent(localPoint), forTouch)) return target;
    return nullptr;
}

void DisplayObjectContainer::render(RenderSupport& support, double parentAlpha) {
    const double ownAlpha = parentAlpha * alpha();
    for (const auto& child : children_) {
        // Skipped before the matrix is pushed, so pushes and pops stay paired.
        if (!child->visible() || child->alpha() == 0) continue;
        support.pushMatrix();
        if (child->is3D())
            support.prependMatrix3D(child->transformationMatrix3D());
        else
            support.prependMatrix(child->transformationMatrix());
        child->renderWithEffects(support, ownAlpha);
        support.popMatrix();
    }
}

void DisplayObjectContainer::onDispose() {
    DisplayObject::onDispose();
    removeChildren(true);
}

void DisplayObjectContainer::broadcastEvent(Event& event) { Audience(*this, event.type()).hear(event); }

} // namespace platform
