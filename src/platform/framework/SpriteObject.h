#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Tween.h"
#include "platform/framework/GameObject.h"

#include <optional>

namespace platform {

class Art;
class DisplayObject;

/// What of an object's picture lies on the object's position.
enum class Registration {
    TOP_LEFT, ///< The picture's own origin.
    CENTER,   ///< The middle of its bounds, as they are when it is first shown.
};

/// How a sprite object or a physics object starts.
struct ObjectParams {
    double x = 0;
    double y = 0;
    double width = 30;
    double height = 30;
    /// Of a physics object's circle; 0 for none.
    double radius = 0;
    /// In degrees.
    double rotation = 0;
    Ref<DisplayObject> view;
    int group = 0;
    /// Unless given, top left for a sprite object and centre for a physics object.
    std::optional<Registration> registration;
    double parallaxX = 1;
    double parallaxY = 1;
    bool inverted = false;
    bool visible = true;
    bool touchable = false;
};

/// A game object with a place and a picture. The state's view shows the picture through an `Art`, which takes over
/// these properties at the end of every update, and disposes the picture when the object is removed.
class SpriteObject : public GameObject {
public:
    static const Property<SpriteObject> X;
    static const Property<SpriteObject> Y;
    static const Property<SpriteObject> ROTATION;

    explicit SpriteObject(std::string name, ObjectParams params = {});

    [[nodiscard]] virtual double x() const { return params_.x; }
    virtual void setX(double x) { params_.x = x; }
    [[nodiscard]] virtual double y() const { return params_.y; }
    virtual void setY(double y) { params_.y = y; }
    [[nodiscard]] Point position() const { return {x(), y()}; }
    void setPosition(Point position);
    /// In degrees.
    [[nodiscard]] virtual double rotation() const { return params_.rotation; }
    virtual void setRotation(double degrees) { params_.rotation = degrees; }

    /// The object's nominal size. It neither follows nor scales the picture.
    [[nodiscard]] double width() const { return params_.width; }
    virtual void setWidth(double width) { params_.width = width; }
    [[nodiscard]] double height() const { return params_.height; }
    virtual void setHeight(double height) { params_.height = height; }

    [[nodiscard]] DisplayObject* view() const { return params_.view; }
    /// The picture that it replaces is taken off the stage, but not disposed.
    void setView(Ref<DisplayObject> view) { params_.view = std::move(view); }
    [[nodiscard]] Registration registration() const { return params_.registration.value_or(Registration::TOP_LEFT); }
    void setRegistration(Registration registration) { params_.registration = registration; }
    /// Higher groups are drawn over lower ones; within one, what came later is on top.
    [[nodiscard]] int group() const { return params_.group; }
    virtual void setGroup(int group) { params_.group = group; }
    /// The share of the camera's movement that shows on the picture: 1 moves with the level, 0 stays on the screen.
    [[nodiscard]] double parallaxX() const { return params_.parallaxX; }
    void setParallaxX(double factor) { params_.parallaxX = factor; }
    [[nodiscard]] double parallaxY() const { return params_.parallaxY; }
    void setParallaxY(double factor) { params_.parallaxY = factor; }
    /// Draws the picture mirrored about the object's x.
    [[nodiscard]] bool inverted() const { return params_.inverted; }
    void setInverted(bool inverted) { params_.inverted = inverted; }
    [[nodiscard]] bool visible() const { return params_.visible; }
    virtual void setVisible(bool visible) { params_.visible = visible; }
    [[nodiscard]] bool touchable() const { return params_.touchable; }
    void setTouchable(bool touchable) { params_.touchable = touchable; }

    /// False for an object that is never drawn, and so gets no art.
    [[nodiscard]] virtual bool hasArt() const { return true; }
    /// Null until the object has been added to a state.
    [[nodiscard]] Art* art() const { return art_; }

protected:
    /// The art shows its first picture, or another one after that.
    virtual void handleArtReady(Art& /*art*/) {}
    virtual void handleArtChanged(Art& /*art*/) {}
    void onDispose() override;

private:
    friend class Art;

    ObjectParams params_;
    Weak<Art> art_;
};

inline constexpr Property<SpriteObject> SpriteObject::X{&SpriteObject::x, &SpriteObject::setX};
inline constexpr Property<SpriteObject> SpriteObject::Y{&SpriteObject::y, &SpriteObject::setY};
inline constexpr Property<SpriteObject> SpriteObject::ROTATION{&SpriteObject::rotation, &SpriteObject::setRotation};

} // namespace platform
