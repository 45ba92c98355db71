#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace platform {

/// Owns display objects and draws them in order, the first at the bottom. Disposing it disposes them.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Puts the child on top, taking it from any other parent, and answers it: `title_ = addChild(make<Image>(t));`.
    /// Throws ArgumentError for null and for an ancestor. A disposed object is never added, nor added to.
    template <class T>
    T* addChild(T* child) {
        insertChild(child, numChildren());
        return child;
    }
    template <class T>
    Ref<T> addChild(const Ref<T>& child) {
        insertChild(child.get(), numChildren());
        return child;
    }
    /// Throws RangeError for an index outside 0 to numChildren().
    void addChildAt(const Ref<DisplayObject>& child, int index) { insertChild(child.get(), index); }

    /// Does nothing for null or for an object that is not a child.
    void removeChild(const Ref<DisplayObject>& child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    /// Bottom to top. Copy it before adding or removing children in a loop.
    [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    /// Throws RangeError for an index that no child has.
    [[nodiscard]] DisplayObject* getChildAt(int index) const;
    /// -1 for an object that is not a child.
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    /// Whether `object` is this container or lies anywhere inside it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;

    /// The box around all children, visible or not; a point when there are none.
    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, double parentAlpha) override;

    [[nodiscard]] DisplayObjectContainer* asContainer() final { return this; }

protected:
    void onDispose() override;

    /// Sends the event to this object and to everything that is inside it now.
    void broadcastEvent(Event& event);

private:
    void insertChild(DisplayObject* child, int index);

    std::vector<Ref<DisplayObject>> children_;
};

} // namespace platform
