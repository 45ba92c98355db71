/*
 * Builds a goal from a slanted crossbar with a rounded front end, a wall behind the picture and a
 * separate ball sensor placed in the state. The stored picture size and opening side decide where
 * these parts go. The sensor exists once addPhysics has run; from then on setX and setY place it
 * anew from the goal's own position, and onDispose marks it to be killed.
 */
#include "team/objects/Branka.h"

#include "platform/framework/State.h"
#include "sport/physx/BallSensor.h"

namespace team {
namespace {

constexpr double BAR_RADIUS = Branka::barHeight / 2.0;
/// How much higher the crossbar is at the back, so that no ball comes to rest on it.
constexpr double BAR_RISE = 10;
constexpr double WALL_WIDTH = 20;

// The front end lies at height 0 and the back end 10 higher. A picture 100 wide gives a bar from
// (3, 0) to (100, -10), or from (0, -10) to (97, 0) when inverted.
Point barLeftEnd(bool inverted) { return inverted ? Point{0, -BAR_RISE} : Point{BAR_RADIUS, 0}; }

Point barRightEnd(double width, bool inverted) {
    return inverted ? Point{width - BAR_RADIUS, 0} : Point{width, -BAR_RISE};
}

} // namespace

Branka::Branka(std::string name, const Ref<Texture>& texture, int ballRadius, bool inverted,
               const platform::ObjectParams& params)
    : BoundaryPolygon(std::move(name), barLeftEnd(inverted), barRightEnd(texture->width(), inverted), barHeight,
                      params),
      size_{texture->width(), texture->height()}, ballRadius_(ballRadius), opensRight_(inverted) {
    const auto graphic = make<Image>(texture);
    if (inverted) {
        // Mirroring about the right edge keeps the picture between 0 and its width; about the left
        // edge it would land at negative x.
        graphic->setPivot(size_.x, 0);
        graphic->setScaleX(-1);
    }
    setView(graphic);
    setRegistration(platform::Registration::TOP_LEFT);
}

void Branka::defineBody() {
    BoundaryPolygon::defineBody();
    setBodyType(platform::BodyType::KINEMATIC);
}

void Branka::createMaterial() {
    BoundaryPolygon::createMaterial();
    material().elasticity = 0;
}

void Branka::createShape() {
    BoundaryPolygon::createShape();
    body()->addCircle(BAR_RADIUS, {opensRight_ ? size_.x - BAR_RADIUS : BAR_RADIUS, BAR_RADIUS});
    // The wall begins where the picture ends, on the side away from the mouth.
    body()->addBox({opensRight_ ? -WALL_WIDTH : size_.x, 0, WALL_WIDTH, size_.y})->setMaterial({});
}

void Branka::addPhysics() {
    BoundaryPolygon::addPhysics();
    const Point center = sensorCenter();
    sensor_ = state()->add(make<sport::BallSensor>(
        name() + "BallSens",
        platform::ObjectParams{.x = center.x, .y = center.y, .width = sensorSize().x, .height = sensorSize().y}));
}

// With a picture of 100 by 80 and a ball radius of 10, the sensor is 80 by 74 and starts 20 inside
// the mouth, so a ball that just touches it has its full diameter within.
Point Branka::sensorSize() const { return {size_.x - 2 * ballRadius_, size_.y - barHeight}; }

Point Branka::sensorCenter() const {
    return position() + Point{opensRight_ ? 0 : 2.0 * ballRadius_, barHeight} + sensorSize() / 2;
}

void Branka::setX(double x) {
    // The base class moves first, because sensorCenter() reads the new position().
    BoundaryPolygon::setX(x);
    if (sensor_) sensor_->setX(sensorCenter().x);
}

void Branka::setY(double y) {
    BoundaryPolygon::setY(y);
    if (sensor_) sensor_->setY(sensorCenter().y);
}

void Branka::onDispose() {
    if (sensor_) sensor_->setKill(true);
    BoundaryPolygon::onDispose();
}

} // namespace team
