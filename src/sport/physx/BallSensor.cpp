/*
 * Sets up a kinematic body whose shapes are sensors for the ball, and dispatches a signal when a
 * contact with an IBall begins.
 */
#include "sport/physx/BallSensor.h"

#include "sport/objects/IBall.h"
#include "sport/physx/CollisionConstants.h"

namespace sport {

BallSensor::BallSensor(std::string name, const platform::ObjectParams& params)
    : PhysicsObject(std::move(name), params) {
    setBeginContactCallEnabled(true);
}

void BallSensor::defineBody() { setBodyType(platform::BodyType::KINEMATIC); }

void BallSensor::createFilter() {
    // Collision group and mask are both zero, so nothing bounces off; only the sensor pair lets
    // the ball's contacts through.
    body()->setShapeFilters({.collisionGroup = CollisionConstants::NO_COLLISION,
                             .collisionMask = CollisionConstants::NO_COLLISION,
                             .sensorGroup = CollisionConstants::BALL_SENSOR_GROUP,
                             .sensorMask = CollisionConstants::BALL_SENSOR_MASK});
    for (const auto& shape : body()->shapes()) shape->setSensorEnabled(true);
}

void BallSensor::handleBeginContact(const platform::Contact& contact) {
    if (contact.other<IBall>()) onSensorTouched_Sig.dispatch();
}

} // namespace sport
