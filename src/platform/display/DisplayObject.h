#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"
#include "platform/core/Tween.h"
#include "platform/display/Event.h"
#include "platform/render/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class FragmentFilter;
class Matrix3D;
class RenderSupport;
class Stage;

/// Anything on the display list. A point of it is shifted by -pivot, scaled, turned and moved to (x, y) in its parent.
/// Disposing it takes it off its parent, disposes its filter and drops its listeners.
class DisplayObject : public Object {
public:
    static const Property<DisplayObject> X, Y, PIVOT_X, PIVOT_Y, SCALE_X, SCALE_Y, SCALE, ROTATION, ALPHA, WIDTH,
        HEIGHT;

    [[nodiscard]] double x() const { return position_.x; }
    void setX(double x) { setPosition(x, position_.y); }
    [[nodiscard]] double y() const { return position_.y; }
    void setY(double y) { setPosition(position_.x, y); }
    [[nodiscard]] Point position() const { return position_; }
    void setPosition(Point position) { place(position_, position); }
    void setPosition(double x, double y) { setPosition({x, y}); }

    [[nodiscard]] double pivotX() const { return pivot_.x; }
    void setPivotX(double x) { setPivot(x, pivot_.y); }
    [[nodiscard]] double pivotY() const { return pivot_.y; }
    void setPivotY(double y) { setPivot(pivot_.x, y); }
    void setPivot(double x, double y) { place(pivot_, {x, y}); }
    /// Puts the pivot at half the unscaled width and height, on whole points.
    void centerPivot();

    [[nodiscard]] double scaleX() const { return scale_.x; }
    void setScaleX(double scale) { place(scale_, {scale, scale_.y}); }
    [[nodiscard]] double scaleY() const { return scale_.y; }
    void setScaleY(double scale) { place(scale_, {scale_.x, scale}); }
    /// Sets both scales.
    void setScale(double scale) { place(scale_, {scale, scale}); }

    /// Radians, clockwise; kept between -pi and pi.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double radians);

    /// The size of the bounds in the parent: transformed, children included. Setting it sets the scale.
    [[nodiscard]] double width() const { return bounds().width; }
    virtual void setWidth(double width);
    [[nodiscard]] double height() const { return bounds().height; }
    virtual void setHeight(double height);

    /// Kept between 0 and 1. It multiplies down the tree and has no effect on touches.
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// When false, touches pass through this object and all that is in it.
    [[nodiscard]] bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    [[nodiscard]] BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    [[nodiscard]] const Ref<FragmentFilter>& filter() const { return filter_; }
    /// The filter that is replaced is not disposed.
    void setFilter(Ref<FragmentFilter> filter) { filter_ = std::move(filter); }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    /// Null while the object is not part of a stage.
    [[nodiscard]] Stage* stage() const;
    virtual void removeFromParent(bool dispose = false);
    /// Null for an object that cannot have children.
    [[nodiscard]] virtual DisplayObjectContainer* asContainer() { return nullptr; }

    /// From this object's coordinates to its parent's.
    [[nodiscard]] const Matrix& transformationMatrix() const;
    /// Clears the pivot and sets position, scale and rotation to match. The matrix must not skew.
    void setTransformationMatrix(const Matrix& matrix);
    /// From this object's coordinates to another's; null stands for the stage, or whatever holds the root. Two objects
    /// in different trees are related as if both roots were on one stage.
    [[nodiscard]] Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    [[nodiscard]] virtual bool is3D() const { return false; }
    [[nodiscard]] virtual Matrix3D transformationMatrix3D() const;
    [[nodiscard]] Matrix3D getTransformationMatrix3D(const DisplayObject* targetSpace) const;
    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    /// The upright box around the object in the coordinates of `targetSpace`.
    [[nodiscard]] virtual Rect getBounds(const DisplayObject* targetSpace) const = 0;
    /// The bounds in the parent.
    [[nodiscard]] Rect bounds() const;
    /// The topmost object at a point of this object's coordinates. For a touch, the invisible and the untouchable are
    /// left out.
    [[nodiscard]] virtual DisplayObject* hitTest(Point localPoint, bool forTouch = false);

    /// Draws the object in its own coordinates: the parent has saved its matrix and applied this object's transform.
    /// A frame may be skipped or drawn twice, so nothing but drawing belongs here.
    virtual void render(RenderSupport& support, double parentAlpha) = 0;
    /// Calls render() with this object's blend mode and through its filter.
    void renderWithEffects(RenderSupport& support, double parentAlpha);

    /// A listener is a method of `owner`, or a lambda that ends with it, under the rules of Signal. It takes an Event&,
    /// the subclass that this type of event has (TouchEvent&, EnterFrameEvent&), or nothing.
    template <class Owner, class Function>
    void addEventListener(std::string_view type, Owner* owner, Function function) {
        signalFor(type).add(owner, std::move(function));
    }
    template <class Owner, class Function>
    void addEventListenerOnce(std::string_view type, Owner* owner, Function function) {
        signalFor(type).addOnce(owner, std::move(function));
    }
    template <class Owner, class Method>
    void removeEventListener(std::string_view type, Owner* owner, Method method) {
        if (EventSignal* signal = findSignal(type)) signal->remove(owner, method);
    }
    /// Removes one owner's listeners of a type, lambdas included.
    void removeEventListeners(std::string_view type, const Object* owner);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();
    [[nodiscard]] bool hasEventListener(std::string_view type) const;

    /// A bubbling event goes on to the ancestors that the object has at this moment, whatever its listeners do.
    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string type, bool bubbles = false, Value data = {});
    /// Sends the event along `chain`, whose first object is its target, until it is stopped.
    static void dispatchAlong(Event& event, std::span<DisplayObject* const> chain);

protected:
    void onDispose() override;

    /// The box in `targetSpace` around a rectangle of this object's coordinates.
    [[nodiscard]] Rect boundsOf(const Rect& local, const DisplayObject* targetSpace) const;
    /// Whether a hit test has to leave this object out.
    [[nodiscard]] bool ignoresHit(bool forTouch) const { return forTouch && !(visible_ && touchable_); }

private:
    friend class DisplayObjectContainer;

    /// Becomes whichever class of event a listener asks for.
    struct EventArgument {
        Event& event;
        template <std::derived_from<Event> Kind>
        operator Kind&() const {
            return dynamic_cast<Kind&>(event);
        }
    };
    using EventSignal = Signal<EventArgument>;
    struct Listeners {
        std::string type;
        EventSignal signal;
    };

    [[nodiscard]] EventSignal& signalFor(std::string_view type);
    [[nodiscard]] EventSignal* findSignal(std::string_view type);
    void place(Point& setting, Point value) {
        matrixStale_ = matrixStale_ || setting != value;
        setting = value;
    }
    [[nodiscard]] const DisplayObject* commonAncestor(const DisplayObject* other) const;
    [[nodiscard]] bool has3DBelow(const DisplayObject* ancestor) const;
    [[nodiscard]] Point transformPoint(Point local, const DisplayObject* targetSpace) const;
    [[nodiscard]] Point fromParent(Point point) const;

    Point position_;
    Point pivot_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool matrixStale_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool leavingParent_ = false;
    BlendMode blendMode_ = BlendMode::AUTO;
    DisplayObjectContainer* parent_ = nullptr; ///< The parent clears it when it lets go, also in its destructor.
    Ref<FragmentFilter> filter_;
    std::vector<Listeners> listeners_;
    std::string name_;
};

inline constexpr Property<DisplayObject> DisplayObject::X{&DisplayObject::x, &DisplayObject::setX};
inline constexpr Property<DisplayObject> DisplayObject::Y{&DisplayObject::y, &DisplayObject::setY};
inline constexpr Property<DisplayObject> DisplayObject::PIVOT_X{&DisplayObject::pivotX, &DisplayObject::setPivotX};
inline constexpr Property<DisplayObject> DisplayObject::PIVOT_Y{&DisplayObject::pivotY, &DisplayObject::setPivotY};
inline constexpr Property<DisplayObject> DisplayObject::SCALE_X{&DisplayObject::scaleX, &DisplayObject::setScaleX};
inline constexpr Property<DisplayObject> DisplayObject::SCALE_Y{&DisplayObject::scaleY, &DisplayObject::setScaleY};
inline constexpr Property<DisplayObject> DisplayObject::SCALE{&DisplayObject::scaleX, &DisplayObject::setScale};
inline constexpr Property<DisplayObject> DisplayObject::ROTATION{&DisplayObject::rotation, &DisplayObject::setRotation};
inline constexpr Property<DisplayObject> DisplayObject::ALPHA{&DisplayObject::alpha, &DisplayObject::setAlpha};
inline constexpr Property<DisplayObject> DisplayObject::WIDTH{&DisplayObject::width, &DisplayObject::setWidth};
inline constexpr Property<DisplayObject> DisplayObject::HEIGHT{&DisplayObject::height, &DisplayObject::setHeight};

} // namespace platform
